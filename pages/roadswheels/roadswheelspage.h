// The fourth page, "Roads and wheels": a road typed as a formula makes the wheel that rolls on it
// with its axle level, a typed wheel makes its road; the page says whether the wheel closes and
// whether it cuts into the road, lowers the road until the wheel closes after a chosen number of
// periods, and rolls the wheel along its road. The page owns its controls, its scene and its
// test seam.
#pragma once

#include "gui/picture.h"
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
class QPushButton;
class QShortcut;
class QSpinBox;
class Rolls;
struct PairOutcome;

class RoadsWheelsPage : public QWidget {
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
    QWidget* Panel4;
    ImageView* Image4;
    QPlainTextEdit* ResultsMemo;
    QPlainTextEdit* Memo7;

    void ExamplesCmbChoose(int index);
    void MakeWheelbtnClick();
    void MakeRoadbtnClick();
    void MakeClosebtnClick();
    // Rolls the wheel; while it rolls, the same button (then "Stop") and Escape stop it.
    void PairRollbtnClick();
    // The picture as PNG or SVG, and the roll as an animated GIF at the roll's own pace.
    void PairSavePicbtnClick();
    void PairSaveGifbtnClick();

    // The controls that take the focus, in their order.
    std::vector<QWidget*> focusOrder() const;

    // The page's picture.
    const RoadWheelScene& scene() const { return *scene_; }
    bool rolling() const { return rolling_; }

    // Test seam: the pause between two frames of a roll.
    void setFramePause(std::chrono::milliseconds pause) { framePause_ = pause; }

    // The picture to save or copy: its bitmap, its vector shapes and its description.
    PictureSource picture() const;
    // Its context menu and Ctrl+C.
    PictureActions* pictureActions() const { return pictureActions_; }

    // Test seam: what asks for the name of a file to save; by default the file dialog asks.
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

private:
    class RollingState;

    void buildLayout();
    void connectHandlers();
    // Draws the outcome's pair and writes its results; throws, changing nothing, when the picture
    // cannot show the pair.
    void show(const PairOutcome& outcome, const QString& madeFrom);
    // The picture's description for assistive technology, sent on when it changes.
    void describePicture();

    Rolls& rolls_;
    QColor wheelColour_;
    std::optional<RoadWheelScene> scene_;
    QShortcut* stopKey_;
    // What the picture's road was made from, for its description.
    QString madeFrom_;
    bool rolling_ = false;
    bool stopAsked_ = false;
    // A roll's pace: a frame every 9 ms, as on the first page; a saved animation keeps it.
    static constexpr std::chrono::milliseconds rollPause{9};
    std::chrono::milliseconds framePause_ = rollPause;
    FileChooser chooseFile_;
    PictureActions* pictureActions_ = nullptr;
};
