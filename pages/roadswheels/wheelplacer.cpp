#include "pages/roadswheels/wheelplacer.h"

#include "gui/widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace {

// An arrow key moves the axle by a period over this; with Shift, by a whole period.
constexpr double keyStepsAPeriod = 100;

} // namespace

WheelPlacer::WheelPlacer(RoadWheelScene& scene, ImageView& picture)
    : scene_(scene), picture_(picture) {
    picture_.installEventFilter(this);
    picture_.setCursor(Qt::SizeHorCursor);
}

void WheelPlacer::place(double axleX) {
    if (!scene_.pair()) {
        return;
    }
    axleX_ = RoadWheelScene::placeIn(scene_.view(), axleX);
    rolled_ = false;
    // A roll draws its next frame from the new place itself, and a frame on its way from the
    // place before is not drawn; shapes on their way draw the place asked for last once they come.
    if (rolling_) {
        if (slowWheel_) {
            background_.cancel();
            nextFrame_.reset();
        }
    } else if (!placing()) {
        startPlacing();
    }
}

void WheelPlacer::timed(std::chrono::steady_clock::duration took) {
    // Drawn on the window's thread, a frame slower than this would bring the window's pass near
    // the 50 ms within which it answers the user's keys. A wheel whose cuts grow along its road
    // takes longer frame by frame, and not evenly: its next frame is judged by half as much
    // again as the growth since the one before.
    const auto most = std::chrono::milliseconds(40);
    const auto growth = took_ ? std::max(took - *took_, took.zero()) : took.zero();
    slowWheel_ = took > most || took + growth * 3 / 2 > most;
    took_ = took;
}

void WheelPlacer::startWorking(
    double axleX, std::function<void(std::shared_ptr<const Placed>, std::exception_ptr)> answer) {
    // The thread works on a copy of its own of the pair, which no other thread uses.
    auto pair = std::make_shared<const RoadWheel>(*scene_.pair());
    auto placed = std::make_shared<std::shared_ptr<const Placed>>();
    const std::uint64_t road = scene_.drawings();
    background_.start(
        [pair, placed, axleX, view = scene_.view()] {
            RoadWheelScene::WheelShapes shapes = RoadWheelScene::shapesOf(*pair, axleX);
            RoadWheelScene::WheelPixels pixels = RoadWheelScene::pixelsOf(view, shapes);
            *placed = std::make_shared<const Placed>(Placed{std::move(shapes), std::move(pixels)});
        },
        [this, placed, road, answer = std::move(answer)](std::exception_ptr failure) {
            if (scene_.drawings() == road) {
                answer(failure ? nullptr : *placed, failure);
            }
        });
}

void WheelPlacer::startPlacing() {
    if (scene_.axleX() == axleX_) {
        return;
    }
    // A place whose shapes fail is left out: the wheel stays where it was drawn last.
    startWorking(axleX_, [this](std::shared_ptr<const Placed> placed, std::exception_ptr) {
        if (!placed || rolling_) {
            return;
        }
        timed(placed->shapes.took);
        scene_.eraseWheel();
        scene_.drawWheel(placed->shapes, placed->pixels);
        // The hand moved on meanwhile: the newest place is worked out next.
        startPlacing();
    });
}

void WheelPlacer::draw(const RoadWheel& pair, const RoadWheelScene::WheelShapes& wheel,
                       const std::optional<RoadWheelScene::WheelPixels>& wheelPixels,
                       bool keepPlace) {
    scene_.draw(pair, wheel, wheelPixels);
    background_.cancel();
    took_.reset();
    timed(wheel.took);
    nextFrame_.reset();
    frameFailure_ = nullptr;
    if (keepPlace) {
        axleX_ = RoadWheelScene::placeIn(scene_.view(), axleX_);
    } else {
        axleX_ = wheel.axleX;
        rolled_ = false;
    }
    // A drag goes on from where the wheel stands now, at the new picture's scale.
    if (drag_) {
        drag_ = Drag{drag_->pointer, axleX_, drag_->pointer};
    }
    if (keepPlace && !rolling_) {
        startPlacing();
    }
}

void WheelPlacer::startRoll() {
    background_.cancel();
    rolling_ = true;
    rolled_ = false;
    nextFrame_.reset();
    frameFailure_ = nullptr;
    firstFrame_ = axleX_ >= scene_.axleAt(scene_.frames()) ? 0 : axleX_;
    // A slow wheel already drawn where the roll starts stays as it is for the first frame.
    if (slowWheel_ && *firstFrame_ == scene_.axleX()) {
        firstFrame_.reset();
        return;
    }
    if (!slowWheel_) {
        scene_.eraseWheel();
    }
}

std::optional<double> WheelPlacer::nextFrameX() const {
    // The frames lie a logical pixel apart from the start, the place of each frame counted afresh
    // on the road drawn last.
    const RoadWheelScene::View& view = scene_.view();
    const double x =
        firstFrame_ ? *firstFrame_ : scene_.axleAt(int(std::floor(axleX_ * view.scale + 1e-6)) + 1);
    if (x > RoadWheelScene::placeIn(view, x)) {
        return std::nullopt;
    }
    return x;
}

bool WheelPlacer::rollOn() {
    if (slowWheel_) {
        return rollOffTheThread();
    }
    const std::optional<double> x = nextFrameX();
    firstFrame_.reset();
    if (!x) {
        return false;
    }
    axleX_ = *x;
    const RoadWheelScene::WheelShapes shapes = RoadWheelScene::shapesOf(*scene_.pair(), *x);
    scene_.drawWheel(shapes);
    timed(shapes.took);
    return true;
}

bool WheelPlacer::rollOffTheThread() {
    if (frameFailure_) {
        std::rethrow_exception(std::exchange(frameFailure_, nullptr));
    }
    bool drawn = false;
    if (nextFrame_) {
        scene_.drawWheel(nextFrame_->shapes, nextFrame_->pixels);
        axleX_ = nextFrame_->shapes.axleX;
        nextFrame_.reset();
        firstFrame_.reset();
        drawn = true;
    }
    if (background_.busy()) {
        return true;
    }
    // The frame drawn last is shown before the roll ends.
    const std::optional<double> x = nextFrameX();
    if (!x) {
        return drawn;
    }
    startWorking(*x, [this](std::shared_ptr<const Placed> placed, std::exception_ptr failure) {
        if (rolling_) {
            nextFrame_ = std::move(placed);
            frameFailure_ = failure;
        }
    });
    return true;
}

void WheelPlacer::eraseFrame() {
    // The wheel of a slow roll stays until its next frame has come.
    if (!slowWheel_ || nextFrame_) {
        scene_.eraseWheel();
    }
}

void WheelPlacer::endRoll() {
    rolling_ = false;
    firstFrame_.reset();
    rolled_ = true;
    if (slowWheel_ || nextFrame_) {
        // A frame that came but was not drawn is drawn now; one on its way is not waited for.
        background_.cancel();
        if (nextFrame_) {
            scene_.eraseWheel();
            scene_.drawWheel(nextFrame_->shapes, nextFrame_->pixels);
            axleX_ = nextFrame_->shapes.axleX;
            nextFrame_.reset();
        } else if (scene_.axleX() != axleX_) {
            startPlacing();
        }
        return;
    }
    scene_.eraseWheel();
    scene_.drawWheel(axleX_);
}

bool WheelPlacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &picture_ || !scene_.pair()) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* const mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            break;
        }
        drag_ = Drag{mouse->position().x(), axleX_, mouse->position().x()};
        return true;
    }
    case QEvent::MouseMove: {
        auto* const mouse = static_cast<QMouseEvent*>(event);
        if (!drag_ || !(mouse->buttons() & Qt::LeftButton)) {
            break;
        }
        drag_->pointer = mouse->position().x();
        place(drag_->axleX + (drag_->pointer - drag_->column) / scene_.scale());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && drag_) {
            drag_.reset();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto* const key = static_cast<QKeyEvent*>(event);
        const double period = scene_.pair()->period();
        const double step =
            key->modifiers() & Qt::ShiftModifier ? period : period / keyStepsAPeriod;
        switch (key->key()) {
        case Qt::Key_Left:
            place(axleX_ - step);
            return true;
        case Qt::Key_Right:
            place(axleX_ + step);
            return true;
        case Qt::Key_Home:
            place(0);
            return true;
        case Qt::Key_End:
            place(scene_.axleAt(scene_.frames()));
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
