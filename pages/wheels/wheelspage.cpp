// The third page, "Other wheels": every regular polygon from the triangle to the dodecagon on its
// own road, rolled exactly, its numbers handed to the second page, and the picture and the roll
// saved as files.
#include "pages/wheels/wheelspage.h"

#include "gui/gifroll.h"
#include "gui/layout.h"
#include "gui/messages.h"
#include "gui/numberfield.h"
#include "gui/roll.h"
#include "gui/widgets.h"
#include "platform/desktop.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>

#include <array>
#include <cmath>

namespace {

constexpr int startSides = 5;
// The right edge of the column of controls under the table.
constexpr int columnRight = 153;

using std::chrono::microseconds;

// The slider's speeds, slow motion at the left, as many times the first page's pace of a frame
// every 9 ms: a roll lasts from 19 s down to 1.2 s, never too fast to be seen.
constexpr std::array<Real, 8> speeds{0.25L, 0.5L, 0.75L, 1, 1.5L, 2, 3, 4};
constexpr int startSpeed = 3;
constexpr microseconds firstPageFrameTime{9000};

const char* const rollCaption = QT_TRANSLATE_NOOP("WheelsPage", "Roll the wheel");
const char* const stopCaption = QT_TRANSLATE_NOOP("WheelsPage", "Stop");

// "0,25", "1" or "1,5": as many decimals as the speed has, with the locale's separator.
QString speedText(Real speed) {
    const long hundredths = std::lround(speed * 100);
    const int decimals = hundredths % 100 == 0 ? 0 : hundredths % 10 == 0 ? 1 : 2;
    return numberText(speed, decimals);
}

QString wheelFigures(int sides) {
    const PolygonNumbers w = polygonNumbers(sides);
    return WheelsPage::tr("A = %1, H = %2, S = %3")
        .arg(numberText(w.A, 3), numberText(w.H, 3), numberText(w.S, 3));
}

// The explanation, its numbers written with the locale's separator.
QString wheelsText() {
    return WheelsPage::tr(
               "A wheel that is a regular polygon of n sides rolls smoothly, its centre at one "
               "height, on a road made of pieces of an upside-down catenary, y = r·cosh(x/r) "
               "below the axle line, where r is the distance from the wheel's centre to the middle "
               "of a side. Each piece lies under a place where a side of the wheel lies flat.\n\n"
               "Here r = 25 pixels, half the square's side, so every road is the same catenary, "
               "C = 25, and only the width of the bumps changes with n:\n"
               "    half width A = r·asinh(tan(π/n))\n"
               "    height H = r\u00b7(1/cos(\u03c0/n) \u2212 1)\n"
               "    half arc length S = r\u00b7tan(\u03c0/n), half a side\n"
               "    corner radius R = r/cos(\u03c0/n)\n\n"
               "The wheel rolls exactly: while its centre is x away from the middle of a piece, it "
               "is turned by atan(sinh(x/r)) from lying flat. So it turns 2\u03c0/n over every "
               "bump and touches the road at one point only. (The square on the first page turns "
               "by a fixed \u03c0/88 per pixel instead, and so sinks into the road by up to %1 "
               "pixels.)\n\n"
               "The more sides, the narrower and shallower the bumps: n = 4 gives %2, the first "
               "page's bump; n = 6 gives %3; n = 8 gives %4; n = 12 gives %5.\n\n"
               "The triangle (%6) cannot roll on its road: while it rolls, its corners cut up to "
               "about %7 pixels into the neighbouring bumps, and the picture shows the cut in "
               "red.\n\n"
               "\"Solve these on page two\" copies this wheel's H and S into the second page, "
               "where Newton's method or the closed form finds its A and C.")
        .arg(numberText(2.5L, 1), wheelFigures(4), wheelFigures(6), wheelFigures(8),
             wheelFigures(12), wheelFigures(3), numberText(2.4L, 1));
}

const char* const cannotRollNote = QT_TRANSLATE_NOOP(
    "WheelsPage",
    "A triangle cannot roll on its road: its corners cut into the neighbouring bumps (red).");

// The table's column headers: the number of sides, the side, and the letters of the formulas.
QStringList numberColumns() {
    return {QStringLiteral("n"), WheelsPage::tr("side"), QStringLiteral("R"), QStringLiteral("H"),
            QStringLiteral("S"), QStringLiteral("A"),    QStringLiteral("C")};
}
const QColor currentWheelRow(255, 255, 221);
// The current row's background is fixed, and so is its text: a dark desktop's light text would
// vanish on it.
const QColor currentWheelText(0, 0, 0);

} // namespace

WheelsPage::WheelsPage(Rolls& rolls, QColor wheelColour, Solver solve, QWidget* parent)
    : Page(parent), rolls_(rolls), wheelColour_(wheelColour), solve_(std::move(solve)) {
    setObjectName("TabSheet3");
}

QString WheelsPage::title() const {
    return tr("Other wheels");
}

void WheelsPage::buildPage() {
    buildLayout();
    connectHandlers();
    const QSize scaled = Image3->deviceSize();
    Image3->setBitmapSize(scaled.width(), scaled.height());
    wheelScene_.emplace(Image3->bitmap(), Image3->canvas(), wheelColour_,
                        Real(Image3->bitmap().devicePixelRatio()));
    {
        // Start values draw nothing: the road is drawn when the page is first shown.
        const QSignalBlocker quietSides(SidesEdt);
        const QSignalBlocker quietSpeed(SpeedBar);
        SidesEdt->setValue(startSides);
        SpeedBar->setValue(startSpeed);
    }
    SpeedBarChange();
    showWheelNumbers();
}

void WheelsPage::buildLayout() {
    Memo6 = memo(this, "Memo6", 24, 16, 409, 185, wheelsText(), true, windowFont(13));

    NumbersGrid =
        place(new NumbersTable(mostSides - fewestSides + 1, int(numberColumns().size()), this),
              "NumbersGrid", 448, 16, 313, 185);
    NumbersGrid->setHorizontalHeaderLabels(numberColumns());
    NumbersGrid->verticalHeader()->hide();
    NumbersGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    NumbersGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    NumbersGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    NumbersGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    NumbersGrid->setSelectionMode(QAbstractItemView::NoSelection);
    NumbersGrid->setFocusPolicy(Qt::NoFocus);
    NumbersGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    NumbersGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < NumbersGrid->rowCount(); ++row) {
        for (int column = 0; column < NumbersGrid->columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            NumbersGrid->setItem(row, column, item);
        }
    }

    SidesLbl = label(this, "SidesLbl", 16, 232, 40, 21, tr("Sides"));
    SidesEdt = place(new QSpinBox(this), "SidesEdt", 64, 232, 49, 21);
    SidesEdt->setRange(fewestSides, mostSides);
    widenBeforeField(SidesLbl, SidesEdt, columnRight);
    WheelRoadbtn =
        place(new WrappingButton(tr("Draw road"), this), "WheelRoadbtn", 16, 264, 137, 25);
    WheelRollbtn =
        place(new WrappingButton(tr(rollCaption), this), "WheelRollbtn", 16, 296, 137, 25);
    TraceChk = place(new QCheckBox(tr("Trace a corner"), this), "TraceChk", 16, 328, 137, 17);
    TraceChk->setFocusPolicy(Qt::StrongFocus);
    SpeedLbl = place(new QLabel(this), "SpeedLbl", 16, 352, 137, 16);
    SpeedBar = place(new QSlider(Qt::Horizontal, this), "SpeedBar", 16, 368, 137, 21);
    // The value is the speed's place in the list: slow motion at the left and Home, the fastest
    // at the right and End.
    SpeedBar->setRange(0, int(speeds.size()) - 1);
    SpeedBar->setPageStep(2);
    SpeedBar->setFocusPolicy(Qt::StrongFocus);
    SavePicbtn =
        place(new WrappingButton(tr("Save picture\u2026"), this), "SavePicbtn", 16, 400, 137, 25);
    SaveGifbtn = place(new WrappingButton(tr("Save the roll as GIF\u2026"), this), "SaveGifbtn", 16,
                       432, 137, 25);
    Solvebtn = place(new WrappingButton(tr("Solve these on page two"), this), "Solvebtn", 16, 464,
                     137, 25);

    Panel3 = bluePanel(this, "Panel3");
    Image3 = place(new ImageView(Panel3), "Image3", pictureFrame, pictureFrame, pictureWidth,
                   pictureHeight);
    NoteLbl = place(new QLabel(this), "NoteLbl", 160, 445, 601, 17);
    NoteLbl->setFont(windowFont(13));
    roll_.emplace(rolls_, *this, *WheelRollbtn,
                  PageRoll::Captions{tr(rollCaption), tr(stopCaption), QString(), QString()});
    nameControls();
}

std::vector<QWidget*> WheelsPage::focusOrder() const {
    if (!built()) {
        return {};
    }
    // The picture comes last, after what is said about it.
    return {SidesEdt,   WheelRoadbtn, WheelRollbtn, TraceChk, SpeedBar,
            SavePicbtn, SaveGifbtn,   Solvebtn,     Memo6,    Image3};
}

void WheelsPage::connectHandlers() {
    const auto wire = [this](QPushButton* button, void (WheelsPage::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); });
    };
    wire(WheelRoadbtn, &WheelsPage::WheelRoadbtnClick);
    wire(WheelRollbtn, &WheelsPage::WheelRollbtnClick);
    wire(Solvebtn, &WheelsPage::SolvebtnClick);
    wire(SavePicbtn, &WheelsPage::SavePicture);
    wire(SaveGifbtn, &WheelsPage::SaveGifbtnClick);
    connect(SidesEdt, &QSpinBox::valueChanged, this,
            [this] { runGuarded(this, [this] { SidesEdtChange(); }); });
    connect(SpeedBar, &QSlider::valueChanged, this,
            [this] { runGuarded(this, [this] { SpeedBarChange(); }); });
    connect(TraceChk, &QCheckBox::toggled, this,
            [this] { runGuarded(this, [this] { TraceChkClick(); }); });
}

int WheelsPage::sides() const {
    return SidesEdt->value();
}

void WheelsPage::showWheelNumbers() {
    for (int n = fewestSides; n <= mostSides; ++n) {
        const int row = n - fewestSides;
        const PolygonNumbers w = polygonNumbers(n);
        const Real values[] = {w.side, w.R, w.H, w.S, w.A, w.C};
        const bool current = n == sides();
        for (int column = 0; column < NumbersGrid->columnCount(); ++column) {
            QTableWidgetItem* item = NumbersGrid->item(row, column);
            item->setText(column == 0 ? QString::number(n) : numberText(values[column - 1], 3));
            QFont font = NumbersGrid->font();
            font.setBold(current);
            item->setFont(font);
            item->setBackground(current ? QBrush(currentWheelRow) : QBrush());
            item->setForeground(current ? QBrush(currentWheelText) : QBrush());
        }
    }
    NumbersGrid->setMarkedRow(sides() - fewestSides);
}

void WheelsPage::SidesEdtChange() {
    WheelRoadbtnClick();
}

Real WheelsPage::speed() const {
    return speeds.at(std::size_t(SpeedBar->value()));
}

microseconds WheelsPage::speedFrameTime() const {
    return microseconds(std::llround(Real(firstPageFrameTime.count()) / speed()));
}

void WheelsPage::SpeedBarChange() {
    SpeedLbl->setText(tr("Speed: %1 x").arg(speedText(speed())));
    // The slider's own value is a step; a screen reader reads the speed from the description.
    SpeedBar->setAccessibleDescription(SpeedLbl->text());
}

void WheelsPage::TraceChkClick() {
    WheelScene& scene = *wheelScene_;
    if (!TraceChk->isChecked()) {
        scene.removeCornerPath();
    } else if (!rolling()) {
        scene.traceCorner(scene.frames() - 1);
    } else if (const std::optional<int> frame = scene.lastFrameDrawn()) {
        scene.traceCorner(*frame);
    }
}

void WheelsPage::WheelRoadbtnClick() {
    showWheelNumbers();
    WheelScene& scene = *wheelScene_;
    scene.drawRoad(sides());
    NoteLbl->clear();
    // At rest, the corner's whole path; a roll traces it as the wheel goes.
    if (TraceChk->isChecked() && !rolling()) {
        scene.traceCorner(scene.frames() - 1);
    }
}

void WheelsPage::stopRoll() {
    if (roll_) {
        roll_->stop();
    }
}

void WheelsPage::WheelRollbtnClick() {
    if (rolling()) {
        stopRoll();
        return;
    }
    WheelScene& scene = *wheelScene_;
    int frame = 0;
    const bool ended = roll_->run(
        *Image3, [this] { WheelRoadbtnClick(); },
        [&] {
            if (frame == scene.frames()) {
                return false;
            }
            scene.drawFrame(frame++, TraceChk->isChecked());
            if (scene.cutShown()) {
                NoteLbl->setText(tr(cannotRollNote));
            }
            return true;
        },
        [&scene] { scene.eraseWheel(); }, [this] { return frameTime_.value_or(speedFrameTime()); });
    if (!ended && frame < scene.frames()) {
        // A stopped roll leaves its wheel where it stopped.
        scene.drawFrame(frame - 1, TraceChk->isChecked());
    } else if (TraceChk->isChecked()) {
        // At rest, a ticked box shows the corner's whole path, also where an action during the
        // last frame drew the road anew.
        scene.traceCorner(scene.frames() - 1);
    }
}

void WheelsPage::showEvent(QShowEvent* event) {
    if (wheelScene_->drawings() == 0) {
        runGuarded(this, [this] { WheelRoadbtnClick(); });
    }
    QWidget::showEvent(event);
}

void WheelsPage::SolvebtnClick() {
    const PolygonNumbers numbers = polygonNumbers(sides());
    solve_(numbers.H, numbers.S);
}

QString WheelsPage::pictureFileName() const {
    return QString("wheel-%1-sides.png").arg(sides());
}

void WheelsPage::paintPicture(QPainter& painter) const {
    wheelScene_->paint(painter);
}

void WheelsPage::SaveGifbtnClick() {
    const int n = sides();
    const QString path =
        chooseSaveFile(tr("Save the roll as GIF"), QString("wheel-%1-sides.gif").arg(n),
                       tr("GIF animations (*.gif)"));
    if (path.isEmpty()) {
        return;
    }
    // The roll is rendered offscreen, with its own scene.
    const Rolls::Scope scope(rolls_, false);
    // The animation keeps the window's geometry at a scale of 1, whatever the screen's.
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    Canvas canvas(&picture);
    WheelScene scene(picture, canvas, wheelColour_);
    scene.drawRoad(n);
    const QRgb palette[] = {qRgb(255, 255, 255), qRgb(0, 0, 0),       wheelColour_.rgb(),
                            cutColour.rgb(),     cutHaloColour.rgb(), traceColour.rgb()};
    // The animation plays at the slider's speed.
    const bool trace = TraceChk->isChecked();
    saveRollGif(this, path,
                {picture,
                 palette,
                 scene.frames(),
                 speedFrameTime(),
                 [&](int frame) { scene.drawFrame(frame, trace); },
                 [&scene] { scene.eraseWheel(); },
                 {}});
}

// What assistive technology reads: the controls' names, the table's rows by their wheels, and the
// picture in words. The spin box is named by its label, the buttons and the check box by their
// texts.
namespace {

const char* const wheelNames[] = {
    QT_TRANSLATE_NOOP("WheelsPage", "triangle"),   QT_TRANSLATE_NOOP("WheelsPage", "square"),
    QT_TRANSLATE_NOOP("WheelsPage", "pentagon"),   QT_TRANSLATE_NOOP("WheelsPage", "hexagon"),
    QT_TRANSLATE_NOOP("WheelsPage", "heptagon"),   QT_TRANSLATE_NOOP("WheelsPage", "octagon"),
    QT_TRANSLATE_NOOP("WheelsPage", "nonagon"),    QT_TRANSLATE_NOOP("WheelsPage", "decagon"),
    QT_TRANSLATE_NOOP("WheelsPage", "hendecagon"), QT_TRANSLATE_NOOP("WheelsPage", "dodecagon")};

} // namespace

void WheelsPage::nameControls() {
    Memo6->setAccessibleName(tr("About the other wheels"));
    NumbersGrid->setAccessibleName(tr("Numbers of the wheels"));
    NumbersGrid->setAccessibleDescription(tr(
        "For every wheel from 3 to 12 sides: its side, its corner radius R, and its bump's H, S, A "
        "and C. The current wheel's row is selected."));
    QStringList rows;
    for (int n = fewestSides; n <= mostSides; ++n) {
        rows << tr("n = %1").arg(n);
    }
    NumbersGrid->setVerticalHeaderLabels(rows);
    SidesLbl->setBuddy(SidesEdt);
    SpeedBar->setAccessibleName(tr("Speed of the roll, in times the first page's speed"));
    Image3->setAccessibleName(tr("Polygon wheel on its road"));
}

QString WheelsPage::pictureDescription() const {
    if (!wheelScene_ || !wheelScene_->road()) {
        return tr(
            "Empty: choosing the number of sides or \"Draw road\" draws a wheel on its road.");
    }
    const PolygonNumbers& numbers = wheelScene_->road()->numbers();
    const QString wheel = tr(wheelNames[numbers.sides - fewestSides]);
    QString text = tr("The road of the %1 (%2 sides): black ground under a white sky. ")
                       .arg(wheel)
                       .arg(numbers.sides);
    // A roll's frames go one logical column each from the rest column, where the wheel lies flat
    // on the first bump; the bumps are 2A apart.
    const std::optional<int> frame = wheelScene_->lastFrameDrawn();
    if (!frame) {
        text += tr("The violet %1 rests on the first bump.").arg(wheel);
    } else if (*frame >= wheelScene_->frames() - 1) {
        text += tr("The %1 has rolled to the right edge; the track of its centre runs "
                   "straight along the road.")
                    .arg(wheel);
    } else {
        const int bump = int(std::lround(*frame / (2 * double(numbers.A)))) + 1;
        text += tr("The violet %1 has rolled to bump %2, its centre at one height all the way.")
                    .arg(wheel)
                    .arg(bump);
    }
    if (frame && TraceChk->isChecked()) {
        text += tr(" A green line traces the path of one corner.");
    }
    if (wheelScene_->cutShown()) {
        text += tr(" Its corners cut into the neighbouring bumps: the cut is shown in red.");
    }
    return text;
}
