// The third page, "Other wheels": every regular polygon from the triangle to the dodecagon on its
// own road, rolled exactly, its numbers handed to the second page, and the picture and the roll
// saved as files. The page owns its controls, its scene and its test seams.
#pragma once

#include "core/real.h"
#include "gui/picture.h"
#include "gui/roll.h"
#include "pages/wheels/wheelscene.h"

#include <QColor>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class ImageView;
class NumbersTable;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;

class WheelsPage : public QWidget {
public:
    // What "Solve these on page two" hands over: the bump's height H and half arc length S.
    using Solver = std::function<void(Real H, Real S)>;

    WheelsPage(Rolls& rolls, QColor wheelColour, Solver solve, QWidget* parent = nullptr);

    QPlainTextEdit* Memo6;
    NumbersTable* NumbersGrid;
    QLabel* SidesLbl;
    QSpinBox* SidesEdt;
    QPushButton* WheelRoadbtn;
    QPushButton* WheelRollbtn;
    QCheckBox* TraceChk;
    QLabel* SpeedLbl;
    QSlider* SpeedBar;
    QPushButton* SavePicbtn;
    QPushButton* SaveGifbtn;
    QPushButton* Solvebtn;
    QWidget* Panel3;
    ImageView* Image3;
    QLabel* NoteLbl;

    void SidesEdtChange();
    void SpeedBarChange();
    void TraceChkClick();
    void WheelRoadbtnClick();
    // Rolls the wheel; while the roll runs, the button is "Stop" and stops it.
    void WheelRollbtnClick();
    void SolvebtnClick();
    void SavePicbtnClick();
    void SaveGifbtnClick();

    // The controls that take the focus, in their order.
    std::vector<QWidget*> focusOrder() const;

    // The page's picture.
    const WheelScene& wheelScene() const { return *wheelScene_; }
    // The picture to save or copy: its bitmap, its vector shapes and its description.
    PictureSource picture() const;
    // Its context menu and Ctrl+C.
    PictureActions* pictureActions() const { return pictureActions_; }

    // Whether the page's roll is running, nested actions included.
    bool rolling() const { return roll_ != nullptr; }
    // Asks the page's roll, if one runs, to stop at its next frame.
    void stopRoll();

    // The slider's speed: how many times the first page's pace, and the time one frame of a
    // roll takes at it.
    Real speed() const;
    std::chrono::microseconds speedFrameTime() const;

    // Test seam: while set, a frame of a roll in the window takes `time` instead of the speed's
    // (a saved animation keeps the speed's).
    void setFrameTime(std::optional<std::chrono::microseconds> time) { frameTime_ = time; }

    // Test seam: what asks for the name of a file to save, given the dialog's caption, the
    // suggested path and the filter; an empty name cancels. By default the file dialog asks.
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void connectHandlers();
    void showWheelNumbers();
    int sides() const;
    // For assistive technology: the names of the controls and the table's rows, and what the
    // picture shows, in words.
    void nameControls();
    QString pictureDescription() const;

    Rolls& rolls_;
    QColor wheelColour_;
    Solver solve_;
    std::optional<WheelScene> wheelScene_;
    FileChooser chooseFile_;
    PictureActions* pictureActions_ = nullptr;
    std::optional<std::chrono::microseconds> frameTime_;
    // The page's roll while it runs.
    Rolls::Scope* roll_ = nullptr;
};
