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
    void startRoll();
    bool rollOn();
    void endRoll();

protected:
    // The mouse's drag and the keys on the picture.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Works out the wheel's shapes and pixels for the axle's place off the window's thread and
    // draws them once they come, unless the place or the road changed meanwhile.
    void startPlacing();

    RoadWheelScene& scene_;
    ImageView& picture_;
    Background background_{*this};
    double axleX_ = 0;
    bool rolling_ = false;
    bool rolled_ = false;
    // The first frame of a roll stands where the roll starts.
    std::optional<double> firstFrame_;
    // Where a drag started, or where it was when a new pair came: the pointer's column in logical
    // pixels and the axle's x then; and the pointer's column now.
    struct Drag {
        double column;
        double axleX;
        double pointer;
    };
    std::optional<Drag> drag_;
};
