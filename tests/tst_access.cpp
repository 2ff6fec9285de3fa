// The window as assistive technology and keyboard users meet it: every control that takes the focus
// named on every page, the pictures and the log described as they change, the numbers table and
// the credit line; the focus frame on every control in the default and a dark palette, the fixed
// colours legible in both, and the window fitted to the screen.
//
// The toolkit tells a screen reader of every change through its accessibility bridges; the test
// adds a bridge of its own, built into the test program, which records what is sent.
#define QT_STATICPLUGIN

#include "testsupport.h"

#include "gui/colours.h"
#include "gui/focusstyle.h"
#include "gui/layout.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QtPlugin>

#include <algorithm>
#include <optional>

namespace {

struct Sent {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Id id;
};
std::vector<Sent> sent;

class RecordingBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        sent.push_back({event->type(), event->object(), event->uniqueId()});
    }
};

// The toolkit keeps the bridges it was given until the process ends, and deletes none.
RecordingBridge recordingBridge;

} // namespace

class RecordingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "access-recorder.json")
public:
    QAccessibleBridge* create(const QString&) override { return &recordingBridge; }
};

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

namespace {

int sentFor(QAccessible::Event type, QObject* object) {
    return int(std::count_if(sent.begin(), sent.end(),
                             [&](const Sent& s) { return s.type == type && s.object == object; }));
}

int sentFor(QAccessible::Event type, QAccessibleInterface* part) {
    const QAccessible::Id id = QAccessible::uniqueId(part);
    return int(std::count_if(sent.begin(), sent.end(),
                             [&](const Sent& s) { return s.type == type && s.id == id; }));
}

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString described(QObject* object) {
    return accessible(object)->text(QAccessible::Description);
}

// Everything a screen reader finds below `root` that is on the screen.
void collectShown(QAccessibleInterface* root, QList<QAccessibleInterface*>& found) {
    if (root == nullptr || root->state().invisible) {
        return;
    }
    found << root;
    for (int k = 0; k < root->childCount(); ++k) {
        collectShown(root->child(k), found);
    }
}

// The controls of a page that take the focus, as a screen reader finds them.
QList<QAccessibleInterface*> focusableOn(QWidget* page) {
    QList<QAccessibleInterface*> shown;
    collectShown(accessible(page), shown);
    QList<QAccessibleInterface*> focusable;
    for (QAccessibleInterface* a : shown) {
        if (a->state().focusable && !a->state().disabled) {
            focusable << a;
        }
    }
    return focusable;
}

// The widgets of a page that take the focus from the keyboard themselves.
QList<QWidget*> keyboardControls(QWidget* page) {
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->focusProxy() == nullptr &&
            w->isVisibleTo(page) && w->isEnabled()) {
            controls << w;
        }
    }
    return controls;
}

QString whatIs(QAccessibleInterface* a) {
    const QObject* object = a->object();
    return QString("%1 (role %2)")
        .arg(object != nullptr ? object->objectName() : QString("a part"))
        .arg(int(a->role()));
}

QPalette darkPalette() {
    QPalette dark(QColor(235, 235, 235), QColor(53, 53, 53), QColor(80, 80, 80), QColor(30, 30, 30),
                  QColor(45, 45, 45), QColor(235, 235, 235), Qt::white, QColor(42, 42, 42),
                  QColor(53, 53, 53));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// While alive, the application has this palette: the desktop's theme.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette& palette) : before_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(before_); }
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

private:
    QPalette before_;
};

// How far in from each edge of `box` (left, top, right, bottom, along the middle of each side)
// the focus frame reaches: the longest run, among the first eight pixels in, of pixels that
// differ 3:1 or more from the unfocused picture.
QList<int> frameWidths(const QImage& focused, const QImage& unfocused, const QRect& box) {
    const auto changed = [&](int x, int y) {
        return contrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >=
               graphicContrast;
    };
    const auto longestRun = [&](QPoint from, QPoint step) {
        int longest = 0;
        int run = 0;
        for (int k = 0; k < 8; ++k) {
            const QPoint p = from + k * step;
            run = focused.rect().contains(p) && changed(p.x(), p.y()) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    };
    const QPoint middle = box.center();
    return {longestRun({box.left(), middle.y()}, {1, 0}),
            longestRun({middle.x(), box.top()}, {0, 1}),
            longestRun({box.right(), middle.y()}, {-1, 0}),
            longestRun({middle.x(), box.bottom()}, {0, -1})};
}

QImage picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// `rect` of a widget in its grabbed picture's device pixels.
QRect inPixels(const QRect& rect, qreal ratio) {
    return QRect(
        QPoint(qCeil(rect.left() * ratio), qCeil(rect.top() * ratio)),
        QPoint(qFloor((rect.right() + 1) * ratio) - 1, qFloor((rect.bottom() + 1) * ratio) - 1));
}

} // namespace

class TestAccess : public QObject {
    Q_OBJECT
private slots:
    void init() { sent.clear(); }
    void contrastFormula_data();
    void contrastFormula();
    void legibleColourKeepsTheWantedOneWhereItCan_data();
    void legibleColourKeepsTheWantedOneWhereItCan();
    void everyControlThatTakesTheFocusIsNamed();
    void pageTwoFieldsAreNamedByTheirLabels();
    void pageOnePictureSaysWhatItShows();
    void pageThreePictureSaysWhatItShows();
    void logDescribesTheLastResult_data();
    void logDescribesTheLastResult();
    void numbersTable();
    void creditLineIsALinkThatCanBePressed();
    void fixedColoursStayLegible_data();
    void fixedColoursStayLegible();
    void focusFrameOnEveryControl_data();
    void focusFrameOnEveryControl();
    void tabRowShowsTheFocusAtStart();
    void unfocusedControlsLookAsTheDesktopDrawsThem();
    void windowFitsTheScreen();
};

void TestAccess::contrastFormula_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.592;
    QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 3.998;
    QTest::newRow("mid grey on black") << QColor(128, 128, 128) << QColor(Qt::black) << 5.317;
    // The dark channel values use the linear part of the sRGB curve.
    QTest::newRow("near black") << QColor(10, 10, 10) << QColor(Qt::black) << 1.061;
}

void TestAccess::contrastFormula() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.001,
             qPrintable(QString::number(contrastRatio(a, b))));
}

void TestAccess::legibleColourKeepsTheWantedOneWhereItCan_data() {
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("kept");
    QTest::newRow("blue on light grey")
        << QColor(0, 0, 255) << QColor(239, 239, 239) << 4.5 << true;
    QTest::newRow("blue on dark grey") << QColor(0, 0, 255) << QColor(53, 53, 53) << 4.5 << false;
    QTest::newRow("light text on cream")
        << QColor(235, 235, 235) << QColor(255, 255, 221) << 4.5 << false;
    QTest::newRow("a graphic on mid grey")
        << QColor(48, 140, 198) << QColor(128, 128, 128) << 3.0 << false;
}

void TestAccess::legibleColourKeepsTheWantedOneWhereItCan() {
    QFETCH(QColor, wanted);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QFETCH(bool, kept);
    const QColor got = legibleColour(wanted, {background}, ratio);
    QVERIFY(contrastRatio(got, background) >= ratio);
    QCOMPARE(got == wanted, kept);
}

// On every page of the tab row, the fourth and later ones included: a screen reader finds a
// name for every control that takes the focus, and no two alike on one page.
void TestAccess::everyControlThatTakesTheFocusIsNamed() {
    auto form = makeForm();
    for (QAccessibleInterface* a :
         {accessible(form->PageControl1), accessible(form->PageControl1->tabBar())}) {
        QVERIFY(a->state().focusable);
        QVERIFY(!a->text(QAccessible::Name).isEmpty());
    }
    for (int page = 0; page < form->PageControl1->count(); ++page) {
        form->PageControl1->setCurrentIndex(page);
        QWidget* sheet = form->PageControl1->widget(page);
        const QList<QAccessibleInterface*> controls = focusableOn(sheet);
        QVERIFY(controls.size() >= 3);
        QStringList names;
        for (QAccessibleInterface* a : controls) {
            const QString name = a->text(QAccessible::Name).trimmed();
            QVERIFY2(!name.isEmpty(), qPrintable(sheet->objectName() + ": " + whatIs(a)));
            QVERIFY2(!names.contains(name),
                     qPrintable(sheet->objectName() + ": two controls named " + name));
            names << name;
        }
        // Each that the keyboard reaches is among them.
        for (QWidget* control : keyboardControls(sheet)) {
            QVERIFY2(controls.contains(accessible(control)), qPrintable(control->objectName()));
        }
    }
}

void TestAccess::pageTwoFieldsAreNamedByTheirLabels() {
    auto form = makeForm();
    form->PageControl1->setCurrentIndex(1);
    const QList<std::pair<QLineEdit*, QString>> fields{{form->HEdt, "Height (H)"},
                                                       {form->ArcEdt, "1/2  arc length (S)"},
                                                       {form->RangeEdt, "Half width (A)"},
                                                       {form->CEdt, " C parameter (C)"}};
    for (const auto& [field, name] : fields) {
        QCOMPARE(accessible(field)->text(QAccessible::Name), name);
        // The label says what it labels.
        const auto relations = accessible(field)->relations(QAccessible::Label);
        QVERIFY(!relations.isEmpty());
        QCOMPARE(relations.first().first->text(QAccessible::Name), name);
    }
    // The captions are as they were.
    QCOMPARE(form->Label2->text(), QString(" C parameter (C)"));
    QCOMPARE(form->GroupBox1->title(), QString("Target valuess"));
}

// Page one's picture: empty, the road, the wheel rolling bump by bump, the exclamation; every
// change told, and while rolling no more often than every bump or every quarter second.
void TestAccess::pageOnePictureSaysWhatItShows() {
    auto form = makeForm();
    QAccessibleInterface* image = accessible(form->Image1);
    QCOMPARE(image->role(), QAccessible::Graphic);
    QVERIFY(!image->text(QAccessible::Name).isEmpty());
    // The picture takes the focus, for its context menu and Ctrl+C.
    QVERIFY(image->state().focusable);
    QVERIFY(described(form->Image1).startsWith("Empty"));

    sent.clear();
    QTest::mouseClick(form->Roadbtn, Qt::LeftButton);
    // Fourteen bumps at 96 dpi; the road keeps its pixels at other scale factors.
    const QRegularExpression road("The road of (\\d+) catenary bumps");
    QTRY_VERIFY(road.match(described(form->Image1)).hasMatch());
    const QString bumpCount = road.match(described(form->Image1)).captured(1);
    if (form->Image1->devicePixelRatioF() == 1) {
        QCOMPARE(bumpCount, QString("14"));
    }
    QCOMPARE(sentFor(QAccessible::DescriptionChanged, form->Image1), 1);

    form->setFramePause(std::chrono::milliseconds(2));
    QStringList during;
    form->setPauseObserver([&] {
        const QString now = described(form->Image1);
        if (during.isEmpty() || during.last() != now) {
            during << now;
        }
    });
    sent.clear();
    QElapsedTimer rolling;
    rolling.start();
    QTest::mouseClick(form->Rollbtn, Qt::LeftButton);
    QCOMPARE(form->Exclamations.size(), ExclamationTexts.size() - 1);
    QString shown;
    for (const QString& e : ExclamationTexts) {
        shown = form->Exclamations.contains(e) ? shown : e;
    }
    QTRY_VERIFY(described(form->Image1).contains("\"" + shown + "\""));
    const qint64 elapsed = rolling.elapsed();

    // Where the wheel is, bump after bump.
    QList<int> bumps;
    const QRegularExpression over("over bump (\\d+) of " + bumpCount);
    for (const QString& d : during) {
        const QRegularExpressionMatch m = over.match(d);
        if (m.hasMatch()) {
            bumps << m.captured(1).toInt();
        }
    }
    QVERIFY2(bumps.size() >= 3, qPrintable(during.join('\n')));
    QVERIFY(std::is_sorted(bumps.begin(), bumps.end()));
    const int changes = sentFor(QAccessible::DescriptionChanged, form->Image1);
    QVERIFY2(changes >= bumps.size() && changes <= elapsed / ImageView::describeInterval + 2,
             qPrintable(QString("%1 changes in %2 ms").arg(changes).arg(elapsed)));
}

void TestAccess::pageThreePictureSaysWhatItShows() {
    auto form = makeForm();
    WheelsPage& page = *form->page<WheelsPage>();
    form->PageControl1->setCurrentWidget(&page);
    QAccessibleInterface* image = accessible(page.Image3);
    QCOMPARE(image->role(), QAccessible::Graphic);
    QVERIFY(!image->text(QAccessible::Name).isEmpty());
    QVERIFY(described(page.Image3).startsWith("Empty"));

    page.SidesEdt->setValue(3);
    QTRY_VERIFY(described(page.Image3).contains("triangle"));
    QVERIFY(described(page.Image3).contains("rests"));
    QVERIFY(sentFor(QAccessible::DescriptionChanged, page.Image3) >= 1);

    // Slow enough for a description or two on the way.
    page.setFrameTime(std::chrono::microseconds(2000));
    QStringList during;
    FrameWatcher watcher([&](int) {
        const QString now = described(page.Image3);
        if (during.isEmpty() || during.last() != now) {
            during << now;
        }
    });
    QTest::mouseClick(page.WheelRollbtn, Qt::LeftButton);
    QTRY_VERIFY(described(page.Image3).contains("rolled to the right edge"));
    QVERIFY(described(page.Image3).contains("cut is shown in red"));
    QVERIFY2(std::any_of(during.begin(), during.end(),
                         [](const QString& d) { return d.contains("has rolled to bump"); }),
             qPrintable(during.join('\n')));

    page.SidesEdt->setValue(6);
    QTRY_VERIFY(described(page.Image3).contains("hexagon (6 sides)"));
    QVERIFY(!described(page.Image3).contains("red"));
}

void TestAccess::logDescribesTheLastResult_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("result");
    QTest::newRow("trial") << "Calcbtn"
                           << "20"
                           << "When C= 20.00 and A= 20.00 then Height = C*(cosh(A/C)-1) = 10.86 "
                              "Arc Len = C*sinh(A/C) = 23.50";
    QTest::newRow("Newton's method") << "Button1"
                                     << "20"
                                     << "Solved in 8 iterations: A=22.033, C=24.994. Final: "
                                        "Height error=f 0.00 Arc Len Error= 0.00";
    QTest::newRow("no solution") << "Button1"
                                 << "100"
                                 << "No solution found";
    QTest::newRow("closed form") << "ZembriksBtn"
                                 << "20"
                                 << "For H= 10.36 and S= 25.00, C=25.001 and A=22.035";
}

void TestAccess::logDescribesTheLastResult() {
    QFETCH(QString, button);
    QFETCH(QString, guess);
    QFETCH(QString, result);
    auto form = makeForm();
    form->PageControl1->setCurrentIndex(1);
    QVERIFY(!accessible(form->Memo1)->text(QAccessible::Name).isEmpty());
    QVERIFY(!described(form->Memo1).isEmpty());
    form->RangeEdt->setText(guess);
    form->CEdt->setText(guess);
    BoxCatcher catcher;
    QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(described(form->Memo1), result);
    QVERIFY(sentFor(QAccessible::DescriptionChanged, form->Memo1) >= 1);
}

void TestAccess::numbersTable() {
    auto form = makeForm();
    WheelsPage& page = *form->page<WheelsPage>();
    form->PageControl1->setCurrentWidget(&page);
    QAccessibleInterface* table = accessible(page.NumbersGrid);
    QCOMPARE(table->role(), QAccessible::Table);
    QVERIFY(!table->text(QAccessible::Name).isEmpty());
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), 10);
    QCOMPARE(cells->columnCount(), 7);
    QCOMPARE(table->childCount(), 70);
    for (int row = 0; row < cells->rowCount(); ++row) {
        const QString header = QString("n = %1").arg(row + fewestSides);
        QCOMPARE(cells->rowDescription(row), header);
        for (int column = 0; column < cells->columnCount(); ++column) {
            QAccessibleInterface* cell = cells->cellAt(row, column);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->parent(), table);
            QCOMPARE(table->indexOfChild(cell), row * 7 + column);
            QCOMPARE(cell->text(QAccessible::Name), page.NumbersGrid->item(row, column)->text());
            QCOMPARE(cell->tableCellInterface()->rowHeaderCells().value(0)->text(QAccessible::Name),
                     header);
            QCOMPARE(
                cell->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
                page.NumbersGrid->horizontalHeaderItem(column)->text());
            // Read only: nothing to do on a cell, and no focus to take.
            QVERIFY(cell->actionInterface() == nullptr ||
                    cell->actionInterface()->actionNames().isEmpty());
            QVERIFY(!cell->state().focusable);
            QVERIFY(cell->state().readOnly);
        }
    }
    QVERIFY(table->actionInterface()->actionNames().isEmpty());

    // The current wheel's row is the selected one, and follows the spin box.
    QCOMPARE(page.SidesEdt->value(), 5);
    QCOMPARE(cells->selectedRows(), QList<int>{2});
    QVERIFY(cells->cellAt(2, 4)->state().selected);
    QVERIFY(!cells->cellAt(3, 4)->state().selected);
    page.SidesEdt->setValue(8);
    QCOMPARE(cells->selectedRows(), QList<int>{5});
    QCOMPARE(cells->selectedCellCount(), 7);
    QVERIFY(cells->cellAt(5, 0)->state().selected);
    QVERIFY(!cells->cellAt(2, 0)->state().selected);
    QCOMPARE(sentFor(QAccessible::SelectionAdd, cells->cellAt(5, 0)), 1);
    QCOMPARE(sentFor(QAccessible::SelectionRemove, cells->cellAt(2, 0)), 1);
    // A reader cannot move the selection away from the wheel shown.
    QVERIFY(!cells->selectRow(0));
    QCOMPARE(cells->selectedRows(), QList<int>{5});
}

void TestAccess::creditLineIsALinkThatCanBePressed() {
    UrlRecorder recorder;
    auto form = makeForm();
    QAccessibleInterface* link = accessible(form->StaticText1);
    QCOMPARE(link->role(), QAccessible::Link);
    QVERIFY(link->text(QAccessible::Name).contains(form->homePage()));
    QVERIFY(!link->text(QAccessible::Description).isEmpty());
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(recorder.opened, QList<QUrl>{QUrl(form->homePage())});
}

void TestAccess::fixedColoursStayLegible_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("changedAfterwards");
    QTest::newRow("default palette") << false << false;
    QTest::newRow("dark palette") << true << false;
    QTest::newRow("dark palette once every page was shown") << true << true;
}

void TestAccess::fixedColoursStayLegible() {
    QFETCH(bool, dark);
    QFETCH(bool, changedAfterwards);
    std::optional<DesktopPalette> desktop;
    if (dark && !changedAfterwards) {
        desktop.emplace(darkPalette());
    }
    auto form = makeForm();
    if (changedAfterwards) {
        for (int page = 0; page < form->PageControl1->count(); ++page) {
            form->PageControl1->setCurrentIndex(page);
        }
        form->PageControl1->setCurrentIndex(0);
        desktop.emplace(darkPalette());
    }
    // A new desktop palette reaches the widgets through the event loop.
    QApplication::processEvents();
    const QColor window = form->palette().color(QPalette::Window);
    const auto legible = [](const QColor& fore, const QColor& back, double ratio,
                            const QString& what) {
        const double c = contrastRatio(fore, back);
        QVERIFY2(c >= ratio, qPrintable(QString("%1: %2 on %3, %4:1")
                                            .arg(what, fore.name(), back.name())
                                            .arg(c, 0, 'f', 2)));
    };

    // The log's cream and the table's current row.
    const QPalette log = form->Memo1->palette();
    QCOMPARE(log.color(QPalette::Base), QColor(255, 255, 221));
    legible(log.color(QPalette::Text), log.color(QPalette::Base), textContrast, "log");
    QTableWidget* grid = form->page<WheelsPage>()->NumbersGrid;
    const int current = form->page<WheelsPage>()->SidesEdt->value() - fewestSides;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QTableWidgetItem* item = grid->item(row, 1);
        const QColor back = item->background().style() == Qt::NoBrush
                                ? grid->palette().color(QPalette::Base)
                                : item->background().color();
        const QColor fore = item->foreground().style() == Qt::NoBrush
                                ? grid->palette().color(QPalette::Text)
                                : item->foreground().color();
        QCOMPARE(back == QColor(255, 255, 221), row == current);
        legible(fore, back, textContrast, QString("table row %1").arg(row));
    }

    // The credit line and the pictures' frames: blue, where blue can be read.
    const QColor credit = form->StaticText1->palette().color(QPalette::WindowText);
    legible(credit, window, textContrast, "credit line");
    // Every page's picture frame, as painted on the screen; page two has none.
    int framed = 0;
    for (int page = 0; page < form->PageControl1->count(); ++page) {
        form->PageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        const QList<PictureFrame*> frames =
            form->PageControl1->widget(page)->findChildren<PictureFrame*>();
        QCOMPARE(frames.size(), page == 1 ? 0 : 1);
        for (PictureFrame* panel : frames) {
            const QColor frame = panel->colour();
            const QString name = panel->objectName();
            legible(frame, window, graphicContrast, name + ": frame on the window");
            // The style paints a tab page's pane in a colour of its own (Fusion's is lighter).
            const QPoint beside = panel->mapTo(form.get(), QPoint(-1, panel->height() / 2));
            const QColor ground = form->grab(QRect(beside, QSize(1, 1))).toImage().pixelColor(0, 0);
            legible(frame, ground, graphicContrast, name + ": frame on the page beside it");
            legible(frame, Qt::white, graphicContrast, name + ": frame round the sky");
            QCOMPARE(panel->grab().toImage().pixelColor(pictureFrame / 2, pictureFrame / 2), frame);
            if (!dark) {
                QCOMPARE(frame, QColor(0, 0, 255));
            }
            ++framed;
        }
    }
    QCOMPARE(framed, form->PageControl1->count() - 1);
    if (!dark) {
        QCOMPARE(credit, QColor(0, 0, 255));
    }

    // The pictures' own colours against each other; the exclamation is large text.
    legible(violet, white, graphicContrast, "wheel on the sky");
    legible(violet, black, graphicContrast, "wheel on the ground");
    legible(cutRed, black, graphicContrast, "cut in the ground");
    legible(traceColour, white, graphicContrast, "trace on the sky");
    legible(form->Image1->palette().color(QPalette::WindowText), violet, graphicContrast,
            "exclamation on its box");

    // Every text on every page on what lies behind it.
    for (int page = 0; page < form->PageControl1->count(); ++page) {
        form->PageControl1->setCurrentIndex(page);
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled()) {
                continue;
            }
            const QPalette p = w->palette();
            if (qobject_cast<QLabel*>(w) != nullptr) {
                legible(p.color(w->foregroundRole()), p.color(QPalette::Window), textContrast,
                        w->objectName());
            } else if (qobject_cast<QLineEdit*>(w) != nullptr ||
                       qobject_cast<QPlainTextEdit*>(w) != nullptr) {
                legible(p.color(QPalette::Text), p.color(QPalette::Base), textContrast,
                        w->objectName());
            } else if (qobject_cast<QAbstractButton*>(w) != nullptr) {
                legible(p.color(QPalette::ButtonText), p.color(QPalette::Button), textContrast,
                        w->objectName());
            }
        }
    }
}

void TestAccess::focusFrameOnEveryControl_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("default palette") << false;
    QTest::newRow("dark palette") << true;
}

// Every control that the keyboard reaches, on every page: with the focus, a frame at least two
// pixels wide all round that differs 3:1 or more from how the control looks without it; its
// colour 3:1 against the window, the fields and the buttons.
void TestAccess::focusFrameOnEveryControl() {
    QFETCH(bool, dark);
    const DesktopPalette desktop(dark ? darkPalette() : QApplication::palette());
    auto form = makeForm();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const QPalette palette = form->palette();
    const QColor frame = FocusStyle::focusColour(palette);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        QVERIFY(contrastRatio(frame, palette.color(role)) >= graphicContrast);
    }
    const int width = qFloor(FocusStyle::frameWidth * form->devicePixelRatioF());
    for (int page = 0; page < form->PageControl1->count(); ++page) {
        form->PageControl1->setCurrentIndex(page);
        for (QWidget* control : keyboardControls(form->PageControl1->widget(page))) {
            form->PageControl1->setFocus();
            const QImage unfocused = picture(control);
            control->setFocus();
            QVERIFY(control->hasFocus());
            const QImage focused = picture(control);
            const QRect box = focused.rect();
            const QList<int> widths = frameWidths(focused, unfocused, box);
            QVERIFY2(*std::min_element(widths.begin(), widths.end()) >= width,
                     qPrintable(QString("%1: %2, %3, %4, %5")
                                    .arg(control->objectName())
                                    .arg(widths[0])
                                    .arg(widths[1])
                                    .arg(widths[2])
                                    .arg(widths[3])));
        }
    }
}

void TestAccess::tabRowShowsTheFocusAtStart() {
    auto form = makeForm();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTabBar* tabs = form->PageControl1->tabBar();
    QCOMPARE(QApplication::focusWidget(), tabs);
    const QImage focused = picture(tabs);
    form->Roadbtn->setFocus();
    const QImage unfocused = picture(tabs);
    const qreal ratio = tabs->devicePixelRatioF();
    const QList<int> widths = frameWidths(focused, unfocused, inPixels(tabs->tabRect(0), ratio));
    QVERIFY2(
        *std::min_element(widths.begin(), widths.end()) >= qFloor(FocusStyle::frameWidth * ratio),
        qPrintable(
            QString("%1, %2, %3, %4").arg(widths[0]).arg(widths[1]).arg(widths[2]).arg(widths[3])));
}

// Without the focus the program's style draws every control as the desktop's style does, but for
// the memos, whose frame is a pixel wider to make room for the focus frame.
void TestAccess::unfocusedControlsLookAsTheDesktopDrawsThem() {
    auto form = makeForm();
    auto* programs = qobject_cast<FocusStyle*>(QApplication::style());
    QVERIFY(programs != nullptr);
    const std::unique_ptr<QStyle> desktops(QStyleFactory::create(programs->baseStyle()->name()));
    QVERIFY(desktops != nullptr);
    form->StaticText1->setFocus();
    for (int page = 0; page < form->PageControl1->count(); ++page) {
        form->PageControl1->setCurrentIndex(page);
        for (QWidget* control : keyboardControls(form->PageControl1->widget(page))) {
            if (qobject_cast<QAbstractScrollArea*>(control) != nullptr) {
                continue;
            }
            const QImage ours = picture(control);
            control->setStyle(desktops.get());
            const QImage theirs = picture(control);
            control->setStyle(nullptr);
            QVERIFY2(ours == theirs, qPrintable(control->objectName()));
        }
    }
}

// Run on a small screen at scale factor 2 too: the window and its frame lie on the screen's
// free area, and what does not fit scrolls into view.
void TestAccess::windowFitsTheScreen() {
    auto form = makeForm();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QRect available = form->screen()->availableGeometry();
    QVERIFY2(available.contains(form->frameGeometry()),
             qPrintable(QString("%1, %2 %3 x %4")
                            .arg(form->frameGeometry().x())
                            .arg(form->frameGeometry().y())
                            .arg(form->frameGeometry().width())
                            .arg(form->frameGeometry().height())));
    const QSize frame = form->frameGeometry().size() - form->size();
    const QSize full(792, 562);
    QCOMPARE(form->size(), full.boundedTo(available.size() - frame));
    QCOMPARE(form->ClientArea->size(), full);
    const bool scrolls = form->size() != full;
    QCOMPARE(form->ScrollBox1->horizontalScrollBar()->isVisible() ||
                 form->ScrollBox1->verticalScrollBar()->isVisible(),
             scrolls);
    // Wholly in view, or for what is wider than the view, its whole height.
    const auto inView = [&](QWidget* w) {
        const QRect where(w->mapTo(form.get(), QPoint(0, 0)), w->size());
        const QRect view = form->ScrollBox1->viewport()->geometry();
        return view.contains(where) || (where.width() > view.width() && where.top() >= view.top() &&
                                        where.bottom() <= view.bottom());
    };
    // The window opens at the top left of its pages: the tab row in view.
    QVERIFY(inView(form->PageControl1->tabBar()));
    QCOMPARE(inView(form->StaticText1), !scrolls);
    // The credit line scrolls into view, and so does a control that the keyboard reaches.
    form->ScrollBox1->ensureWidgetVisible(form->StaticText1);
    QVERIFY(inView(form->StaticText1));
    form->PageControl1->setCurrentIndex(1);
    form->HEdt->setFocus();
    QTest::keyClick(form->HEdt, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->RangeEdt);
    QVERIFY(inView(form->RangeEdt));
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
