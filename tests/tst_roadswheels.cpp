// The fourth page through its controls: the examples, typed roads, wheels and periods, the closing
// shift, every kind of bad input (which changes nothing), the picture at the window's scale
// factor, the roll with its Stop, Escape and close, the results in both decimal separators, and
// what the page tells assistive technology.
#include "testsupport.h"

#include "gui/background.h"
#include "gui/layout.h"
#include "pages/roadswheels/parameterrow.h"
#include "pages/roadswheels/roadswheelsexamples.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <atomic>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// QColor::rgb() gives an opaque value, with ff in the alpha byte, and pixelAt() forces the same
// alpha on what it reads, so these can be compared with pixels directly.
const QRgb grey = levelLineColour.rgb();
const QRgb green = contactColour.rgb();

// The values are positions in the page's list of examples and in roadWheelExamples(), so their
// order must follow that list. An example put in the middle of the list needs its name at the same
// place here, or the tests after it choose the wrong entry.
enum Example {
    Square,
    Triangle,
    Hexagon,
    Ellipse,
    Cosine,
    AbsSine,
    Ramps,
    Circle,
    Polygon,
    LoweredCosine,
    Eccentric
};

RoadsWheelsPage& page(TForm1& form) {
    return *form.page<RoadsWheelsPage>();
}

// The page has to be the current tab before its controls are used: on a hidden tab isVisible() is
// false for each of them, so lineUnder() would report a disagreement for a line that has a text,
// and a field could not take the focus.
void showPage4(TForm1& form) {
    form.PageControl1->setCurrentWidget(form.page<RoadsWheelsPage>());
}

// The alpha byte is set so that a comparison with the colour constants depends on red, green and
// blue alone: a pixel read as 0x00ff0000 becomes 0xffff0000.
QRgb pixelAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xff000000u;
}

// Chooses an example from the open list with the mouse, as a user does.
void chooseExample(TForm1& form, int index) {
    QComboBox* box = page(form).ExamplesCmb;
    box->showPopup();
    // The popup is a window of its own. Its entries have their final places once it is exposed, so
    // the wait comes before the rectangle is asked for. A failing QVERIFY here leaves this helper
    // alone; the calling test runs on with the failure recorded.
    QAbstractItemView* view = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // visualRect() answers in the viewport's coordinates, which is why the click goes to the
    // viewport and not to the view.
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    // The popup closes after the click is handled. Callers read the fields and the results
    // straight after this helper, so it does not return with the list still open.
    QTRY_VERIFY(!view->isVisible());
}

// Types over the whole text of a field, as a user does.
void typeInto(QLineEdit* field, const QString& text) {
    // The field is emptied first and then filled one key at a time, so the page sees each text on
    // the way: for "2*pi" the empty text, "2", "2*", "2*p" and "2*pi". Where such a halfway text
    // would disturb a test, pasteInto() is used instead.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
            continue;
        }
        // A character without a key of its own comes as its text alone, as a composed one does.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

// Pastes a text over the whole of a field.
void pasteInto(QLineEdit* field, const QString& text) {
    // The selection is replaced in one edit, so the page meets the whole text at once and no
    // readable beginning of it. An empty text pasted over the selection clears the field, which
    // the rows with an empty road or period rely on. The clipboard's former content is lost.
    field->setFocus();
    field->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

QStringList results(TForm1& form) {
    return memoLines(page(form).ResultsMemo);
}

// Callers use the pointer without a check, so the name must stand in one of the formulas at that
// moment. A row keeps its object while its name stays, which rowsFollowTheNames() checks, so a
// pointer may be held across edits that keep the name.
ParameterRow* rowOf(TForm1& form, const char* name) {
    return page(form).ParameterRowsPnl->row(name);
}

// The order is that of the rows on the page: names from the road first, then the period's new
// ones, then the wheel's. Comparing the whole list therefore checks order and absence of
// duplicates as well as presence.
QStringList rowNames(TForm1& form) {
    QStringList names;
    for (const ParameterRow* row : page(form).ParameterRowsPnl->rows()) {
        names << QString::fromStdString(row->parameter().name());
    }
    return names;
}

// Types a number into a field of a parameter's row and leaves it with Tab, as a user does.
void typeNumber(QLineEdit* field, const QString& text) {
    // Leaving the field with Tab is part of the entry: QLineEdit reports the end of editing when
    // it loses the focus, so the text does not stay half entered when the next field is typed
    // into.
    typeInto(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// Waits until the page has made the pair of what it was last given, and described it: the
// picture's description follows its drawing from the event loop.
void settle(RoadsWheelsPage& p) {
    // The order of the two waits matters. While a computation runs, the description still fits the
    // pair drawn before it, so the second wait alone would end at once with the old picture. On a
    // timeout the macro returns from this helper and the calling test goes on, marked as failed.
    QTRY_VERIFY(!p.computing());
    QTRY_COMPARE(p.Image4->accessibleDescription(), p.pictureDescription());
}

// What the page says, in its lines under the fields and to a screen reader, about a field.
QString lineUnder(RoadsWheelsPage& p, QLineEdit* field) {
    // A field other than the road's or the period's is taken to be the wheel's.
    QLabel* const line = field == p.RoadEdt     ? p.RoadMsgLbl
                         : field == p.PeriodEdt ? p.PeriodMsgLbl
                                                : p.WheelMsgLbl;
    // The line must be visible exactly when it has a text, and the field must carry that same text
    // as its description. A hidden line with an empty name passes: false against not-true. If
    // either rule breaks, the returned sentence equals no expected text, so the caller's
    // comparison fails and shows why.
    if (line->isVisible() != !line->accessibleName().isEmpty() ||
        field->accessibleDescription() != line->accessibleName()) {
        return "line and description disagree";
    }
    return line->accessibleName();
}

// The highest row of the ground in a column, black or cut, counted from the bottom.
int groundTop(const QImage& image, int x) {
    // y is the row below the candidate, so the loop tests y - 1. With ground on rows 150 to 192 of
    // 193 it stops at 150, the topmost ground row. A column whose bottom pixel is not ground gives
    // the height itself. Black of a wheel's outline resting on the ground would be counted too.
    int y = image.height();
    while (y > 0 && (pixelAt(image, x, y - 1) == black || pixelAt(image, x, y - 1) == cutRed)) {
        --y;
    }
    return y;
}

// The share of each of the picture's colours among its pixels.
QList<double> colourShares(const QImage& image) {
    // Tests pick the shares by position: 0 white, 1 black, 2 violet, 3 grey, 4 the cut's red.
    // Pixels of other colours, such as the green contact point, count for none, so the shares may
    // add up to less than 1.
    const QRgb colours[] = {white, black, violet, grey, cutRed};
    QList<double> shares(std::size(colours), 0.0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = pixelAt(image, x, y);
            for (std::size_t k = 0; k < std::size(colours); ++k) {
                shares[qsizetype(k)] += p == colours[k] ? 1 : 0;
            }
        }
    }
    for (double& share : shares) {
        share /= double(image.width()) * double(image.height());
    }
    return shares;
}

// The square's turn on its catenaries, from the rolling of a polygon on its road: over the bump
// whose middle is k periods on, atan(sinh((x - k P) / 25)) past k quarter turns.
double squareTurn(double x) {
    // The period is 50 * asinh(1), about 44.07. At its half, x = 22.03, round() goes up to k = 1:
    // the bump behind gives atan(sinh(0.8814)) = pi/4, and the bump ahead pi/2 - pi/4, the same
    // angle, so the turn has no jump where the bump changes.
    const double period = 2 * 25 * std::asinh(1.0);
    const double k = std::round(x / period);
    return k * pi / 2 + std::atan(std::sinh((x - k * period) / 25));
}

} // namespace

// Apart from startState() and aLateAnswerIsDropped(), each test builds a fresh window with
// makeForm(), turns to the page and works its controls with mouse and keys. A click that starts a
// computation or a roll returns when that work has ended, because the page runs the event loop
// inside the click. Whatever must act or look meanwhile, a FrameWatcher, a timer or a BoxCatcher,
// therefore has to be in place before the click. The tests ending in _data() supply the rows of
// the test with the same name.
class TestRoadsWheels : public QObject {
    Q_OBJECT
private slots:
    // Qt runs this after each test and after each of its data rows, failed ones too. The default
    // locale belongs to the whole process, so without this a test that sets German would pass it
    // on to the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void startState();
    void namesAndBuddies();
    void examples_data();
    void examples();
    void typedRoadsAndWheels_data();
    void typedRoadsAndWheels();
    void makeItClose_data();
    void makeItClose();
    void badInputChangesNothing_data();
    void badInputChangesNothing();
    void thePictureFitsAtEveryScale_data();
    void thePictureFitsAtEveryScale();
    void theWheelRollsOnItsRoad();
    void theTrianglesCutShowsInRed();
    void stoppingARoll_data();
    void stoppingARoll();
    void closeDuringARollStopsIt();
    void actionsDuringARoll_data();
    void actionsDuringARoll();
    void resultsCanBeCopied();
    void thePictureIsDescribed();
    void theWindowAnswersWhileThePageComputes();
    void escapeStopsAComputation();
    void theNewestRequestCounts();
    void aClickTakingOverFromARemakeKeepsTheResults_data();
    void aClickTakingOverFromARemakeKeepsTheResults();
    void aLateAnswerIsDropped();
    void enterPressesTheRowsButton_data();
    void enterPressesTheRowsButton();
    void theExamplesNameARoadTypedByHand();
    void makeItCloseTwiceGivesTheSameRoad();
    void periodsOutOfRangeAreRefused_data();
    void periodsOutOfRangeAreRefused();
    void aNumberCopiedFromTheResultsReadsInAField();
    void aBoxsTextIsCopiedWithCtrlC();
    void theRegularPolygonFollowsItsParameters();
    void rowsFollowTheNames();
    void theRowsComeInTheFocusOrder();
    void aKeystrokeMakesThePair();
    void anUnreadableFormulaKeepsTheLastPair_data();
    void anUnreadableFormulaKeepsTheLastPair();
    void aParameterThatMakesTheRoadReachTheAxle();
    void aParameterRemakesInTheDirectionLastMade();
    void examplesShowTheirParameters_data();
    void examplesShowTheirParameters();
    void theSweepMovesThePictureUntilEscape();
    void tooManyNamesAreSaidUnderTheField_data();
    void tooManyNamesAreSaidUnderTheField();
};

void TestRoadsWheels::startState() {
    // Without the tests' seams: as the program starts.
    const auto window = openProgramWindow();
    TForm1& form = *window;
    QCOMPARE(form.PageControl1->count(), 4);
    QCOMPARE(form.PageControl1->tabText(3), QString("Roads and wheels"));
    QCOMPARE(form.PageControl1->widget(3), form.page<RoadsWheelsPage>());
    RoadsWheelsPage& p = page(form);
    QCOMPARE(p.RoadEdt->text(), QString("-25*cosh(x/25)"));
    QCOMPARE(p.PeriodEdt->text(), QString("2*25*asinh(1)"));
    QCOMPARE(p.WheelEdt->text(), QString("1.5/(1+0.5*cos(t))"));
    QCOMPARE(p.PeriodsEdt->minimum(), 1);
    QCOMPARE(p.PeriodsEdt->maximum(), 12);
    QCOMPARE(p.PeriodsEdt->value(), 4);
    QCOMPARE(p.PairRollbtn->text(), QString("Roll"));
    QVERIFY(!p.rolling());
    QStringList names;
    // The names are collected first and then looked up in no particular order, so this check
    // allows further examples in the list. That Square is the first entry is checked by the
    // current index below.
    for (int k = 0; k < p.ExamplesCmb->count(); ++k) {
        names << p.ExamplesCmb->itemText(k);
    }
    for (const char* name :
         {"Square on catenaries", "Triangle on catenaries", "Hexagon on catenaries",
          "Ellipse about a focus", "Cosine road", "|sin| road", "Straight ramps"}) {
        QVERIFY2(names.contains(name), name);
    }
    QCOMPARE(p.ExamplesCmb->currentIndex(), int(Square));
    // The page opens on the square's road and its wheel.
    QCOMPARE(results(form),
             (QStringList{"One period turns the wheel by 1.570796 rad (90.0000\u00b0).",
                          "The wheel closes after 4 periods.",
                          "The wheel touches the road at one point only."}));
    // This panel has to sit and look like the one on the page of the WheelsPage, so that the
    // picture does not jump when the user changes tabs.
    QCOMPARE(p.Panel4->geometry(), form.page<WheelsPage>()->Panel3->geometry());
    QCOMPARE(p.Panel4->colour(), QColor(0, 0, 255));
    const QImage& bitmap = p.Image4->bitmap();
    QCOMPARE(bitmap.size(), p.Image4->deviceSize());
    const QList<double> shares = colourShares(bitmap);
    // The bounds are rough on purpose: sky, ground, wheel and level line must be there in
    // plausible amounts, whatever the scale factor the test runs at.
    QVERIFY(shares[0] > 0.3 && shares[1] > 0.1 && shares[2] > 0.05 && shares[3] > 0);
    // An exact comparison is right here: with no red pixel the count is 0, and 0 divided by the
    // number of pixels is exactly 0.
    QCOMPARE(shares[4], 0.0);
    // The results and the explanation can be read and selected, not changed.
    for (QPlainTextEdit* text : {p.ResultsMemo, p.Memo7}) {
        QVERIFY(text->isReadOnly());
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(text->focusPolicy(), Qt::StrongFocus);
    }
    for (const char* words : {"Road to wheel", "Wheel to road", "Closing", "Crashing"}) {
        QVERIFY2(p.Memo7->toPlainText().contains(words), words);
    }
}

void TestRoadsWheels::namesAndBuddies() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    // Every control that takes the focus says what it is.
    QStringList names;
    // focusOrder() is the page's own list of controls in Tab order, so a control added to it is
    // covered here without a change to the test.
    for (QWidget* control : p.focusOrder()) {
        QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        names << control->accessibleName();
    }
    // A set drops duplicates, so equal sizes mean that no two controls share a name. A screen
    // reader's user could not tell two such controls apart.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QVERIFY(!p.Image4->accessibleName().isEmpty());
    QVERIFY(!p.Image4->accessibleDescription().isEmpty());
    // Each label names its field, and its underlined letter with Alt goes there.
    const std::pair<QLabel*, QWidget*> pairs[] = {{p.ExamplesLbl, p.ExamplesCmb},
                                                  {p.RoadLbl, p.RoadEdt},
                                                  {p.PeriodLbl, p.PeriodEdt},
                                                  {p.WheelLbl, p.WheelEdt},
                                                  {p.PeriodsLbl, p.PeriodsEdt}};
    // Focus and Alt shortcuts work in the active window. Without this wait hasFocus() could be
    // false although the shortcut is right.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    for (const auto& [label, field] : pairs) {
        QCOMPARE(label->buddy(), field);
        // The letter after the ampersand is the shortcut: a label "&Road" has it at 0, so the key
        // is the R at 1, lowered to r. A label with no ampersand gives -1 and fails before at() is
        // reached.
        const qsizetype amp = label->text().indexOf('&');
        QVERIFY(amp >= 0);
        // The focus goes back to the tabs before each shortcut, so that a field has it afterwards
        // because of its own key and not from an earlier step.
        form->PageControl1->setFocus();
        QTest::keyClick(form.get(), label->text().at(amp + 1).toLower().toLatin1(),
                        Qt::AltModifier);
        QVERIFY2(field->hasFocus(), qPrintable(label->text()));
    }
}

// The fields are the three texts expected after the choice, in the order road, period, wheel; the
// lines are the results from the first to the last.
void TestRoadsWheels::examples_data() {
    QTest::addColumn<int>("example");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("lines");
    const QString square = "-25*cosh(x/25)";
    const QString ellipse = "1.5/(1+0.5*cos(t))";
    const QString turn = "One period turns the wheel by %1 rad (%2\u00b0).";
    const QString touches = "The wheel touches the road at one point only.";
    // On the road -25*cosh(x/25) a period of 2*25*asinh(tan(pi/n)) turns the wheel by 2*pi/n. The
    // square has n = 4 and tan(pi/4) = 1, hence 90 degrees and four periods; the hexagon's
    // tan(pi/6) gives 60 degrees and six.
    QTest::newRow("square") << int(Square) << QStringList{square, "2*25*asinh(1)", ellipse}
                            << QStringList{turn.arg("1.570796", "90.0000"),
                                           "The wheel closes after 4 periods.", touches};
    // The triangle's cut is checked on its own below: its depth is allowed a hundredth.
    QTest::newRow("hexagon") << int(Hexagon)
                             << QStringList{square, "2*25*asinh(tan(pi/6))", ellipse}
                             << QStringList{turn.arg("1.047198", "60.0000"),
                                            "The wheel closes after 6 periods.", touches};
    // A wheel leaves the road's fields as the example before it left them.
    const QString triangle = "2*25*asinh(tan(pi/3))";
    // The road's period is the integral of r over one turn: 1.5 * 2*pi / sqrt(1 - 0.25) =
    // 10.882796. The period field still shows the triangle's because examples() chooses the
    // triangle first.
    QTest::newRow("ellipse") << int(Ellipse) << QStringList{square, triangle, ellipse}
                             << QStringList{"Road period P = 10.882796 (one turn of the wheel).",
                                            turn.arg("6.283185", "360.0000"),
                                            "The wheel closes after 1 period.", touches};
    // The turn over a period is the integral of 1/|y|. For sqrt(10) - cos(x) over 2*pi it is 2*pi
    // / sqrt(10 - 1) = 2*pi/3, a third of a turn, so three periods close the wheel.
    QTest::newRow("cosine") << int(Cosine) << QStringList{"cos(x)-sqrt(10)", "2*pi", ellipse}
                            << QStringList{turn.arg("2.094395", "120.0000"),
                                           "The wheel closes after 3 periods.", touches};
    // The integral of 1/(sqrt(2) + sin(x)) from 0 to pi is pi/2. The period is pi and not 2*pi,
    // since the absolute value repeats twice as often as the sine.
    QTest::newRow("|sin|") << int(AbsSine) << QStringList{"-abs(sin(x))-sqrt(2)", "pi", ellipse}
                           << QStringList{turn.arg("1.570796", "90.0000"),
                                          "The wheel closes after 4 periods.", touches};
    // Over both ramps the turn is 2 * ln((10 + P/2) / 10). With P/2 = 10 * (exp(pi/4) - 1) the
    // quotient is exp(pi/4), so the turn is pi/2.
    QTest::newRow("ramps") << int(Ramps) << QStringList{"-abs(x)-10", "20*(exp(pi/4)-1)", ellipse}
                           << QStringList{turn.arg("1.570796", "90.0000"),
                                          "The wheel closes after 4 periods.", touches};
    // A constant radius of 10 rolls on a flat road, whose period is the circumference, 2*pi*10 =
    // 62.831853.
    QTest::newRow("circle") << int(Circle) << QStringList{square, triangle, "10"}
                            << QStringList{"Road period P = 62.831853 (one turn of the wheel).",
                                           turn.arg("6.283185", "360.0000"),
                                           "The wheel closes after 1 period.", touches};
}

void TestRoadsWheels::examples() {
    QFETCH(int, example);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, lines);
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    // Another example first, so that the one under test changes the picture.
    chooseExample(*form, example == Triangle ? Square : Triangle);
    // The counter is read after the first example, so that what follows counts the drawings of the
    // example under test alone.
    const std::uint64_t before = p.scene().drawings();
    BoxCatcher none;
    chooseExample(*form, example);
    // A message box would hold up the choice until somebody answers it. The catcher answers for
    // the user and keeps a record, which has to be empty here.
    QVERIFY(none.boxes.empty());
    QCOMPARE(p.ExamplesCmb->currentIndex(), example);
    QCOMPARE((QStringList{p.RoadEdt->text(), p.PeriodEdt->text(), p.WheelEdt->text()}), fields);
    QCOMPARE(results(*form), lines);
    // Exactly one more: the example sets several fields and still has to draw a single time, not
    // once for each field it fills.
    QCOMPARE(p.scene().drawings(), before + 1);
    // The field the example leaves empty is no fault: no line under any field.
    for (QLineEdit* field : {p.RoadEdt, p.PeriodEdt, p.WheelEdt}) {
        QCOMPARE(lineUnder(p, field), QString());
    }
    // Choosing the same example again makes it again.
    chooseExample(*form, example);
    QCOMPARE(p.scene().drawings(), before + 2);
    QCOMPARE(results(*form), lines);
}

// An empty wheel text means that the row is about a typed road and its period; otherwise the wheel
// is typed and the road and period columns are unused.
void TestRoadsWheels::typedRoadsAndWheels_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("wheel");
    QTest::addColumn<QStringList>("lines");
    const QString touches = "The wheel touches the road at one point only.";
    QTest::newRow("square's road") << "-25*cosh(x/25)"
                                   << "2*25*asinh(1)"
                                   << ""
                                   << QStringList{"One period turns the wheel by 1.570796 rad "
                                                  "(90.0000\u00b0).",
                                                  "The wheel closes after 4 periods.", touches};
    // The same road as before, written with the typographic minus sign U+2212 and with spaces,
    // must give the same lines. typeInto() delivers that sign as a text without a key, since it
    // lies outside ASCII.
    QTest::newRow("square's road, minus sign and spaces")
        << "\u221225 * cosh( x / 25 )"
        << " 2 * 25 * asinh(1) "
        << ""
        << QStringList{"One period turns the wheel by 1.570796 rad (90.0000\u00b0).",
                       "The wheel closes after 4 periods.", touches};
    // The turn is 2*pi / sqrt(9 - 1) = 2.221441. A whole turn then takes 2*pi / 2.221441 =
    // 2.828427 periods, which is no whole number, so the wheel stays open.
    QTest::newRow("a road that does not close")
        << "cos(x)-3"
        << "2*pi"
        << ""
        << QStringList{"One period turns the wheel by 2.221441 rad (127.2792\u00b0).",
                       "The wheel does not close: one turn takes 2.828427 periods.", touches};
    // A cusp at the road's top: of the cut's two mirror images, at x and P - x, the first.
    QTest::newRow("a cusp at the top")
        << "-1-abs(x)^0.5"
        << "2"
        << ""
        << QStringList{"One period turns the wheel by 1.227411 rad (70.3255\u00b0).",
                       "The wheel does not close: one turn takes 5.119055 periods.",
                       "The wheel cuts into the road by up to 0.1655 at x = 0.4571."};
    // Without the 1e-9 the turn would be twice the integral of 1/sqrt(x) from 0 to 2, which is 4 *
    // sqrt(2) = 5.656854; the tiny gap does not show in the digits given. The integrand peaks at
    // 1e9 at the cusp, so the row checks that the integration copes with it.
    QTest::newRow("a cusp 1e-9 below the axle")
        << "-sqrt(abs(x))-1e-9"
        << "4"
        << ""
        << QStringList{"One period turns the wheel by 5.656854 rad (324.1139\u00b0).",
                       "The wheel does not close: one turn takes 1.110721 periods.",
                       "The wheel cuts into the road by up to 0.08106 at x = 0.1037."};
    QTest::newRow("ellipse") << ""
                             << ""
                             << "1.5/(1 + 0.5*cos(t))"
                             << QStringList{"Road period P = 10.882796 (one turn of the wheel).",
                                            "One period turns the wheel by 6.283185 rad "
                                            "(360.0000\u00b0).",
                                            "The wheel closes after 1 period.", touches};
    // The circumference 2*pi*2 = 12.566371 is the road's period.
    QTest::newRow("circle of radius 2") << ""
                                        << ""
                                        << "2"
                                        << QStringList{"Road period P = 12.566371 (one turn of "
                                                       "the wheel).",
                                                       "One period turns the wheel by 6.283185 "
                                                       "rad (360.0000\u00b0).",
                                                       "The wheel closes after 1 period.", touches};
}

void TestRoadsWheels::typedRoadsAndWheels() {
    QFETCH(QString, road);
    QFETCH(QString, period);
    QFETCH(QString, wheel);
    QFETCH(QStringList, lines);
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    // The page opens on the square, whose lines some rows expect. Starting from the triangle makes
    // sure that the lines read later were written by the click.
    chooseExample(*form, Triangle);
    const std::uint64_t before = p.scene().drawings();
    BoxCatcher none;
    // Typing is followed by a click on the button of the same direction: the road and its period
    // make a wheel, the wheel makes a road.
    if (wheel.isEmpty()) {
        typeInto(p.RoadEdt, road);
        typeInto(p.PeriodEdt, period);
        QTest::mouseClick(p.MakeWheelbtn, Qt::LeftButton);
    } else {
        typeInto(p.WheelEdt, wheel);
        QTest::mouseClick(p.MakeRoadbtn, Qt::LeftButton);
    }
    QVERIFY(none.boxes.empty());
    QCOMPARE(results(*form), lines);
    // The edits and the click together may draw once: whatever the typing has started must not add
    // a picture of its own to that of the click.
    QCOMPARE(p.scene().drawings(), before + 1);
    // Typing alone changes neither the fields' other texts nor the picture's pair.
    QCOMPARE(p.RoadEdt->text(), wheel.isEmpty() ? road : QString("-25*cosh(x/25)"));
    QVERIFY(p.scene().pair().has_value());
    // The shape tells which of the two curves the pair was made from, so a click that went in the
    // wrong direction is noticed even if the lines happen to agree.
    QCOMPARE(p.scene().pair()->shape(), wheel.isEmpty() ? TypedCurve::Road : TypedCurve::Wheel);
}

void TestRoadsWheels::makeItClose_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("periods");
    QTest::addColumn<QString>("shiftLine");
    // The shifted road's text: the road, the sign, and the shift's digits, which read back as d.
    QTest::addColumn<QString>("shiftedRoad");
    QTest::addColumn<double>("shift");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The results write the sign as U+2212, while the road field gets an ASCII minus or plus, as
    // the shiftedRoad column shows. The field's text has to be readable as a formula again.
    const QString line = "Shift d = %1: the road y(x) \u2212 d closes the wheel after %2.";
    // cos(x) - d closes after N periods for d = sqrt(N^2 + 1).
    QTest::newRow("cosine, 3") << english << "cos(x)"
                               << "2*pi" << 3 << line.arg("3.162278", "3 periods") << "cos(x) - "
                               << std::sqrt(10.0);
    // A desktop that writes decimals with a comma: the page writes them with a point all the same.
    QTest::newRow("cosine, 3, comma desktop")
        << german << "cos(x)"
        << "2*pi" << 3 << line.arg("3.162278", "3 periods") << "cos(x) - " << std::sqrt(10.0);
    // N = 1 gives d = sqrt(1 + 1) = 1.414214. The row also covers the singular, "1 period".
    QTest::newRow("cosine, 1") << english << "cos(x)"
                               << "2*pi" << 1 << line.arg("1.414214", "1 period") << "cos(x) - "
                               << std::sqrt(2.0);
    // -|sin x| - d closes after 4 for d = sqrt(2).
    QTest::newRow("|sin|, 4") << english << "-abs(sin(x))"
                              << "pi" << 4 << line.arg("1.414214", "4 periods") << "-abs(sin(x)) - "
                              << std::sqrt(2.0);
    // A road already below the axle is raised when that closes it.
    QTest::newRow("raised") << english << "cos(x)-10"
                            << "2*pi" << 3 << line.arg("-6.837722", "3 periods") << "cos(x)-10 + "
                            << std::sqrt(10.0) - 10;
}

void TestRoadsWheels::makeItClose() {
    QFETCH(QLocale, locale);
    QFETCH(QString, road);
    QFETCH(QString, period);
    QFETCH(int, periods);
    QFETCH(QString, shiftLine);
    QFETCH(QString, shiftedRoad);
    QFETCH(double, shift);
    // The locale is set before the window is built, because widgets take the default locale over
    // when they are made. Set later, it would not reach them and the comma desktop would go
    // untested.
    QLocale::setDefault(locale);
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    typeInto(p.RoadEdt, road);
    typeInto(p.PeriodEdt, period);
    // With the old value selected, the first digit replaces it; otherwise the digits would be
    // added to the 4 that stands there.
    p.PeriodsEdt->setFocus();
    p.PeriodsEdt->selectAll();
    QTest::keyClicks(p.PeriodsEdt, QString::number(periods));
    QCOMPARE(p.PeriodsEdt->value(), periods);
    BoxCatcher none;
    QTest::mouseClick(p.MakeClosebtn, Qt::LeftButton);
    QVERIFY(none.boxes.empty());
    const QStringList lines = results(*form);
    // The shift comes first, followed by the three lines of an ordinary road: the turn, the
    // closing and the touching.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], shiftLine);
    const QString closes = periods == 1
                               ? "The wheel closes after 1 period."
                               : QString("The wheel closes after %1 periods.").arg(periods);
    QCOMPARE(lines[2], closes);
    QCOMPARE(lines[3], QString("The wheel touches the road at one point only."));
    QVERIFY(lines[1].startsWith("One period turns the wheel by "));
    // The field shows the shifted road, written so that it reads back as the same road: made
    // again, its wheel closes again.
    const QString text = p.RoadEdt->text();
    QVERIFY2(text.startsWith(shiftedRoad), qPrintable(text));
    bool number = false;
    const double written = text.mid(shiftedRoad.size()).toDouble(&number);
    QVERIFY2(number && std::fabs(std::fabs(written) - std::fabs(shift)) <= 1e-10 * std::fabs(shift),
             qPrintable(text));
    // bitmap() refers to the picture that the next click paints over, so the comparison needs a
    // copy with pixels of its own.
    const QImage closed = p.Image4->bitmap().copy();
    QTest::mouseClick(p.MakeWheelbtn, Qt::LeftButton);
    QVERIFY(none.boxes.empty());
    // Made from the field's text, the road has no shift to report, so the first line goes and the
    // other three have to come back unchanged.
    QCOMPARE(results(*form), lines.mid(1));
    QCOMPARE(p.Image4->bitmap(), closed);
}

void TestRoadsWheels::badInputChangesNothing_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("wheel");
    QTest::addColumn<int>("periods");
    // The box's whole text, or its start where a number in it is the core's to check.
    QTest::addColumn<QString>("message");
    // True where the message is known to the last character. False where it goes on with a
    // computed number: then the test checks the start and the full stop at the end.
    QTest::addColumn<bool>("whole");
    const QString fine = "-25*cosh(x/25)";
    const QString finePeriod = "2*25*asinh(1)";
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // columns must be streamed into the row that Qt keeps; QTestData cannot be copied.
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Positions count from 1: "cos(x" has five characters, so the bracket is expected at position
    // 6.
    row("unclosed bracket") << "wheel"
                            << "cos(x"
                            << "2*pi"
                            << "" << 4
                            << "The road y(x) = cos(x cannot be read: missing \")\" at position 6."
                            << true;
    // The road y = x passes through 0 and is above it for positive x. The height and place named
    // in the message depend on where the check samples the road, so the text is compared up to "y
    // = ".
    row("road reaches the axle") << "wheel"
                                 << "x"
                                 << "2*pi"
                                 << "" << 4 << "The road y(x) = x reaches the axle: y = " << false;
    // Here the road lies between 0 and 2, so it is at or above the axle everywhere, not just at
    // one end of the period.
    row("road above the axle") << "wheel"
                               << "1 + cos(x)"
                               << "2*pi"
                               << "" << 4
                               << "The road y(x) = 1 + cos(x) reaches the axle: y = " << false;
    // The logarithm has no finite value at 0 and none to the left of it, so the road fails for
    // want of a value before its height can be judged.
    row("road without a value") << "wheel"
                                << "ln(x)"
                                << "2"
                                << "" << 4
                                << "The road y(x) = ln(x) has no finite value at x = " << false;
    row("function's name for a parameter")
        << "wheel"
        << "-cosh(x)*sin" << finePeriod << "" << 4
        << "The road y(x) = -cosh(x)*sin cannot be read: " << false;
    row("empty road") << "wheel"
                      << "" << finePeriod << "" << 4
                      << "The road y(x) is empty: type a formula in x." << true;
    // The comma is the third character of "-2,5". The message adds how decimals are written, since
    // the user of a comma desktop is likely to type them this way.
    row("decimal comma") << "wheel"
                         << "-2,5" << finePeriod << "" << 4
                         << "The road y(x) = -2,5 cannot be read: unexpected \",\" at position 3 "
                            "(decimals are written with a point, as in 2.5)."
                         << true;
    row("period zero") << "wheel" << fine << "0"
                       << "" << 4 << "The period P = 0 is zero: a period must be positive." << true;
    // The message repeats the typed text and gives its value as well, -2*pi = -6.283185, so that
    // the user sees why a formula without an obvious sign error is refused.
    row("period negative") << "wheel" << fine << "-2*pi"
                           << "" << 4
                           << "The period P = -2*pi is -6.283185: a period must be positive."
                           << true;
    // The division yields infinity, which is neither zero nor negative, so it needs a check apart
    // from the two above.
    row("period infinite") << "wheel" << fine << "1/0"
                           << "" << 4 << "The period P = 1/0 has no finite value." << true;
    // A new parameter is 1.
    row("period negative by its parameter")
        << "wheel" << fine << "-2*q"
        << "" << 4 << "The period P = -2*q is -2.000000: a period must be positive." << true;
    // The cosine runs from 1 to -1, so the radius is zero or negative for half of the turn.
    row("wheel through the axle") << "road" << fine << finePeriod << "cos(t)" << 4
                                  << "The wheel r(t) = cos(t) is not positive for every t: r = "
                                  << false;
    // The root exists from t = 1 on, so the part of the turn before that has no radius.
    row("wheel without a value") << "road" << fine << finePeriod << "sqrt(t-1)" << 4
                                 << "The wheel r(t) = sqrt(t-1) has no finite value at t = "
                                 << false;
    // The operand should begin after the two characters, at position 3.
    row("wheel of nothing") << "road" << fine << finePeriod << "2*" << 4
                            << "The wheel r(t) = 2* cannot be read: missing operand at position 3."
                            << true;
    // A cusp under the axle: raised until it touches, the road still turns the wheel by less
    // than a whole turn a period.
    row("no shift closes it") << "close"
                              << "-sqrt(abs(x))"
                              << "2"
                              << "" << 1 << "No shift d closes the wheel after 1 period: " << false;
    // This row and the next repeat two faults with the third button, which has to refuse them in
    // the same words as the button that makes the wheel.
    row("period zero, to close") << "close"
                                 << "cos(x)"
                                 << "0"
                                 << "" << 3
                                 << "The period P = 0 is zero: a period must be positive." << true;
    row("unclosed bracket, to close") << "close"
                                      << "cos(x"
                                      << "2*pi"
                                      << "" << 3
                                      << "The road y(x) = cos(x cannot be read: missing \")\" at "
                                         "position 6."
                                      << true;
    // One minus, a 1 and 3999 zeros make 4001 characters. The text is refused by its length, so
    // the message names the count and does not quote the text.
    row("thousands of characters") << "wheel"
                                   << "-1" + QString(3999, '0') << "2*pi"
                                   << "" << 4
                                   << "The road y(x) is too long to read: 4001 characters, at "
                                      "most 1000."
                                   << true;
    // 2500 digits and two brackets make 2502 characters.
    row("thousands of characters, wheel")
        << "road" << fine << finePeriod << "(" + QString(2500, '1') + ")" << 4
        << "The wheel r(t) is too long to read: 2502 characters, at most 1000." << true;
}

void TestRoadsWheels::badInputChangesNothing() {
    QFETCH(QString, button);
    QFETCH(QString, road);
    QFETCH(QString, period);
    QFETCH(QString, wheel);
    QFETCH(int, periods);
    QFETCH(QString, message);
    QFETCH(bool, whole);
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    chooseExample(*form, Hexagon);
    // Pasted, not typed: "2*" typed by hand passes through "2", a good wheel that would be made on
    // the way and change the very state that must stay.
    pasteInto(p.RoadEdt, road);
    pasteInto(p.PeriodEdt, period);
    pasteInto(p.WheelEdt, wheel);
    p.PeriodsEdt->setValue(periods);
    // The picture's description follows its drawing from the event loop.
    QTRY_COMPARE(p.Image4->accessibleDescription(), p.pictureDescription());
    // The snapshot is taken after the fields are filled, so it holds the bad texts too: the click
    // has to leave even these as they are for the user to correct.
    const PageState before = stateOf(*form);
    QPushButton* const clicked = button == "wheel"  ? p.MakeWheelbtn
                                 : button == "road" ? p.MakeRoadbtn
                                                    : p.MakeClosebtn;
    BoxCatcher catcher;
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    const ShownBox& box = catcher.boxes[0];
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QString("Bumpwalk"));
    if (whole) {
        QCOMPARE(box.text, message);
    } else {
        QVERIFY2(box.text.startsWith(message), qPrintable(box.text));
        // The part of the message that varies still has to end the sentence with one full stop,
        // not with a second one added after an inner message that brought its own.
        QVERIFY2(box.text.endsWith('.') && !box.text.endsWith(".."), qPrintable(box.text));
    }
    QVERIFY(stateOf(*form) == before);
    // The page goes on: the same button with a good text works.
    pasteInto(p.RoadEdt, "cos(x) - 3");
    pasteInto(p.PeriodEdt, "2*pi");
    pasteInto(p.WheelEdt, "2");
    p.PeriodsEdt->setValue(3);
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    // More than before, not one more: the pasted texts can lead to drawings of their own ahead of
    // the click.
    QVERIFY(p.scene().drawings() > before.drawings);
}

void TestRoadsWheels::thePictureFitsAtEveryScale_data() {
    QTest::addColumn<int>("example");
    QTest::newRow("square") << int(Square);
    QTest::newRow("triangle") << int(Triangle);
    QTest::newRow("ellipse") << int(Ellipse);
    QTest::newRow("cosine") << int(Cosine);
    QTest::newRow("ramps") << int(Ramps);
    QTest::newRow("circle") << int(Circle);
}

void TestRoadsWheels::thePictureFitsAtEveryScale() {
    QFETCH(int, example);
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    chooseExample(*form, example);
    const RoadWheelScene& scene = p.scene();
    const RoadWheel& pair = *scene.pair();
    const QImage& image = p.Image4->bitmap();
    const qreal ratio = image.devicePixelRatio();
    QCOMPARE(ratio, p.Image4->devicePixelRatioF());
    // The panel's picture is 585 by 193 logical pixels; the bitmap holds device pixels, so at a
    // factor of 1.5 it is 878 by 290 after rounding.
    QCOMPARE(image.size(), QSize(qRound(585 * ratio), qRound(193 * ratio)));

    // The picture shows at least three periods, and the whole wheel with room to spare.
    QVERIFY(scene.rightX() - scene.leftX() >= 3 * pair.period() * (1 - 1e-12));
    // The box starts inside out, with left at the far right and top at the bottom, so that the
    // first point of the outline sets all four sides.
    int left = image.width();
    int right = 0;
    int top = image.height();
    int bottom = 0;
    for (const Point& q : scene.wheelPixels()) {
        left = std::min(left, q.x);
        right = std::max(right, q.x);
        top = std::min(top, q.y);
        bottom = std::max(bottom, q.y);
    }
    // A margin of 8 logical pixels is kept above and to the left; one device pixel is granted for
    // rounding.
    QVERIFY(left >= int(8 * ratio) - 1 && top >= int(8 * ratio) - 1);
    QVERIFY(right < image.width() && bottom < image.height());
    // The wheel fills the picture's height or three periods its width.
    const double wheelHeight = (bottom - top + 1) / ratio;
    // The scale is limited by one of two things: either the wheel is at least 60 logical pixels
    // high, or the view is as narrow as it may be, three periods. A small wheel in a wide view
    // would mean wasted room.
    QVERIFY2(wheelHeight >= 60 || scene.rightX() - scene.leftX() <= 3 * pair.period() * 1.001,
             qPrintable(QString::number(wheelHeight)));
    // Under every column the road's ground, down to the bottom; beside the wheel it starts on the
    // road's pixel.
    for (int x = 0; x < image.width(); ++x) {
        const int y = groundTop(image, x);
        // At least 20 logical pixels of ground remain under the lowest point of the road.
        QVERIFY(y <= image.height() - int(20 * ratio));
        // Columns at the wheel are left out, with two logical pixels to spare: the black outline
        // above the road would be taken by groundTop() for ground.
        if (x < left - 2 * ratio || x > right + 2 * ratio) {
            // This undoes columnOf(): the middle of the device column, divided by the ratio, is a
            // logical place, which the scale and the left edge turn into a place on the road. At
            // ratio 2, column 9 lies at 9.5 / 2 = 4.75 logical pixels.
            const double roadX = ((x + 0.5) / ratio) / scene.scale() + scene.leftX();
            const double roadRow = scene.rowOf(pair.roadY(roadX));
            QVERIFY2(std::fabs(y - roadRow) <= 1, qPrintable(QString("column %1").arg(x)));
        }
    }
    // The level line runs at the axle's height, one logical pixel thick.
    const int row = scene.axleRow();
    // The last column is used because the wheel at rest does not reach it. At ratio 2 the line
    // covers the rows row and row + 1, so row + 2 must be white again.
    QCOMPARE(pixelAt(image, image.width() - 1, row), grey);
    QCOMPARE(pixelAt(image, image.width() - 1, row + int(std::lround(ratio))), white);
    QVERIFY(std::fabs(row - scene.rowOf(0)) < 1);

    // The same look as at scale factor 1: each colour covers the same share of the picture.
    QImage plain(585, 193, QImage::Format_RGB32);
    // The same pair is drawn a second time into an image at factor 1, through a scene of its own
    // that does not touch the page. It serves as the measure for the picture on the page.
    Canvas canvas(&plain);
    RoadWheelScene reference(plain, canvas, wheelViolet);
    reference.draw(pair, RoadWheelScene::shapesOf(pair, 0));
    // The scale is in logical pixels, so it must not depend on the scale factor of the window.
    QCOMPARE(reference.scale(), scene.scale());
    const QList<double> shares = colourShares(image);
    const QList<double> expected = colourShares(plain);
    for (qsizetype k = 0; k < shares.size(); ++k) {
        // One hundredth of the picture is allowed, since edges and thin lines round differently at
        // each factor.
        QVERIFY2(
            std::fabs(shares[k] - expected[k]) <= 0.01,
            qPrintable(QString("colour %1: %2 against %3").arg(k).arg(shares[k]).arg(expected[k])));
    }
}

void TestRoadsWheels::theWheelRollsOnItsRoad() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    const RoadWheelScene& scene = p.scene();
    const QImage& image = p.Image4->bitmap();
    const qreal ratio = image.devicePixelRatio();
    QList<double> positions;
    bool captionSaidStop = true;
    // The watcher looks at the picture after each frame and has to exist before the click, which
    // returns when the roll is over. A failing QVERIFY or QCOMPARE in here leaves the lambda, not
    // the test: the roll goes on and the failure is kept.
    FrameWatcher watcher([&](int) {
        // Frames outside a roll are passed over, and so is a repeated picture of a wheel that has
        // not moved, which would spoil the strict growth of the positions checked afterwards.
        if (form->rollDepth() == 0 || (!positions.isEmpty() && positions.last() == scene.axleX())) {
            return;
        }
        const double x = scene.axleX();
        positions << x;
        captionSaidStop = captionSaidStop && p.PairRollbtn->text() == "Stop" && p.rolling();
        // The axle on the level line, the contact point on the road under it.
        const int axleColumn = int(std::floor(scene.columnOf(x)));
        // The axle and the contact point are each looked up at the pixel containing them, hence
        // floor() and not rounding.
        QCOMPARE(pixelAt(image, axleColumn, scene.axleRow()), black);
        const RoadWheel& pair = *scene.pair();
        const int contactRow = int(std::floor(scene.rowOf(pair.roadY(x))));
        QCOMPARE(pixelAt(image, axleColumn, contactRow), green);
        // The wheel reaches down to the road under its axle, and nowhere below the road.
        const std::vector<Point>& outline = scene.wheelPixels();
        // The outline is a polygon, and its lowest corner need not lie under the axle. So each
        // edge that crosses the axle's column is followed to that column, and the lowest crossing,
        // the largest row, is kept.
        double lowestUnderAxle = 0;
        for (std::size_t k = 0; k < outline.size(); ++k) {
            const Point a = outline[k];
            // The modulo joins the last point to the first, so that the closing edge is not
            // skipped.
            const Point b = outline[(k + 1) % outline.size()];
            if (std::min(a.x, b.x) <= axleColumn && axleColumn <= std::max(a.x, b.x)) {
                // An upright edge has no width to divide by and gives its lower end. Any other is
                // interpolated: from (10, 100) to (14, 108) the row at column 11 is 100 + 8 * 1 /
                // 4 = 102.
                const double y =
                    a.x == b.x ? std::max(a.y, b.y)
                               : a.y + double(b.y - a.y) * (axleColumn - a.x) / double(b.x - a.x);
                lowestUnderAxle = std::max(lowestUnderAxle, y);
            }
        }
        for (const Point& q : outline) {
            // Each point is held against the road at its own column, not at the axle's. One row is
            // allowed for rounding.
            const double roadX = ((q.x + 0.5) / ratio) / scene.scale() + scene.leftX();
            QVERIFY2(q.y <= scene.rowOf(pair.roadY(roadX)) + 1,
                     qPrintable(QString("x = %1: the wheel at (%2, %3) under the road")
                                    .arg(x)
                                    .arg(q.x)
                                    .arg(q.y)));
        }
        QVERIFY2(std::fabs(lowestUnderAxle - contactRow) <= 1,
                 qPrintable(QString("x = %1: the wheel reaches row %2 under its axle, the road "
                                    "lies on row %3")
                                .arg(x)
                                .arg(lowestUnderAxle)
                                .arg(contactRow)));
        // Turned as the square turns on its catenaries: a corner, the outline's point farthest
        // from the axle, lies 45 degrees from straight down less the turn, clockwise.
        const double axleRow = scene.rowOf(0);
        const double axleCol = scene.columnOf(x);
        double farthest = 0;
        double cornerAngle = 0;
        for (const Point& q : scene.wheelPixels()) {
            const double dx = q.x + 0.5 - axleCol;
            // Rows grow downwards, while atan2() counts angles upwards, so the difference is taken
            // the other way round.
            const double dy = axleRow - (q.y + 0.5);
            if (std::hypot(dx, dy) > farthest) {
                farthest = std::hypot(dx, dy);
                cornerAngle = std::atan2(dy, dx);
            }
        }
        // At rest the turn is 0 and the lower right corner lies at -45 degrees. A wheel rolling to
        // the right turns clockwise, so the turn is subtracted.
        const double expected = -pi / 4 - squareTurn(x);
        const double quarter = pi / 2;
        // Any of the four corners may be the farthest by a fraction of a pixel. The remainder by a
        // quarter turn makes them equal: a corner found at 45 degrees with -45 expected is 90
        // degrees away, which leaves 0.
        const double off = std::remainder(cornerAngle - expected, quarter);
        // Corners are whole pixels, and on a wheel of this size a pixel is worth a degree or more,
        // so the bound is 2.5 degrees.
        QVERIFY2(std::fabs(off) < 2.5 * pi / 180,
                 qPrintable(QString("x = %1: corner %2 degrees off").arg(x).arg(off * 180 / pi)));
    });
    BoxCatcher none;
    QTest::mouseClick(p.PairRollbtn, Qt::LeftButton);
    QVERIFY(none.boxes.empty());
    QCOMPARE(form->rollDepth(), 0);
    QVERIFY(captionSaidStop);
    QCOMPARE(p.PairRollbtn->text(), QString("Roll"));
    QVERIFY(!p.rolling());
    // One logical pixel a frame from the rest to as far from the right edge, where the wheel
    // stays.
    QVERIFY(positions.size() >= scene.frames() * 9 / 10);
    QVERIFY(scene.frames() >= 300);
    for (qsizetype k = 1; k < positions.size(); ++k) {
        QVERIFY(positions[k] > positions[k - 1]);
    }
    // The end is compared exactly: the axle must stand on the last frame's place, not somewhere
    // near it.
    QCOMPARE(scene.axleX(), scene.axleAt(scene.frames()));
    const double endColumn = scene.columnOf(scene.axleX()) / ratio;
    // The distance from the axle to the right edge at the end equals the one from the left edge to
    // x = 0 at the start, to within a logical pixel.
    QVERIFY(std::fabs((585 - endColumn) - scene.columnOf(0) / ratio) <= 1);
    // A wheel only where it stands now: left of it, sky and ground as drawn at the start.
    int violetLeft = image.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (pixelAt(image, x, y) == violet) {
                violetLeft = std::min(violetLeft, x);
            }
        }
    }
    int wheelLeft = image.width();
    for (const Point& q : scene.wheelPixels()) {
        wheelLeft = std::min(wheelLeft, q.x);
    }
    QVERIFY(violetLeft >= wheelLeft);
    // The square touches its road at one point, so even a whole roll must leave no red.
    QCOMPARE(colourShares(image)[4], 0.0);
}

void TestRoadsWheels::theTrianglesCutShowsInRed() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    chooseExample(*form, Triangle);
    const QStringList lines = results(*form);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1], QString("The wheel closes after 3 periods."));
    // The expression fixes the form of the line, three decimals in both numbers, and captures the
    // depth and the place for the checks that follow.
    const QRegularExpression cut(
        R"(^The wheel cuts into the road by up to (\d+\.\d{3}) at x = (-?\d+\.\d{3})\.$)");
    const QRegularExpressionMatch match = cut.match(lines[2]);
    QVERIFY2(match.hasMatch(), qPrintable(lines[2]));
    QVERIFY(std::fabs(match.captured(1).toDouble() - 2.380) <= 0.01);
    const double deepestAt = match.captured(2).toDouble();
    const double period = p.scene().pair()->period();
    // The cut repeats with the road, so its place is reported within the first period, from 0 up
    // to but not including P.
    QVERIFY(deepestAt >= 0 && deepestAt < period);
    // No red before the roll; the cut shows under the wheel while it rolls and stays in the
    // ground after it.
    QCOMPARE(colourShares(p.Image4->bitmap())[4], 0.0);
    QVERIFY(!p.scene().cutShown());
    // A negative value stands for no cut yet. The wheel starts at 0 and rolls to the right, so a
    // real place cannot be negative.
    double firstCut = -1;
    FrameWatcher watcher([&](int) {
        if (firstCut >= 0 || form->rollDepth() == 0 || !p.scene().cutShown()) {
            return;
        }
        firstCut = p.scene().axleX();
        QVERIFY(colourShares(p.Image4->bitmap())[4] > 0);
    });
    QTest::mouseClick(p.PairRollbtn, Qt::LeftButton);
    QVERIFY(firstCut > 0);
    // The deepest cut repeats every period; the first cut comes before the first deepest one.
    QVERIFY(firstCut <= std::fmod(deepestAt, period) + period);
    QVERIFY(p.scene().cutShown());
    QVERIFY(colourShares(p.Image4->bitmap())[4] > 0);
    // Made anew, the road has no cut.
    QTest::mouseClick(p.MakeWheelbtn, Qt::LeftButton);
    QVERIFY(!p.scene().cutShown());
    QCOMPARE(colourShares(p.Image4->bitmap())[4], 0.0);
}

void TestRoadsWheels::stoppingARoll_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Stop button") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Space on the focused button") << "space";
}

void TestRoadsWheels::stoppingARoll() {
    QFETCH(QString, how);
    auto form = makeForm();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    const RoadWheelScene& scene = p.scene();
    int frames = 0;
    double stoppedAt = -1;
    FrameWatcher watcher([&](int) {
        if (form->rollDepth() == 0) {
            return;
        }
        ++frames;
        if (frames == 30) {
            stoppedAt = scene.axleX();
            // The stop is sent from the event loop and not from inside the watcher, as a user's
            // click would come between two frames. The captured references stay good because the
            // click on Roll does not return before the roll has ended.
            QTimer::singleShot(0, form.get(), [&] {
                if (how == "button") {
                    QTest::mouseClick(p.PairRollbtn, Qt::LeftButton);
                } else if (how == "escape") {
                    // The key goes to the results and not to the button, to show that Escape is
                    // taken anywhere on the page.
                    QTest::keyClick(p.ResultsMemo, Qt::Key_Escape);
                } else {
                    p.PairRollbtn->setFocus();
                    // During the roll the button says Stop, so pressing it with Space must end the
                    // roll and not begin another.
                    QTest::keyClick(p.PairRollbtn, Qt::Key_Space);
                }
            });
        }
    });
    QTest::mouseClick(p.PairRollbtn, Qt::LeftButton);
    QCOMPARE(form->rollDepth(), 0);
    QVERIFY(stoppedAt > 0);
    // Stopped at once: a frame or two later, far from the end, and the wheel stays there.
    QVERIFY2(frames <= 33, qPrintable(QString::number(frames)));
    // Half of the frames would be far more than thirty, so a roll that ran on after the stop is
    // caught here as well.
    QVERIFY(scene.axleX() < scene.axleAt(scene.frames() / 2));
    QVERIFY(scene.axleX() >= stoppedAt);
    QCOMPARE(p.PairRollbtn->text(), QString("Roll"));
    QVERIFY(form->isVisible());
    // Escape does nothing once the roll has ended; Roll goes on from where the wheel stopped.
    QTest::keyClick(p.ResultsMemo, Qt::Key_Escape);
    const double stoppedWheel = scene.axleX();
    double firstFrame = -1;
    // A second watcher is added beside the first, which goes on counting. It notes the place of
    // the first frame alone.
    FrameWatcher again([&](int) {
        if (form->rollDepth() > 0 && firstFrame < 0) {
            firstFrame = scene.axleX();
        }
    });
    // Resetting the count arms the first watcher again: at its thirtieth frame it stops this roll
    // too, so the click returns early and the wheel has not reached the end.
    frames = 0;
    QTest::mouseClick(p.PairRollbtn, Qt::LeftButton);
    // Compared exactly: the first frame of the new roll shows the wheel where it was left, neither
    // back at 0 nor a step further.
    QCOMPARE(firstFrame, stoppedWheel);
    // Stopped again 30 frames on.
    QVERIFY(frames >= 30);
    QVERIFY(scene.axleX() > stoppedWheel);
}

void TestRoadsWheels::closeDuringARollStopsIt() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    int frame = 0;
    // It stays -1 if no frame follows the close, which the check for at most one more frame
    // accepts.
    int framesAfterClose = -1;
    FrameWatcher watcher([&](int) {
        if (form->rollDepth() == 0) {
            return;
        }
        ++frame;
        if (frame == 10) {
            form->close();
            // A close during a roll is put off: it asks the roll to end, and the window must still
            // be there while the roll's code is running on it.
            QVERIFY(form->isVisible());
        }
        if (frame > 10) {
            framesAfterClose = frame - 10;
        }
    });
    QTest::mouseClick(p.PairRollbtn, Qt::LeftButton);
    QVERIFY(framesAfterClose <= 1);
    QCOMPARE(form->rollDepth(), 0);
    // Frame 20 is a generous limit for a roll that was told to end at frame 10.
    QVERIFY(p.scene().axleX() < p.scene().axleAt(20));
    // The postponed close is carried out by the event loop after the roll has returned, so the
    // test waits for it.
    QTRY_VERIFY(!form->isVisible());
}

void TestRoadsWheels::actionsDuringARoll_data() {
    QTest::addColumn<QString>("action");
    // The greatest depth of rolls running inside each other: 1 for the roll itself and 1 for what
    // the action starts on top of it.
    QTest::addColumn<int>("deepest");
    QTest::addColumn<int>("shape");
    // A computation waits for its answer as a roll that can be stopped.
    QTest::newRow("Make the road") << "road" << 2 << int(TypedCurve::Wheel);
    // The shape expected at the end is that of the pair drawn last. Making a road leaves a wheel
    // as the typed curve; the bad road and the rolls on other pages leave the pair that was there,
    // made from a road.
    QTest::newRow("Make it close") << "close" << 2 << int(TypedCurve::Road);
    QTest::newRow("an example") << "example" << 2 << int(TypedCurve::Road);
    QTest::newRow("a bad road") << "bad" << 2 << int(TypedCurve::Road);
    QTest::newRow("page three's roll") << "page three" << 2 << int(TypedCurve::Road);
    QTest::newRow("page one's roll") << "page one" << 2 << int(TypedCurve::Road);
}

void TestRoadsWheels::actionsDuringARoll() {
    QFETCH(QString, action);
    QFETCH(int, deepest);
    QFETCH(int, shape);
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    const RoadWheelScene& scene = p.scene();
    int depth = 0;
    int frame = 0;
    BoxCatcher catcher;
    FrameWatcher watcher([&](int) {
        // The depth is noted before the early return, so that frames of the inner work count
        // towards it too.
        depth = std::max(depth, form->rollDepth());
        // The short circuit keeps the count to frames of a roll, and the comparison with exactly
        // 100 lets the action start a single time although the frames go on.
        if (form->rollDepth() == 0 || ++frame != 100) {
            return;
        }
        QTimer::singleShot(0, form.get(), [&] {
            if (action == "road") {
                p.MakeRoadbtn->click();
            } else if (action == "close") {
                p.MakeClosebtn->click();
            } else if (action == "example") {
                // Setting the index in code does not emit activated(), which Qt keeps for a user's
                // choice, so the signal is sent by hand.
                p.ExamplesCmb->setCurrentIndex(Hexagon);
                emit p.ExamplesCmb->activated(Hexagon);
            } else if (action == "bad") {
                p.RoadEdt->setText("1+cos(x)");
                p.MakeWheelbtn->click();
            } else if (action == "page three") {
                form->page<WheelsPage>()->WheelRollbtn->click();
            } else {
                form->Rollbtn->click();
            }
        });
    });
    QTest::mouseClick(p.PairRollbtn, Qt::LeftButton);
    QCOMPARE(depth, deepest);
    QCOMPARE(form->rollDepth(), 0);
    QCOMPARE(catcher.boxes.size(), std::size_t(action == "bad" ? 1 : 0));
    QCOMPARE(int(scene.pair()->shape()), shape);
    // The roll went on to its end over the road drawn last.
    QCOMPARE(scene.axleX(), scene.axleAt(scene.frames()));
    QCOMPARE(p.PairRollbtn->text(), QString("Roll"));
}

void TestRoadsWheels::resultsCanBeCopied() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto form = makeForm();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    chooseExample(*form, Ellipse);
    QCOMPARE(results(*form).first(), QString("Road period P = 10.882796 (one turn of the wheel)."));
    QCOMPARE(results(*form).at(1),
             QString("One period turns the wheel by 6.283185 rad (360.0000\u00b0)."));
    // With the keyboard alone: Tab to the results, select them all and copy.
    p.PairSaveGifbtn->setFocus();
    QTest::keyClick(p.PairSaveGifbtn, Qt::Key_Tab);
    QVERIFY(p.ResultsMemo->hasFocus());
    // Emptied first, so that the text found afterwards can have come from Ctrl+C alone.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(p.ResultsMemo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(p.ResultsMemo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), p.ResultsMemo->toPlainText());
    // Typing changes nothing.
    const QString shown = p.ResultsMemo->toPlainText();
    QTest::keyClicks(p.ResultsMemo, "xyz");
    QTest::keyClick(p.ResultsMemo, Qt::Key_Delete);
    QCOMPARE(p.ResultsMemo->toPlainText(), shown);
    // And with the mouse: a drag along the first line selects it, once a click has put away the
    // selection of everything (a drag from inside a selection would move it, not select).
    QTest::keyClick(p.ResultsMemo, Qt::Key_Home, Qt::ControlModifier);
    QVERIFY(!p.ResultsMemo->textCursor().hasSelection());
    // A cursor made from the document stands at its beginning, so its rectangle gives a point at
    // the left end of the first line. Moving 120 pixels to the right keeps the drag on that line.
    const QPoint start = p.ResultsMemo->cursorRect(QTextCursor(p.ResultsMemo->document())).center();
    const QPoint end = start + QPoint(120, 0);
    QTest::mousePress(p.ResultsMemo->viewport(), Qt::LeftButton, {}, start);
    // A move with the button held, which QTest::mouseMove does not send to a widget.
    QMouseEvent drag(QEvent::MouseMove, end, p.ResultsMemo->viewport()->mapToGlobal(end),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p.ResultsMemo->viewport(), &drag);
    QTest::mouseRelease(p.ResultsMemo->viewport(), Qt::LeftButton, {}, end);
    // The selection has to begin at the first character. The length is checked too, because an
    // empty selection would pass as a beginning of any text.
    QVERIFY(shown.startsWith(p.ResultsMemo->textCursor().selectedText()));
    QVERIFY2(p.ResultsMemo->textCursor().selectedText().size() > 10,
             qPrintable(p.ResultsMemo->textCursor().selectedText()));
}

void TestRoadsWheels::thePictureIsDescribed() {
    // What assistive technology reads for the picture: what it shows and what it is doing, kept
    // current. (The change events themselves go out only while a screen reader listens, which
    // no test platform has.)
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    // A lambda, so that the text is read afresh at each use while the roll or the event loop
    // changes it.
    const auto description = [&] { return p.Image4->accessibleDescription(); };
    QVERIFY(description().startsWith(
        "The road y(x) = -25*cosh(x/25) of period P = 2*25*asinh(1) over about 6 periods"));
    QVERIFY(description().contains("rests with its axle at x = 0"));
    chooseExample(*form, Triangle);
    QTRY_VERIFY(description().startsWith(
        "The road y(x) = -25*cosh(x/25) of period P = 2*25*asinh(tan(pi/3)) over"));
    // Slow enough for a few descriptions on the way, each at least a quarter second after the
    // one before.
    p.setFrameTime(std::chrono::microseconds(3000));
    QStringList seen;
    // Texts that repeat from frame to frame are taken once, which leaves the sequence a listener
    // would hear.
    FrameWatcher watcher([&](int) {
        if (form->rollDepth() > 0 && (seen.isEmpty() || seen.last() != description())) {
            seen << description();
        }
    });
    QTest::mouseClick(p.PairRollbtn, Qt::LeftButton);
    // Rolling period after period, the cut shown once the wheel has cut; then where it ended, the
    // cut still shown.
    const QRegularExpression on("is rolling to the right, on period (\\d+)\\.");
    QList<int> periods;
    for (const QString& d : seen) {
        const QRegularExpressionMatch m = on.match(d);
        if (m.hasMatch()) {
            periods << m.captured(1).toInt();
        }
    }
    // At least two descriptions must name a period, and the last a later one than the first;
    // otherwise a text that never changed during the roll would do.
    QVERIFY2(periods.size() >= 2 && periods.last() > periods.first(), qPrintable(seen.join('\n')));
    QVERIFY(std::is_sorted(periods.begin(), periods.end()));
    QVERIFY(seen.last().contains("cut into the road"));
    // The text about the end is written from the event loop after the roll, so it is waited for,
    // not read at once.
    QTRY_VERIFY(description().contains("stands where its roll ended"));
    QVERIFY(description().contains("cut into the road"));
    // A made road names its wheel; a failed action leaves the description as it was.
    chooseExample(*form, Ellipse);
    QTRY_VERIFY(description().startsWith("The road of the wheel"));
    const QString ellipse = description();
    QVERIFY(ellipse.startsWith("The road of the wheel r(t) = 1.5/(1+0.5*cos(t)) over about 3 "
                               "periods"));
    p.WheelEdt->setText("cos(t)");
    BoxCatcher catcher;
    QTest::mouseClick(p.MakeRoadbtn, Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    QCOMPARE(description(), ellipse);
}

namespace {

// A road whose wheel takes long to make: its radius spans six orders of magnitude.
void typeAHardRoad(RoadsWheelsPage& p) {
    // With P = 2 the height runs from 1 under the axle to 1,000,001 at the ends of the period. The
    // two texts are pasted so that no easier road is made from a half-typed one.
    pasteInto(p.RoadEdt, "-1-1e6*x^2");
    pasteInto(p.PeriodEdt, "2");
}

} // namespace

void TestRoadsWheels::theWindowAnswersWhileThePageComputes() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    // The results say that the page works at the first pass of the event loop that finds it
    // computing, however fast the machine: the computation, the wheel's shapes with the hundreds
    // of cuts of this road among it, lasts many passes.
    p.setWorkingDelay(std::chrono::milliseconds(0));
    typeAHardRoad(p);
    int passes = 0;
    bool keyWhileComputing = false;
    bool workingSaid = false;
    QTimer driver;
    // An interval of 0 makes the timer fire once in each pass of the event loop, so it acts as a
    // user would while the click below is still waiting for its answer.
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (!p.computing()) {
            return;
        }
        ++passes;
        if (passes == 1) {
            QTest::keyClick(p.WheelEdt, Qt::Key_End);
            QTest::keyClick(p.WheelEdt, Qt::Key_Z);
            // Both halves are needed: the letter has arrived, and the computation was still
            // running after it. A key that waited until the end would fail the second.
            keyWhileComputing = p.WheelEdt->text().endsWith('z') && p.computing();
        }
        // The text shows for a part of the computation, so once seen it stays noted. It must be in
        // the results and in their description for a screen reader at the same time.
        workingSaid =
            workingSaid || (p.ResultsMemo->toPlainText() == QString::fromUtf8(p.workingText) &&
                            p.ResultsMemo->accessibleDescription() == p.ResultsMemo->toPlainText());
    });
    driver.start();
    BoxCatcher none;
    QTest::mouseClick(p.MakeWheelbtn, Qt::LeftButton);
    QVERIFY(none.boxes.empty());
    QVERIFY(!p.computing());
    // The key was handled while the computation ran, in one of many passes of the event loop.
    QVERIFY(keyWhileComputing);
    QVERIFY2(passes > 1, qPrintable(QString::number(passes)));
    QVERIFY(workingSaid);
    QVERIFY(results(*form).first().startsWith("One period turns the wheel by "));
    QVERIFY(p.ResultsMemo->accessibleDescription().isEmpty());
}

void TestRoadsWheels::escapeStopsAComputation() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    typeAHardRoad(p);
    QTRY_COMPARE(p.Image4->accessibleDescription(), p.pictureDescription());
    // Taken with the hard road already in the fields, so that the state after Escape can be equal
    // to it, fields included.
    const PageState before = stateOf(*form);
    bool escaped = false;
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (!escaped && p.computing()) {
            // Noted before the key is sent, so that later passes do not send Escape again while
            // the first is being handled.
            escaped = true;
            QTest::keyClick(p.MakeWheelbtn, Qt::Key_Escape);
        }
    });
    driver.start();
    BoxCatcher none;
    QTest::mouseClick(p.MakeWheelbtn, Qt::LeftButton);
    QVERIFY(escaped);
    QVERIFY(!p.computing());
    QVERIFY(none.boxes.empty());
    QVERIFY(stateOf(*form) == before);
    QVERIFY(p.ResultsMemo->accessibleDescription().isEmpty());
}

void TestRoadsWheels::theNewestRequestCounts() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    typeAHardRoad(p);
    const std::uint64_t drawings = p.scene().drawings();
    bool pressed = false;
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (!pressed && p.computing()) {
            // The flag is set before the inner click: that click runs the event loop too, and the
            // driver would otherwise fire inside it and click without end.
            pressed = true;
            pasteInto(p.RoadEdt, "cos(x)-3");
            pasteInto(p.PeriodEdt, "2*pi");
            QTest::mouseClick(p.MakeWheelbtn, Qt::LeftButton);
        }
    });
    driver.start();
    BoxCatcher none;
    QTest::mouseClick(p.MakeWheelbtn, Qt::LeftButton);
    // Without this check a machine that finished the hard road before the first pass would pass
    // the test without a second request.
    QVERIFY(pressed);
    QVERIFY(none.boxes.empty());
    // One drawing, the newer road's: the older answer never came.
    QCOMPARE(p.scene().drawings(), drawings + 1);
    QVERIFY2(p.pictureDescription().startsWith("The road y(x) = cos(x)-3 of period P = 2*pi"),
             qPrintable(p.pictureDescription()));
}

// An empty wheel leaves that field alone, and an empty meanwhile leaves the driver off. In the row
// "refused" the click itself fails on the unclosed bracket and shows its box, so nothing has to
// interrupt it.
void TestRoadsWheels::aClickTakingOverFromARemakeKeepsTheResults_data() {
    QTest::addColumn<QString>("wheel");
    QTest::addColumn<bool>("makeRoad");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<std::size_t>("boxes");
    QTest::newRow("stopped by Escape") << QString() << false << "Escape" << std::size_t(0);
    QTest::newRow("stopped by the close") << QString() << false << "close" << std::size_t(0);
    QTest::newRow("refused") << "cos(t" << true << QString() << std::size_t(1);
}

// A remake of a hard road runs long enough for the results to say that the page works; a click
// takes over from it, and is stopped or refused: the results are again those of the pair drawn,
// and the picture is as it was.
void TestRoadsWheels::aClickTakingOverFromARemakeKeepsTheResults() {
    QFETCH(QString, wheel);
    QFETCH(bool, makeRoad);
    QFETCH(QString, meanwhile);
    QFETCH(std::size_t, boxes);
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    // The opening pair must be finished and described before its results and picture are noted;
    // they are what has to come back.
    settle(p);
    const QString drawn = p.ResultsMemo->toPlainText();
    const QImage picture = p.Image4->bitmap().copy();
    const std::uint64_t drawings = p.scene().drawings();
    if (!wheel.isEmpty()) {
        // The wheel is pasted before the hard road, so that the remake running when the click
        // comes is the road's and not the wheel's.
        pasteInto(p.WheelEdt, wheel);
    }
    p.setWorkingDelay(std::chrono::milliseconds(0));
    typeAHardRoad(p);
    // Waiting for the text makes sure that the results have been overwritten by the time the click
    // takes over. Otherwise there would be nothing to restore.
    QTRY_COMPARE(p.ResultsMemo->toPlainText(), QString::fromUtf8(p.workingText));
    QVERIFY(p.computing());
    bool done = false;
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (done || !p.computing()) {
            return;
        }
        done = true;
        if (meanwhile == "Escape") {
            QTest::keyClick(p.ResultsMemo, Qt::Key_Escape);
        } else {
            form->close();
        }
    });
    if (!meanwhile.isEmpty()) {
        driver.start();
    }
    BoxCatcher catcher;
    QTest::mouseClick(makeRoad ? p.MakeRoadbtn : p.MakeWheelbtn, Qt::LeftButton);
    // This proves that the interruption really happened where the row asks for one, and that none
    // happened in the refused row.
    QCOMPARE(done, !meanwhile.isEmpty());
    QVERIFY(!p.computing());
    QCOMPARE(catcher.boxes.size(), boxes);
    QCOMPARE(p.ResultsMemo->toPlainText(), drawn);
    QVERIFY(p.ResultsMemo->accessibleDescription().isEmpty());
    QCOMPARE(p.scene().drawings(), drawings);
    QVERIFY(p.Image4->bitmap() == picture);
    // Nothing of the remake or the click comes afterwards.
    QTest::qWait(50);
    QCOMPARE(p.ResultsMemo->toPlainText(), drawn);
    QCOMPARE(p.scene().drawings(), drawings);
}

void TestRoadsWheels::aLateAnswerIsDropped() {
    // The flag and the answers are declared outside the block because the work and its callbacks
    // hold references to them; they have to outlive the Background.
    QObject receiver;
    QStringList answers;
    std::atomic<bool> release = false;
    {
        Background background(receiver);
        // Work that no stop reaches, as a formula never evaluated: it ends when released.
        background.start(
            [&release] {
                // The loop asks nothing but the flag, so no request to stop can end it. The flag
                // is atomic because it is written by the test while the work reads it.
                while (!release) {
                    std::this_thread::yield();
                }
            },
            [&answers](std::exception_ptr) { answers << "old"; });
        background.start([] {}, [&answers](std::exception_ptr) { answers << "new"; });
        // The second answer has to come while the first work is still spinning, so a new start may
        // not wait for the old work to end.
        QTRY_COMPARE(answers, QStringList{"new"});
        QVERIFY(!background.busy());
        // Released before the block ends, so that the old work can finish; then its answer, now
        // late, has its chance to be delivered by mistake.
        release = true;
        QTest::qWait(50);
        QCOMPARE(answers, QStringList{"new"});
        // Cancelled work answers never either.
        background.start([] {}, [&answers](std::exception_ptr) { answers << "cancelled"; });
        background.cancel();
        QTest::qWait(50);
    }
    // Anything still queued when the Background was destroyed would be delivered here.
    QCoreApplication::processEvents();
    QCOMPARE(answers, QStringList{"new"});
}

void TestRoadsWheels::enterPressesTheRowsButton_data() {
    // The names are the controls' object names, by which the test finds them.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("road") << "RoadEdt"
                          << "One period turns the wheel by 2.094395 rad";
    QTest::newRow("period") << "PeriodEdt"
                            << "One period turns the wheel by 2.094395 rad";
    QTest::newRow("wheel") << "WheelEdt"
                           << "Road period P = 12.566371";
    // The number of periods belongs to the button that closes the wheel, whose results are the
    // ones that start with the shift.
    QTest::newRow("periods") << "PeriodsEdt"
                             << "Shift d = ";
}

void TestRoadsWheels::enterPressesTheRowsButton() {
    QFETCH(QString, field);
    QFETCH(QString, firstLine);
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    // cos(x) - sqrt(10) turns the wheel by a third of a turn a period; the circle of radius 2
    // has a road of period 4 pi.
    pasteInto(p.RoadEdt, "cos(x)-sqrt(10)");
    pasteInto(p.PeriodEdt, "2*pi");
    pasteInto(p.WheelEdt, "2");
    // Searched as a plain QWidget, since one of the four is a spin box and the others are line
    // edits.
    QWidget* const target = p.findChild<QWidget*>(field);
    target->setFocus();
    BoxCatcher none;
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(none.boxes.empty());
    QVERIFY2(results(*form).first().startsWith(firstLine), qPrintable(results(*form).first()));
}

void TestRoadsWheels::theExamplesNameARoadTypedByHand() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    QCOMPARE(p.ExamplesCmb->placeholderText(), QString("Your own road or wheel"));
    for (QLineEdit* field : {p.RoadEdt, p.PeriodEdt, p.WheelEdt}) {
        chooseExample(*form, Cosine);
        QCOMPARE(p.ExamplesCmb->currentText(), QString("Cosine road"));
        // Adding 0 leaves the curve the same but not the text, and the text is what counts: the
        // list must no longer claim that an example is shown.
        typeInto(field, field->text() + "+0");
        QCOMPARE(p.ExamplesCmb->currentIndex(), -1);
        QCOMPARE(p.ExamplesCmb->currentText(), QString());
    }
}

void TestRoadsWheels::makeItCloseTwiceGivesTheSameRoad() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    typeInto(p.RoadEdt, "-2-cos(x)");
    typeInto(p.PeriodEdt, "2*pi");
    p.PeriodsEdt->setValue(3);
    BoxCatcher none;
    QTest::mouseClick(p.MakeClosebtn, Qt::LeftButton);
    const QString once = p.RoadEdt->text();
    const QStringList lines = results(*form);
    // The closing for three periods needs d = sqrt(10) in all, and the road has 2 already:
    // sqrt(10) - 2 = 1.16227766.
    QVERIFY2(once.startsWith("-2-cos(x) - 1.16227766"), qPrintable(once));
    QTest::mouseClick(p.MakeClosebtn, Qt::LeftButton);
    QCOMPARE(p.RoadEdt->text(), once);
    // The second click reports the same shift, not one of 0, so it starts from the road as typed
    // and not from the text that the first click wrote.
    QCOMPARE(results(*form), lines);
    // Another N lowers the road as typed, not the lowered one.
    p.PeriodsEdt->setValue(1);
    QTest::mouseClick(p.MakeClosebtn, Qt::LeftButton);
    // One period needs sqrt(2) in all, less than the 2 typed, so the road is raised by 0.585786
    // and the sign becomes a plus. Starting from the lowered road would have given a larger rise.
    QVERIFY2(p.RoadEdt->text().startsWith("-2-cos(x) + "), qPrintable(p.RoadEdt->text()));
    QVERIFY(none.boxes.empty());
}

void TestRoadsWheels::periodsOutOfRangeAreRefused_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("word");
    // The refused key leaves the 4 that was selected, and the label's wording changes to say why
    // nothing happened.
    QTest::newRow("0") << "0" << 4 << "only 1 to 12";
    // The keys are judged one by one: the 1 is taken, the 3 would make 13 and is refused, so the
    // value is 1 and the warning stands.
    QTest::newRow("13") << "13" << 1 << "only 1 to 12";
    QTest::newRow("12") << "12" << 12 << "1 to 12";
    QTest::newRow("1") << "1" << 1 << "1 to 12";
}

void TestRoadsWheels::periodsOutOfRangeAreRefused() {
    QFETCH(QString, keys);
    QFETCH(int, value);
    QFETCH(QString, word);
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    QCOMPARE(p.PeriodsRangeLbl->text(), QString("1 to 12"));
    p.PeriodsEdt->setFocus();
    p.PeriodsEdt->selectAll();
    QTest::keyClicks(p.PeriodsEdt, keys);
    QCOMPARE(p.PeriodsEdt->value(), value);
    QCOMPARE(p.PeriodsRangeLbl->text(), word);
}

void TestRoadsWheels::aNumberCopiedFromTheResultsReadsInAField() {
    // On a desktop that writes decimals with a comma a number copied from the results would be
    // useless if it followed the desktop, because the formulas refuse a comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    typeInto(p.RoadEdt, "cos(x)");
    typeInto(p.PeriodEdt, "2*pi");
    p.PeriodsEdt->setValue(3);
    BoxCatcher none;
    QTest::mouseClick(p.MakeClosebtn, Qt::LeftButton);
    const QRegularExpressionMatch number =
        QRegularExpression("d = ([-0-9.,]+):").match(results(*form).first());
    QVERIFY(number.hasMatch());
    QCOMPARE(number.captured(1), QString("3.162278"));
    // On a flat road the turn is P / 4 = 3.162278 / 4 = 0.7905695, so the result shows that all
    // the copied digits were read.
    typeInto(p.RoadEdt, "-4");
    pasteInto(p.PeriodEdt, number.captured(1));
    QTest::keyClick(p.PeriodEdt, Qt::Key_Return);
    QVERIFY(none.boxes.empty());
    QVERIFY2(p.pictureDescription().startsWith("The road y(x) = -4 of period P = 3.162278"),
             qPrintable(p.pictureDescription()));
    QCOMPARE(results(*form).first(), QString("One period turns the wheel by 0.7905695 rad "
                                             "(45.2963\u00b0)."));
}

void TestRoadsWheels::aBoxsTextIsCopiedWithCtrlC() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    pasteInto(p.RoadEdt, "cos(x");
    BoxCatcher catcher;
    QString copied;
    Qt::TextInteractionFlags flags;
    // This runs while the box is open, which is when its text can be copied; after the click has
    // returned the box is gone.
    catcher.inspect = [&](QMessageBox* box) {
        flags = box->textInteractionFlags();
        QGuiApplication::clipboard()->clear();
        // The key goes to the part of the box that has the focus, as from a keyboard, and to the
        // box itself if none has.
        QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, Qt::Key_C,
                        Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
    };
    QTest::mouseClick(p.MakeWheelbtn, Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    QCOMPARE(copied, catcher.boxes[0].text);
    QVERIFY(flags & Qt::TextSelectableByKeyboard);
    QVERIFY(flags & Qt::TextSelectableByMouse);
}

void TestRoadsWheels::theRegularPolygonFollowsItsParameters() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    BoxCatcher none;
    typeInto(p.RoadEdt, "-r*cosh(x/r)");
    typeInto(p.PeriodEdt, "2*r*asinh(tan(pi/n))");
    // The row order follows the first appearance of the names in the texts; r occurs in both
    // fields and gets one row.
    QCOMPARE(rowNames(*form), (QStringList{"r", "n"}));
    ParameterRow* const n = rowOf(*form, "n");
    ParameterRow* const r = rowOf(*form, "r");
    // The range is widened before the value is given: a new parameter runs from -10 to 10, and 25
    // would lie outside it. The same order, limits first and value last, is used for n.
    typeNumber(r->toField, "50");
    typeNumber(r->valueField, "25");
    typeNumber(n->fromField, "3");
    typeNumber(n->toField, "12");
    typeNumber(n->stepField, "1");
    typeNumber(n->valueField, "4");
    settle(p);
    QStringList lines = results(*form);
    QVERIFY2(lines.join(' ').contains("turns the wheel by 1.570796 rad"), qPrintable(lines[0]));
    QCOMPARE(lines.value(1), QString("The wheel closes after 4 periods."));
    // n to 3 with the keyboard, and no button pressed.
    n->slider->setFocus();
    // One key moves the slider by the step of 1 that was typed above, from 4 to 3. With the
    // continuous step 0 it would have moved to a number that makes no polygon.
    QTest::keyClick(n->slider, Qt::Key_Left);
    QCOMPARE(n->parameter().value(), 3.0);
    settle(p);
    lines = results(*form);
    QCOMPARE(lines.value(1), QString("The wheel closes after 3 periods."));
    QVERIFY2(lines.value(2).startsWith("The wheel cuts into the road by up to 2.380 at x = "),
             qPrintable(lines.value(2)));
    QVERIFY(none.boxes.empty());
}

void TestRoadsWheels::rowsFollowTheNames() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    // The opening formulas use numbers, x and t alone, so there is nothing to give a row to.
    QVERIFY(p.ParameterRowsPnl->rows().empty());
    typeInto(p.RoadEdt, "-a*cosh(x/a)");
    QCOMPARE(rowNames(*form), QStringList{"a"});
    ParameterRow* const a = rowOf(*form, "a");
    // A new parameter is 1 on -10 to 10, continuous.
    QCOMPARE((QStringList{a->valueField->text(), a->fromField->text(), a->toField->text(),
                          a->stepField->text()}),
             (QStringList{"1", "-10", "10", "0"}));
    typeNumber(a->valueField, "3");
    // The slider is asked in the way a screen reader asks, by its name and its value, and both
    // together must make sense without the label beside it.
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(a->slider);
    QCOMPARE(slider->text(QAccessible::Name) + ", " + slider->text(QAccessible::Value),
             QString("Parameter a, 3"));
    // The names of every field, in order; a name that stays keeps its value.
    typeInto(p.WheelEdt, "b+t/10");
    typeInto(p.PeriodEdt, "2*c*a");
    // The order is by field and not by time: c comes from the period, typed last, and still stands
    // before the wheel's b. The a in the period adds no second row.
    QCOMPARE(rowNames(*form), (QStringList{"a", "c", "b"}));
    // The pointers are compared, so the row must be the same object. A row made anew would lose
    // the focus and a sweep in progress.
    QCOMPARE(rowOf(*form, "a"), a);
    QCOMPARE(a->parameter().value(), 3.0);
    // While a field cannot be read it keeps its names.
    typeInto(p.PeriodEdt, "2*c*(a");
    // The open bracket makes the period unreadable. If its names were dropped meanwhile, c would
    // lose its value each time a bracket was being typed.
    QCOMPARE(rowNames(*form), (QStringList{"a", "c", "b"}));
    typeInto(p.PeriodEdt, "2*pi");
    QCOMPARE(rowNames(*form), (QStringList{"a", "b"}));
    // The road's variable is the wheel's parameter, and the other way round; pi and e are none.
    typeInto(p.RoadEdt, "-e-t-cos(x)");
    typeInto(p.WheelEdt, "pi+x");
    QCOMPARE(rowNames(*form), (QStringList{"t", "x"}));
}

void TestRoadsWheels::theRowsComeInTheFocusOrder() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // Three rows, more than the box shows at once.
    pasteInto(p.RoadEdt, "-a-b*cos(x)");
    // The second paste adds a third name to two that have rows already, so the new row has to be
    // put into the Tab order after the others and before the Roll button.
    pasteInto(p.RoadEdt, "-a-b*cos(x)-c");
    // The rows need a pass of the layout before their places can be compared.
    QTest::qWait(50);
    std::vector<QWidget*> expected{p.MakeClosebtn};
    for (const char* name : {"a", "b", "c"}) {
        const std::vector<QWidget*> controls = rowOf(*form, name)->focusOrder();
        expected.insert(expected.end(), controls.begin(), controls.end());
    }
    expected.push_back(p.PairRollbtn);
    const std::vector<QWidget*> order = p.focusOrder();
    const auto from = std::find(order.begin(), order.end(), p.MakeClosebtn);
    // std::equal() reads as many controls from the page's list as there are expected ones, so the
    // list must go on that far after the button.
    QVERIFY(std::equal(expected.begin(), expected.end(), from));
    p.MakeClosebtn->setFocus();
    for (std::size_t k = 1; k < expected.size(); ++k) {
        // The key goes to whatever has the focus now, so one wrong step shows at once in the
        // comparison after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected[k]);
        // The control with the focus is in view, the rows scrolled where they must be.
        if (expected[k] != p.PairRollbtn) {
            // The control's rectangle is brought into the coordinates of the box that shows the
            // rows; it has to lie in the visible part as a whole.
            const QRect shown(expected[k]->mapTo(p.ParametersBox, QPoint(0, 0)),
                              expected[k]->size());
            QVERIFY(p.ParametersBox->rect().contains(shown));
        }
    }
}

void TestRoadsWheels::aKeystrokeMakesThePair() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    BoxCatcher none;
    std::uint64_t drawings = p.scene().drawings();
    typeInto(p.RoadEdt, "-2-cos(x)");
    settle(p);
    // A text on the way can be a good road as well and be drawn, so the number of drawings is not
    // fixed.
    QVERIFY(p.scene().drawings() > drawings);
    QCOMPARE(p.lastMade(), TypedCurve::Road);
    QVERIFY2(p.pictureDescription().startsWith("The road y(x) = -2-cos(x) of period P"),
             qPrintable(p.pictureDescription()));
    drawings = p.scene().drawings();
    typeInto(p.WheelEdt, "3");
    settle(p);
    QVERIFY(p.scene().drawings() > drawings);
    QCOMPARE(p.lastMade(), TypedCurve::Wheel);
    // A circle of radius 3 has the circumference 6*pi = 18.849556.
    QCOMPARE(results(*form).first(), QString("Road period P = 18.849556 (one turn of the wheel)."));
    QVERIFY(none.boxes.empty());
}

void TestRoadsWheels::anUnreadableFormulaKeepsTheLastPair_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // The rows give one field a bad text each and leave the other two at their opening values, so
    // the fault can be laid to that field.
    QTest::newRow("road unclosed") << "RoadEdt"
                                   << "cos(x";
    QTest::newRow("road above the axle") << "RoadEdt"
                                         << "1+cos(x)";
    QTest::newRow("function's name for a parameter") << "RoadEdt"
                                                     << "-cosh(x)*sin";
    QTest::newRow("period zero") << "PeriodEdt"
                                 << "0";
    QTest::newRow("period empty") << "PeriodEdt"
                                  << "";
    QTest::newRow("wheel through the axle") << "WheelEdt"
                                            << "cos(t)";
    QTest::newRow("wheel of nothing") << "WheelEdt"
                                      << "2*";
}

void TestRoadsWheels::anUnreadableFormulaKeepsTheLastPair() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    auto* const edit = p.findChild<QLineEdit*>(field);
    settle(p);
    const PageState before = stateOf(*form);
    BoxCatcher catcher;
    // Pasted: typed, the text would be readable on the way.
    pasteInto(edit, text);
    settle(p);
    QVERIFY(catcher.boxes.empty());
    PageState after = stateOf(*form);
    // The typed text and the loss of the example's name are the user's doing and may differ. With
    // these two set back, everything else in the state must be as before.
    after.fields = before.fields;
    after.example = before.example;
    QVERIFY(after == before);
    const QString said = lineUnder(p, edit);
    QVERIFY(!said.isEmpty());
    // The button says it in the same words, in its box.
    QTest::mouseClick(edit == p.WheelEdt ? p.MakeRoadbtn : p.MakeWheelbtn, Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    QCOMPARE(said, catcher.boxes[0].text);
    // Readable again, the line goes and the pair is made.
    typeInto(edit, edit == p.WheelEdt ? "2" : edit == p.PeriodEdt ? "2*pi" : "-3-cos(x)");
    settle(p);
    QCOMPARE(lineUnder(p, edit), QString());
    QVERIFY(p.scene().drawings() > before.drawings);
}

void TestRoadsWheels::aParameterThatMakesTheRoadReachTheAxle() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    BoxCatcher none;
    pasteInto(p.RoadEdt, "-a-cos(x)");
    pasteInto(p.PeriodEdt, "2*pi");
    // With the starting value of 1 the road touches the axle at x = pi, where -1 - cos(pi) = 0.
    // The 2 keeps it at -1 or lower and gives a good pair to hold on to.
    typeNumber(rowOf(*form, "a")->valueField, "2");
    settle(p);
    QCOMPARE(lineUnder(p, p.RoadEdt), QString());
    const PageState before = stateOf(*form);
    // At x = pi the road is now at -0.5 + 1 = 0.5, above the axle. The message comes under the
    // road's field although the road's text was not touched.
    typeNumber(rowOf(*form, "a")->valueField, "0.5");
    settle(p);
    QVERIFY2(lineUnder(p, p.RoadEdt).startsWith("The road y(x) = -a-cos(x) reaches the axle: y = "),
             qPrintable(lineUnder(p, p.RoadEdt)));
    // The pair drawn with 2 stays on show while the parameter stands at a value that makes none.
    QVERIFY(stateOf(*form) == before);
    typeNumber(rowOf(*form, "a")->valueField, "3");
    settle(p);
    QCOMPARE(lineUnder(p, p.RoadEdt), QString());
    QVERIFY(p.scene().drawings() > before.drawings);
    QVERIFY(none.boxes.empty());
}

void TestRoadsWheels::aParameterRemakesInTheDirectionLastMade() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    pasteInto(p.WheelEdt, "a+cos(t)/2");
    settle(p);
    const QString roadPeriod = results(*form).first();
    QVERIFY2(roadPeriod.startsWith("Road period P = "), qPrintable(roadPeriod));
    ParameterRow* const a = rowOf(*form, "a");
    a->slider->setFocus();
    QTest::keyClick(a->slider, Qt::Key_PageUp);
    // The page key raises the value by 2, from the starting 1 to 3.
    QCOMPARE(a->parameter().value(), 3.0);
    settle(p);
    QVERIFY(results(*form).first().startsWith("Road period P = "));
    // The road's period is 2*pi*a, since the cosine adds nothing over a whole turn: it grows from
    // 6.283185 to 18.849556.
    QVERIFY(results(*form).first() != roadPeriod);
    // Made from the road, a move of the same parameter makes the wheel again.
    pasteInto(p.RoadEdt, "-a-cos(x)");
    settle(p);
    QCOMPARE(p.lastMade(), TypedCurve::Road);
    const std::uint64_t drawings = p.scene().drawings();
    // The formulas of both fields contain a, so the text does not tell which curve to remake; the
    // direction of the last pair decides.
    QTest::keyClick(a->slider, Qt::Key_Right);
    settle(p);
    QVERIFY(p.scene().drawings() > drawings);
    QVERIFY(results(*form).first().startsWith("One period turns the wheel by "));
}

void TestRoadsWheels::examplesShowTheirParameters_data() {
    QTest::addColumn<int>("example");
    // A row is written as name, value, lower end, upper end and step, joined with spaces. A step
    // of 0 is a continuous parameter.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("closes");
    QTest::newRow("polygon") << int(Polygon) << QStringList{"r 25 1 50 0", "n 4 3 12 1"}
                             << "The wheel closes after 4 periods.";
    // The value is sqrt(10) to twelve digits, the lowering that closes a cosine road after three
    // periods. It is near enough for the wheel to count as closed.
    QTest::newRow("cosine") << int(LoweredCosine) << QStringList{"d 3.16227766017 1.1 10 0"}
                            << "The wheel closes after 3 periods.";
    QTest::newRow("ellipse") << int(Eccentric) << QStringList{"k 0.5 0 0.9 0"}
                             << "The wheel closes after 1 period.";
}

void TestRoadsWheels::examplesShowTheirParameters() {
    QFETCH(int, example);
    QFETCH(QStringList, rows);
    QFETCH(QString, closes);
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    BoxCatcher none;
    chooseExample(*form, example);
    QCOMPARE(p.ExamplesCmb->currentIndex(), example);
    QStringList shown;
    for (const ParameterRow* row : p.ParameterRowsPnl->rows()) {
        shown << QStringList{QString::fromStdString(row->parameter().name()),
                             row->valueField->text(), row->fromField->text(), row->toField->text(),
                             row->stepField->text()}
                     .join(' ');
    }
    QCOMPARE(shown, rows);
    // No wait is needed: choosing an example returns with its pair made, unlike a move of a
    // parameter.
    QVERIFY2(results(*form).contains(closes), qPrintable(results(*form).join('\n')));
    QVERIFY(none.boxes.empty());
    // Moved to its end, the parameter makes another pair.
    ParameterRow* const last = p.ParameterRowsPnl->rows().back();
    // Counted after the example itself is drawn, so that the key's own drawing is what raises it.
    const std::uint64_t drawings = p.scene().drawings();
    last->slider->setFocus();
    QTest::keyClick(last->slider, Qt::Key_End);
    settle(p);
    QVERIFY(p.scene().drawings() > drawings);
    QCOMPARE(p.lastMade(), roadWheelExamples()[std::size_t(example)].shape);
    if (example == Polygon) {
        // The last row is n, whose upper end is 12.
        QCOMPARE(results(*form).value(1), QString("The wheel closes after 12 periods."));
    }
}

void TestRoadsWheels::theSweepMovesThePictureUntilEscape() {
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    chooseExample(*form, LoweredCosine);
    ParameterRow* const d = rowOf(*form, "d");
    const std::uint64_t drawings = p.scene().drawings();
    QTest::mouseClick(d->sweepButton, Qt::LeftButton);
    QVERIFY(d->sweeping());
    // Three drawings show that the sweep goes on by itself and draws on the way, not just at the
    // first step.
    QTRY_VERIFY(p.scene().drawings() >= drawings + 3);
    // Escape anywhere on the page ends the sweep.
    p.ResultsMemo->setFocus();
    QTest::keyClick(p.ResultsMemo, Qt::Key_Escape);
    QVERIFY(!d->sweeping());
    // A value already handed over for computing must be given up with the sweep, or one more
    // picture would follow the Escape.
    QVERIFY(!p.computing());
    const double value = d->parameter().value();
    QTest::qWait(100);
    // The pause would show a timer still moving the value.
    QCOMPARE(d->parameter().value(), value);
}

void TestRoadsWheels::tooManyNamesAreSaidUnderTheField_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("wheel");
    QTest::addColumn<QString>("field");
    QString names;
    // The names p1 to p26 fill the rows there may be. As each starts at 1, the road lies far below
    // the axle and is at fault for nothing but a further name.
    for (int k = 1; k <= 26; ++k) {
        names += QString("-p%1").arg(k);
    }
    QTest::newRow("27 in the road") << names + "-p27-cos(x)"
                                    << "2"
                                    << "RoadEdt";
    // The fields are read road first, so the 26 rows are used up by the road and the wheel's w is
    // the one too many: the message belongs under the wheel.
    QTest::newRow("27 across the fields") << names + "-cos(x)"
                                          << "2+w"
                                          << "WheelEdt";
}

void TestRoadsWheels::tooManyNamesAreSaidUnderTheField() {
    QFETCH(QString, road);
    QFETCH(QString, wheel);
    QFETCH(QString, field);
    auto form = makeForm();
    showPage4(*form);
    RoadsWheelsPage& p = page(*form);
    BoxCatcher none;
    pasteInto(p.WheelEdt, "2");
    settle(p);
    pasteInto(p.RoadEdt, road);
    pasteInto(p.WheelEdt, wheel);
    settle(p);
    auto* const edit = p.findChild<QLineEdit*>(field);
    QVERIFY2(lineUnder(p, edit).contains("27th parameter"), qPrintable(lineUnder(p, edit)));
    // The limit holds for the rows as well: the name too many gets none.
    QVERIFY(p.ParameterRowsPnl->rows().size() <= 26);
    QVERIFY(none.boxes.empty());
    QTest::mouseClick(edit == p.WheelEdt ? p.MakeRoadbtn : p.MakeWheelbtn, Qt::LeftButton);
    // Up to here nothing was said in a box; the click is a request, so the same fault is now
    // answered with one.
    QCOMPARE(none.boxes.size(), std::size_t(1));
    QVERIFY2(none.boxes[0].text.contains("27th parameter"), qPrintable(none.boxes[0].text));
}

// This makes the program's main() with a QApplication, which the widgets need. The class is
// declared in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestRoadsWheels)
#include "tst_roadswheels.moc"
