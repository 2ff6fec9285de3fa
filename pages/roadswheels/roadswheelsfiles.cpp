// The fourth page's picture saved as PNG or SVG, copied, and its roll saved as an animated GIF.
#include "pages/roadswheels/roadswheelspage.h"

#include "gui/colours.h"
#include "gui/gifroll.h"
#include "gui/roll.h"
#include "gui/widgets.h"

#include <QPainter>

namespace {

const char* const pictureName = "road-and-wheel.png";
const char* const rollName = "road-and-wheel.gif";

} // namespace

QString RoadsWheelsPage::pictureFileName() const {
    return QString::fromLatin1(pictureName);
}

void RoadsWheelsPage::paintPicture(QPainter& painter) const {
    scene_->paint(painter);
}

void RoadsWheelsPage::PairSaveGifbtnClick() {
    if (!scene_->pair()) {
        return;
    }
    const QString path = chooseSaveFile(tr("Save the roll as GIF"), QString::fromLatin1(rollName),
                                        tr("GIF animations (*.gif)"));
    if (path.isEmpty()) {
        return;
    }
    // The roll is rendered offscreen, with its own scene of the pair on the page, at a scale of 1
    // whatever the screen's.
    const Rolls::Scope scope(rolls_, false);
    QImage picture(Image4->size(), QImage::Format_RGB32);
    Canvas canvas(&picture);
    RoadWheelScene scene(picture, canvas, wheelColour_);
    const RoadWheel& pair = *scene_->pair();
    scene.draw(pair, RoadWheelScene::shapesOf(pair, 0));
    const QRgb palette[] = {qRgb(255, 255, 255), qRgb(0, 0, 0),         wheelColour_.rgb(),
                            cutColour.rgb(),     levelLineColour.rgb(), contactColour.rgb()};
    // The frames of the window's roll, from the wheel at rest to the end. The frames the animation
    // leaves out still leave their cuts, so that it ends on the picture the window's roll leaves.
    int drawn = 0;
    saveRollGif(this, path,
                {picture, palette, scene.frames() + 1, rollPace,
                 [&scene, &drawn](int frame) {
                     for (; drawn < frame; ++drawn) {
                         scene.drawWheel(scene.axleAt(drawn));
                         scene.eraseWheel();
                     }
                     scene.drawWheel(scene.axleAt(frame));
                 },
                 [&scene] { scene.eraseWheel(); },
                 // The wheel stays where the roll ended, as in the window.
                 [&scene] { scene.drawWheel(scene.axleX()); }});
}
