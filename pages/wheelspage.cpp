// The third page, "Other wheels": every regular polygon from the triangle to the dodecagon on its
// own road, rolled exactly, its numbers handed to the second page, and the picture and the roll
// saved as files.
#include "pages/wheelspage.h"

#include "gui/export.h"
#include "gui/layout.h"
#include "gui/messages.h"
#include "gui/numberfield.h"
#include "gui/roll.h"
#include "gui/widgets.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>

#include <cmath>

namespace {

constexpr int startSides = 5;
// The slider's pause between two frames, from fast at the right to slow motion at the left.
constexpr int shortestPauseMs = 0;
constexpr int longestPauseMs = 50;
// The first page's pause between frames, until the slider says otherwise.
constexpr int startPauseMs = 9;

// The animation shows every second frame of the window's roll for 3 hundredths of a second each:
// 33 frames a second. Its last picture, the finished roll, stays for a second.
constexpr std::int32_t gifStep = 2;
constexpr int gifFrameDelay = 3;
constexpr int gifLastDelay = 100;
// A shorter export ends before its progress dialog would show.
constexpr int gifProgressShownAfterMs = 500;

// The figures are typed in and do not follow the code's numbers. They come from the formulas in
// the text: for n = 6, tan(π/6) = 0.57735, so S = 25·0.57735 = 14.434 and A = 25·asinh(0.57735) =
// 13.733.
const char* const wheelsText =
    "A wheel that is a regular polygon of n sides rolls smoothly, its centre at one height, on a "
    "road made of pieces of an upside-down catenary, y = r\u00b7cosh(x/r) below the axle line, "
    "where r is the distance from the wheel's centre to the middle of a side. Each piece lies "
    "under a place where a side of the wheel lies flat.\n\n"
    "Here r = 25 pixels, half the square's side, so every road is the same catenary, C = 25, and "
    "only the width of the bumps changes with n:\n"
    "    half width A = r\u00b7asinh(tan(\u03c0/n))\n"
    "    height H = r\u00b7(1/cos(\u03c0/n) \u2212 1)\n"
    "    half arc length S = r\u00b7tan(\u03c0/n), half a side\n"
    "    corner radius R = r/cos(\u03c0/n)\n\n"
    "The wheel rolls exactly: while its centre is x away from the middle of a piece, it is "
    "turned by atan(sinh(x/r)) from lying flat. So it turns 2\u03c0/n over every bump and "
    "touches the road at one point only. (The square on the first page turns by a fixed \u03c0/88 "
    "per pixel instead, and so sinks into the road by up to 2\u00bd pixels.)\n\n"
    "The more sides, the narrower and shallower the bumps: n = 4 gives A = 22.034, H = 10.355, "
    "S = 25, the first page's bump; n = 6 gives A = 13.733, H = 3.868, S = 14.434; n = 8 gives "
    "A = 10.080, H = 2.060, S = 10.355; n = 12 gives A = 6.621, H = 0.882, S = 6.699.\n\n"
    "The triangle (A = 32.924, H = 25, S = 43.301) cannot roll on its road: while it rolls, its "
    "corners cut up to about 2.4 pixels into the neighbouring bumps, and the picture shows the "
    "cut in red.\n\n"
    "\"Solve these on page two\" copies this wheel's H and S into the second page, where "
    "Newton's method or the closed form finds its A and C.";

const char* const cannotRollNote =
    "A triangle cannot roll on its road: its corners cut into the neighbouring bumps (red).";

// The order is shared with the values in showWheelNumbers: column 0 holds n, column k the value k
// − 1. The table also takes its column count from this list.
const QStringList numberColumns{"n", "side", "R", "H", "S", "A", "C"};
const QColor currentWheelRow(255, 255, 221);
// The current row's background is fixed, and so is its text: a dark desktop's light text would
// vanish on it.
const QColor currentWheelText(0, 0, 0);

} // namespace

// The order of the steps matters: the handlers use wheelScene_, which exists only after emplace,
// and the scene is made once the bitmap has its device size. The handlers are already connected
// when the start values are set, hence the blockers below.
WheelsPage::WheelsPage(Rolls& rolls, QColor wheelColour, Solver solve, QWidget* parent)
    : QWidget(parent), rolls_(rolls), wheelColour_(wheelColour), solve_(std::move(solve)) {
    setObjectName("TabSheet3");
    buildLayout();
    connectHandlers();
    const QSize scaled = Image3->deviceSize();
    Image3->setBitmapSize(scaled.width(), scaled.height());
    wheelScene_.emplace(Image3->bitmap(), Image3->canvas(), wheelColour_);
    {
        // Start values draw nothing: the picture stays white until the road is drawn.
        const QSignalBlocker quietSides(SidesEdt);
        const QSignalBlocker quietSpeed(SpeedBar);
        SidesEdt->setValue(startSides);
        SpeedBar->setValue(startPauseMs);
    }
    SpeedBarChange();
    showWheelNumbers();
}

// Runs before connectHandlers, so a value change that setRange causes in the spin box reaches no
// handler while there is no scene yet.
void WheelsPage::buildLayout() {
    Memo6 = memo(this, "Memo6", 24, 16, 409, 185, wheelsText, true);
    Memo6->setFont(windowFont(13));

    NumbersGrid =
        place(new NumbersTable(mostSides - fewestSides + 1, int(numberColumns.size()), this),
              "NumbersGrid", 448, 16, 313, 185);
    NumbersGrid->setHorizontalHeaderLabels(numberColumns);
    NumbersGrid->verticalHeader()->hide();
    // The call without a section number applies to every column, so the first column gets its own
    // mode afterwards; the other order would lose it.
    NumbersGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    NumbersGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    NumbersGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    NumbersGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    NumbersGrid->setSelectionMode(QAbstractItemView::NoSelection);
    NumbersGrid->setFocusPolicy(Qt::NoFocus);
    NumbersGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    NumbersGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each cell gets its item here once, owned by the table; showWheelNumbers later changes these
    // items and does not check for a missing one.
    for (int row = 0; row < NumbersGrid->rowCount(); ++row) {
        for (int column = 0; column < NumbersGrid->columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            NumbersGrid->setItem(row, column, item);
        }
    }

    SidesLbl = label(this, "SidesLbl", 16, 232, 40, 21, "Sides");
    SidesEdt = place(new QSpinBox(this), "SidesEdt", 64, 232, 49, 21);
    SidesEdt->setRange(fewestSides, mostSides);
    WheelRoadbtn = place(new QPushButton("Draw road", this), "WheelRoadbtn", 16, 264, 137, 25);
    WheelRollbtn = place(new QPushButton("Roll the wheel", this), "WheelRollbtn", 16, 296, 137, 25);
    TraceChk = place(new QCheckBox("Trace a corner", this), "TraceChk", 16, 328, 137, 17);
    TraceChk->setFocusPolicy(Qt::StrongFocus);
    SpeedLbl = place(new QLabel(this), "SpeedLbl", 16, 352, 137, 16);
    SpeedBar = place(new QSlider(Qt::Horizontal, this), "SpeedBar", 16, 368, 137, 21);
    SpeedBar->setRange(shortestPauseMs, longestPauseMs);
    // The value is the pause: the longest lies at the left, slow motion, and the arrow keys move
    // the handle the way they point.
    SpeedBar->setInvertedAppearance(true);
    SpeedBar->setInvertedControls(true);
    SpeedBar->setFocusPolicy(Qt::StrongFocus);
    SavePicbtn = place(new QPushButton("Save picture\u2026", this), "SavePicbtn", 16, 400, 137, 25);
    SaveGifbtn =
        place(new QPushButton("Save the roll as GIF\u2026", this), "SaveGifbtn", 16, 432, 137, 25);
    Solvebtn =
        place(new QPushButton("Solve these on page two", this), "Solvebtn", 16, 464, 137, 25);

    Panel3 = bluePanel(this, "Panel3");
    Image3 = place(new ImageView(Panel3), "Image3", pictureFrame, pictureFrame, pictureWidth,
                   pictureHeight);
    NoteLbl = place(new QLabel(this), "NoteLbl", 160, 445, 601, 17);
    NoteLbl->setFont(windowFont(13));

    // Links each control to the next: nine controls make eight pairs. The test k + 1 < size,
    // unlike k < size − 1, cannot wrap round the unsigned size of an empty list.
    const std::vector<QWidget*> order = focusOrder();
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        setTabOrder(order[k], order[k + 1]);
    }
    nameControls();
}

std::vector<QWidget*> WheelsPage::focusOrder() const {
    return {SidesEdt,   WheelRoadbtn, WheelRollbtn, TraceChk, SpeedBar,
            SavePicbtn, SaveGifbtn,   Solvebtn,     Memo6};
}

void WheelsPage::connectHandlers() {
    // The page is the context object, so the connections end with it. The handlers run inside
    // runGuarded, so that is where a SaveError thrown by SaveGifbtnClick arrives.
    const auto wire = [this](QPushButton* button, void (WheelsPage::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); });
    };
    wire(WheelRoadbtn, &WheelsPage::WheelRoadbtnClick);
    wire(WheelRollbtn, &WheelsPage::WheelRollbtnClick);
    wire(Solvebtn, &WheelsPage::SolvebtnClick);
    wire(SavePicbtn, &WheelsPage::SavePicbtnClick);
    wire(SaveGifbtn, &WheelsPage::SaveGifbtnClick);
    connect(SidesEdt, &QSpinBox::valueChanged, this,
            [this] { runGuarded(this, [this] { SidesEdtChange(); }); });
    connect(SpeedBar, &QSlider::valueChanged, this,
            [this] { runGuarded(this, [this] { SpeedBarChange(); }); });
}

int WheelsPage::sides() const {
    return SidesEdt->value();
}

// Rewrites the whole table, because the row that was current before is not remembered: every row
// gets its text, font and colours anew.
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

void WheelsPage::SpeedBarChange() {
    SpeedLbl->setText(QString("Pause per frame: %1 ms").arg(SpeedBar->value()));
}

// Shared by the button, the spin box and the start of a roll. The note is cleared because one left
// from an earlier roll need not fit the new road.
void WheelsPage::WheelRoadbtnClick() {
    showWheelNumbers();
    wheelScene_->drawRoad(sides());
    NoteLbl->clear();
}

// Rolls the wheel in the window's own thread, one column per frame from restColumn to lastColumn,
// both included. runRoll is given the steps as functions: draw a frame or report the end, show it,
// pause, erase the wheel, and a test for an early stop.
void WheelsPage::WheelRollbtnClick() {
    const Rolls::Scope scope(rolls_, true);
    WheelRoadbtnClick();
    WheelScene& scene = *wheelScene_;
    WheelRoll roll(scene);
    std::int32_t x = restColumn;
    runRoll({[&] {
                 if (x > scene.lastColumn()) {
                     return false;
                 }
                 roll.frame(x++, TraceChk->isChecked());
                 // The note depends on the cut that the scene has shown, not on the number of
                 // sides, so it is set only once a frame has cut the road.
                 if (scene.cutShown()) {
                     NoteLbl->setText(cannotRollNote);
                 }
                 return true;
             },
             [this] { Image3->Update(); },
             [this] {
                 // The slider is read at every pause, so moving it changes the speed of a running
                 // roll; 0 adds no pause.
                 pauseThread(std::chrono::milliseconds(SpeedBar->value()));
                 // The loop holds the window's thread, so without this call no click or slider
                 // move would be handled until the roll ended.
                 QApplication::processEvents();
             },
             [&scene] { scene.eraseWheel(); }},
            [&scope] { return scope.stopping(); });
}

void WheelsPage::SolvebtnClick() {
    const PolygonNumbers numbers = polygonNumbers(sides());
    solve_(numbers.H, numbers.S);
}

// Returns the chosen path, or an empty string when the user cancels the dialog, which both callers
// take as nothing to save.
QString WheelsPage::chooseSaveFile(const QString& caption, const QString& name,
                                   const QString& filter) {
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(name);
    if (chooseFile_) {
        return chooseFile_(caption, suggested, filter);
    }
    return QFileDialog::getSaveFileName(this, caption, suggested, filter);
}

void WheelsPage::SavePicbtnClick() {
    const QString path = chooseSaveFile("Save picture", QString("wheel-%1-sides.png").arg(sides()),
                                        "PNG pictures (*.png)");
    if (!path.isEmpty()) {
        savePng(Image3->bitmap(), path);
    }
}

void WheelsPage::SaveGifbtnClick() {
    // Read before the dialog and kept: the spin box can change while events are handled below, but
    // the file name and the road must agree.
    const int n = sides();
    const QString path = chooseSaveFile(
        "Save the roll as GIF", QString("wheel-%1-sides.gif").arg(n), "GIF animations (*.gif)");
    if (path.isEmpty()) {
        return;
    }
    // The roll is rendered offscreen, with its own scene; the window goes on meanwhile.
    const Rolls::Scope scope(rolls_, false);
    // QSaveFile writes to a temporary file and replaces the target only at commit, so leaving by
    // cancel or by an exception keeps an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw SaveError(path, openFailure(path));
    }
    // Takes the fixed picture size, not the window's device size, so the GIF's dimensions do not
    // depend on the display. Canvas and scene draw into this image and are declared after it, so
    // they are gone before it is.
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    Canvas canvas(&picture);
    WheelScene scene(picture, canvas, wheelColour_);
    scene.drawRoad(n);
    const QRgb palette[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), wheelColour_.rgb(), cutColour.rgb(),
                            traceColour.rgb()};
    GifWriter gif(file, path, picture.size(), palette);
    std::vector<std::int32_t> columns;
    // The strict < leaves the last column to the line after the loop, so it is there exactly once
    // whether or not a step lands on it: 10 to 15 gives 10, 12, 14, 15, and 10 to 14 gives 10, 12,
    // 14.
    for (std::int32_t x = restColumn; x < scene.lastColumn(); x += gifStep) {
        columns.push_back(x);
    }
    columns.push_back(scene.lastColumn());

    QProgressDialog progress("Rendering the roll\u2026", "Cancel", 0, int(columns.size()), this);
    progress.setWindowTitle(QString::fromLatin1(applicationTitle));
    progress.setMinimumDuration(gifProgressShownAfterMs);
    // Read once, unlike in the window's roll, so a click during the rendering cannot start or stop
    // the trace halfway through the animation.
    const bool trace = TraceChk->isChecked();
    WheelRoll roll(scene);
    std::size_t k = 0;
    runRoll({[&] {
                 if (k == columns.size()) {
                     return false;
                 }
                 roll.frame(columns[k], trace);
                 return true;
             },
             [&] { gif.addFrame(picture, gifFrameDelay); },
             [&] {
                 // k moves on here and not in the drawing step. The dialog gets the old k, at most
                 // columns.size() − 1, so it never reaches its maximum and does not close by
                 // itself during the roll.
                 progress.setValue(int(k++));
                 QApplication::processEvents();
             },
             [&scene] { scene.eraseWheel(); }},
            [&progress] { return progress.wasCanceled(); });
    if (progress.wasCanceled()) {
        return;
    }
    gif.addFrame(picture, gifLastDelay);
    gif.finish();
    // commit also fails when an earlier write to the file failed, so this one check covers the
    // whole file. The GIF must be finished before it.
    if (!file.commit()) {
        throw SaveError(path, writeFailure(file));
    }
}

// What assistive technology reads: the controls' names, the table's rows by their wheels, and the
// picture in words. The spin box is named by its label, the buttons and the check box by their
// texts.
namespace {

// Indexed by n − fewestSides, so the names must start at the smallest wheel and leave none out.
const QStringList wheelNames{"triangle", "square",  "pentagon", "hexagon",    "heptagon",
                             "octagon",  "nonagon", "decagon",  "hendecagon", "dodecagon"};

} // namespace

void WheelsPage::nameControls() {
    Memo6->setAccessibleName("About the other wheels");
    NumbersGrid->setAccessibleName("Numbers of the wheels");
    NumbersGrid->setAccessibleDescription(
        "For every wheel from 3 to 12 sides: its side, its corner radius R, and its bump's H, S, A "
        "and C. The current wheel's row is selected.");
    QStringList rows;
    for (int n = fewestSides; n <= mostSides; ++n) {
        rows << QString("n = %1").arg(n);
    }
    NumbersGrid->setVerticalHeaderLabels(rows);
    SidesLbl->setBuddy(SidesEdt);
    SpeedBar->setAccessibleName("Pause per frame, in milliseconds");
    Image3->setAccessibleName("Polygon wheel on its road");
    Image3->setDescriber([this] { return pictureDescription(); });
}

// Takes the wheel from the drawn road rather than from the spin box, so the words fit the picture.
// The wheel's place comes from its corners; without any, the centre counts as being at rest.
QString WheelsPage::pictureDescription() const {
    // The image gets its describer before the constructor makes the scene, so a missing scene is
    // checked as well as a missing road.
    if (!wheelScene_ || !wheelScene_->road()) {
        return "Empty: choosing the number of sides or \"Draw road\" draws a wheel on its road.";
    }
    const PolygonRoad& road = *wheelScene_->road();
    const PolygonNumbers& numbers = road.numbers();
    const QString wheel = wheelNames.value(numbers.sides - fewestSides);
    QString text = QString("The road of the %1 (%2 sides): black ground under a white sky. ")
                       .arg(wheel)
                       .arg(numbers.sides);
    const std::vector<Point>& corners = wheelScene_->wheelCorners();
    double centre = road.rest().x;
    if (!corners.empty()) {
        // The mean of a regular polygon's corners is its centre: a square with corners at x = 10,
        // 20, 30 and 20 gives 80 / 4 = 20. The corners are whole pixels, so the mean can be off by
        // a fraction.
        double sum = 0;
        for (const Point& p : corners) {
            sum += p.x;
        }
        centre = sum / double(corners.size());
    }
    const double distance = centre - road.rest().x;
    if (std::abs(distance) < 1) {
        text += QString("The violet %1 rests on the first bump.").arg(wheel);
    } else if (centre >= wheelScene_->lastColumn() - 1) {
        text += QString("The %1 has rolled to the right edge; the track of its centre runs "
                        "straight along the road.")
                    .arg(wheel);
    } else {
        // A bump is 2A wide and the wheel starts over the middle of the first, so rounding finds
        // the nearest middle. For n = 6, 2A = 27.466: 13 pixels give 0.47 and bump 1, 40 pixels
        // give 1.46 and bump 2.
        const int bump = int(std::lround(distance / (2 * double(numbers.A)))) + 1;
        text += QString("The violet %1 rolls to the right, now over bump %2, its centre at one "
                        "height.")
                    .arg(wheel)
                    .arg(bump);
    }
    if (TraceChk->isChecked() && std::abs(distance) >= 1) {
        text += " A green line traces the path of one corner.";
    }
    if (wheelScene_->cutShown()) {
        text += " Its corners cut into the neighbouring bumps: the cut is shown in red.";
    }
    return text;
}
