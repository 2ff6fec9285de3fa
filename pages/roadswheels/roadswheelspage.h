// The fourth page, "Roads and wheels": a road typed as a formula makes the wheel that rolls on it
// with its axle level, a typed wheel makes its road; the page says whether the wheel closes and
// whether it cuts into the road, lowers the road until the wheel closes after a chosen number of
// periods, and rolls the wheel along its road. The page owns its controls, its scene and its
// test seam.
#pragma once

#include "gui/page.h"
#include "gui/roll.h"
#include "pages/roadswheels/roadwheelscene.h"

#include <QColor>
#include <QWidget>

#include <chrono>
#include <optional>
#include <vector>

class ImageView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class PictureFrame;
class QPushButton;
class QSpinBox;
struct PairOutcome;

class RoadsWheelsPage : public Page {
public:
    RoadsWheelsPage(Rolls& rolls, QColor wheelColour, QWidget* parent = nullptr);

    QLabel* ExamplesLbl;
    QComboBox* ExamplesCmb;
    QLabel* RoadLbl;
    QLineEdit* RoadEdt;
    QLabel* PeriodLbl;
    QLineEdit* PeriodEdt;
    QPushButton* MakeWheelbtn;
    QLabel* WheelLbl;
    QLineEdit* WheelEdt;
    QPushButton* MakeRoadbtn;
    QLabel* PeriodsLbl;
    QSpinBox* PeriodsEdt;
    QPushButton* MakeClosebtn;
    QPushButton* PairRollbtn;
    QPushButton* PairSavePicbtn;
    QPushButton* PairSaveGifbtn;
    PictureFrame* Panel4;
    ImageView* Image4;
    QPlainTextEdit* ResultsMemo;
    QPlainTextEdit* Memo7;

    void ExamplesCmbChoose(int index);
    void MakeWheelbtnClick();
    void MakeRoadbtnClick();
    void MakeClosebtnClick();
    // Rolls the wheel; while it rolls, the same button (then "Stop") and Escape stop it.
    void PairRollbtnClick();
    // The roll as an animated GIF at the roll's own pace (the picture is saved by SavePicture()).
    void PairSaveGifbtnClick();

    QString title() const override;
    std::vector<QWidget*> focusOrder() const override;
    ImageView* picture() const override { return Image4; }
    QString pictureDescription() const override;
    void stopRoll() override;

    // The page's picture.
    const RoadWheelScene& scene() const { return *scene_; }
    bool rolling() const { return roll_ && roll_->rolling(); }

    // Test seam: the time a frame of a roll in the window takes (a saved animation keeps the pace).
    void setFrameTime(std::chrono::microseconds time) { frameTime_ = time; }

protected:
    void buildPage() override;
    void paintPicture(QPainter& painter) const override;
    QString pictureFileName() const override;

private:
    void buildLayout();
    void connectHandlers();
    // Draws the outcome's pair and writes its results; throws, changing nothing, when the picture
    // cannot show the pair.
    void show(const PairOutcome& outcome, const QString& madeFrom);

    Rolls& rolls_;
    QColor wheelColour_;
    std::optional<RoadWheelScene> scene_;
    // What the picture's road was made from, for its description.
    QString madeFrom_;
    std::optional<PageRoll> roll_;
    // A roll's pace: a frame every 9 ms, as on the first page; a saved animation keeps it.
    static constexpr std::chrono::microseconds rollPace{9000};
    std::chrono::microseconds frameTime_ = rollPace;
};
