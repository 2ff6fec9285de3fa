// A roll saved as an animated GIF: the frames it shows at a roll's pace, rendered behind a
// progress dialog that can cancel; a cancelled or failed save leaves nothing behind.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include <chrono>
#include <functional>
#include <span>
#include <vector>

class QWidget;

// Which of a roll's frames an animation shows and for how long, in hundredths of a second.
struct GifTimeline {
    std::vector<int> shown;
    std::vector<int> delays;
};

// For a roll of `frames` frames, 0 to frames - 1, that takes `frameTime` a frame: every step-th
// frame, the step the fewest frames that last the shortest delay viewers keep, and the last frame;
// each delay runs to the time of the next frame shown in the window's roll, rounded to hundredths
// of a second from the start, so that the animation lasts as long as the roll.
GifTimeline gifTimeline(int frames, std::chrono::microseconds frameTime);

// What a roll's animation is drawn with: `draw` draws a frame onto `picture`, `erase` takes the
// moving parts off again, and `finish`, where set, draws the finished roll after the last erase.
struct GifRollFrames {
    const QImage& picture;
    std::span<const QRgb> palette;
    int frames;
    std::chrono::microseconds frameTime;
    std::function<void(int)> draw;
    std::function<void()> erase;
    std::function<void()> finish;
};

// Writes the roll to `path` as a GIF whose last picture, the finished roll, stays for a second,
// behind a progress dialog over `parent`, window-modal once it shows. Until then the window's
// clicks and keys wait, so that nothing starts a roll while the animation is rendered. The frames
// are drawn and written on a thread of their own, so `draw`, `erase` and `finish` must touch
// nothing that the window's thread uses meanwhile; the window's thread keeps handling its events.
// Throws SaveError on failure; cancelled or failed, no file is left at `path`.
void saveRollGif(QWidget* parent, const QString& path, const GifRollFrames& roll);
