// The third page, "Other wheels": every regular polygon from the triangle to the dodecagon on its
// own road, rolled exactly, its numbers handed to the second page, and the picture and the roll
// saved as files. The page owns its controls, its scene and its test seams.
#pragma once

#include "core/real.h"
#include "gui/page.h"
#include "gui/roll.h"
#include "pages/wheels/wheelscene.h"

#include <QColor>
#include <QCoreApplication>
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
class PictureFrame;

class WheelsPage : public Page {
    Q_DECLARE_TR_FUNCTIONS(WheelsPage)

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
    PictureFrame* Panel3;
    ImageView* Image3;
    QLabel* NoteLbl;

    void SidesEdtChange();
    void SpeedBarChange();
    void TraceChkClick();
    void WheelRoadbtnClick();
    // Rolls the wheel; while the roll runs, the button is "Stop" and stops it.
    void WheelRollbtnClick();
    void SolvebtnClick();
    void SaveGifbtnClick();

    QString title() const override;
    std::vector<QWidget*> focusOrder() const override;
    ImageView* picture() const override { return Image3; }
    QString pictureDescription() const override;
    void stopRoll() override;

    // The page's picture.
    const WheelScene& wheelScene() const { return *wheelScene_; }

    // Whether the page's roll is running, nested actions included.
    bool rolling() const { return roll_ && roll_->rolling(); }

    // The slider's speed: how many times the first page's pace, and the time one frame of a
    // roll takes at it.
    Real speed() const;
    std::chrono::microseconds speedFrameTime() const;

    // Test seam: while set, a frame of a roll in the window takes `time` instead of the speed's
    // (a saved animation keeps the speed's).
    void setFrameTime(std::optional<std::chrono::microseconds> time) { frameTime_ = time; }

protected:
    void buildPage() override;
    void paintPicture(QPainter& painter) const override;
    QString pictureFileName() const override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void connectHandlers();
    void showWheelNumbers();
    int sides() const;
    // For assistive technology: the names of the controls and the table's rows.
    void nameControls();

    Rolls& rolls_;
    QColor wheelColour_;
    Solver solve_;
    std::optional<WheelScene> wheelScene_;
    std::optional<std::chrono::microseconds> frameTime_;
    std::optional<PageRoll> roll_;
};
