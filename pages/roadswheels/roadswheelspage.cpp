// The fourth page, "Roads and wheels": typed roads make their wheels and typed wheels their
// roads, live as they are typed and their parameters move, the closing shift, and the roll of the
// pair.
#include "pages/roadswheels/roadswheelspage.h"

#include "core/faults.h"
#include "gui/layout.h"
#include "gui/messages.h"
#include "gui/roll.h"
#include "gui/savefile.h"
#include "gui/widgets.h"
#include "pages/roadswheels/parameterrow.h"
#include "pages/roadswheels/roadswheelsactions.h"
#include "pages/roadswheels/roadswheelsexamples.h"
#include "pages/roadswheels/roadswheelstexts.h"
#include "pages/roadswheels/setupio.h"
#include "platform/desktop.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// The limits of the spin box. The captions periodsRange and periodsRefused, the box's accessible
// name and the description of a refusal write 1 and 12 out, so a new limit has to be made in those
// texts too.
constexpr int fewestPeriodsToClose = 1;
constexpr int mostPeriodsToClose = 12;
constexpr int startPeriodsToClose = 4;

// These constants are only marked for translation; tr() looks them up where they are used. The
// context given here must be the class's name, or tr() would not find them.
const char* const rollCaption = QT_TRANSLATE_NOOP("RoadsWheelsPage", "Roll");
const char* const stopCaption = QT_TRANSLATE_NOOP("RoadsWheelsPage", "Stop");
const char* const rollName = QT_TRANSLATE_NOOP("RoadsWheelsPage", "Roll the wheel along its road");
const char* const stopName = QT_TRANSLATE_NOOP("RoadsWheelsPage", "Stop the roll");

// What the examples box says once the road or the wheel was changed by hand.
const char* const ownRoad = QT_TRANSLATE_NOOP("RoadsWheelsPage", "Your own road or wheel");
const char* const periodsRange = QT_TRANSLATE_NOOP("RoadsWheelsPage", "1 to 12");
const char* const periodsRefused = QT_TRANSLATE_NOOP("RoadsWheelsPage", "only 1 to 12");

// The type of the setup files in the dialogs that open and save them.
QString setupFilter() {
    // A free function has no tr() of the page's, so it names the page's context itself.
    return QCoreApplication::translate("RoadsWheelsPage", "Bumpwalk setups (*.bumpwalk)");
}

// The fields and the results write decimals with a point, whatever the desktop's language: the
// formulas need it, and a number copied from the results reads in a field.
constexpr std::string_view pointSeparator = ".";

// One literal and so one entry for the translators: the whole text is the key, and a change to any
// word of it leaves the existing translations unmatched until they are updated.
const char* const explanationText = QT_TRANSLATE_NOOP(
    "RoadsWheelsPage",
    "A wheel need not be round to roll with its axle at one height. Every road that stays below "
    "the axle has exactly one wheel that rolls on it without slipping, and every wheel has "
    "exactly one road. The axle moves along the line y = 0.\n\n"
    "Road to wheel. Type the road y(x) as one period, from x = \u2212P/2 to P/2; the picture "
    "repeats it. Where the wheel touches the road, its radius is the road's depth, r = \u2212y. "
    "While the axle moves by dx, the wheel rolls that far along its rim and so turns by "
    "dx/r. Adding up these turns from x = 0 gives the angle t(x) = \u222b dx/(\u2212y), and the "
    "wheel is the curve with radius \u2212y(x) at the angle t(x) from straight down.\n\n"
    "Wheel to road. Type the wheel r(t) as its radius at the angle t from straight down. While "
    "it turns by dt, the axle moves by dx = r·dt, so x(t) = \u222b r dt, and the road lies "
    "r(t) "
    "below the axle there: y = \u2212r(t). One turn of the wheel is one period of the road, "
    "P = x(2\u03c0).\n\n"
    "Closing. One period turns the wheel by t(P). The wheel's rim joins up after N periods when "
    "t(P) = 2\u03c0/N; otherwise the road makes no closed wheel. A lower road turns the wheel "
    "less: \"Make it close\" finds how far, d, to lower the road so that the wheel closes after "
    "N periods, and writes the lowered road into its field.\n\n"
    "Crashing. A wheel that rolls must touch the road only where it rests on it. If another part "
    "of the wheel comes below the road, the wheel crashes into it: the results give the deepest "
    "cut and where the axle is then, and the roll shows the cut in red. The square on its "
    "catenaries touches at one point only; the triangle on its own catenaries cuts 2.380 "
    "deep.\n\n"
    "Formulas are in x (road) or t (wheel) with + \u2212 * / ^, parentheses, sin cos tan asin "
    "acos atan sinh cosh tanh asinh acosh atanh exp ln log10 sqrt abs, and the constants pi and "
    "e. Decimals are written with a point, as in 2.5, in the fields and in the results alike, "
    "whatever the desktop's language: a number copied from the results reads in a field.\n\n"
    "Enter in a field presses the button of its row. A long computation says that it is working; "
    "Escape stops it.");

QString fromView(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// How the picture's description names what its road was made from.
QString roadOf(const QString& road, const QString& period) {
    // The form of arg() with two texts fills both places in one pass, so a "%2" inside the first
    // text is not taken for the second place.
    return QCoreApplication::translate("RoadsWheelsPage", "The road y(x) = %1 of period P = %2")
        .arg(road, period);
}

QString roadOfTheWheel(const QString& wheel) {
    return QCoreApplication::translate("RoadsWheelsPage", "The road of the wheel r(t) = %1")
        .arg(wheel);
}

QLineEdit* formulaField(QWidget* parent, const char* name, int left, int top, int width,
                        const char* accessibleName) {
    auto* field = place(new QLineEdit(parent), name, left, top, width, 21);
    // The name arrives marked but untranslated, and is looked up here.
    field->setAccessibleName(QCoreApplication::translate("RoadsWheelsPage", accessibleName));
    return field;
}

// The line under a formula field, as wide as the road's field; hidden while it says nothing.
QLabel* faultLine(QWidget* parent, const char* name, int top) {
    auto* line = place(new QLabel(parent), name, 136, top, 329, 14);
    line->setFont(windowFont(11));
    // Plain text, so that a "<" in a message shows as itself instead of starting markup.
    line->setTextFormat(Qt::PlainText);
    line->hide();
    return line;
}

// The order of the fields everywhere on the page: fieldNames_, readFaults_, makeFaults_,
// formulaFields() and the lines in showFaults() are indexed alike. A change of order here has to
// be made in all of them.
constexpr std::array<ExpressionKind, 3> fieldKinds{ExpressionKind::Road, ExpressionKind::Period,
                                                   ExpressionKind::Wheel};

std::size_t fieldIndex(ExpressionKind kind) {
    // The kind must be one of the three above; for another the result would be 3, one past the end
    // of the arrays.
    return std::size_t(std::find(fieldKinds.begin(), fieldKinds.end(), kind) - fieldKinds.begin());
}

} // namespace

// Makes no widgets; buildPage() does. Methods that may be called before then, such as
// focusOrder(), stopRoll() and pictureDescription(), first ask whether their parts exist.
RoadsWheelsPage::RoadsWheelsPage(Rolls& rolls, QColor wheelColour, QWidget* parent)
    : Page(parent), rolls_(rolls), wheelColour_(wheelColour) {
    setObjectName("TabSheet4");
}

QString RoadsWheelsPage::title() const {
    return tr("Roads and wheels");
}

// The order matters: the handlers need the widgets, the scene draws into the bitmap at its final
// size, and the placer works on the scene. The first example comes last, because showing it uses
// all of them.
void RoadsWheelsPage::buildPage() {
    buildLayout();
    connectHandlers();
    const QSize scaled = Image4->deviceSize();
    Image4->setBitmapSize(scaled.width(), scaled.height());
    scene_.emplace(Image4->bitmap(), Image4->canvas(), wheelColour_);
    placer_.emplace(*scene_, *Image4);

    // The page opens on its first example, the square's road, with the first wheel of the
    // examples ready in its field.
    const std::span<const RoadWheelExample> examples = roadWheelExamples();
    // The list must hold at least one wheel. The first is the ellipse about a focus,
    // 1.5/(1+0.5*cos(t)).
    const auto wheel =
        std::find_if(examples.begin(), examples.end(),
                     [](const RoadWheelExample& e) { return e.shape == TypedCurve::Wheel; });
    WheelEdt->setText(fromView(wheel->formula));
    ExamplesCmbChoose(0);
}

void RoadsWheelsPage::buildLayout() {
    ExamplesLbl = label(this, "ExamplesLbl", 16, 16, 112, 21, tr("&Examples"));
    // The examples' names take the row, as wide as the road's formula; opening and saving a setup
    // are buttons beside the picture, under Roll.
    ExamplesCmb = place(new QComboBox(this), "ExamplesCmb", 136, 16, 329, 21);
    // The items stand in the order of roadWheelExamples(), so an index of the box is also an index
    // into that list. ExamplesCmbChoose(), SaveSetupbtnClick() and openSetupFile() rely on it.
    for (const RoadWheelExample& example : roadWheelExamples()) {
        ExamplesCmb->addItem(
            QCoreApplication::translate("RoadsWheelsExamples", std::string(example.name).c_str()));
    }
    // Shown while the current index is -1, which typedByHand() sets.
    ExamplesCmb->setPlaceholderText(tr(ownRoad));
    ExamplesCmb->setAccessibleName(tr("Examples: a road or a wheel to start from"));
    // The list that drops down is a control of its own to a screen reader.
    ExamplesCmb->view()->setAccessibleName(tr("Examples to choose from"));
    OpenSetupbtn =
        place(new QPushButton(QCoreApplication::translate("RoadsWheelsPage", "Open\u2026"), this),
              "OpenSetupbtn", 16, 264, 137, 25);
    OpenSetupbtn->setAccessibleName(
        QCoreApplication::translate("RoadsWheelsPage", "Open a setup file"));
    SaveSetupbtn =
        place(new QPushButton(QCoreApplication::translate("RoadsWheelsPage", "Save\u2026"), this),
              "SaveSetupbtn", 16, 296, 137, 25);
    SaveSetupbtn->setAccessibleName(
        QCoreApplication::translate("RoadsWheelsPage", "Save the setup to a file"));

    RoadLbl = label(this, "RoadLbl", 16, 44, 112, 21, tr("&Road y(x) ="));
    RoadEdt = formulaField(
        this, "RoadEdt", 136, 44, 329,
        QT_TRANSLATE_NOOP("RoadsWheelsPage", "Road y(x), one period as a formula in x"));
    RoadMsgLbl = faultLine(this, "RoadMsgLbl", 65);
    PeriodLbl = label(this, "PeriodLbl", 16, 80, 112, 21, tr("&Period P ="));
    PeriodEdt = formulaField(
        this, "PeriodEdt", 136, 80, 185,
        QT_TRANSLATE_NOOP("RoadsWheelsPage", "Period P of the road, a number or a formula"));
    PeriodMsgLbl = faultLine(this, "PeriodMsgLbl", 101);
    MakeWheelbtn =
        place(new QPushButton(tr("Make the wheel"), this), "MakeWheelbtn", 328, 78, 137, 25);
    MakeWheelbtn->setAccessibleName(tr("Make the wheel of the road"));

    WheelLbl = label(this, "WheelLbl", 16, 116, 112, 21, tr("&Wheel r(t) ="));
    WheelEdt = formulaField(
        this, "WheelEdt", 136, 116, 185,
        QT_TRANSLATE_NOOP("RoadsWheelsPage", "Wheel r(t), its radius as a formula in t"));
    WheelMsgLbl = faultLine(this, "WheelMsgLbl", 137);
    MakeRoadbtn =
        place(new QPushButton(tr("Make the road"), this), "MakeRoadbtn", 328, 114, 137, 25);
    MakeRoadbtn->setAccessibleName(tr("Make the road of the wheel"));

    PeriodsLbl = label(this, "PeriodsLbl", 16, 152, 178, 21, tr("Close after &N periods"));
    PeriodsEdt = place(new QSpinBox(this), "PeriodsEdt", 196, 152, 57, 21);
    PeriodsEdt->setRange(fewestPeriodsToClose, mostPeriodsToClose);
    PeriodsEdt->setValue(startPeriodsToClose);
    PeriodsEdt->setAccessibleName(tr("Close after N periods, 1 to 12"));
    // Lets eventFilter() see the box's keys before the box does, to refuse digits that leave the
    // range and to take Enter as a press of the button beside it.
    PeriodsEdt->installEventFilter(this);
    PeriodsRangeLbl = label(this, "PeriodsRangeLbl", 256, 152, 72, 21, tr(periodsRange));
    MakeClosebtn =
        place(new QPushButton(tr("Make it close"), this), "MakeClosebtn", 328, 150, 137, 25);
    MakeClosebtn->setAccessibleName(
        tr("Make it close: lower the road so that the wheel closes after N periods"));

    ParametersBox = place(new QScrollArea(this), "ParametersBox", 16, 180, 745, 48);
    ParametersBox->setFrameShape(QFrame::NoFrame);
    // The scroll area itself is no stop for Tab; the controls in its rows are.
    ParametersBox->setFocusPolicy(Qt::NoFocus);
    // The rows are stretched to the width of the area, so there is no need to scroll sideways and
    // the horizontal bar can stay off. More rows than fit scroll vertically.
    ParametersBox->setWidgetResizable(true);
    ParametersBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ParametersBox->setAccessibleName(tr("Parameters of the formulas"));
    // Made without a parent, because setWidget() takes it over and the scroll area then deletes
    // it.
    ParameterRowsPnl = new ParameterRows;
    ParametersBox->setWidget(ParameterRowsPnl);

    // With a buddy, the underlined letter of a label moves the focus to its field. The labels are
    // made before their fields, so this waits until both exist.
    ExamplesLbl->setBuddy(ExamplesCmb);
    RoadLbl->setBuddy(RoadEdt);
    PeriodLbl->setBuddy(PeriodEdt);
    WheelLbl->setBuddy(WheelEdt);
    PeriodsLbl->setBuddy(PeriodsEdt);

    Memo7 = memo(this, "Memo7", 472, 16, 289, 158, tr(explanationText), true);
    Memo7->setFont(windowFont(13));
    Memo7->setReadOnly(true);
    // Selectable by keyboard and with a focus of its own, so that the read-only text can be
    // reached by Tab and read with the arrow keys.
    Memo7->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Memo7->setFocusPolicy(Qt::StrongFocus);
    Memo7->setAccessibleName(tr("Explanation"));

    PairRollbtn = place(new QPushButton(tr(rollCaption), this), "PairRollbtn", 16, 232, 137, 25);
    // Comes after PairRollbtn is made, since the roll takes the button by reference, and before
    // the page installs its own event filter below.
    roll_.emplace(rolls_, *this, *PairRollbtn,
                  PageRoll::Captions{tr(rollCaption), tr(stopCaption), tr(rollName), tr(stopName)});
    // The picture's files are saved with the buttons beside the results, under the picture,
    // where their captions have the room to grow.
    PairSavePicbtn =
        place(new QPushButton(tr("Save picture\u2026"), this), "PairSavePicbtn", 16, 445, 177, 25);
    PairSaveGifbtn = place(new QPushButton(tr("Save the roll as GIF\u2026"), this),
                           "PairSaveGifbtn", 16, 477, 177, 25);
    PairSavePicbtn->setAccessibleName(tr("Save the picture as PNG or SVG"));
    PairSaveGifbtn->setAccessibleName(tr("Save the roll as an animated GIF"));
    // Installed after the roll's, so seen first: Escape stops a computation before the roll that
    // it was started in.
    installEventFilter(this);

    Panel4 = bluePanel(this, "Panel4");
    Image4 = place(new ImageView(Panel4), "Image4", pictureFrame, pictureFrame, pictureWidth,
                   pictureHeight);
    Image4->setAccessibleName(tr("Picture of the road and its wheel"));

    ResultsMemo = memo(this, "ResultsMemo", 200, 445, 561, 64, QString(), false);
    ResultsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ResultsMemo->setReadOnly(true);
    ResultsMemo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    ResultsMemo->setFocusPolicy(Qt::StrongFocus);
    ResultsMemo->setAccessibleName(tr("Results"));
}

std::vector<QWidget*> RoadsWheelsPage::focusOrder() const {
    // Before the page is built its widget pointers lead nowhere useful, so there is no order to
    // give.
    if (!built()) {
        return {};
    }
    std::vector<QWidget*> order{ExamplesCmb,  OpenSetupbtn, SaveSetupbtn, RoadEdt,    PeriodEdt,
                                MakeWheelbtn, WheelEdt,     MakeRoadbtn,  PeriodsEdt, MakeClosebtn};
    // The rows lie between "Make it close" and "Roll". chainRows() links the same stretch whenever
    // rows come or go, so the two places must agree on the neighbours.
    const std::vector<QWidget*> rows = ParameterRowsPnl->focusOrder();
    order.insert(order.end(), rows.begin(), rows.end());
    order.insert(order.end(), {PairRollbtn, PairSavePicbtn, PairSaveGifbtn, ResultsMemo, Memo7,
                               // The picture comes last, after what is said about it.
                               Image4});
    return order;
}

void RoadsWheelsPage::connectHandlers() {
    // The click handlers report faults by throwing, and an exception must not travel out of a slot
    // into Qt's event loop. So each one runs inside runGuarded().
    const auto wire = [this](QPushButton* button, void (RoadsWheelsPage::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); });
    };
    wire(MakeWheelbtn, &RoadsWheelsPage::MakeWheelbtnClick);
    wire(MakeRoadbtn, &RoadsWheelsPage::MakeRoadbtnClick);
    wire(MakeClosebtn, &RoadsWheelsPage::MakeClosebtnClick);
    wire(PairRollbtn, &RoadsWheelsPage::PairRollbtnClick);
    wire(PairSavePicbtn, &RoadsWheelsPage::SavePicture);
    wire(PairSaveGifbtn, &RoadsWheelsPage::PairSaveGifbtnClick);
    wire(OpenSetupbtn, &RoadsWheelsPage::OpenSetupbtnClick);
    wire(SaveSetupbtn, &RoadsWheelsPage::SaveSetupbtnClick);
    // Enter in a field presses the button of its row; every change makes the pair again.
    const auto enter = [this](QLineEdit* field, QPushButton* button, TypedCurve direction) {
        // Goes through the button's click, so Enter and the mouse take the same guarded path.
        connect(field, &QLineEdit::returnPressed, button, &QPushButton::click);
        // textEdited comes from the user's typing and not from setText(). When the page fills a
        // field itself, with an example or a lowered road, it neither counts as typed by hand nor
        // starts another remake.
        connect(field, &QLineEdit::textEdited, this, [this, direction] {
            typedByHand();
            runGuarded(this, [this, direction] { edited(direction); });
        });
    };
    enter(RoadEdt, MakeWheelbtn, TypedCurve::Road);
    enter(PeriodEdt, MakeWheelbtn, TypedCurve::Road);
    enter(WheelEdt, MakeRoadbtn, TypedCurve::Wheel);
    // A moved parameter makes the pair again in the direction made last. With the wheel typed last
    // and made, a slider recomputes the road from the wheel, even though the road's field holds a
    // formula as well.
    const auto moved = [this] { runGuarded(this, [this] { remake(lastMade_); }); };
    connect(ParameterRowsPnl, &ParameterRows::valueChanged, this, moved);
    connect(ParameterRowsPnl, &ParameterRows::rangeChanged, this, moved);
    connect(ParameterRowsPnl, &ParameterRows::rowsChanged, this, &RoadsWheelsPage::chainRows);
    // A row's control that takes the focus, by Tab from outside the rows too, is scrolled into
    // view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && ParameterRowsPnl->isAncestorOf(now)) {
            ParametersBox->ensureWidgetVisible(now);
        }
    });
    // Started by start() and stopped when the answer comes, so a computation that finishes within
    // the delay leaves the results without a flicker of the working text.
    workingTimer_ = new QTimer(this);
    workingTimer_->setSingleShot(true);
    connect(workingTimer_, &QTimer::timeout, this, [this] {
        // Kept so that restoreResults() can put it back if the work ends without new results.
        resultsBeforeWork_ = ResultsMemo->toPlainText();
        ResultsMemo->setPlainText(QString::fromUtf8(workingText));
        ResultsMemo->setAccessibleDescription(ResultsMemo->toPlainText());
    });
    // Chosen by the user, the same example again included; never when the program sets it.
    connect(ExamplesCmb, &QComboBox::activated, this,
            [this](int index) { runGuarded(this, [this, index] { ExamplesCmbChoose(index); }); });
}

// Works from its arguments alone and touches no widget, because start() runs it in the background.
// The shapes and pixels of the wheel are prepared here too, so that the window's thread has only
// to draw them.
RoadsWheelsPage::Made RoadsWheelsPage::madeOf(PairOutcome outcome, QSize pixels, double ratio,
                                              double axleX) {
    const auto view = RoadWheelScene::viewOf(outcome.pair, pixels.width(), pixels.height(), ratio);
    // Without a view there is no place on the picture to compute: the shapes are taken for place 0
    // and the pixels stay empty.
    RoadWheelScene::WheelShapes wheel =
        RoadWheelScene::shapesOf(outcome.pair, view ? RoadWheelScene::placeIn(*view, axleX) : 0);
    std::optional<RoadWheelScene::WheelPixels> wheelPixels;
    if (view) {
        wheelPixels = RoadWheelScene::pixelsOf(*view, wheel);
    }
    return {std::move(outcome), std::move(wheel), std::move(wheelPixels)};
}

void RoadsWheelsPage::show(const Made& made, const QString& madeFrom, bool keepPlace) {
    const PairOutcome& outcome = made.outcome;
    // Tested before anything changes, so a pair that cannot be drawn leaves the picture, the
    // results and the description of the last one as they were.
    if (!RoadWheelScene::fits(outcome.pair, Image4->bitmap())) {
        throw BumpwalkError(tr("This wheel is too large or too small against its road's period to "
                               "be drawn.")
                                .toStdString());
    }
    placer_->draw(outcome.pair, made.wheel, made.wheelPixels, keepPlace);
    QStringList lines;
    for (const std::string& line : outcome.lines) {
        lines << QString::fromStdString(line);
    }
    ResultsMemo->setPlainText(lines.join('\n'));
    ResultsMemo->setAccessibleDescription(QString());
    // The results are the new pair's, whatever they said while it was being made.
    resultsBeforeWork_.reset();
    madeFrom_ = madeFrom;
    // The drawn pair goes on reading the parameter values it was made with, for example while it
    // rolls, so the page shares in owning them until the next pair is shown.
    shownValues_ = outcome.values;
}

// Runs `make` in the background and returns at once. When the answer arrives, `take` gets the
// finished pair, or `refused` the fault; with `refused` null, the fault goes on to runGuarded().
// An answer counts only while no newer computation was started and none cancelled it.
void RoadsWheelsPage::start(std::function<PairOutcome()> make,
                            std::function<void(const Made&)> take,
                            std::function<void(const BumpwalkError&)> refused, double axleX) {
    // Ends the wait of the computation before, whose answer no longer counts.
    workEnded();
    // Shared by both functions below: the first fills it in the background, the second reads it
    // once the work is done.
    auto outcome = std::make_shared<std::optional<Made>>();
    // Size and ratio are read here and passed on by value, so that the background does not touch
    // the picture.
    const QImage& picture = Image4->bitmap();
    background_.start(
        [outcome, axleX, make = std::move(make), pixels = picture.size(),
         ratio = picture.devicePixelRatio()] {
            outcome->emplace(madeOf(make(), pixels, ratio, axleX));
        },
        [this, outcome, take = std::move(take),
         refused = std::move(refused)](std::exception_ptr failure) {
            // The work is over, so the working text must not appear any more, even if `take` or an
            // error message lasts longer than the delay.
            workingTimer_->stop();
            // quit() only asks a waiting loop to end. The rest of this function still runs before
            // compute() gets control back.
            wake();
            runGuarded(this, [&] {
                // An answer that writes no results, refused or failed, leaves them as they were
                // before the work.
                const auto kept = qScopeGuard([this] { restoreResults(); });
                // After a success show() has already dropped the kept results, so the guard above
                // finds nothing to restore. Without a failure the outcome is filled, and `take`
                // can read it directly.
                try {
                    if (failure) {
                        std::rethrow_exception(failure);
                    }
                    take(**outcome);
                } catch (const BumpwalkError& e) {
                    // A button's fault is left to runGuarded(); a live remake passes its own
                    // `refused`, which writes under the field while the user types.
                    if (!refused) {
                        throw;
                    }
                    refused(e);
                }
            });
        });
    // The computation started here has replaced any earlier one, so a handler still waiting for
    // that one is let go.
    wake();
    workingTimer_->start(workingDelay_);
}

// Starts a button's computation and returns when it is answered, stopped or replaced by a newer
// one. Only in the first case can `take` have run, so a caller that needs to know has to note it
// there, as openSetupFile() does.
void RoadsWheelsPage::compute(std::function<PairOutcome()> make,
                              std::function<void(const Made&)> take, double axleX) {
    start(std::move(make), std::move(take), nullptr, axleX);
    // Marks the work as a button's and not a live remake. A change made meanwhile then replaces it
    // at once instead of queueing behind it, and a field that cannot be read does not stop it.
    liveDirection_.reset();
    pendingRemake_.reset();
    // While it waits the handler counts as a roll that can be stopped: a close asks it to stop
    // and is carried out once it has returned.
    const Rolls::Scope scope(rolls_, true);
    // The window stays alive while this loop runs, so other handlers can run inside it, even one
    // that calls compute() again. That is why the waits are a list.
    QEventLoop loop;
    // Read after start(), so that the generation is this computation's. wake() ends the loop as
    // soon as the background is idle or has moved on to another.
    waits_.push_back({background_.generation(), &loop});
    loop.exec();
    // The list holds the address of a loop on this stack frame, so the entry must go before the
    // function returns. It is found by that address, as other waits may have come and gone.
    waits_.erase(std::find_if(waits_.begin(), waits_.end(),
                              [&loop](const Wait& wait) { return wait.loop == &loop; }));
}

// For work that ends without an answer: the working text is not shown any more, or is replaced by
// the results it covered.
void RoadsWheelsPage::workEnded() {
    workingTimer_->stop();
    restoreResults();
}

void RoadsWheelsPage::restoreResults() {
    // Set only while the working text stands in the results, so calling this at other times
    // changes nothing.
    if (resultsBeforeWork_) {
        ResultsMemo->setPlainText(*resultsBeforeWork_);
        ResultsMemo->setAccessibleDescription(QString());
        resultsBeforeWork_.reset();
    }
}

void RoadsWheelsPage::wake() {
    for (const Wait& wait : waits_) {
        // Either the awaited work is over or cancelled, or a newer one has taken its place; in
        // both cases no answer is coming for this wait.
        if (!background_.busy() || wait.generation != background_.generation()) {
            wait.loop->quit();
        }
    }
}

void RoadsWheelsPage::stopComputing() {
    // Dropped even when nothing runs, so that no remake asked for earlier starts after the stop.
    pendingRemake_.reset();
    if (!background_.busy()) {
        return;
    }
    // Comes before wake(), which asks the background whether it is still busy.
    background_.cancel();
    workEnded();
    wake();
}

void RoadsWheelsPage::typedByHand() {
    // No example is chosen any more, and the box shows its placeholder. The combo box emits
    // `activated` for the user's choices and not for this call, so no example is made.
    ExamplesCmb->setCurrentIndex(-1);
}

// Works out what the box would read after the key and refuses a digit that leaves the range,
// saying so beside the box and to a screen reader. Returns whether the key is to be swallowed.
bool RoadsWheelsPage::refusesPeriods(QKeyEvent* event) {
    const QString typed = event->text();
    // Arrows, Backspace and the like carry no single digit and go on to the box.
    if (typed.size() != 1 || !typed[0].isDigit()) {
        return false;
    }
    const QLineEdit* const field = PeriodsEdt->findChild<QLineEdit*>();
    QString text = field->text();
    const int from = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    // A selection is replaced, otherwise the digit goes in at the cursor. With the cursor after
    // "1", a 2 gives 12 and is taken, while a 5 gives 15 and is refused; with a "4" selected, a 7
    // gives 7.
    text.replace(from, field->selectedText().size(), typed);
    bool number = false;
    const int periods = text.toInt(&number);
    const bool refused =
        !number || periods < PeriodsEdt->minimum() || periods > PeriodsEdt->maximum();
    // Written for each digit, so that the next accepted one takes the refusal back.
    PeriodsRangeLbl->setText(tr(refused ? periodsRefused : periodsRange));
    PeriodsEdt->setAccessibleDescription(refused ? tr("Refused: %1 periods, only 1 to 12").arg(text)
                                                 : QString());
    return refused;
}

bool RoadsWheelsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return Page::eventFilter(watched, event);
    }
    auto* const key = static_cast<QKeyEvent*>(event);
    if (watched == this && key->key() == Qt::Key_Escape) {
        // Escape ends the sweeps and the computation they started together.
        const bool swept = ParameterRowsPnl->stopSweeps();
        // Asked before stopComputing(), after which the answer would be no.
        const bool stopped = computing();
        stopComputing();
        // Escape is used up only if it stopped something here. Otherwise it goes on to the base
        // class and the filters installed earlier, where the roll can take it.
        if (swept || stopped) {
            return true;
        }
    }
    if (watched != PeriodsEdt) {
        return Page::eventFilter(watched, event);
    }
    // A spin box has no returnPressed signal like the one the line fields are connected by, so
    // Enter is caught here.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        MakeClosebtn->click();
        return true;
    }
    // Returning true keeps the refused digit from the box; other keys reach it unchanged.
    return refusesPeriods(key);
}

// Makes the pair of an example and, once it is shown, fills in its fields and parameters. Until
// then the fields keep what the user had, so an example that is stopped or refused does not
// overwrite them.
void RoadsWheelsPage::ExamplesCmbChoose(int index) {
    const std::span<const RoadWheelExample> examples = roadWheelExamples();
    if (index < 0 || std::size_t(index) >= examples.size()) {
        return;
    }
    // Refers into the static list of examples, so it stays valid in the functions below, which run
    // after the computation.
    const RoadWheelExample& example = examples[std::size_t(index)];
    const QString formula = fromView(example.formula);
    // The example is made with its own parameters, which the rows take once it is shown.
    auto values = std::make_shared<ParameterValues>(exampleParameters(example));
    const auto chosen = [this, index](const Made& made, const QString& madeFrom) {
        show(made, madeFrom);
        ExamplesCmb->setCurrentIndex(index);
    };
    // Must run after the fields hold the example's formulas: takeParameters() reads the names from
    // the fields to make the rows it then sets.
    const auto taken = [this, &example] {
        takeParameters(exampleParameters(example));
        made(example.shape);
    };
    if (example.shape == TypedCurve::Road) {
        const QString period = fromView(example.period);
        const auto take = [this, chosen, taken, formula, period](const Made& made) {
            chosen(made, roadOf(formula, period));
            RoadEdt->setText(formula);
            PeriodEdt->setText(period);
            taken();
        };
        if (!scene_->pair()) {
            // The page opens on its first example, made at once before anything is drawn.
            const QImage& picture = Image4->bitmap();
            take(madeOf(makeTheWheel(example.formula, example.period, pointSeparator, values),
                        picture.size(), picture.devicePixelRatio()));
            return;
        }
        compute(
            [example, values] {
                return makeTheWheel(example.formula, example.period, pointSeparator, values);
            },
            take);
    } else {
        compute([example, values] { return makeTheRoad(example.formula, pointSeparator, values); },
                [this, chosen, taken, formula](const Made& made) {
                    chosen(made, roadOfTheWheel(formula));
                    WheelEdt->setText(formula);
                    taken();
                });
    }
}

// Gives the rows the ranges and values of `own`. The fields must hold their new formulas already,
// because followNames() makes the rows from the names it finds there.
void RoadsWheelsPage::takeParameters(const ParameterSet& own) {
    followNames();
    for (std::size_t k = 0; k < own.size(); ++k) {
        ParameterRow* const row = ParameterRowsPnl->row(own[k].name());
        // A parameter that none of the formulas uses has no row and is passed over.
        if (row != nullptr) {
            // The range goes first. A new row runs from -10 to 10, so the value 25 of the
            // parameter r, on its range from 1 to 50, would be refused if it were set before.
            row->parameter().setRange(own[k].from(), own[k].to(), own[k].step(), pointSeparator);
            row->parameter().setValue(own[k].value(), pointSeparator);
            // The model was changed directly, so its row has to be told to show it.
            row->showParameter();
        }
    }
}

void RoadsWheelsPage::MakeWheelbtnClick() {
    // A text that cannot be read is refused here, before any computation starts.
    followNamesOrThrow(TypedCurve::Road);
    const QString road = RoadEdt->text();
    const QString period = PeriodEdt->text();
    // Texts and values are copied at the press. What is typed or moved while the work runs does
    // not reach it, and the picture's description names the texts the pair was really made from.
    compute(
        [road = road.toStdString(), period = period.toStdString(), values = parameterValues()] {
            return makeTheWheel(road, period, pointSeparator, values);
        },
        [this, road, period](const Made& made) {
            show(made, roadOf(road, period));
            this->made(TypedCurve::Road);
        });
}

void RoadsWheelsPage::MakeRoadbtnClick() {
    // Looks at the wheel's field alone for a refusal; a road that cannot be read does not hold
    // this button up.
    followNamesOrThrow(TypedCurve::Wheel);
    const QString wheel = WheelEdt->text();
    compute([wheel = wheel.toStdString(),
             values = parameterValues()] { return makeTheRoad(wheel, pointSeparator, values); },
            [this, wheel](const Made& made) {
                show(made, roadOfTheWheel(wheel));
                this->made(TypedCurve::Wheel);
            });
}

void RoadsWheelsPage::MakeClosebtnClick() {
    followNamesOrThrow(TypedCurve::Road);
    // The road the page lowered last is lowered afresh from where it was typed.
    const QString road = !shiftedRoad_.isEmpty() && RoadEdt->text() == shiftedRoad_
                             ? unshiftedRoad_
                             : RoadEdt->text();
    const QString period = PeriodEdt->text();
    compute(
        [road = road.toStdString(), period = period.toStdString(), periods = PeriodsEdt->value(),
         values = parameterValues()] {
            return makeItClose(road, period, periods, pointSeparator, values);
        },
        [this, road, period](const Made& made) {
            const QString shifted = QString::fromStdString(made.outcome.roadText);
            show(made, roadOf(shifted, period));
            // Written only once the pair is shown, so a refused shift leaves the road as typed.
            // The two texts below are what the next press compares with.
            RoadEdt->setText(shifted);
            unshiftedRoad_ = road;
            shiftedRoad_ = shifted;
            this->made(TypedCurve::Road);
        });
}

void RoadsWheelsPage::OpenSetupbtnClick() {
    const QString path =
        chooseOpenFile(QCoreApplication::translate("RoadsWheelsPage", "Open setup"), setupFilter());
    // An empty path means that the dialog was cancelled.
    if (!path.isEmpty()) {
        openSetupFile(path);
    }
}

namespace {

// What a setup keeps of the direction the pair was made in: the wheel, made from a typed road, or
// the road, made from a typed wheel.
SetupMade setupMadeOf(TypedCurve typed) {
    return typed == TypedCurve::Road ? SetupMade::Wheel : SetupMade::Road;
}

} // namespace

void RoadsWheelsPage::SaveSetupbtnClick() {
    const QString path =
        chooseSaveFile(QCoreApplication::translate("RoadsWheelsPage", "Save setup"),
                       "setup.bumpwalk", setupFilter());
    if (path.isEmpty()) {
        return;
    }
    // The index is -1 for a road or wheel of the user's own, and the setup then holds an empty
    // example name. Otherwise it keeps the example's English name, by which openSetupFile() finds
    // it again in any language.
    const int index = ExamplesCmb->currentIndex();
    const std::span<const RoadWheelExample> examples = roadWheelExamples();
    std::vector<SetupParameter> parameters;
    const ParameterSet& rows = ParameterRowsPnl->parameters();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        parameters.push_back(
            {rows[k].name(), rows[k].value(), rows[k].from(), rows[k].to(), rows[k].step()});
    }
    // An example whose parameters were moved is still that example: its formulas are as they were.
    Setup setup{RoadEdt->text().toStdString(),
                PeriodEdt->text().toStdString(),
                WheelEdt->text().toStdString(),
                PeriodsEdt->value(),
                setupMadeOf(lastMade_),
                std::move(parameters),
                index >= 0 && std::size_t(index) < examples.size()
                    ? std::string(examples[std::size_t(index)].name)
                    : std::string()};
    try {
        saveSetup(path, setup);
    } catch (const SetupError& e) {
        // Fields typed but not made: the file would not open again.
        throw SaveError(path, QString::fromStdString(e.message()));
    }
}

// Opens a setup, and changes the page only when its pair has been shown. Returns true in that
// case, and false when the computation was refused, stopped or replaced. A file that cannot be
// read, or whose parameters are refused, throws before the computation starts.
bool RoadsWheelsPage::openSetupFile(const QString& path) {
    const Setup setup = openSetup(path, pointSeparator);
    const std::span<const RoadWheelExample> examples = roadWheelExamples();
    const auto example =
        std::find_if(examples.begin(), examples.end(),
                     [&setup](const RoadWheelExample& e) { return e.name == setup.example; });
    // An empty or unknown name matches no example and gives -1, the box's own-road state.
    const int index = example == examples.end() ? -1 : int(example - examples.begin());
    const QString road = QString::fromStdString(setup.road);
    const QString period = QString::fromStdString(setup.period);
    const QString wheel = QString::fromStdString(setup.wheel);
    // What the pair cannot be made or drawn from is refused as the file's fault.
    const auto refused = [path](auto&& action) {
        try {
            return action();
        } catch (const BumpwalkError& e) {
            throw OpenError(path, e.message());
        }
    };
    // The pair is made with the file's parameters, which the rows take once it is shown.
    const auto own = std::make_shared<const ParameterSet>(
        refused([&setup] { return parametersOf(setup.parameters); }));
    auto values = std::make_shared<ParameterValues>(*own);
    // Captured by reference below, which holds because compute() does not return while this
    // computation can still be answered.
    bool opened = false;
    compute(
        [setup, values, refused] {
            return refused([&setup, &values] {
                return setup.made == SetupMade::Wheel
                           ? makeTheWheel(setup.road, setup.period, pointSeparator, values)
                           : makeTheRoad(setup.wheel, pointSeparator, values);
            });
        },
        [this, setup, road, period, wheel, index, refused, own, &opened](const Made& made) {
            // Covers the drawing alone: a pair that can be made but not drawn is the file's fault
            // as well. The fields change only after it succeeds.
            refused([&] {
                show(made,
                     setup.made == SetupMade::Wheel ? roadOf(road, period) : roadOfTheWheel(wheel));
            });
            // All three fields are set before takeParameters(), which reads the parameters' names
            // from them.
            RoadEdt->setText(road);
            PeriodEdt->setText(period);
            WheelEdt->setText(wheel);
            PeriodsEdt->setValue(setup.periods);
            ExamplesCmb->setCurrentIndex(index);
            takeParameters(*own);
            this->made(setup.made == SetupMade::Wheel ? TypedCurve::Road : TypedCurve::Wheel);
            opened = true;
        });
    return opened;
}

// Reads the three fields, gives the parameters' rows the names found, and shows under each field
// why it cannot be read. remake() and followNamesOrThrow() judge by the faults it leaves in
// readFaults_.
void RoadsWheelsPage::followNames() {
    const std::array<QLineEdit*, 3> fields = formulaFields();
    std::vector<std::string> names;
    std::vector<std::string> distinct;
    // The field whose names are one too many, if any.
    std::optional<std::size_t> beyond;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        try {
            // An empty field names nothing and is no fault until its pair is made: the wheel's
            // field stays empty while the road makes the wheel.
            const QString text = fields[k]->text();
            // If reading throws, nothing is assigned and the field keeps the names it had last. So
            // the rows do not vanish, with their values and ranges, while a formula is half typed.
            fieldNames_[k] = text.trimmed().isEmpty()
                                 ? std::vector<std::string>{}
                                 : parameterNames(fieldKinds[k], text.toStdString());
            readFaults_[k].clear();
        } catch (const ExpressionError& e) {
            readFaults_[k] = QString::fromStdString(expressionMessage(e.fault()));
        }
        for (const std::string& name : fieldNames_[k]) {
            // Counts the names as the rows will, each once, to find out which field brings in the
            // one too many.
            if (std::find(distinct.begin(), distinct.end(), name) == distinct.end()) {
                distinct.push_back(name);
            }
        }
        // Keeps the first field that goes over the limit. With room for two names, for example, a
        // road using a and b and a period using c, the fault belongs to the period.
        if (!beyond && distinct.size() > Expression::maxParameters) {
            beyond = k;
        }
        names.insert(names.end(), fieldNames_[k].begin(), fieldNames_[k].end());
    }
    // When the names are too many the rows stay as they were. That is the case in which the loop
    // has set `beyond`, so the handler can use it.
    try {
        ParameterRowsPnl->follow(names);
    } catch (const ParameterError& e) {
        // The field's own reading fault goes first; the limit is told only where there is none.
        if (readFaults_[*beyond].isEmpty()) {
            readFaults_[*beyond] = QString::fromStdString(e.message());
        }
    }
    showFaults();
}

// For the buttons: refuses only for the fields that this direction reads, so that a fault in
// another field does not matter.
void RoadsWheelsPage::followNamesOrThrow(TypedCurve direction) {
    followNames();
    for (const std::size_t k : fieldsOf(direction)) {
        if (!readFaults_[k].isEmpty()) {
            // The press is the newest request: what an earlier change asked for is dropped.
            stopComputing();
            throw BumpwalkError(readFaults_[k].toStdString());
        }
    }
}

std::shared_ptr<ParameterValues> RoadsWheelsPage::parameterValues() const {
    // A copy, so the computation does not read values that a sweep or a drag is changing at the
    // same time.
    return std::make_shared<ParameterValues>(ParameterRowsPnl->parameters());
}

void RoadsWheelsPage::edited(TypedCurve direction) {
    // Comes first, since remake() looks at the faults found by reading the changed text.
    followNames();
    remake(direction);
}

std::vector<std::size_t> RoadsWheelsPage::fieldsOf(TypedCurve direction) {
    if (direction == TypedCurve::Road) {
        // The first entry is also where remake() puts a fault that names no field.
        return {fieldIndex(ExpressionKind::Road), fieldIndex(ExpressionKind::Period)};
    }
    return {fieldIndex(ExpressionKind::Wheel)};
}

// Makes the pair again after a change, without making the caller wait. One live computation runs
// at a time; changes during it leave one pending remake, and faults go under the fields instead of
// into a box.
void RoadsWheelsPage::remake(TypedCurve direction) {
    const std::vector<std::size_t> fields = fieldsOf(direction);
    for (const std::size_t k : fields) {
        if (!readFaults_[k].isEmpty()) {
            // The picture keeps the last good pair, not one of a text since changed; the line
            // says why there is no other. A button's computation goes on.
            if (liveDirection_ == direction) {
                stopComputing();
            }
            return;
        }
    }
    const bool road = direction == TypedCurve::Road;
    const std::size_t first = fields.front();
    const auto refused = [this, first](const BumpwalkError& e) {
        // A PairError knows its field. Others, such as a wheel too large to draw, are told under
        // the first field of the direction: the road's or the wheel's.
        const auto* pairError = dynamic_cast<const PairError*>(&e);
        makeFaults_[pairError != nullptr ? fieldIndex(pairError->field()) : first] =
            QString::fromStdString(e.message());
        showFaults();
        // Needed after a refusal as well, or a change that was queued meanwhile would never be
        // made.
        remakePending();
    };
    if (computing() && liveDirection_) {
        // The remake that runs goes on to its picture, and the newest change follows it: a
        // sweep or a drag faster than the computations still shows one pair after another.
        pendingRemake_ = direction;
        return;
    }
    // Taken only now, past the queueing above, so a remake that had to wait reads the values as
    // they are when it starts.
    const std::shared_ptr<ParameterValues> values = parameterValues();
    liveDirection_ = direction;
    if (road) {
        const QString formula = RoadEdt->text();
        const QString period = PeriodEdt->text();
        start([formula = formula.toStdString(), period = period.toStdString(),
               values] { return makeTheWheel(formula, period, pointSeparator, values); },
              [this, formula, period](const Made& made) {
                  // The axle's place was given to start() as well, so the shapes were prepared for
                  // where the wheel stood when the work began.
                  showInPlace(made, roadOf(formula, period));
                  this->made(TypedCurve::Road);
                  remakePending();
              },
              refused, placer_->axleX());
    } else {
        const QString wheel = WheelEdt->text();
        start([wheel = wheel.toStdString(),
               values] { return makeTheRoad(wheel, pointSeparator, values); },
              [this, wheel](const Made& made) {
                  showInPlace(made, roadOfTheWheel(wheel));
                  this->made(TypedCurve::Wheel);
                  remakePending();
              },
              refused, placer_->axleX());
    }
}

void RoadsWheelsPage::remakePending() {
    // Emptied before remake() is called, which may set it again. Texts and values are read afresh
    // there: five slider steps during one computation lead to one more remake, with the fifth
    // value.
    if (const std::optional<TypedCurve> direction = std::exchange(pendingRemake_, std::nullopt)) {
        remake(*direction);
    }
}

// Records the direction for later parameter moves and for saving. A pair was made, so earlier
// making faults are out of date in all three fields; reading faults stay, as they describe texts
// that still stand there.
void RoadsWheelsPage::made(TypedCurve direction) {
    lastMade_ = direction;
    for (QString& fault : makeFaults_) {
        fault.clear();
    }
    showFaults();
}

void RoadsWheelsPage::showFaults() {
    const std::array<QLabel*, 3> lines{RoadMsgLbl, PeriodMsgLbl, WheelMsgLbl};
    const std::array<QLineEdit*, 3> fields = formulaFields();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // A text that cannot be read comes before a fault in making a pair from it, and two empty
        // faults hide the line.
        sayUnder(lines[k], fields[k], !readFaults_[k].isEmpty() ? readFaults_[k] : makeFaults_[k]);
    }
}

// New rows would otherwise come last in the Tab order, being made after the rest of the page.
// Linking neighbour to neighbour puts them between "Make it close" and "Roll", as focusOrder()
// lists them.
void RoadsWheelsPage::chainRows() {
    std::vector<QWidget*> order{MakeClosebtn};
    const std::vector<QWidget*> rows = ParameterRowsPnl->focusOrder();
    order.insert(order.end(), rows.begin(), rows.end());
    order.push_back(PairRollbtn);
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        setTabOrder(order[k], order[k + 1]);
    }
}

void RoadsWheelsPage::stopRoll() {
    // May be called before the page is built, when there is neither a roll nor a row.
    // stopComputing() needs no such test, since it returns early when nothing runs.
    if (roll_) {
        roll_->stop();
    }
    if (built()) {
        ParameterRowsPnl->stopSweeps();
    }
    stopComputing();
}

void RoadsWheelsPage::PairRollbtnClick() {
    // The button stays live during a roll, so a second press arrives while the first call is still
    // inside run(). It asks for the stop and returns; the first call then finishes the roll.
    if (rolling()) {
        stopRoll();
        return;
    }
    // The roll goes on from where the wheel stands, along the road drawn last; the wheel stays
    // where the roll ended or was stopped.
    WheelPlacer& placer = *placer_;
    // Runs however the roll ends, by an exception too, so that the placer is not left in the
    // middle of a roll.
    const auto ended = qScopeGuard([&placer] { placer.endRoll(); });
    roll_->run(
        *Image4, [&placer] { placer.startRoll(); }, [&placer] { return placer.rollOn(); },
        [&placer] { placer.eraseFrame(); }, [this] { return frameTime_; });
}

QString RoadsWheelsPage::pictureDescription() const {
    if (!scene_ || !scene_->pair()) {
        return QString();
    }
    const RoadWheelScene& scene = *scene_;
    const double period = scene.pair()->period();
    // Rounded for the sentence and at least 1: a view 15 wide over a period of 6.28 shows 2.39,
    // told as about 2, and one of a third of a period is told as 1.
    const double periods = (scene.rightX() - scene.leftX()) / period;
    QString text = tr("%1 over about %2 periods, black ground under white sky, the axle's "
                      "level line in grey, and the road's wheel in violet with its contact "
                      "point in green. ")
                       .arg(madeFrom_, QString::number(std::max(1.0, std::round(periods)), 'f', 0));
    // Period 1 is the one from -P/2 to P/2, where the wheel starts.
    const QString on = QString::number(std::floor(scene.axleX() / period + 0.5) + 1, 'f', 0);
    if (rolling()) {
        text += tr("The wheel is rolling to the right, on period %1.").arg(on);
    } else if (scene.axleX() == 0) {
        // Asked before rolled(), so a wheel back at x = 0 is described as resting there.
        text += tr("The wheel rests with its axle at x = 0.");
    } else if (placer_->rolled()) {
        text += tr("The wheel stands where its roll ended.");
    } else {
        text += QCoreApplication::translate("RoadsWheelsPage",
                                            "The wheel stands with its axle at x = %1, on period "
                                            "%2.")
                    .arg(QString::number(scene.axleX(), 'f', 2), on);
    }
    if (scene.cutShown()) {
        text += tr(" Red marks where the wheel cut into the road.");
    }
    return text;
}
