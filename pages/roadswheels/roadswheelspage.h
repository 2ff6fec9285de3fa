// The fourth page, "Roads and wheels": a road typed as a formula makes the wheel that rolls on it
// with its axle level, a typed wheel makes its road; the page says whether the wheel closes and
// whether it cuts into the road, lowers the road until the wheel closes after a chosen number of
// periods, and rolls the wheel along its road. Every other name in the formulas is a parameter with
// a row of its own under the formulas; every change that leaves the formulas readable makes the
// pair again at once, and while a formula cannot be read a line under its field says why. The
// page owns its controls, its scene and its test seam.
#pragma once

#include "gui/background.h"
#include "gui/page.h"
#include "gui/roll.h"
#include "pages/roadswheels/roadswheelsactions.h"
#include "pages/roadswheels/roadwheelscene.h"
#include "pages/roadswheels/setupfile.h"
#include "pages/roadswheels/wheelplacer.h"

#include <QColor>
#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ImageView;
struct RoadWheelExample;
class QComboBox;
class QEventLoop;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class PictureFrame;
class ParameterRows;
class ParameterValues;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTimer;
class BumpwalkError;
struct PairOutcome;

class RoadsWheelsPage : public Page {
    Q_DECLARE_TR_FUNCTIONS(RoadsWheelsPage)

public:
    RoadsWheelsPage(Rolls& rolls, QColor wheelColour, QWidget* parent = nullptr);

    QLabel* ExamplesLbl;
    QComboBox* ExamplesCmb;
    QPushButton* OpenSetupbtn;
    QPushButton* SaveSetupbtn;
    QLabel* RoadLbl;
    QLineEdit* RoadEdt;
    // The lines under the formula fields: why the formula cannot be read, or makes no pair.
    QLabel* RoadMsgLbl;
    QLabel* PeriodLbl;
    QLineEdit* PeriodEdt;
    QLabel* PeriodMsgLbl;
    QPushButton* MakeWheelbtn;
    QLabel* WheelLbl;
    QLineEdit* WheelEdt;
    QLabel* WheelMsgLbl;
    QPushButton* MakeRoadbtn;
    QLabel* PeriodsLbl;
    QSpinBox* PeriodsEdt;
    QLabel* PeriodsRangeLbl;
    QPushButton* MakeClosebtn;
    // The parameters' rows, under the formulas, scrolled where they are more than fit.
    QScrollArea* ParametersBox;
    ParameterRows* ParameterRowsPnl;
    QPushButton* PairRollbtn;
    QPushButton* PairSavePicbtn;
    QPushButton* PairSaveGifbtn;
    PictureFrame* Panel4;
    ImageView* Image4;
    QPlainTextEdit* ResultsMemo;
    QPlainTextEdit* Memo7;

    // The buttons' and the examples' computations run on a thread of their own while the window
    // goes on; each returns once its answer is shown, or dropped for a newer one, or stopped by
    // Escape or the window's close. Past workingDelay the results say that the page is working.
    void ExamplesCmbChoose(int index);
    void MakeWheelbtnClick();
    void MakeRoadbtnClick();
    // Lowers the road as typed before the page last lowered it: pressed again, the same road.
    void MakeClosebtnClick();
    // Rolls the wheel; while it rolls, the same button (then "Stop") and Escape stop it.
    void PairRollbtnClick();
    // The roll as an animated GIF at the roll's own pace (the picture is saved by SavePicture()).
    void PairSaveGifbtnClick();
    // Asks for a setup file and opens it with openSetupFile().
    void OpenSetupbtnClick();
    // Asks for a file and saves the setup the page shows there: its fields, N, the pair it made
    // last, the parameters' rows and the example while its formulas are unchanged.
    void SaveSetupbtnClick();
    // Puts the setup in the file at `path` into the fields and the parameters' rows and makes its
    // pair as it names, with the file's parameters. A file that is no setup, or one the page
    // cannot show, is refused with a box that names the file, and the page stays as it was.
    // Whether the page shows the setup now.
    bool openSetupFile(const QString& path);

    QString title() const override;
    std::vector<QWidget*> focusOrder() const override;
    ImageView* picture() const override { return Image4; }
    QString pictureDescription() const override;
    void stopRoll() override;

    // An outcome with the shapes of its wheel, with the axle at `axleX` brought within the
    // picture's reach (at rest by default), and their pixels in a picture of `pixels` device
    // pixels at the scale factor `ratio`, worked out together, off the window's thread where
    // they take long.
    struct Made {
        PairOutcome outcome;
        RoadWheelScene::WheelShapes wheel;
        std::optional<RoadWheelScene::WheelPixels> wheelPixels;
    };
    static Made madeOf(PairOutcome outcome, QSize pixels, double ratio, double axleX = 0);
    // A new pair in the picture, its results written, with the wheel where it stands (its axle's
    // x kept, within the picture's reach): made with the axle at placer().axleX(), the wheel is
    // drawn there at once, otherwise moved there off the window's thread. During a roll, the
    // roll goes on with the new pair from there. `madeFrom` names the road in the picture's
    // description. Throws, changing nothing, when the picture cannot show the pair.
    void showInPlace(const Made& made, const QString& madeFrom) { show(made, madeFrom, true); }

    // The page's picture, and where its wheel stands.
    const RoadWheelScene& scene() const { return *scene_; }
    const WheelPlacer& placer() const { return *placer_; }
    bool rolling() const { return roll_ && roll_->rolling(); }
    // Whether a computation runs whose answer the page waits for.
    bool computing() const { return background_.busy(); }
    // What the last pair was made from: the road (and its period) or the wheel. A parameter's
    // change makes the pair again in that direction.
    TypedCurve lastMade() const { return lastMade_; }
    // Stops the computation that runs, leaving the page as it was before it.
    void stopComputing();

    static constexpr std::chrono::milliseconds workingDelay{300};
    // What the results say while the page computes.
    static constexpr const char* workingText = "Working\u2026 (Escape stops it)";

    // Test seam: the time a frame of a roll in the window takes (a saved animation keeps the pace).
    void setFrameTime(std::chrono::microseconds time) { frameTime_ = time; }
    // Test seam: how long the page computes before the results say that it works.
    void setWorkingDelay(std::chrono::milliseconds delay) { workingDelay_ = delay; }

protected:
    void buildPage() override;
    void paintPicture(QPainter& painter) const override;
    QString pictureFileName() const override;

private:
    void buildLayout();
    void connectHandlers();
    // Draws the outcome's pair and writes its results; throws, changing nothing, when the picture
    // cannot show the pair. The wheel stands at rest, or during a roll where the roll got to,
    // from where the roll goes on.
    void show(const Made& made, const QString& madeFrom) { show(made, madeFrom, rolling()); }
    void show(const Made& made, const QString& madeFrom, bool keepPlace);
    // Runs `make`, and works out the shapes of its wheel with the axle at `axleX` (at rest by
    // default), off the window's thread, and hands them to `take` on it; see ExamplesCmbChoose.
    void compute(std::function<PairOutcome()> make, std::function<void(const Made&)> take,
                 double axleX = 0);
    // Starts `make` as compute() does and returns at once. A fault of the work or of `take` goes
    // to `refused` where there is one, to the error box otherwise.
    void start(std::function<PairOutcome()> make, std::function<void(const Made&)> take,
               std::function<void(const BumpwalkError&)> refused, double axleX = 0);
    // The formula fields, in the order of their names: road, period, wheel.
    std::array<QLineEdit*, 3> formulaFields() const { return {RoadEdt, PeriodEdt, WheelEdt}; }
    // Makes the parameters' rows those of the names the fields use; a field that cannot be read
    // keeps the names it had and says why in its line, and so does the field whose names are
    // more than the rows can hold.
    void followNames();
    // The same for a button that makes the pair in `direction`: the fault of one of its fields
    // is thrown for the box.
    void followNamesOrThrow(TypedCurve direction);
    // The fields a pair is made from in `direction`, by their index in formulaFields().
    static std::vector<std::size_t> fieldsOf(TypedCurve direction);
    // The parameters' values as they stand, for a computation.
    std::shared_ptr<ParameterValues> parameterValues() const;
    // A formula field was changed by the user: its names are followed and, where the formulas
    // can be read, the pair is made again in `direction`.
    void edited(TypedCurve direction);
    // Makes the pair again from the road (and its period) or the wheel, without a box: a fault
    // is said in the line under its field, and the picture keeps the last good pair.
    void remake(TypedCurve direction);
    // Starts the remake asked for while the last one ran, if any.
    void remakePending();
    // The pair was made in `direction`: the lines say no more than what cannot be read.
    void made(TypedCurve direction);
    // Writes the lines under the formula fields: why a formula cannot be read, else why it makes
    // no pair.
    void showFaults();
    // After the rows came or went: they take the focus after "Make it close", before "Roll".
    void chainRows();
    // Sets the rows' parameters to those of `own` (an example's or a setup's) where the formulas
    // use their names.
    void takeParameters(const ParameterSet& own);
    // The results as they were before the computation, once it ended without an outcome.
    void workEnded();
    // The same without ending the "Working" timer: the results the page saw before it said that
    // it was working.
    void restoreResults();
    // Ends the waits of the computations that no longer count.
    void wake();
    // The road typed by hand: the examples say so.
    void typedByHand();
    // Refuses a number of periods outside its range, with a word.
    bool refusesPeriods(QKeyEvent* event);
    // Escape that no control takes stops the computation; Enter in the N field presses its row's
    // button.
    bool eventFilter(QObject* watched, QEvent* event) override;

    Rolls& rolls_;
    QColor wheelColour_;
    std::optional<RoadWheelScene> scene_;
    std::optional<WheelPlacer> placer_;
    // What the picture's road was made from, for its description.
    QString madeFrom_;
    std::optional<PageRoll> roll_;
    // A roll's pace: a frame every 9 ms, as on the first page; a saved animation keeps it.
    static constexpr std::chrono::microseconds rollPace{9000};
    std::chrono::microseconds frameTime_ = rollPace;
    Background background_{*this};
    QTimer* workingTimer_ = nullptr;
    std::chrono::milliseconds workingDelay_ = workingDelay;
    // The results before the "Working" text took their place.
    std::optional<QString> resultsBeforeWork_;
    struct Wait {
        std::uint64_t generation;
        QEventLoop* loop;
    };
    std::vector<Wait> waits_;
    // The road the page last lowered, and what it wrote into the field then.
    QString unshiftedRoad_;
    QString shiftedRoad_;
    TypedCurve lastMade_ = TypedCurve::Road;
    // The direction of the remake that was started last, unless a button's or an example's
    // computation was started after it.
    std::optional<TypedCurve> liveDirection_;
    // A remake asked for while another ran, made once that one has answered.
    std::optional<TypedCurve> pendingRemake_;
    // The parameters' values that the picture's pair reads.
    std::shared_ptr<ParameterValues> shownValues_;
    // For each formula field: the names it used when it was last read, why it cannot be read
    // now, and why its formula made no pair the last time the page made one.
    std::array<std::vector<std::string>, 3> fieldNames_;
    std::array<QString, 3> readFaults_;
    std::array<QString, 3> makeFaults_;
};
