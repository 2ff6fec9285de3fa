// Rolling the square wheel across the road, and the exclamation that ends every roll.
#include "app/U_Bumpwalk.h"

#include "app/texts.h"

#include "gui/messages.h"
#include "platform/desktop.h"

#include <QApplication>

#include <algorithm>

void TForm1::RollbtnClick() {
    const Rolls::Scope scope(rolls_, false);

    // Redrawing the scene clears an earlier track or exclamation and leaves the brush at
    // WheelColor, which DrawWheel relies on without setting it.
    RoadbtnClick();
    Real angle = 0;
    Point pos = WheelStart;
    runRoll({[&] {
                 if (pos.x >= imageWidth()) {
                     return false;
                 }
                 DrawWheel(pos, SideLen, angle);
                 picture_ = Picture::Rolling;
                 wheelColumn_ = pos.x;
                 pos.x += 1;
                 canvas().penWidth = 2;
                 // Erasing the wheel also whites out the track beneath it, so the last SideLen
                 // pixels are redrawn every frame. A turned square reaches only about 0.71 of its
                 // side from the centre, so that covers the gap; the max keeps the track from
                 // starting left of WheelStart.
                 canvas().moveTo({std::max(WheelStart.x, pos.x - SideLen), pos.y});
                 canvas().lineTo(pos);
                 canvas().penWidth = 1;
                 return true;
             },
             [this] { Image1->Update(); },
             [&] {
                 angle += rollStep;
                 if (pauseObserver_) {
                     pauseObserver_();
                 }
                 pauseThread(framePause_);
                 QApplication::processEvents();
             },
             [this] { EraseWheel(); }});
    ShowExclamation();
}

void TForm1::EraseWheel() {
    canvas().penColor = Qt::white;
    canvas().brushColor = Qt::white;
    // WheelCorners still holds the last DrawWheel's corners, so this must run before the next one.
    canvas().polygon(WheelCorners);
    canvas().brushColor = WheelColor;
    canvas().penColor = Qt::black;
}

void TForm1::ShowExclamation() {
    // Refilling first keeps the upper bound below from being -1; removing each pick delays repeats
    // until the list runs out.
    if (Exclamations.isEmpty()) {
        Exclamations = ExclamationTexts;
    }
    std::uniform_int_distribution<qsizetype> pick(0, Exclamations.size() - 1);
    const qsizetype i = pick(random_);
    const QString s = RollPage::tr(Exclamations.at(i).toUtf8().constData());
    canvas().textOut(
        {(imageWidth() - canvas().textWidth(s)) / 2, (imageHeight() - canvas().textHeight(s)) / 2},
        s);
    Exclamations.removeAt(i);
    picture_ = Picture::Exclamation;
    exclamation_ = s;
}
