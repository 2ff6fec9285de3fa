// Where the wheel of the fourth page's picture stands, and what moves it: a drag on the picture
// (its axle follows the pointer left and right), the arrow keys while the picture has the focus
// (a hundredth of a period, with Shift a whole one; Home to the start, End to where a roll ends),
// the roll, which goes on from where the wheel stands, and a new pair that keeps the axle's place.
// Moved by the hand, the wheel's shapes and their pixels are worked out off the window's thread,
// one place at a time, and the newest place asked for is the one drawn next; a roll draws its
// frames itself.
#pragma once

#include "gui/background.h"
#include "pages/roadswheels/roadwheelscene.h"

#include <QObject>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class ImageView;

class WheelPlacer : public QObject {
public:
    // Moves the wheel of `scene`, which draws on `picture`.
    WheelPlacer(RoadWheelScene& scene, ImageView& picture);

    // The axle's x where the wheel stands, or where it was last asked to go.
    double axleX() const { return axleX_; }
    // Whether the wheel's shapes for a place are being worked out.
    bool placing() const { return background_.busy(); }
    // Whether the wheel stands where a roll ended, not moved since.
    bool rolled() const { return rolled_; }

    // Moves the axle to `axleX`, brought within the picture's reach.
    void place(double axleX);

    // Draws the pair's road with the wheel `wheel` and its pixels, as RoadWheelScene::draw does.
    // With `keepPlace` the axle keeps its x (within the new picture's reach): where the shapes are
    // for another place, the wheel is moved there as by hand, or by the roll's next frame.
    // Otherwise the wheel stands where its shapes put it.
    void draw(const RoadWheel& pair, const RoadWheelScene::WheelShapes& wheel,
              const std::optional<RoadWheelScene::WheelPixels>& wheelPixels, bool keepPlace);

    // A roll's steps: its start, from where the wheel stands (from the start where it stands at
    // the roll's end); each frame, one logical pixel on from wherever the wheel is then, false
    // once past the end; and its end, which leaves the wheel where the roll got to.
    // A wheel whose shapes take long to work out rolls on frames made off the window's thread,
    // each shown once it comes; `eraseFrame` is the roll's erase, which keeps the wheel where no
    // new frame is to be drawn.
    void startRoll();
    bool rollOn();
    void eraseFrame();
    void endRoll();

protected:
    // The mouse's drag and the keys on the picture.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Works out the wheel's shapes and pixels for the axle's place off the window's thread and
    // draws them once they come, unless the place or the road changed meanwhile.
    void startPlacing();
    // The roll's next frame: where it stands, off the window's thread for a slow wheel.
    std::optional<double> nextFrameX() const;
    bool rollOffTheThread();

    // The wheel's shapes and their pixels for one place.
    struct Placed {
        RoadWheelScene::WheelShapes shapes;
        RoadWheelScene::WheelPixels pixels;
    };
    // Works out where the wheel stands at `axleX` off the window's thread; `answer` takes it, or
    // the failure of its making, on the window's thread, unless the road was drawn anew meanwhile.
    void
    startWorking(double axleX,
                 std::function<void(std::shared_ptr<const Placed>, std::exception_ptr)> answer);
    // Takes the time that the wheel's shapes took to work out at one place: the wheel is slow
    // when they took too long for a frame of a roll, or when, growing from place to place half
    // as much again as since the time before, they would take too long at the next.
    void timed(std::chrono::steady_clock::duration took);

    RoadWheelScene& scene_;
    ImageView& picture_;
    Background background_{*this};
    double axleX_ = 0;
    bool rolling_ = false;
    bool rolled_ = false;
    // The first frame of a roll stands where the roll starts.
    std::optional<double> firstFrame_;
    // Whether the pair's wheel rolls on frames made off the window's thread, and the frame that
    // came from there and is drawn next, or the failure of its making.
    bool slowWheel_ = false;
    // How long the wheel's shapes took at the place worked out last, for the pair drawn last.
    std::optional<std::chrono::steady_clock::duration> took_;
    std::shared_ptr<const Placed> nextFrame_;
    std::exception_ptr frameFailure_;
    // Where a drag started, or where it was when a new pair came: the pointer's column in logical
    // pixels and the axle's x then; and the pointer's column now.
    struct Drag {
        double column;
        double axleX;
        double pointer;
    };
    std::optional<Drag> drag_;
};
