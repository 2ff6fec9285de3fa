// Rolling the wheel: the frames, the picture a roll leaves, the exclamations, and what clicks
// and a close request do while the wheel rolls.
#include "testsupport.h"

#include <QScreen>
#include <QTest>

#include <algorithm>

namespace {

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
    void everyFrameIsOnTheScreenBeforeItsPause();
    void pictureAfterARoll();
    void exclamationIsCentredInTheWindowTextColour_data();
    void exclamationIsCentredInTheWindowTextColour();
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

void TestRoll::everyFrameIsOnTheScreenBeforeItsPause() {
    auto form = makeForm();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QPoint origin = form->Image1->mapTo(form.get(), QPoint(0, 0));
    int frames = 0;
    QList<int> late;
    form->setPauseObserver([&] {
        // What the screen shows of the image, against what the frame drew into the bitmap.
        const QImage shown = form->screen()
                                 ->grabWindow(form->winId(), origin.x(), origin.y(), 585, 193)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        if (shown != form->Image1->bitmap().convertToFormat(QImage::Format_RGB32)) {
            late << frames;
        }
        ++frames;
    });
    QTest::mouseClick(form->Rollbtn, Qt::LeftButton);
    QCOMPARE(frames, 534);
    QCOMPARE(late, QList<int>{});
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

void TestRoll::exclamationIsCentredInTheWindowTextColour_data() {
    QTest::addColumn<QColor>("windowText");
    QTest::newRow("default palette") << QColor(Qt::black);
    QTest::newRow("dark theme") << QColor(235, 235, 235);
}

// Run at several scale factors too: the bitmap then has the image's size in device pixels, and
// the exclamation's font is scaled with it.
void TestRoll::exclamationIsCentredInTheWindowTextColour() {
    QFETCH(QColor, windowText);
    auto form = makeForm();
    if (windowText != form->palette().color(QPalette::WindowText)) {
        QPalette dark = form->palette();
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::WindowText, windowText);
        form->setPalette(dark);
    }
    QTest::mouseClick(form->Rollbtn, Qt::LeftButton);
    const QImage bitmap = form->Image1->bitmap().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = form->Image1->devicePixelRatioF();
    QCOMPARE(bitmap.size(), QSize(qRound(585 * ratio), qRound(193 * ratio)));

    // No wheel is left: the violet is the exclamation's box.
    QRect box;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if ((bitmap.pixel(x, y) | 0xff000000u) == violet) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    const int left = box.left();
    const int right = bitmap.width() - 1 - box.right();
    const int top = box.top();
    const int bottom = bitmap.height() - 1 - box.bottom();
    const QString margins = QString("box %1 x %2 at (%3, %4) in %5 x %6")
                                .arg(box.width())
                                .arg(box.height())
                                .arg(box.left())
                                .arg(box.top())
                                .arg(bitmap.width())
                                .arg(bitmap.height());
    QVERIFY2(left >= 0 && right >= 0 && std::abs(left - right) <= 1, qPrintable(margins));
    QVERIFY2(top >= 0 && bottom >= 0 && std::abs(top - bottom) <= 1, qPrintable(margins));
    // One line of the 48-point face: 64 pixels at 96 dpi, scaled with the bitmap.
    QVERIFY2(box.height() > 64 * ratio && box.height() < 1.3 * 64 * ratio, qPrintable(margins));

    // Inside the box: violet, the text colour and blends of the two, channel by channel.
    const QRgb text = windowText.rgb();
    int solid = 0;
    QList<QPoint> foreign;
    const auto between = [](int value, int a, int b) {
        return value >= std::min(a, b) - 1 && value <= std::max(a, b) + 1;
    };
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = bitmap.pixel(x, y);
            solid += (p | 0xff000000u) == (text | 0xff000000u);
            if (!between(qRed(p), qRed(violet), qRed(text)) ||
                !between(qGreen(p), qGreen(violet), qGreen(text)) ||
                !between(qBlue(p), qBlue(violet), qBlue(text))) {
                foreign << QPoint(x, y);
            }
        }
    }
    QCOMPARE(foreign.mid(0, 5), QList<QPoint>{});
    QVERIFY2(solid > 100 * ratio * ratio,
             qPrintable(QString("%1 pixels of the text colour").arg(solid)));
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
