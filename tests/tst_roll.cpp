// Rolling the wheel: the frames, the picture a roll leaves, the exclamations, and what clicks
// and a close request do while the wheel rolls.
#include "testsupport.h"

#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// Calls `onFrame` with the frame's index between the frames of a roll: it runs while the roll
// handles pending events, after the frame's wheel was drawn and before it is erased.
class FrameWatcher {
public:
    explicit FrameWatcher(std::function<void(int)> onFrame) : onFrame_(std::move(onFrame)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { onFrame_(frame_++); });
        timer_.start();
    }
    int frames() const { return frame_; }

private:
    QTimer timer_;
    std::function<void(int)> onFrame_;
    int frame_ = 0;
};

// The box the exclamation `text` is written on.
QRect exclamationBox(TForm1& form, const QString& text) {
    Canvas& canvas = form.Image1->canvas();
    const int width = canvas.textWidth(text);
    const int height = canvas.textHeight(text);
    return QRect((585 - width) / 2, (193 - height) / 2, width, height);
}

QString removedExclamation(const QStringList& before, const QStringList& after) {
    const QStringList& from = before.isEmpty() ? ExclamationTexts : before;
    for (const QString& s : from) {
        if (!after.contains(s)) {
            return s;
        }
    }
    return {};
}

QList<QPoint> violetOutside(const TForm1& form, const QRect& box) {
    QList<QPoint> stray;
    for (int y = 0; y < 193; ++y) {
        for (int x = 0; x < 585; ++x) {
            if (at(form, x, y) == violet && !box.contains(x, y)) {
                stray << QPoint(x, y);
            }
        }
    }
    return stray;
}

} // namespace

class TestRoll : public QObject {
    Q_OBJECT
private slots:
    void framesKeepTheCentreLevel();
    void pictureAfterARoll();
    void fiveRollsShowEveryExclamationOnce();
    void drawDuringARollRedrawsThePicture();
    void rollDuringARollRunsToItsEnd();
    void closeDuringARollWaitsForItsEnd();
};

void TestRoll::framesKeepTheCentreLevel() {
    auto form = makeForm();
    std::vector<Corners> frames;
    FrameWatcher watcher([&](int) { frames.push_back(form->WheelCorners); });
    QTest::mouseClick(form->Rollbtn, Qt::LeftButton);
    QCOMPARE(frames.size(), std::size_t(534));

    // The frame with centre x is frames[x - 51].
    QCOMPARE(frames[0], (Corners{Point{26, 108}, Point{76, 108}, Point{76, 158}, Point{26, 158}}));
    // Every 44 pixels on, it stands on a corner; which corner is on top turns with it.
    for (int x = 73; x < 585; x += 44) {
        QList<QPoint> corners;
        for (const Point& p : frames[x - 51]) {
            corners << QPoint(p.x, p.y);
        }
        const QList<QPoint> onCorner{{x, 98}, {x + 35, 133}, {x, 168}, {x - 35, 133}};
        QVERIFY2(std::is_permutation(corners.begin(), corners.end(), onCorner.begin()),
                 qPrintable(QString("frame at x = %1").arg(x)));
    }
    for (const Corners& c : frames) {
        // Opposite corners lie symmetric about the centre, up to the truncation of each.
        QVERIFY(std::abs(c[0].y + c[2].y - 266) <= 1);
        QVERIFY(std::abs(c[1].y + c[3].y - 266) <= 1);
    }
}

void TestRoll::pictureAfterARoll() {
    auto form = makeForm();
    const QStringList before = form->Exclamations;
    QTest::mouseClick(form->Rollbtn, Qt::LeftButton);
    const QString shown = removedExclamation(before, form->Exclamations);
    QVERIFY(!shown.isEmpty());
    const QRect box = exclamationBox(*form, shown);

    // The box is centred and violet; no wheel is left anywhere else.
    QVERIFY(std::abs(box.center().x() - 292) <= 1 && std::abs(box.center().y() - 96) <= 1);
    QCOMPARE(at(*form, box.left(), box.top()), violet);
    QCOMPARE(at(*form, box.right(), box.bottom()), violet);
    QCOMPARE(violetOutside(*form, box), QList<QPoint>{});
    QCOMPARE(at(*form, box.left() - 1, box.top()), white);

    // The track runs through the centres from x = 51 on; its end went with the last wheel.
    for (int x = 51; x < 584 - 35; ++x) {
        if (!box.contains(x, 133)) {
            QCOMPARE(at(*form, x, 133), black);
        }
    }
    QCOMPARE(at(*form, 50, 133), white);
    // The first wheel's bottom edge lay on the second bump's apex; the road is not redrawn.
    QCOMPARE(at(*form, 53, 158), white);
    QTest::mouseClick(form->Roadbtn, Qt::LeftButton);
    QCOMPARE(at(*form, 53, 158), black);
}

void TestRoll::fiveRollsShowEveryExclamationOnce() {
    auto form = makeForm();
    QStringList shown;
    for (int roll = 0; roll < 5; ++roll) {
        const QStringList before = form->Exclamations;
        form->RollbtnClick();
        QCOMPARE(form->Exclamations.size(), 4 - roll);
        shown << removedExclamation(before, form->Exclamations);
    }
    shown.sort();
    QStringList all = ExclamationTexts;
    all.sort();
    QCOMPARE(shown, all);
    form->RollbtnClick();
    QCOMPARE(form->Exclamations.size(), 4);
}

void TestRoll::drawDuringARollRedrawsThePicture() {
    auto form = makeForm();
    bool apexAfterDraw = false;
    FrameWatcher watcher([&](int frame) {
        if (frame == 200) {
            form->Roadbtn->click();
            apexAfterDraw = at(*form, 53, 158) == black;
        }
    });
    const QStringList before = form->Exclamations;
    QTest::mouseClick(form->Rollbtn, Qt::LeftButton);
    QVERIFY(apexAfterDraw);
    const QRect box = exclamationBox(*form, removedExclamation(before, form->Exclamations));
    // The interrupted frame erased the resting wheel the nested draw left.
    QCOMPARE(violetOutside(*form, box), QList<QPoint>{});
    QCOMPARE(at(*form, 53, 158), white);
    // The roll went on over the new picture: its early track is gone, its late track is there.
    QCOMPARE(at(*form, 60, 133), white);
    QCOMPARE(at(*form, 540, 133), black);
}

void TestRoll::rollDuringARollRunsToItsEnd() {
    auto form = makeForm();
    int deepest = 0;
    FrameWatcher watcher([&](int frame) {
        deepest = std::max(deepest, form->rollDepth());
        // Clicked from the event queue, as a user's click arrives between two frames.
        if (frame == 100) {
            QTimer::singleShot(0, form->Rollbtn, &QPushButton::click);
        }
    });
    QTest::mouseClick(form->Rollbtn, Qt::LeftButton);
    QCOMPARE(deepest, 2);
    QCOMPARE(form->rollDepth(), 0);
    // Both rolls wrote their exclamation; the outer one's box is on top.
    QCOMPARE(form->Exclamations.size(), 3);
}

void TestRoll::closeDuringARollWaitsForItsEnd() {
    auto form = makeForm();
    bool visibleAfterClose = false;
    FrameWatcher watcher([&](int frame) {
        if (frame == 10) {
            form->close();
        }
        if (frame == 300) {
            visibleAfterClose = form->isVisible();
        }
    });
    QTest::mouseClick(form->Rollbtn, Qt::LeftButton);
    QVERIFY(visibleAfterClose);
    QCOMPARE(form->Exclamations.size(), 4);
    QVERIFY(form->isVisible());
    QTRY_VERIFY(!form->isVisible());
}

QTEST_MAIN(TestRoll)
#include "tst_roll.moc"
