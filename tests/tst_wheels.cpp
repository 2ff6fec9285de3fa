// The third page through its controls: the number of sides, the road and the roll with its
// track, trace and cut, what other clicks and a close do during a roll, the speed, the numbers
// table, the solution handed to page two, the saved picture, and what a save that fails leaves.
#include "testsupport.h"

#include "core/polygon.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int apexRow = 158;
constexpr int axleRow = 133;
const QRgb green = traceColour.rgb();

// The road's top in column x: the highest pixel of the ground, black or cut, counted from the
// bottom.
int roadTop(const QImage& image, int x) {
    const auto ground = [&](int y) {
        const QRgb p = image.pixel(x, y) | 0xff000000u;
        return p == black || p == cutRed;
    };
    int y = image.height() - 1;
    while (y > 0 && ground(y - 1)) {
        --y;
    }
    return y;
}

// The middle of every run of columns whose road top is on the apex row, runs cut by the edges
// left out.
QList<double> apexes(const QImage& image) {
    QList<double> middles;
    int first = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool apex = x < image.width() && roadTop(image, x) == apexRow;
        if (apex && first < 0) {
            first = x;
        } else if (!apex && first >= 0) {
            if (first > 0 && x < image.width()) {
                middles << (first + x - 1) / 2.0;
            }
            first = -1;
        }
    }
    return middles;
}

int count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += (image.pixel(x, y) | 0xff000000u) == colour ? 1 : 0;
        }
    }
    return n;
}

void showPage3(TForm1& form) {
    form.PageControl1->setCurrentWidget(form.TabSheet3);
}

// Types into the Sides box as a user does, over its whole text.
void typeSides(TForm1& form, const QString& text) {
    form.TabSheet3->SidesEdt->setFocus();
    form.TabSheet3->SidesEdt->selectAll();
    QTest::keyClicks(form.TabSheet3->SidesEdt, text);
}

QStringList tableRow(const TForm1& form, int row) {
    QStringList texts;
    for (int column = 0; column < form.TabSheet3->NumbersGrid->columnCount(); ++column) {
        texts << form.TabSheet3->NumbersGrid->item(row, column)->text();
    }
    return texts;
}

// What the file chooser was asked: its caption, the suggested path and the filter.
struct ChooserLog {
    QString caption;
    QString suggested;
    QString filter;
};

} // namespace

class TestWheels : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void startState();
    void typedSides_data();
    void typedSides();
    void roadAndRoll_data();
    void roadAndRoll();
    void theTriangleShowsItsCutAsItRolls();
    void traceACorner_data();
    void traceACorner();
    void actionsDuringARoll_data();
    void actionsDuringARoll();
    void closeDuringARollStopsIt();
    void speedSlider();
    void numbersTable_data();
    void numbersTable();
    void solveOnPageTwo_data();
    void solveOnPageTwo();
    void pageTwoFindsTheWheelsBump_data();
    void pageTwoFindsTheWheelsBump();
    void savePicture();
    void savesThatFail_data();
    void savesThatFail();
    void aSaveCutShortLeavesTheOldFile_data();
    void aSaveCutShortLeavesTheOldFile();
    void theDialogAddsTheExtension_data();
    void theDialogAddsTheExtension();
};

void TestWheels::startState() {
    // Without the tests' fast slider: as the program starts.
    TForm1 form;
    QCOMPARE(form.PageControl1->tabText(2), QString("Other wheels"));
    QCOMPARE(form.TabSheet3->SidesEdt->value(), 5);
    QCOMPARE(form.TabSheet3->SidesEdt->minimum(), 3);
    QCOMPARE(form.TabSheet3->SidesEdt->maximum(), 12);
    QCOMPARE(form.TabSheet3->SpeedBar->value(), 9);
    QCOMPARE(form.TabSheet3->SpeedLbl->text(), QString("Pause per frame: 9 ms"));
    QVERIFY(!form.TabSheet3->TraceChk->isChecked());
    QVERIFY(form.TabSheet3->NoteLbl->text().isEmpty());
    const QImage& bitmap = form.TabSheet3->Image3->bitmap();
    QCOMPARE(bitmap.size(), QSize(585, 193));
    QCOMPARE(count(bitmap, white), 585 * 193);
    QCOMPARE(form.TabSheet3->Panel3->size(), form.Panel1->size());
    QCOMPARE(form.TabSheet3->Panel3->palette().color(QPalette::Window), QColor(0, 0, 255));

    // The table of the wheels' numbers is read only and takes no focus.
    QCOMPARE(form.TabSheet3->NumbersGrid->rowCount(), 10);
    QCOMPARE(form.TabSheet3->NumbersGrid->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form.TabSheet3->NumbersGrid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QStringList headers;
    for (int column = 0; column < form.TabSheet3->NumbersGrid->columnCount(); ++column) {
        headers << form.TabSheet3->NumbersGrid->horizontalHeaderItem(column)->text();
        QVERIFY(!(form.TabSheet3->NumbersGrid->item(0, column)->flags() & Qt::ItemIsEditable));
    }
    QCOMPARE(headers, (QStringList{"n", "side", "R", "H", "S", "A", "C"}));
}

void TestWheels::typedSides_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sides");
    QTest::addColumn<bool>("redrawn");
    QTest::newRow("eight") << "8" << 8 << true;
    QTest::newRow("twelve") << "12" << 12 << true;
    QTest::newRow("three") << "3" << 3 << true;
    QTest::newRow("blank before") << " 7" << 7 << true;
    QTest::newRow("minus dropped") << "-4" << 4 << true;
    QTest::newRow("thirteen") << "13" << 5 << false;
    QTest::newRow("two") << "2" << 5 << false;
    QTest::newRow("zero") << "0" << 5 << false;
    QTest::newRow("letters") << "x" << 5 << false;
    QTest::newRow("empty") << "" << 5 << false;
}

void TestWheels::typedSides() {
    QFETCH(QString, typed);
    QFETCH(int, sides);
    QFETCH(bool, redrawn);
    auto form = makeForm();
    showPage3(*form);
    typeSides(*form, typed);
    QCOMPARE(form->TabSheet3->SidesEdt->value(), sides);
    // A new number of sides draws its road at once, before the typing ends; a text that is no
    // number of sides leaves the picture as it was.
    const QImage& bitmap = form->TabSheet3->Image3->bitmap();
    QCOMPARE(count(bitmap, white) < 585 * 193, redrawn);
    // Return ends the typing: the box shows its number, and the road is drawn.
    QTest::keyClick(form->TabSheet3->SidesEdt, Qt::Key_Return);
    QCOMPARE(form->TabSheet3->SidesEdt->value(), sides);
    QCOMPARE(form->TabSheet3->SidesEdt->text(), QString::number(sides));
    const PolygonRoad road(sides, {51, axleRow});
    for (int x = 120; x < 585; x += 7) {
        QCOMPARE(roadTop(bitmap, x), road.roadPixelRow(x));
    }
    // The arrow keys stop at the ends.
    for (int k = 0; k < 12; ++k) {
        QTest::keyClick(form->TabSheet3->SidesEdt, Qt::Key_Up);
    }
    QCOMPARE(form->TabSheet3->SidesEdt->value(), 12);
    for (int k = 0; k < 12; ++k) {
        QTest::keyClick(form->TabSheet3->SidesEdt, Qt::Key_Down);
    }
    QCOMPARE(form->TabSheet3->SidesEdt->value(), 3);
}

void TestWheels::roadAndRoll_data() {
    QTest::addColumn<int>("sides");
    for (const int sides : {3, 4, 5, 6, 8}) {
        QTest::addRow("%d sides", sides) << sides;
    }
}

void TestWheels::roadAndRoll() {
    QFETCH(int, sides);
    auto form = makeForm();
    showPage3(*form);
    form->TabSheet3->SidesEdt->setValue(sides);
    QTest::mouseClick(form->TabSheet3->WheelRoadbtn, Qt::LeftButton);
    const PolygonNumbers n = polygonNumbers(sides);
    const QImage& bitmap = form->TabSheet3->Image3->bitmap();

    // The wheel rests flat on the first piece, its bottom side on the apex row; right of it the
    // apexes lie 2A apart and the bumps are H high, each within a pixel.
    QCOMPARE(wheelsAt(*form, 51, axleRow), violet);
    QCOMPARE(wheelsAt(*form, 51, apexRow), black);
    QCOMPARE(wheelsAt(*form, 51, apexRow - 1), violet);
    QList<int> tops;
    for (int x = 0; x < 585; ++x) {
        tops << roadTop(bitmap, x);
    }
    const QList<double> middles = apexes(bitmap);
    QVERIFY(middles.size() >= 585 / int(2 * n.A) - 2);
    for (qsizetype k = 1; k < middles.size(); ++k) {
        if (middles[k - 1] > 110) {
            QVERIFY2(
                std::fabs(middles[k] - middles[k - 1] - double(2 * n.A)) <= 1,
                qPrintable(QString("apexes at %1 and %2").arg(middles[k - 1]).arg(middles[k])));
        }
    }
    const int lowest = *std::max_element(tops.begin() + 110, tops.end());
    QVERIFY(std::fabs(double(lowest - apexRow) - double(n.H)) <= 1);

    QTest::mouseClick(form->TabSheet3->WheelRollbtn, Qt::LeftButton);
    QCOMPARE(form->rollDepth(), 0);
    // The wheel is gone and the road is whole: what lay under the wheel came back.
    QCOMPARE(count(bitmap, violet), 0);
    for (int x = 0; x < 585; ++x) {
        if (x >= 110) {
            QCOMPARE(roadTop(bitmap, x), tops[x]);
        }
    }
    // The centre's track is straight, two rows thick, from the start to the right edge.
    for (int x = 51; x < 585; ++x) {
        QCOMPARE(wheelsAt(*form, x, axleRow), black);
        QCOMPARE(wheelsAt(*form, x, axleRow + 1), black);
        QCOMPARE(wheelsAt(*form, x, axleRow - 1), white);
        QCOMPARE(wheelsAt(*form, x, axleRow + 2), white);
    }
    QCOMPARE(wheelsAt(*form, 50, axleRow), white);
    // Only the triangle cuts into its road, and the line under the picture says so.
    const bool triangle = sides == 3;
    QCOMPARE(count(bitmap, cutRed) > 0, triangle);
    QCOMPARE(form->TabSheet3->NoteLbl->text(),
             triangle ? QString("A triangle cannot roll on its road: its corners cut into the "
                                "neighbouring bumps (red).")
                      : QString());
    // Drawn anew, the road has neither cut nor note.
    QTest::mouseClick(form->TabSheet3->WheelRoadbtn, Qt::LeftButton);
    QCOMPARE(count(bitmap, cutRed), 0);
    QVERIFY(form->TabSheet3->NoteLbl->text().isEmpty());
}

void TestWheels::theTriangleShowsItsCutAsItRolls() {
    auto form = makeForm();
    showPage3(*form);
    form->TabSheet3->SidesEdt->setValue(3);
    int firstCut = -1;
    bool noteWithTheCut = false;
    bool cutUnderTheWheel = false;
    FrameWatcher watcher([&](int frame) {
        if (firstCut >= 0 || form->rollDepth() == 0) {
            return;
        }
        const QImage& bitmap = form->TabSheet3->Image3->bitmap();
        for (int y = apexRow; y < 193 && firstCut < 0; ++y) {
            for (int x = 0; x < 585; ++x) {
                if ((bitmap.pixel(x, y) | 0xff000000u) == cutRed) {
                    firstCut = frame;
                    noteWithTheCut = !form->TabSheet3->NoteLbl->text().isEmpty();
                    // The cut lies where the wheel is now, on top of it.
                    const std::vector<Point>& c = form->TabSheet3->wheelScene().wheelCorners();
                    const auto [left, right] = std::minmax_element(
                        c.begin(), c.end(), [](Point a, Point b) { return a.x < b.x; });
                    cutUnderTheWheel = x >= left->x && x <= right->x;
                    break;
                }
            }
        }
    });
    QTest::mouseClick(form->TabSheet3->WheelRollbtn, Qt::LeftButton);
    QVERIFY(firstCut > 0);
    QVERIFY(noteWithTheCut);
    QVERIFY(cutUnderTheWheel);
}

void TestWheels::traceACorner_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<bool>("trace");
    QTest::newRow("square, traced") << 4 << true;
    QTest::newRow("square, not traced") << 4 << false;
    QTest::newRow("hexagon, traced") << 6 << true;
}

void TestWheels::traceACorner() {
    QFETCH(int, sides);
    QFETCH(bool, trace);
    auto form = makeForm();
    showPage3(*form);
    form->TabSheet3->SidesEdt->setValue(sides);
    form->TabSheet3->TraceChk->setChecked(trace);
    QTest::mouseClick(form->TabSheet3->WheelRollbtn, Qt::LeftButton);
    const QImage& bitmap = form->TabSheet3->Image3->bitmap();
    QCOMPARE(count(bitmap, green) > 0, trace);
    if (!trace) {
        return;
    }
    // The corner goes round the centre at the corner radius, over the track and down to the
    // road at a cusp once a turn.
    const PolygonNumbers n = polygonNumbers(sides);
    int highest = 193;
    int lowest = 0;
    for (int y = 0; y < 193; ++y) {
        for (int x = 0; x < 585; ++x) {
            if ((bitmap.pixel(x, y) | 0xff000000u) == green) {
                highest = std::min(highest, y);
                lowest = std::max(lowest, y);
            }
        }
    }
    QVERIFY(std::abs(highest - (axleRow - int(n.R))) <= 1);
    QVERIFY(std::abs(lowest - (axleRow + int(n.R))) <= 1);
}

void TestWheels::actionsDuringARoll_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("deepest");
    QTest::addColumn<int>("sidesAfter");
    QTest::newRow("Draw road") << "draw" << 1 << 5;
    QTest::newRow("Sides") << "sides" << 1 << 8;
    QTest::newRow("Roll the wheel") << "roll" << 2 << 5;
    QTest::newRow("page one's roll") << "roll on page one" << 2 << 5;
    QTest::newRow("Solve these on page two") << "solve" << 1 << 5;
}

void TestWheels::actionsDuringARoll() {
    QFETCH(QString, action);
    QFETCH(int, deepest);
    QFETCH(int, sidesAfter);
    auto form = makeForm();
    showPage3(*form);
    int depth = 0;
    FrameWatcher watcher([&](int frame) {
        depth = std::max(depth, form->rollDepth());
        if (frame != 200) {
            return;
        }
        // Clicked from the event queue, as a user's click arrives between two frames.
        QTimer::singleShot(0, form.get(), [&] {
            if (action == "draw") {
                form->TabSheet3->WheelRoadbtn->click();
            } else if (action == "sides") {
                form->TabSheet3->SidesEdt->setValue(8);
            } else if (action == "roll") {
                form->TabSheet3->WheelRollbtn->click();
            } else if (action == "roll on page one") {
                form->Rollbtn->click();
            } else {
                form->TabSheet3->Solvebtn->click();
            }
        });
    });
    QTest::mouseClick(form->TabSheet3->WheelRollbtn, Qt::LeftButton);
    QCOMPARE(depth, deepest);
    QCOMPARE(form->rollDepth(), 0);
    QCOMPARE(form->TabSheet3->SidesEdt->value(), sidesAfter);
    // The roll went on to the right edge over whatever road was drawn last, and left no wheel.
    const QImage& bitmap = form->TabSheet3->Image3->bitmap();
    QCOMPARE(count(bitmap, violet), 0);
    const PolygonRoad road(sidesAfter, {51, axleRow});
    for (int x = 0; x < 585; ++x) {
        QCOMPARE(roadTop(bitmap, x), road.roadPixelRow(x));
    }
    for (int x = 400; x < 585; ++x) {
        QCOMPARE(wheelsAt(*form, x, axleRow), black);
    }
}

void TestWheels::closeDuringARollStopsIt() {
    auto form = makeForm();
    showPage3(*form);
    int framesAfterClose = -1;
    FrameWatcher watcher([&](int frame) {
        if (frame == 10) {
            form->close();
        }
        if (frame > 10) {
            framesAfterClose = frame - 10;
        }
    });
    QTest::mouseClick(form->TabSheet3->WheelRollbtn, Qt::LeftButton);
    // The roll ended at its next frame, without reaching the right edge.
    QVERIFY(framesAfterClose <= 1);
    QCOMPARE(form->rollDepth(), 0);
    QVERIFY(wheelsAt(*form, 584, axleRow) != black);
    QTRY_VERIFY(!form->isVisible());
}

void TestWheels::speedSlider() {
    TForm1 form;
    form.show();
    showPage3(form);
    // The pause grows to the left, toward slow motion; the arrow keys move the handle the way
    // they point.
    QCOMPARE(form.TabSheet3->SpeedBar->minimum(), 0);
    QCOMPARE(form.TabSheet3->SpeedBar->maximum(), 50);
    QVERIFY(form.TabSheet3->SpeedBar->invertedAppearance());
    QTest::keyClick(form.TabSheet3->SpeedBar, Qt::Key_Right);
    QCOMPARE(form.TabSheet3->SpeedBar->value(), 8);
    QTest::keyClick(form.TabSheet3->SpeedBar, Qt::Key_Left);
    QTest::keyClick(form.TabSheet3->SpeedBar, Qt::Key_Left);
    QCOMPARE(form.TabSheet3->SpeedBar->value(), 10);
    QCOMPARE(form.TabSheet3->SpeedLbl->text(), QString("Pause per frame: 10 ms"));
    QTest::keyClick(form.TabSheet3->SpeedBar, Qt::Key_End);
    QCOMPARE(form.TabSheet3->SpeedLbl->text(), QString("Pause per frame: 50 ms"));
}

void TestWheels::numbersTable_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("hexagon");
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << QStringList{"6",      "28.868", "28.868", "3.868",
                                          "14.434", "13.733", "25.000"};
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                           << QStringList{"6",      "28,868", "28,868", "3,868",
                                          "14,434", "13,733", "25,000"};
}

void TestWheels::numbersTable() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, hexagon);
    QLocale::setDefault(locale);
    auto form = makeForm();
    QCOMPARE(tableRow(*form, 6 - 3), hexagon);
    QCOMPARE(tableRow(*form, 0).first(), QString("3"));
    QCOMPARE(tableRow(*form, 9).first(), QString("12"));
    // The current wheel's row stands out; it follows the Sides box.
    const auto bold = [&](int row) {
        return form->TabSheet3->NumbersGrid->item(row, 3)->font().bold();
    };
    QVERIFY(bold(5 - 3));
    QVERIFY(!bold(6 - 3));
    form->TabSheet3->SidesEdt->setValue(6);
    QVERIFY(!bold(5 - 3));
    QVERIFY(bold(6 - 3));
}

void TestWheels::solveOnPageTwo_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("sides");
    QTest::addColumn<QStringList>("fields");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("square") << english << 4 << QStringList{"10.355", "25.000", "20.0", "20.0"};
    QTest::newRow("hexagon") << english << 6 << QStringList{"3.868", "14.434", "20.0", "20.0"};
    QTest::newRow("hexagon, comma")
        << german << 6 << QStringList{"3,868", "14,434", "20,0", "20,0"};
    QTest::newRow("triangle, comma")
        << german << 3 << QStringList{"25,000", "43,301", "20,0", "20,0"};
    QTest::newRow("dodecagon") << english << 12 << QStringList{"0.882", "6.699", "20.0", "20.0"};
}

void TestWheels::solveOnPageTwo() {
    QFETCH(QLocale, locale);
    QFETCH(int, sides);
    QFETCH(QStringList, fields);
    QLocale::setDefault(locale);
    auto form = makeForm();
    showPage3(*form);
    form->TabSheet3->SidesEdt->setValue(sides);
    QTest::mouseClick(form->TabSheet3->Solvebtn, Qt::LeftButton);
    QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet2);
    QCOMPARE((QStringList{form->HEdt->text(), form->ArcEdt->text(), form->RangeEdt->text(),
                          form->CEdt->text()}),
             fields);
}

void TestWheels::pageTwoFindsTheWheelsBump_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("closedForm");
    QTest::addColumn<QStringList>("newton");
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << "For H=  3.87 and S= 14.43, C=24.997 and  A=13.733"
                           << QStringList{" 13.73", " 25.00"};
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                           << "For H=  3,87 and S= 14,43, C=24,997 and  A=13,733"
                           << QStringList{" 13,73", " 25,00"};
}

void TestWheels::pageTwoFindsTheWheelsBump() {
    QFETCH(QLocale, locale);
    QFETCH(QString, closedForm);
    QFETCH(QStringList, newton);
    QLocale::setDefault(locale);
    auto form = makeForm();
    showPage3(*form);
    form->TabSheet3->SidesEdt->setValue(6);
    QTest::mouseClick(form->TabSheet3->Solvebtn, Qt::LeftButton);
    BoxCatcher catcher;
    // The closed form finds the hexagon's A and C = r within 0.005.
    QTest::mouseClick(form->ZembriksBtn, Qt::LeftButton);
    QCOMPARE(memoLines(form->Memo1).first(), closedForm);
    // Newton's method from the guesses 20 and 20 solves it to the same.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE((QStringList{form->RangeEdt->text(), form->CEdt->text()}), newton);
    QVERIFY(catcher.boxes.empty());
}

void TestWheels::savePicture() {
    QTemporaryDir dir;
    auto form = makeForm();
    showPage3(*form);
    form->TabSheet3->SidesEdt->setValue(6);
    const QString path = dir.filePath("hexagon.png");
    QList<ChooserLog> asked;
    QString answer;
    form->TabSheet3->setFileChooser(
        [&](const QString& caption, const QString& suggested, const QString& filter) {
            asked << ChooserLog{caption, suggested, filter};
            return answer;
        });
    // Cancelled, nothing is written.
    QTest::mouseClick(form->TabSheet3->SavePicbtn, Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].caption, QString("Save picture"));
    QCOMPARE(QFileInfo(asked[0].suggested).absolutePath(),
             QFileInfo(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/x")
                 .absolutePath());
    QCOMPARE(QFileInfo(asked[0].suggested).fileName(), QString("wheel-6-sides.png"));
    QVERIFY(asked[0].filter.contains("*.png"));
    QVERIFY(QDir(dir.path()).isEmpty());

    answer = path;
    BoxCatcher catcher;
    QTest::mouseClick(form->TabSheet3->SavePicbtn, Qt::LeftButton);
    QVERIFY(catcher.boxes.empty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"hexagon.png"});
    QImage saved(path, "png");
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             form->TabSheet3->Image3->bitmap().convertToFormat(QImage::Format_RGB32));
    QVERIFY(count(saved.convertToFormat(QImage::Format_RGB32), violet) > 0);
}

void TestWheels::savesThatFail_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    // The reason in the program's words, the same on every system.
    QTest::addColumn<QString>("reason");
    for (const auto& [button, file] :
         {std::pair{"SavePicbtn", "wheel.png"}, std::pair{"SaveGifbtn", "roll.gif"}}) {
        QTest::addRow("%s, no such folder", button)
            << button << QString("missing/") + file << "the folder does not exist";
        QTest::addRow("%s, a folder", button) << button << "folder"
                                              << "a folder has that name";
    }
}

void TestWheels::savesThatFail() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    auto form = makeForm();
    const QString path = dir.filePath(name);
    form->TabSheet3->setFileChooser(
        [&](const QString&, const QString&, const QString&) { return path; });
    BoxCatcher catcher;
    QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    QCOMPARE(catcher.boxes[0].icon, QMessageBox::Critical);
    QVERIFY(isSaveFailure(catcher.boxes[0].text, path));
    QCOMPARE(catcher.boxes[0].text,
             QString("Cannot save %1: %2.").arg(QDir::toNativeSeparators(path), reason));
    // Nothing is left behind, not even a temporary file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"folder"});
    QVERIFY(QDir(dir.filePath("folder")).isEmpty());
}

void TestWheels::aSaveCutShortLeavesTheOldFile_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("replacing");
    // The disk fills after this share of the file, less `less` bytes.
    QTest::addColumn<double>("share");
    QTest::addColumn<qint64>("less");
    for (const auto& [button, file] :
         {std::pair{"SavePicbtn", "wheel.png"}, std::pair{"SaveGifbtn", "roll.gif"}}) {
        for (const bool replacing : {false, true}) {
            const char* const what = replacing ? "replacing" : "new";
            QTest::addRow("%s, %s, at the first byte", button, what)
                << button << file << replacing << 0.0 << qint64(0);
            QTest::addRow("%s, %s, half way", button, what)
                << button << file << replacing << 0.5 << qint64(0);
            QTest::addRow("%s, %s, at the last byte", button, what)
                << button << file << replacing << 1.0 << qint64(1);
        }
    }
}

void TestWheels::aSaveCutShortLeavesTheOldFile() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(bool, replacing);
    QFETCH(double, share);
    QFETCH(qint64, less);
    QTemporaryDir dir;
    QTemporaryDir whole;
    auto form = makeForm();
    showPage3(*form);
    QString path;
    form->TabSheet3->setFileChooser(
        [&](const QString&, const QString&, const QString&) { return path; });
    const auto saveAs = [&](const QString& to) {
        path = to;
        QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
    };
    // The old file is the triangle's.
    QByteArray old;
    if (replacing) {
        form->TabSheet3->SidesEdt->setValue(3);
        saveAs(dir.filePath(name));
        old = fileBytes(dir.filePath(name));
        QVERIFY(!old.isEmpty());
    }
    form->TabSheet3->SidesEdt->setValue(6);
    saveAs(whole.filePath(name));
    const QByteArray hexagon = fileBytes(whole.filePath(name));
    QVERIFY(!hexagon.isEmpty() && hexagon != old);

    {
        const SavedBytesLimit limit(qint64(double(hexagon.size()) * share) - less);
        BoxCatcher catcher;
        saveAs(dir.filePath(name));
        QCOMPARE(catcher.boxes.size(), std::size_t(1));
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(catcher.boxes[0].text,
                 QString("Cannot save %1: the disk is full.").arg(QDir::toNativeSeparators(path)));
    }
    // The old file as it was, to the byte, and no temporary file beside it.
    QCOMPARE(folderEntries(dir.path()), replacing ? QStringList{name} : QStringList{});
    QCOMPARE(fileBytes(dir.filePath(name)), old);
    QCOMPARE(form->rollDepth(), 0);

    // With room on the disk again, the same save goes through.
    BoxCatcher catcher;
    saveAs(dir.filePath(name));
    QVERIFY(catcher.boxes.empty());
    QCOMPARE(folderEntries(dir.path()), QStringList{name});
    QCOMPARE(fileBytes(dir.filePath(name)), hexagon);
}

void TestWheels::theDialogAddsTheExtension_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // A file of the saved name is there already.
    QTest::addColumn<bool>("replacing");
    QTest::newRow("picture") << "SavePicbtn"
                             << "hexagon"
                             << "hexagon.png" << false;
    QTest::newRow("picture over one of that name") << "SavePicbtn"
                                                   << "hexagon"
                                                   << "hexagon.png" << true;
    QTest::newRow("picture, extension typed") << "SavePicbtn"
                                              << "hexagon.png"
                                              << "hexagon.png" << false;
    QTest::newRow("roll") << "SaveGifbtn"
                          << "roll"
                          << "roll.gif" << false;
    QTest::newRow("roll over one of that name") << "SaveGifbtn"
                                                << "roll"
                                                << "roll.gif" << true;
    QTest::newRow("roll, another extension typed") << "SaveGifbtn"
                                                   << "roll.anim"
                                                   << "roll.anim" << false;
}

void TestWheels::theDialogAddsTheExtension() {
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, replacing);
    QTemporaryDir dir;
    if (replacing) {
        QFile old(dir.filePath(saved));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    }
    auto form = makeForm();
    showPage3(*form);
    // The real dialog: the name typed into it and accepted, any question answered yes. The box
    // opens while the name is being accepted, so another timer answers it.
    QStringList questions;
    QTimer typist;
    QTimer answerer;
    for (QTimer* timer : {&typist, &answerer}) {
        timer->setInterval(1);
        timer->start();
    }
    QObject::connect(&typist, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(dir.filePath(typed));
            QTest::keyClick(edit, Qt::Key_Return);
        }
    });
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            questions << box->text();
            box->button(QMessageBox::Yes)->click();
        }
    });
    QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
    typist.stop();
    QCOMPARE(folderEntries(dir.path()), QStringList{saved});
    QVERIFY(fileBytes(dir.filePath(saved)).size() > 100);
    // Asked about the name the file takes, not the name typed.
    QCOMPARE(questions.size(), replacing ? 1 : 0);
    if (replacing) {
        QVERIFY(questions[0].contains(saved));
    }
}

QTEST_MAIN(TestWheels)
#include "tst_wheels.moc"
