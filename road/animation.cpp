// Rolling the square wheel across the road, and the exclamation that ends every roll.
#include "app/U_Bumpwalk.h"

#include "platform/desktop.h"

#include <QApplication>
#include <QMetaObject>

#include <algorithm>

void TForm1::RollbtnClick() {
    ++rollDepth_;
    // However the roll ends, the depth is restored; a close requested meanwhile is carried out
    // from the event loop once no roll is left running.
    struct RollScope {
        TForm1* form;
        ~RollScope() {
            if (--form->rollDepth_ == 0 && form->closeRequested_) {
                form->closeRequested_ = false;
                QMetaObject::invokeMethod(form, &QWidget::close, Qt::QueuedConnection);
            }
        }
    } scope{this};

    RoadbtnClick();
    Real angle = 0;
    Point pos = WheelStart;
    while (pos.x < imageWidth()) {
        DrawWheel(pos, SideLen, angle);
        pos.x += 1;
        canvas().penWidth = 2;
        canvas().moveTo({std::max(WheelStart.x, pos.x - SideLen), pos.y});
        canvas().lineTo(pos);
        canvas().penWidth = 1;
        Image1->Update();
        angle += rollStep;
        pauseThread(framePause_);
        QApplication::processEvents();
        EraseWheel();
    }
    ShowExclamation();
}

void TForm1::EraseWheel() {
    canvas().penColor = Qt::white;
    canvas().brushColor = Qt::white;
    canvas().polygon(WheelCorners);
    canvas().brushColor = WheelColor;
    canvas().penColor = Qt::black;
}

void TForm1::ShowExclamation() {
    if (Exclamations.isEmpty()) {
        Exclamations = ExclamationTexts;
    }
    std::uniform_int_distribution<qsizetype> pick(0, Exclamations.size() - 1);
    const qsizetype i = pick(random_);
    const QString s = Exclamations.at(i);
    canvas().textOut(
        {(imageWidth() - canvas().textWidth(s)) / 2, (imageHeight() - canvas().textHeight(s)) / 2},
        s);
    Exclamations.removeAt(i);
}
