// The third page through its controls: the number of sides, the road and the roll with its
// track, trace and cut, the picture at every scale factor, stopping a roll, what other clicks
// and a close do during a roll, the speed, the numbers table and the explanation in both
// locales, the solution handed to page two, the saved picture with the folder it goes to, and
// what a save that fails leaves.
#include "testsupport.h"

#include "core/polygon.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <set>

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
QList<double> apexes(const QImage& image, int row = apexRow) {
    QList<double> middles;
    int first = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool apex = x < image.width() && roadTop(image, x) == row;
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

std::set<std::pair<int, int>> pixelsOf(const QImage& image, QRgb colour) {
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xff000000u) == colour) {
                found.insert({x, y});
            }
        }
    }
    return found;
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
    form.PageControl1->setCurrentWidget(form.page<WheelsPage>());
}

// Types into the Sides box as a user does, over its whole text.
void typeSides(TForm1& form, const QString& text) {
    form.page<WheelsPage>()->SidesEdt->setFocus();
    form.page<WheelsPage>()->SidesEdt->selectAll();
    QTest::keyClicks(form.page<WheelsPage>()->SidesEdt, text);
}

QStringList tableRow(const TForm1& form, int row) {
    QStringList texts;
    for (int column = 0; column < form.page<WheelsPage>()->NumbersGrid->columnCount(); ++column) {
        texts << form.page<WheelsPage>()->NumbersGrid->item(row, column)->text();
    }
    return texts;
}

// What the file chooser was asked: its caption, the suggested path and the filter.
struct ChooserLog {
    QString caption;
    QString suggested;
    QString filter;
};

QString picturesFolder() {
    return QFileInfo(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/x")
        .absolutePath();
}

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

// The numbers of the line "Solved in N iterations: A=..., C=..." or of the closed form's "For
// H=... and S=..., C=... and  A=...", in the point locale: A and C.
std::optional<std::pair<double, double>> solvedAC(const QStringList& lines) {
    static const QRegularExpression newton(
        R"(^Solved in +\d+ iterations: A= *([-0-9.]+), C= *([-0-9.]+)$)");
    static const QRegularExpression closedForm(R"(^For H=.*, C= *([-0-9.]+) and +A= *([-0-9.]+)$)");
    for (const QString& line : lines) {
        if (const QRegularExpressionMatch m = newton.match(line); m.hasMatch()) {
            return std::pair{m.captured(1).toDouble(), m.captured(2).toDouble()};
        }
        if (const QRegularExpressionMatch m = closedForm.match(line); m.hasMatch()) {
            return std::pair{m.captured(2).toDouble(), m.captured(1).toDouble()};
        }
    }
    return std::nullopt;
}

// The width and height of the GIF file at `path`, from its logical screen descriptor.
QSize gifSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray head = file.read(10);
    if (head.size() < 10 || !head.startsWith("GIF89a")) {
        return {};
    }
    const auto byte = [&](int k) { return int(static_cast<unsigned char>(head[k])); };
    return QSize(byte(6) | byte(7) << 8, byte(8) | byte(9) << 8);
}

} // namespace

class TestWheels : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void startState();
    void theFirstVisitDrawsTheRoad();
    void typedSides_data();
    void typedSides();
    void roadAndRoll_data();
    void roadAndRoll();
    void scalesWithTheScreen();
    void theTriangleShowsItsCutAsItRolls();
    void traceACorner_data();
    void traceACorner();
    void tickedTraceShowsTheWholePath_data();
    void tickedTraceShowsTheWholePath();
    void tickedDuringARollShowsThePathSoFar();
    void stopARoll_data();
    void stopARoll();
    void actionsDuringARoll_data();
    void actionsDuringARoll();
    void pageThreesRollDuringPageOnes();
    void aRollGoesOnWhileABoxIsOpen_data();
    void aRollGoesOnWhileABoxIsOpen();
    void closeDuringARollStopsIt();
    void speedSlider_data();
    void speedSlider();
    void numbersTable_data();
    void numbersTable();
    void explanationInTheLocale_data();
    void explanationInTheLocale();
    void solveOnPageTwo_data();
    void solveOnPageTwo();
    void pageTwoFindsTheWheelsBump_data();
    void pageTwoFindsTheWheelsBump();
    void solveEveryWheelAfterAnother_data();
    void solveEveryWheelAfterAnother();
    void savePicture();
    void saveFolderIsRemembered();
    void theExportBlocksTheWindow();
    void savesThatFail_data();
    void savesThatFail();
    void aSaveCutShortLeavesTheOldFile_data();
    void aSaveCutShortLeavesTheOldFile();
    void theDialogAddsTheExtension_data();
    void theDialogAddsTheExtension();
};

void TestWheels::cleanup() {
    QLocale::setDefault(QLocale::c());
    // Each test starts without a folder remembered.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
              QCoreApplication::applicationName())
        .clear();
}

void TestWheels::startState() {
    // Without the tests' fast slider: as the program starts.
    const auto window = openProgramWindow();
    TForm1& form = *window;
    QCOMPARE(form.PageControl1->tabText(2), QString("Other wheels"));
    QCOMPARE(form.page<WheelsPage>()->SidesEdt->value(), 5);
    QCOMPARE(form.page<WheelsPage>()->SidesEdt->minimum(), 3);
    QCOMPARE(form.page<WheelsPage>()->SidesEdt->maximum(), 12);
    // The first page's pace: a frame every 9 ms.
    QCOMPARE(form.page<WheelsPage>()->SpeedLbl->text(), QString("Speed: 1 x"));
    QCOMPARE(form.page<WheelsPage>()->speedFrameTime(), std::chrono::microseconds(9000));
    QCOMPARE(form.page<WheelsPage>()->WheelRollbtn->text(), QString("Roll the wheel"));
    QVERIFY(!form.page<WheelsPage>()->TraceChk->isChecked());
    QVERIFY(form.page<WheelsPage>()->NoteLbl->text().isEmpty());
    // Until the page is first shown, nothing is drawn.
    const QImage& bitmap = form.page<WheelsPage>()->Image3->bitmap();
    QCOMPARE(bitmap.size(), QSize(585, 193));
    QCOMPARE(count(bitmap, white), 585 * 193);
    QCOMPARE(form.page<WheelsPage>()->wheelScene().drawings(), 0u);
    QCOMPARE(form.page<WheelsPage>()->Panel3->size(), form.Panel1->size());
    QCOMPARE(form.page<WheelsPage>()->Panel3->colour(), QColor(0, 0, 255));

    // The table of the wheels' numbers is read only and takes no focus.
    QCOMPARE(form.page<WheelsPage>()->NumbersGrid->rowCount(), 10);
    QCOMPARE(form.page<WheelsPage>()->NumbersGrid->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form.page<WheelsPage>()->NumbersGrid->editTriggers(),
             QAbstractItemView::NoEditTriggers);
    QStringList headers;
    for (int column = 0; column < form.page<WheelsPage>()->NumbersGrid->columnCount(); ++column) {
        headers << form.page<WheelsPage>()->NumbersGrid->horizontalHeaderItem(column)->text();
        QVERIFY(
            !(form.page<WheelsPage>()->NumbersGrid->item(0, column)->flags() & Qt::ItemIsEditable));
    }
    QCOMPARE(headers, (QStringList{"n", "side", "R", "H", "S", "A", "C"}));
}

void TestWheels::theFirstVisitDrawsTheRoad() {
    auto form = makeForm();
    const QImage& bitmap = form->page<WheelsPage>()->Image3->bitmap();
    QCOMPARE(count(bitmap, white), 585 * 193);
    showPage3(*form);
    // The start wheel, the pentagon, on its road.
    QCOMPARE(form->page<WheelsPage>()->wheelScene().drawings(), 1u);
    const PolygonRoad road(5, {51, axleRow});
    for (int x = 120; x < 585; ++x) {
        QCOMPARE(roadTop(bitmap, x), road.roadPixelRow(x));
    }
    QCOMPARE(wheelsAt(*form, 51, axleRow), violet);
    // Later visits leave the picture as it was: here, a roll's track.
    QTest::mouseClick(form->page<WheelsPage>()->WheelRollbtn, Qt::LeftButton);
    const QImage rolled = bitmap.copy();
    form->PageControl1->setCurrentWidget(form->TabSheet1);
    showPage3(*form);
    QCOMPARE(form->page<WheelsPage>()->wheelScene().drawings(), 2u);
    QCOMPARE(bitmap, rolled);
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
    const std::uint64_t drawn = form->page<WheelsPage>()->wheelScene().drawings();
    typeSides(*form, typed);
    QCOMPARE(form->page<WheelsPage>()->SidesEdt->value(), sides);
    // A new number of sides draws its road at once, before the typing ends; a text that is no
    // number of sides leaves the picture as it was.
    const QImage& bitmap = form->page<WheelsPage>()->Image3->bitmap();
    QCOMPARE(form->page<WheelsPage>()->wheelScene().drawings() > drawn, redrawn);
    // Return ends the typing: the box shows its number, and the road is drawn.
    QTest::keyClick(form->page<WheelsPage>()->SidesEdt, Qt::Key_Return);
    QCOMPARE(form->page<WheelsPage>()->SidesEdt->value(), sides);
    QCOMPARE(form->page<WheelsPage>()->SidesEdt->text(), QString::number(sides));
    const PolygonRoad road(sides, {51, axleRow});
    for (int x = 120; x < 585; x += 7) {
        QCOMPARE(roadTop(bitmap, x), road.roadPixelRow(x));
    }
    // The arrow keys stop at the ends.
    for (int k = 0; k < 12; ++k) {
        QTest::keyClick(form->page<WheelsPage>()->SidesEdt, Qt::Key_Up);
    }
    QCOMPARE(form->page<WheelsPage>()->SidesEdt->value(), 12);
    for (int k = 0; k < 12; ++k) {
        QTest::keyClick(form->page<WheelsPage>()->SidesEdt, Qt::Key_Down);
    }
    QCOMPARE(form->page<WheelsPage>()->SidesEdt->value(), 3);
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
    form->page<WheelsPage>()->SidesEdt->setValue(sides);
    QTest::mouseClick(form->page<WheelsPage>()->WheelRoadbtn, Qt::LeftButton);
    const PolygonNumbers n = polygonNumbers(sides);
    const QImage& bitmap = form->page<WheelsPage>()->Image3->bitmap();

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

    QTest::mouseClick(form->page<WheelsPage>()->WheelRollbtn, Qt::LeftButton);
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
    QCOMPARE(form->page<WheelsPage>()->NoteLbl->text(),
             triangle ? QString("A triangle cannot roll on its road: its corners cut into the "
                                "neighbouring bumps (red).")
                      : QString());
    // Drawn anew, the road has neither cut nor note.
    QTest::mouseClick(form->page<WheelsPage>()->WheelRoadbtn, Qt::LeftButton);
    QCOMPARE(count(bitmap, cutRed), 0);
    QVERIFY(form->page<WheelsPage>()->NoteLbl->text().isEmpty());
}

// Run at scale factors 1, 1.25, 1.5 and 2 (see CMakeLists.txt): the same picture in the window's
// logical pixels, drawn in the screen's pixels, and a roll of as many frames.
void TestWheels::scalesWithTheScreen() {
    auto form = makeForm();
    showPage3(*form);
    form->page<WheelsPage>()->SidesEdt->setValue(4);
    const ImageView* image = form->page<WheelsPage>()->Image3;
    const QImage& bitmap = image->bitmap();
    const double ratio = image->devicePixelRatioF();
    QCOMPARE(bitmap.size(), image->deviceSize());
    QCOMPARE(bitmap.devicePixelRatio(), ratio);

    // The road's top lies 35 logical rows above the bottom, the wheel's centre 25 above that; the
    // square's apexes lie 2A apart, 88 screen pixels at 2.
    const int apexRowHere = bitmap.height() - qRound(35 * ratio);
    const int axleRowHere = apexRowHere - int(25 * ratio);
    const int restX = qRound(51 * ratio);
    const double apart = 2 * double(polygonNumbers(4).A) * ratio;
    const QList<double> middles = apexes(bitmap, apexRowHere);
    QVERIFY(middles.size() >= 10);
    for (qsizetype k = 1; k < middles.size(); ++k) {
        QVERIFY2(std::fabs(middles[k] - middles[k - 1] - apart) <= 1,
                 qPrintable(QString("apexes at %1 and %2, %3 apart")
                                .arg(middles[k - 1])
                                .arg(middles[k])
                                .arg(apart)));
    }
    QCOMPARE(roadTop(bitmap, restX), apexRowHere);
    QCOMPARE(wheelsAt(*form, restX, axleRowHere), violet);
    QCOMPARE(wheelsAt(*form, restX, apexRowHere - 1), violet);

    // The roll has as many frames as at 1, so it lasts as long: the wheel moves on in each.
    int frames = 0;
    std::vector<Point> seen;
    FrameWatcher watcher([&](int) {
        const std::vector<Point>& corners = form->page<WheelsPage>()->wheelScene().wheelCorners();
        if (form->page<WheelsPage>()->rolling() && corners != seen) {
            seen = corners;
            ++frames;
        }
    });
    QTest::mouseClick(form->page<WheelsPage>()->WheelRollbtn, Qt::LeftButton);
    QCOMPARE(frames, 585 - 51);
    // The centre's track runs straight along the axle's row to the right edge; no wheel is left.
    for (int x = restX; x < bitmap.width(); ++x) {
        QCOMPARE(wheelsAt(*form, x, axleRowHere), black);
    }
    QCOMPARE(count(bitmap, violet), 0);

    // The triangle's cut shows in red at every scale.
    form->page<WheelsPage>()->SidesEdt->setValue(3);
    QTest::mouseClick(form->page<WheelsPage>()->WheelRollbtn, Qt::LeftButton);
    QVERIFY(count(bitmap, cutRed) > 0);

    // A saved animation keeps the picture's size at 1.
    QTemporaryDir dir;
    const QString path = dir.filePath("roll.gif");
    form->page<WheelsPage>()->setFileChooser(
        [&](const QString&, const QString&, const QString&) { return path; });
    BoxCatcher catcher;
    QTest::mouseClick(form->page<WheelsPage>()->SaveGifbtn, Qt::LeftButton);
    QVERIFY(catcher.boxes.empty());
    QCOMPARE(gifSize(path), QSize(585, 193));
}

void TestWheels::theTriangleShowsItsCutAsItRolls() {
    auto form = makeForm();
    showPage3(*form);
    form->page<WheelsPage>()->SidesEdt->setValue(3);
    int firstCut = -1;
    bool noteWithTheCut = false;
    bool cutUnderTheWheel = false;
    FrameWatcher watcher([&](int frame) {
        if (firstCut >= 0 || form->rollDepth() == 0) {
            return;
        }
        const QImage& bitmap = form->page<WheelsPage>()->Image3->bitmap();
        for (int y = apexRow; y < 193 && firstCut < 0; ++y) {
            for (int x = 0; x < 585; ++x) {
                if ((bitmap.pixel(x, y) | 0xff000000u) == cutRed) {
                    firstCut = frame;
                    noteWithTheCut = !form->page<WheelsPage>()->NoteLbl->text().isEmpty();
                    // The cut lies where the wheel is now, on top of it.
                    const std::vector<Point>& c =
                        form->page<WheelsPage>()->wheelScene().wheelCorners();
                    const auto [left, right] = std::minmax_element(
                        c.begin(), c.end(), [](Point a, Point b) { return a.x < b.x; });
                    cutUnderTheWheel = x >= left->x && x <= right->x;
                    break;
                }
            }
        }
    });
    QTest::mouseClick(form->page<WheelsPage>()->WheelRollbtn, Qt::LeftButton);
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
    form->page<WheelsPage>()->SidesEdt->setValue(sides);
    form->page<WheelsPage>()->TraceChk->setChecked(trace);
    QTest::mouseClick(form->page<WheelsPage>()->WheelRollbtn, Qt::LeftButton);
    const QImage& bitmap = form->page<WheelsPage>()->Image3->bitmap();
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

void TestWheels::tickedTraceShowsTheWholePath_data() {
    QTest::addColumn<int>("sides");
    for (const int sides : {3, 4, 6}) {
        QTest::addRow("%d sides", sides) << sides;
    }
}

void TestWheels::tickedTraceShowsTheWholePath() {
    QFETCH(int, sides);
    auto form = makeForm();
    showPage3(*form);
    form->page<WheelsPage>()->SidesEdt->setValue(sides);
    const QImage& bitmap = form->page<WheelsPage>()->Image3->bitmap();
    const QImage resting = bitmap.copy();

    // Ticked, the box shows the corner's path over the whole roll at once.
    QTest::mouseClick(form->page<WheelsPage>()->TraceChk, Qt::LeftButton);
    QVERIFY(form->page<WheelsPage>()->TraceChk->isChecked());
    const std::set<std::pair<int, int>> path = pixelsOf(bitmap, green);
    const PolygonNumbers n = polygonNumbers(sides);
    int highest = 193;
    int lowest = 0;
    int left = 585;
    int right = 0;
    for (const auto& [x, y] : path) {
        highest = std::min(highest, y);
        lowest = std::max(lowest, y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    QVERIFY(std::abs(highest - (axleRow - int(n.R))) <= 1);
    QVERIFY(std::abs(lowest - (axleRow + int(n.R))) <= 1);
    QVERIFY(left <= 51 + int(n.R) && right >= 584 - int(n.R));

    // Unticked, the picture is as it was.
    QTest::mouseClick(form->page<WheelsPage>()->TraceChk, Qt::LeftButton);
    QCOMPARE(bitmap, resting);

    // A traced roll draws the same path: only where the track or the cut lies over it later is
    // it covered.
    QTest::mouseClick(form->page<WheelsPage>()->TraceChk, Qt::LeftButton);
    QTest::mouseClick(form->page<WheelsPage>()->WheelRollbtn, Qt::LeftButton);
    const std::set<std::pair<int, int>> traced = pixelsOf(bitmap, green);
    QVERIFY(traced.size() > path.size() * 9 / 10);
    for (const auto& p : traced) {
        QVERIFY(path.count(p) == 1);
    }
    for (const auto& [x, y] : path) {
        const QRgb now = wheelsAt(*form, x, y);
        QVERIFY(now == green || now == black || now == cutRed);
    }

    // Unticked after the roll, the picture is the one of a roll without the trace.
    QTest::mouseClick(form->page<WheelsPage>()->TraceChk, Qt::LeftButton);
    QCOMPARE(count(bitmap, green), 0);
    const QImage untraced = bitmap.copy();
    QTest::mouseClick(form->page<WheelsPage>()->WheelRollbtn, Qt::LeftButton);
    QCOMPARE(bitmap, untraced);
}

void TestWheels::tickedDuringARollShowsThePathSoFar() {
    auto form = makeForm();
    showPage3(*form);
    int greenAtOnce = -1;
    int leftmost = 585;
    FrameWatcher watcher([&](int frame) {
        if (frame != 200 || !form->page<WheelsPage>()->rolling()) {
            return;
        }
        form->page<WheelsPage>()->TraceChk->click();
        const std::set<std::pair<int, int>> path =
            pixelsOf(form->page<WheelsPage>()->Image3->bitmap(), green);
        greenAtOnce = int(path.size());
        for (const auto& p : path) {
            leftmost = std::min(leftmost, p.first);
        }
    });
    QTest::mouseClick(form->page<WheelsPage>()->WheelRollbtn, Qt::LeftButton);
    // The path from the roll's start to the wheel came with the tick.
    QVERIFY(greenAtOnce > 100);
    QVERIFY(leftmost <= 51 + 30);
    QCOMPARE(form->rollDepth(), 0);
}

void TestWheels::stopARoll_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focused");
    QTest::newRow("Stop clicked") << "click"
                                  << "";
    QTest::newRow("Stop pressed with the space bar") << "space"
                                                     << "WheelRollbtn";
    // Escape stops the roll wherever the focus is on the page.
    for (const char* name : {"SidesEdt", "WheelRoadbtn", "WheelRollbtn", "TraceChk", "SpeedBar",
                             "SavePicbtn", "SaveGifbtn", "Solvebtn", "Memo6"}) {
        QTest::addRow("Escape in %s", name) << "escape" << name;
    }
}

void TestWheels::stopARoll() {
    QFETCH(QString, how);
    QFETCH(QString, focused);
    auto form = makeForm();
    showPage3(*form);
    QPushButton* const button = form->page<WheelsPage>()->WheelRollbtn;
    constexpr int stopFrame = 100;
    QStringList captions;
    int lastFrame = -1;
    std::vector<Point> stoppedCorners;
    FrameWatcher watcher([&](int frame) {
        if (!form->page<WheelsPage>()->rolling()) {
            return;
        }
        lastFrame = frame;
        captions << button->text();
        if (frame != stopFrame) {
            return;
        }
        stoppedCorners = form->page<WheelsPage>()->wheelScene().wheelCorners();
        if (how == "click") {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        auto* widget = form->page<WheelsPage>()->findChild<QWidget*>(focused);
        widget->setFocus();
        QTest::keyClick(widget, how == "space" ? Qt::Key_Space : Qt::Key_Escape);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // The button said Stop while the wheel rolled, and the roll ended at its next frame.
    QVERIFY(captions.size() > stopFrame);
    QCOMPARE(captions.count("Stop"), captions.size());
    QVERIFY(lastFrame - stopFrame <= 1);
    QVERIFY(!form->page<WheelsPage>()->rolling());
    QCOMPARE(form->rollDepth(), 0);
    QCOMPARE(button->text(), QString("Roll the wheel"));
    // The wheel stays where it stopped, the track reaches it and goes no further.
    const std::vector<Point>& corners = form->page<WheelsPage>()->wheelScene().wheelCorners();
    QVERIFY(std::abs(corners.front().x - stoppedCorners.front().x) <= 1);
    QVERIFY(count(form->page<WheelsPage>()->Image3->bitmap(), violet) > 0);
    QCOMPARE(wheelsAt(*form, 584, axleRow), white);
    // At rest Escape does nothing; Roll the wheel rolls again from the start to the right edge.
    const std::uint64_t drawn = form->page<WheelsPage>()->wheelScene().drawings();
    QTest::keyClick(button, Qt::Key_Escape);
    QCOMPARE(form->page<WheelsPage>()->wheelScene().drawings(), drawn);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(wheelsAt(*form, 584, axleRow), black);
    QCOMPARE(count(form->page<WheelsPage>()->Image3->bitmap(), violet), 0);
}

void TestWheels::actionsDuringARoll_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("deepest");
    QTest::addColumn<int>("sidesAfter");
    QTest::newRow("Draw road") << "draw" << 1 << 5;
    QTest::newRow("Sides") << "sides" << 1 << 8;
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
                form->page<WheelsPage>()->WheelRoadbtn->click();
            } else if (action == "sides") {
                form->page<WheelsPage>()->SidesEdt->setValue(8);
            } else if (action == "roll on page one") {
                form->Rollbtn->click();
            } else {
                form->page<WheelsPage>()->Solvebtn->click();
            }
        });
    });
    QTest::mouseClick(form->page<WheelsPage>()->WheelRollbtn, Qt::LeftButton);
    QCOMPARE(depth, deepest);
    QCOMPARE(form->rollDepth(), 0);
    QCOMPARE(form->page<WheelsPage>()->SidesEdt->value(), sidesAfter);
    // The roll went on to the right edge over whatever road was drawn last, and left no wheel.
    const QImage& bitmap = form->page<WheelsPage>()->Image3->bitmap();
    QCOMPARE(count(bitmap, violet), 0);
    const PolygonRoad road(sidesAfter, {51, axleRow});
    for (int x = 0; x < 585; ++x) {
        QCOMPARE(roadTop(bitmap, x), road.roadPixelRow(x));
    }
    for (int x = 400; x < 585; ++x) {
        QCOMPARE(wheelsAt(*form, x, axleRow), black);
    }
}

void TestWheels::pageThreesRollDuringPageOnes() {
    auto form = makeForm();
    showPage3(*form);
    form->PageControl1->setCurrentWidget(form->TabSheet1);
    int depth = 0;
    QStringList captions;
    FrameWatcher watcher([&](int frame) {
        depth = std::max(depth, form->rollDepth());
        if (form->rollDepth() == 2) {
            captions << form->page<WheelsPage>()->WheelRollbtn->text();
        }
        if (frame == 200) {
            QTimer::singleShot(0, form.get(), [&] {
                showPage3(*form);
                form->page<WheelsPage>()->WheelRollbtn->click();
            });
        }
    });
    QTest::mouseClick(form->Rollbtn, Qt::LeftButton);
    // Page three's roll ran inside page one's, its button saying Stop meanwhile, and both went on
    // to their ends: page one's exclamation is written, page three's track reaches the edge.
    QCOMPARE(depth, 2);
    QVERIFY(!captions.isEmpty());
    QCOMPARE(captions.count("Stop"), captions.size());
    QCOMPARE(form->page<WheelsPage>()->WheelRollbtn->text(), QString("Roll the wheel"));
    QCOMPARE(form->rollDepth(), 0);
    QCOMPARE(form->Exclamations.size(), ExclamationTexts.size() - 1);
    QCOMPARE(wheelsAt(*form, 584, axleRow), black);
    QCOMPARE(count(form->page<WheelsPage>()->Image3->bitmap(), violet), 0);
}

void TestWheels::aRollGoesOnWhileABoxIsOpen_data() {
    QTest::addColumn<QString>("roll");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("text");
    const QString pageTwo = "'x' is not a valid floating point value.";
    QTest::newRow("page three's, page two's box") << "page three"
                                                  << "page two" << pageTwo;
    QTest::newRow("page three's, page four's box") << "page three"
                                                   << "page four" << QString();
    QTest::newRow("page one's, page two's box") << "page one"
                                                << "page two" << pageTwo;
}

void TestWheels::aRollGoesOnWhileABoxIsOpen() {
    QFETCH(QString, roll);
    QFETCH(QString, fault);
    QFETCH(QString, text);
    auto form = makeForm();
    showPage3(*form);
    RoadsWheelsPage* const pageFour = form->page<RoadsWheelsPage>();
    QPointer<QMessageBox> box;
    QString shown;
    int openedAt = -1;
    int framesWhileOpen = 0;
    int depthAtTheAnswer = 0;
    FrameWatcher watcher([&](int frame) {
        if (frame == 100) {
            // A fault in an action clicked between two frames opens the error box.
            QTimer::singleShot(0, form.get(), [&] {
                if (fault == "page two") {
                    form->HEdt->setText("x");
                    form->Calcbtn->click();
                } else {
                    pageFour->RoadEdt->setText("cos(x");
                    pageFour->MakeWheelbtn->click();
                }
            });
        }
        if (openedAt < 0 && (box = openBox()) != nullptr) {
            openedAt = frame;
            shown = box->text();
        }
        if (box != nullptr && box->isVisible()) {
            ++framesWhileOpen;
            if (frame == openedAt + 50) {
                depthAtTheAnswer = form->rollDepth();
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    QTest::mouseClick(roll == "page one" ? form->Rollbtn : form->page<WheelsPage>()->WheelRollbtn,
                      Qt::LeftButton);
    // The box opened during the roll, and the roll's frames went on while it was open, to the
    // roll's end.
    QVERIFY(openedAt > 100);
    QVERIFY2(framesWhileOpen > 50, qPrintable(QString::number(framesWhileOpen)));
    QCOMPARE(depthAtTheAnswer, 1);
    QCOMPARE(form->rollDepth(), 0);
    QVERIFY(openBox() == nullptr);
    QVERIFY(!shown.isEmpty());
    if (!text.isEmpty()) {
        QCOMPARE(shown, text);
    }
    if (roll == "page one") {
        QCOMPARE(form->Exclamations.size(), ExclamationTexts.size() - 1);
    } else {
        QCOMPARE(wheelsAt(*form, 584, axleRow), black);
    }
}

void TestWheels::closeDuringARollStopsIt() {
    // At the slowest speed, with the page's own pace: the window goes at the roll's next frame,
    // a frame's time after the close at most, not at the roll's end.
    auto form = makeForm();
    form->page<WheelsPage>()->setFrameTime(std::nullopt);
    showPage3(*form);
    QTest::keyClick(form->page<WheelsPage>()->SpeedBar, Qt::Key_Home);
    int framesAfterClose = -1;
    FrameWatcher watcher([&](int frame) {
        if (frame == 10) {
            form->close();
        }
        if (frame > 10) {
            framesAfterClose = frame - 10;
        }
    });
    QTest::mouseClick(form->page<WheelsPage>()->WheelRollbtn, Qt::LeftButton);
    // The roll ended at its next frame, without reaching the right edge.
    QVERIFY(framesAfterClose <= 1);
    QCOMPARE(form->rollDepth(), 0);
    QVERIFY(wheelsAt(*form, 584, axleRow) != black);
    QTRY_VERIFY(!form->isVisible());
}

void TestWheels::speedSlider_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("speeds");
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << QStringList{"0.25", "0.5", "0.75", "1", "1.5", "2", "3", "4"};
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                           << QStringList{"0,25", "0,5", "0,75", "1", "1,5", "2", "3", "4"};
}

void TestWheels::speedSlider() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, speeds);
    QLocale::setDefault(locale);
    const auto window = openProgramWindow();
    TForm1& form = *window;
    showPage3(form);
    WheelsPage& page = *form.page<WheelsPage>();
    // Slow motion at the left and at Home, faster to the right, the fastest at End.
    QVERIFY(!page.SpeedBar->invertedAppearance());
    QVERIFY(!page.SpeedBar->invertedControls());
    QTest::keyClick(page.SpeedBar, Qt::Key_Home);
    QStringList labels{page.SpeedLbl->text()};
    std::chrono::microseconds slower = page.speedFrameTime();
    const std::chrono::microseconds slowest = slower;
    for (qsizetype k = 1; k < speeds.size(); ++k) {
        QTest::keyClick(page.SpeedBar, Qt::Key_Right);
        labels << page.SpeedLbl->text();
        QVERIFY(page.speedFrameTime() < slower);
        slower = page.speedFrameTime();
    }
    QStringList expected;
    for (const QString& speed : speeds) {
        expected << "Speed: " + speed + " x";
    }
    QCOMPARE(labels, expected);
    QTest::keyClick(page.SpeedBar, Qt::Key_Left);
    QCOMPARE(page.SpeedLbl->text(), expected[speeds.size() - 2]);
    QTest::keyClick(page.SpeedBar, Qt::Key_End);
    QCOMPARE(page.SpeedLbl->text(), expected.last());
    // 1 x is the first page's 9 ms a frame; the fastest roll still lasts more than a second,
    // the slowest four times the first page's.
    const int frames = page.wheelScene().frames();
    QCOMPARE(frames, 585 - 51);
    QVERIFY(frames * page.speedFrameTime() > std::chrono::seconds(1));
    QCOMPARE(frames * slowest, 4 * frames * std::chrono::microseconds(9000));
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
        return form->page<WheelsPage>()->NumbersGrid->item(row, 3)->font().bold();
    };
    QVERIFY(bold(5 - 3));
    QVERIFY(!bold(6 - 3));
    form->page<WheelsPage>()->SidesEdt->setValue(6);
    QVERIFY(!bold(5 - 3));
    QVERIFY(bold(6 - 3));
}

void TestWheels::explanationInTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<QString>("otherSeparator");
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << QStringList{"A = 22.034, H = 10.355, S = 25.000",
                                          "A = 6.621, H = 0.882, S = 6.699",
                                          "A = 32.924, H = 25.000, S = 43.301", "about 2.4 pixels",
                                          "up to 2.5 pixels"}
                           << ",";
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                           << QStringList{"A = 22,034, H = 10,355, S = 25,000",
                                          "A = 6,621, H = 0,882, S = 6,699",
                                          "A = 32,924, H = 25,000, S = 43,301", "about 2,4 pixels",
                                          "up to 2,5 pixels"}
                           << ".";
}

void TestWheels::explanationInTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, figures);
    QFETCH(QString, otherSeparator);
    QLocale::setDefault(locale);
    auto form = makeForm();
    const QString text = form->page<WheelsPage>()->Memo6->toPlainText();
    for (const QString& figure : figures) {
        QVERIFY2(text.contains(figure), qPrintable(figure));
    }
    // No number in the text has the other separator.
    const QRegularExpression other("\\d" + QRegularExpression::escape(otherSeparator) + "\\d");
    QVERIFY2(!text.contains(other), qPrintable(text));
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
    form->page<WheelsPage>()->SidesEdt->setValue(sides);
    QTest::mouseClick(form->page<WheelsPage>()->Solvebtn, Qt::LeftButton);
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
    form->page<WheelsPage>()->SidesEdt->setValue(6);
    QTest::mouseClick(form->page<WheelsPage>()->Solvebtn, Qt::LeftButton);
    BoxCatcher catcher;
    // The closed form finds the hexagon's A and C = r within 0.005.
    QTest::mouseClick(form->ZembriksBtn, Qt::LeftButton);
    QCOMPARE(memoLines(form->Memo1).first(), closedForm);
    // Newton's method from the guesses 20 and 20 solves it to the same.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE((QStringList{form->RangeEdt->text(), form->CEdt->text()}), newton);
    QVERIFY(catcher.boxes.empty());
}

void TestWheels::solveEveryWheelAfterAnother_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("before");
    for (int sides = fewestSides; sides <= mostSides; ++sides) {
        const int before = sides == fewestSides ? mostSides : fewestSides;
        QTest::addRow("%d sides after %d", sides, before) << sides << before;
    }
}

void TestWheels::solveEveryWheelAfterAnother() {
    QFETCH(int, sides);
    QFETCH(int, before);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto form = makeForm();
    BoxCatcher catcher;
    // Solve these on page two, then Newton's method there.
    const auto solve = [&](int n) {
        showPage3(*form);
        form->page<WheelsPage>()->SidesEdt->setValue(n);
        QTest::mouseClick(form->page<WheelsPage>()->Solvebtn, Qt::LeftButton);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        return solvedAC(memoLines(form->Memo1));
    };
    QVERIFY(solve(before).has_value());
    const std::optional<std::pair<double, double>> newton = solve(sides);
    QVERIFY2(newton.has_value(), qPrintable(form->Memo1->toPlainText()));
    QVERIFY(catcher.boxes.empty());
    // The closed form agrees, and both find the wheel's bump, C = r = 25, within what the rounding
    // of H and S to three decimals and Newton's stopping rule (errors under 0.01) leave.
    QTest::mouseClick(form->ZembriksBtn, Qt::LeftButton);
    const std::optional<std::pair<double, double>> closed = solvedAC(memoLines(form->Memo1));
    QVERIFY(closed.has_value());
    const PolygonNumbers wheel = polygonNumbers(sides);
    const auto [newtonA, newtonC] = *newton;
    const auto [closedA, closedC] = *closed;
    QVERIFY2(std::fabs(closedA - double(wheel.A)) < 0.01 && std::fabs(closedC - 25) < 0.02,
             qPrintable(QString("closed form A = %1, C = %2").arg(closedA).arg(closedC)));
    QVERIFY2(std::fabs(newtonA - closedA) < 0.05 && std::fabs(newtonC - closedC) < 0.5,
             qPrintable(QString("Newton A = %1, C = %2, closed form A = %3, C = %4")
                            .arg(newtonA)
                            .arg(newtonC)
                            .arg(closedA)
                            .arg(closedC)));
}

void TestWheels::savePicture() {
    QTemporaryDir dir;
    auto form = makeForm();
    showPage3(*form);
    form->page<WheelsPage>()->SidesEdt->setValue(6);
    const QString path = dir.filePath("hexagon.png");
    QList<ChooserLog> asked;
    QString answer;
    form->page<WheelsPage>()->setFileChooser(
        [&](const QString& caption, const QString& suggested, const QString& filter) {
            asked << ChooserLog{caption, suggested, filter};
            return answer;
        });
    // Cancelled, nothing is written.
    QTest::mouseClick(form->page<WheelsPage>()->SavePicbtn, Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].caption, QString("Save picture"));
    QCOMPARE(folderOf(asked[0].suggested), picturesFolder());
    QCOMPARE(QFileInfo(asked[0].suggested).fileName(), QString("wheel-6-sides.png"));
    QVERIFY(asked[0].filter.contains("*.png"));
    QVERIFY(QDir(dir.path()).isEmpty());

    answer = path;
    BoxCatcher catcher;
    QTest::mouseClick(form->page<WheelsPage>()->SavePicbtn, Qt::LeftButton);
    QVERIFY(catcher.boxes.empty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"hexagon.png"});
    QImage saved(path, "png");
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             form->page<WheelsPage>()->Image3->bitmap().convertToFormat(QImage::Format_RGB32));
    QVERIFY(count(saved.convertToFormat(QImage::Format_RGB32), violet) > 0);
}

void TestWheels::saveFolderIsRemembered() {
    QTemporaryDir first;
    QTemporaryDir second;
    QStringList suggested;
    QString answer;
    const auto chooser = [&](const QString&, const QString& path, const QString&) {
        suggested << path;
        return answer;
    };
    BoxCatcher catcher;
    {
        auto form = makeForm();
        form->page<WheelsPage>()->setFileChooser(chooser);
        // At first the dialog starts in the pictures folder; a cancelled dialog changes nothing.
        QTest::mouseClick(form->page<WheelsPage>()->SavePicbtn, Qt::LeftButton);
        answer = QDir(first.path()).filePath("wheel.png");
        QTest::mouseClick(form->page<WheelsPage>()->SavePicbtn, Qt::LeftButton);
        // Then in the folder of the file saved last, for the animation too.
        answer = QDir(second.path()).filePath("roll.gif");
        QTest::mouseClick(form->page<WheelsPage>()->SaveGifbtn, Qt::LeftButton);
        answer.clear();
        QTest::mouseClick(form->page<WheelsPage>()->SavePicbtn, Qt::LeftButton);
    }
    // The next run of the program starts where this one saved last.
    {
        auto form = makeForm();
        form->page<WheelsPage>()->setFileChooser(chooser);
        QTest::mouseClick(form->page<WheelsPage>()->SaveGifbtn, Qt::LeftButton);
        // A name in a folder that is not there is no folder to start in.
        answer = QDir(second.path()).filePath("missing/wheel.png");
        QTest::mouseClick(form->page<WheelsPage>()->SavePicbtn, Qt::LeftButton);
        answer.clear();
        QTest::mouseClick(form->page<WheelsPage>()->SavePicbtn, Qt::LeftButton);
    }
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    QStringList folders;
    for (const QString& path : suggested) {
        folders << folderOf(path);
    }
    const QString one = QFileInfo(first.path()).absoluteFilePath();
    const QString two = QFileInfo(second.path()).absoluteFilePath();
    QCOMPARE(folders, (QStringList{picturesFolder(), picturesFolder(), one, two, two, two, two}));
    // Once that folder is gone, the dialog starts in the pictures folder again.
    QVERIFY(second.remove());
    auto form = makeForm();
    form->page<WheelsPage>()->setFileChooser(chooser);
    QTest::mouseClick(form->page<WheelsPage>()->SavePicbtn, Qt::LeftButton);
    QCOMPARE(folderOf(suggested.last()), picturesFolder());
}

void TestWheels::theExportBlocksTheWindow() {
    QTemporaryDir dir;
    auto form = makeForm();
    showPage3(*form);
    form->page<WheelsPage>()->setFileChooser(
        [&](const QString&, const QString&, const QString&) { return dir.filePath("roll.gif"); });
    // Its progress dialog is modal to the window, so that nothing there starts a roll meanwhile.
    QList<Qt::WindowModality> modality;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (const auto* progress = form->page<WheelsPage>()->findChild<QProgressDialog*>()) {
            modality << progress->windowModality();
        }
    });
    watch.start();
    QTest::mouseClick(form->page<WheelsPage>()->SaveGifbtn, Qt::LeftButton);
    QVERIFY(!modality.isEmpty());
    QCOMPARE(modality.count(Qt::WindowModal), modality.size());
    QCOMPARE(form->rollDepth(), 0);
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
    form->page<WheelsPage>()->setFileChooser(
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
    form->page<WheelsPage>()->setFileChooser(
        [&](const QString&, const QString&, const QString&) { return path; });
    const auto saveAs = [&](const QString& to) {
        path = to;
        QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
    };
    // The old file is the triangle's.
    QByteArray old;
    if (replacing) {
        form->page<WheelsPage>()->SidesEdt->setValue(3);
        saveAs(dir.filePath(name));
        old = fileBytes(dir.filePath(name));
        QVERIFY(!old.isEmpty());
    }
    form->page<WheelsPage>()->SidesEdt->setValue(6);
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
