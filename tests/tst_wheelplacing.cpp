// The fourth page's wheel put anywhere along its road: dragged on the picture, moved by the arrow
// keys, Home and End, drawn as a roll's frame shows it and described where it stands; the roll
// going on from there; a new pair that keeps the axle's place, during a roll too; the newest place
// drawn, off the window's thread.
#include "testsupport.h"

#include "pages/roadswheels/roadswheelsactions.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

namespace {

enum Example { Square, Triangle, Hexagon, Ellipse };

const QRgb green = contactColour.rgb();

RoadsWheelsPage& page(TForm1& form) {
    return *form.page<RoadsWheelsPage>();
}

RoadsWheelsPage& showPage4(TForm1& form) {
    form.PageControl1->setCurrentWidget(form.page<RoadsWheelsPage>());
    return page(form);
}

QRgb pixelAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xff000000u;
}

QPoint middleOf(const QWidget* widget) {
    return QPoint(widget->width() / 2, widget->height() / 2);
}

// A move with the left button held, which QTest::mouseMove does not send to a widget.
void moveHeld(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Presses on the middle of the picture, moves the pointer by each of `offsets` logical pixels in
// turn, letting the window go on between moves, and lets go.
void drag(RoadsWheelsPage& p, const QList<int>& offsets) {
    const QPoint from = middleOf(p.Image4);
    QTest::mousePress(p.Image4, Qt::LeftButton, {}, from);
    for (const int offset : offsets) {
        moveHeld(p.Image4, from + QPoint(offset, 0));
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(p.Image4, Qt::LeftButton, {}, from + QPoint(offsets.last(), 0));
}

// Waits for the wheel to be drawn where it was put.
bool placed(const RoadsWheelsPage& p) {
    return QTest::qWaitFor(
        [&p] { return !p.placer().placing() && p.scene().axleX() == p.placer().axleX(); });
}

double rollEnd(const RoadWheelScene& scene) {
    return scene.axleAt(scene.frames());
}

// The axle on its level line and the contact point on the road under it, in the picture.
void checkTheWheelStandsAt(const RoadsWheelsPage& p, double x) {
    const RoadWheelScene& scene = p.scene();
    const QImage& image = p.Image4->bitmap();
    QCOMPARE(scene.axleX(), x);
    const int column = int(std::floor(scene.columnOf(x)));
    QCOMPARE(pixelAt(image, column, scene.axleRow()), black);
    QCOMPARE(pixelAt(image, column, int(std::floor(scene.rowOf(scene.pair()->roadY(x))))), green);
}

// What the picture's description says of a wheel that stands with its axle at x.
QString standingAt(const RoadsWheelsPage& p, double x) {
    if (x == 0) {
        return "The wheel rests with its axle at x = 0.";
    }
    const double period = p.scene().pair()->period();
    return QString("The wheel stands with its axle at x = %1, on period %2.")
        .arg(QString::number(x, 'f', 2))
        .arg(std::floor(x / period + 0.5) + 1);
}

// Rolls the wheel and gives the axle's place at each of the roll's frames; `meanwhile`, where
// given, runs after the frame numbered `at`, counted from 1.
QList<double> rollPositions(RoadsWheelsPage& p, int at = 0,
                            const std::function<void()>& meanwhile = {}) {
    const RoadWheelScene& scene = p.scene();
    QList<double> positions;
    FrameWatcher watcher([&](int) {
        if (!p.rolling() || (!positions.isEmpty() && positions.last() == scene.axleX())) {
            return;
        }
        positions << scene.axleX();
        if (positions.size() == at) {
            meanwhile();
        }
    });
    QTest::mouseClick(p.PairRollbtn, Qt::LeftButton);
    return positions;
}

// The ellipse's road, made as the page makes it.
RoadsWheelsPage::Made ellipseMade(const RoadsWheelsPage& p, double axleX) {
    const QImage& picture = p.Image4->bitmap();
    return RoadsWheelsPage::madeOf(makeTheRoad("1.5/(1+0.5*cos(t))", "."), picture.size(),
                                   picture.devicePixelRatio(), axleX);
}

const QString ellipseFrom = "The road of the wheel r(t) = 1.5/(1+0.5*cos(t))";

} // namespace

class TestWheelPlacing : public QObject {
    Q_OBJECT
private slots:
    void aDragMovesTheAxle_data();
    void aDragMovesTheAxle();
    void thePlacedWheelLooksAsTheRollShowsIt_data();
    void thePlacedWheelLooksAsTheRollShowsIt();
    void keysMoveTheAxle_data();
    void keysMoveTheAxle();
    void theNewestPlaceIsDrawnOffTheWindowsThread();
    void theDescriptionFollowsAtMostFourTimesASecond();
    void theRollGoesOnFromWhereTheWheelStands();
    void theHandMovesTheWheelDuringARoll();
    void aNewPairKeepsTheAxlesPlace_data();
    void aNewPairKeepsTheAxlesPlace();
    void aNewPairDuringARollKeepsItRolling();
    void aSlowWheelRollsOnFramesMadeOffTheThread_data();
    void aSlowWheelRollsOnFramesMadeOffTheThread();
};

void TestWheelPlacing::aDragMovesTheAxle_data() {
    QTest::addColumn<int>("example");
    QTest::addColumn<QList<int>>("offsets");
    QTest::newRow("square, 100 px right") << int(Square) << QList<int>{20, 60, 100};
    QTest::newRow("square, right and back") << int(Square) << QList<int>{150, 90, 40};
    QTest::newRow("triangle with its cut") << int(Triangle) << QList<int>{50, 130};
    QTest::newRow("ellipse, a pixel") << int(Ellipse) << QList<int>{1};
    QTest::newRow("past the right edge") << int(Square) << QList<int>{300, 900, 4000};
    QTest::newRow("left of the start") << int(Square) << QList<int>{-10, -80};
}

void TestWheelPlacing::aDragMovesTheAxle() {
    QFETCH(int, example);
    QFETCH(QList<int>, offsets);
    auto form = makeForm();
    RoadsWheelsPage& p = showPage4(*form);
    if (example != Square) {
        p.ExamplesCmbChoose(example);
    }
    const RoadWheelScene& scene = p.scene();
    const QImage before = p.Image4->bitmap().copy();
    const std::uint64_t drawings = scene.drawings();
    drag(p, offsets);
    const double expected = std::clamp(offsets.last() / scene.scale(), 0.0, rollEnd(scene));
    QCOMPARE(p.placer().axleX(), expected);
    QVERIFY(placed(p));
    checkTheWheelStandsAt(p, expected);
    // The road stays; only the wheel moved, and nowhere at all left of the start.
    QCOMPARE(scene.drawings(), drawings);
    QCOMPARE(p.Image4->bitmap() == before, expected == 0);
    QTRY_VERIFY2(p.Image4->accessibleDescription().contains(standingAt(p, expected)),
                 qPrintable(p.Image4->accessibleDescription()));
}

void TestWheelPlacing::thePlacedWheelLooksAsTheRollShowsIt_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("dragged 100 px") << "drag";
    QTest::newRow("End") << "end";
}

void TestWheelPlacing::thePlacedWheelLooksAsTheRollShowsIt() {
    // The square cuts nowhere, so that a roll leaves nothing behind its wheel: its frame at a
    // place and the wheel put there by hand make the same picture to the pixel.
    QFETCH(QString, how);
    QImage byHand;
    {
        auto form = makeForm();
        RoadsWheelsPage& p = showPage4(*form);
        if (how == "drag") {
            drag(p, {100});
        } else {
            p.Image4->setFocus();
            QTest::keyClick(p.Image4, Qt::Key_End);
        }
        QVERIFY(placed(p));
        byHand = p.Image4->bitmap().copy();
    }
    auto form = makeForm();
    RoadsWheelsPage& p = showPage4(*form);
    const RoadWheelScene& scene = p.scene();
    const double at = how == "drag" ? scene.axleAt(100) : rollEnd(scene);
    QImage rolled;
    FrameWatcher watcher([&](int) {
        if (p.rolling() && scene.axleX() == at && rolled.isNull()) {
            rolled = p.Image4->bitmap().copy();
        }
    });
    QTest::mouseClick(p.PairRollbtn, Qt::LeftButton);
    if (rolled.isNull()) {
        // The roll's last frame stays in the picture.
        QCOMPARE(scene.axleX(), at);
        rolled = p.Image4->bitmap().copy();
    }
    QVERIFY(rolled == byHand);
}

void TestWheelPlacing::keysMoveTheAxle_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("Right") << QStringList{"Right"};
    QTest::newRow("Right three times") << QStringList{"Right", "Right", "Right"};
    QTest::newRow("Shift+Right") << QStringList{"Shift+Right"};
    QTest::newRow("Shift+Right, Left") << QStringList{"Shift+Right", "Left"};
    QTest::newRow("Shift+Right twice, Shift+Left")
        << QStringList{"Shift+Right", "Shift+Right", "Shift+Left"};
    QTest::newRow("Left at rest") << QStringList{"Left"};
    QTest::newRow("Shift+Left at rest") << QStringList{"Shift+Left"};
    QTest::newRow("Shift+Right, Home") << QStringList{"Shift+Right", "Right", "Home"};
    QTest::newRow("End") << QStringList{"End"};
    QTest::newRow("End, Left") << QStringList{"End", "Left"};
    QTest::newRow("past the end") << QStringList(12, "Shift+Right");
}

void TestWheelPlacing::keysMoveTheAxle() {
    QFETCH(QStringList, keys);
    auto form = makeForm();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    RoadsWheelsPage& p = showPage4(*form);
    const RoadWheelScene& scene = p.scene();
    const double period = scene.pair()->period();
    // Tab reaches the picture last, after what is said about it.
    p.Memo7->setFocus();
    QTest::keyClick(p.Memo7, Qt::Key_Tab);
    QVERIFY(p.Image4->hasFocus());
    double expected = 0;
    for (const QString& key : keys) {
        const bool shift = key.startsWith("Shift+");
        const QString name = shift ? key.mid(6) : key;
        const double step = shift ? period : period / 100;
        const Qt::Key code = name == "Right"  ? Qt::Key_Right
                             : name == "Left" ? Qt::Key_Left
                             : name == "Home" ? Qt::Key_Home
                                              : Qt::Key_End;
        expected = code == Qt::Key_Right  ? expected + step
                   : code == Qt::Key_Left ? expected - step
                   : code == Qt::Key_Home ? 0
                                          : rollEnd(scene);
        expected = std::clamp(expected, 0.0, rollEnd(scene));
        QTest::keyClick(p.Image4, code, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(p.placer().axleX(), expected);
    }
    QVERIFY(placed(p));
    checkTheWheelStandsAt(p, expected);
    // The keys stayed with the picture.
    QVERIFY(p.Image4->hasFocus());
    QTRY_VERIFY2(p.Image4->accessibleDescription().contains(standingAt(p, expected)),
                 qPrintable(p.Image4->accessibleDescription()));
}

void TestWheelPlacing::theNewestPlaceIsDrawnOffTheWindowsThread() {
    // The triangle's cuts take a while to work out: however fast the pointer moves, each move
    // returns at once and the place the pointer left last is the one drawn.
    auto form = makeForm();
    RoadsWheelsPage& p = showPage4(*form);
    p.ExamplesCmbChoose(Triangle);
    const RoadWheelScene& scene = p.scene();
    const QPoint from = middleOf(p.Image4);
    QTest::mousePress(p.Image4, Qt::LeftButton, {}, from);
    for (int offset = 1; offset <= 200; ++offset) {
        moveHeld(p.Image4, from + QPoint(offset, 0));
        // Nothing is drawn within the move itself.
        QCOMPARE(scene.axleX(), 0.0);
        QVERIFY(p.placer().placing());
    }
    QTest::mouseRelease(p.Image4, Qt::LeftButton, {}, from + QPoint(200, 0));
    QVERIFY(placed(p));
    checkTheWheelStandsAt(p, scene.axleAt(200));
}

void TestWheelPlacing::theDescriptionFollowsAtMostFourTimesASecond() {
    auto form = makeForm();
    RoadsWheelsPage& p = showPage4(*form);
    QElapsedTimer clock;
    clock.start();
    QList<qint64> changes;
    QString last = p.Image4->accessibleDescription();
    const QPoint from = middleOf(p.Image4);
    QTest::mousePress(p.Image4, Qt::LeftButton, {}, from);
    int offset = 0;
    while (clock.elapsed() < 1500) {
        moveHeld(p.Image4, from + QPoint(++offset % 400, 0));
        QTest::qWait(5);
        if (p.Image4->accessibleDescription() != last) {
            last = p.Image4->accessibleDescription();
            changes << clock.elapsed();
        }
    }
    QTest::mouseRelease(p.Image4, Qt::LeftButton, {}, from + QPoint(offset % 400, 0));
    QVERIFY2(changes.size() >= 3, qPrintable(QString::number(changes.size())));
    for (qsizetype k = 1; k < changes.size(); ++k) {
        QVERIFY2(changes[k] - changes[k - 1] >= ImageView::describeInterval - 10,
                 qPrintable(QString("%1 ms apart").arg(changes[k] - changes[k - 1])));
    }
    // Once the hand stops, the description says where the wheel stands.
    QVERIFY(placed(p));
    QTRY_VERIFY(p.Image4->accessibleDescription().contains(standingAt(p, p.scene().axleX())));
}

void TestWheelPlacing::theRollGoesOnFromWhereTheWheelStands() {
    auto form = makeForm();
    RoadsWheelsPage& p = showPage4(*form);
    const RoadWheelScene& scene = p.scene();
    const double period = scene.pair()->period();
    QTest::keyClick(p.Image4, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(p.Image4, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(placed(p));
    const QList<double> positions = rollPositions(p);
    // From where the wheel stood, a logical pixel a frame, to the roll's end.
    QVERIFY(positions.size() > 10);
    QCOMPARE(positions.first(), 2 * period);
    for (qsizetype k = 1; k < positions.size(); ++k) {
        QVERIFY(positions[k] > positions[k - 1]);
        QVERIFY(positions[k] - positions[k - 1] <= 1.001 / scene.scale());
    }
    QCOMPARE(scene.axleX(), rollEnd(scene));
    QTRY_VERIFY(p.Image4->accessibleDescription().contains("stands where its roll ended"));
    // From the roll's end, Roll starts again from the start.
    QCOMPARE(rollPositions(p).first(), 0.0);
    QCOMPARE(scene.axleX(), rollEnd(scene));
    // The hand moves the wheel on from where the roll left it.
    QTest::keyClick(p.Image4, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(p.placer().axleX(), rollEnd(scene) - period);
    QVERIFY(placed(p));
    QTRY_VERIFY(p.Image4->accessibleDescription().contains(standingAt(p, rollEnd(scene) - period)));
}

void TestWheelPlacing::theHandMovesTheWheelDuringARoll() {
    auto form = makeForm();
    RoadsWheelsPage& p = showPage4(*form);
    const RoadWheelScene& scene = p.scene();
    const double period = scene.pair()->period();
    const QList<double> positions =
        rollPositions(p, 20, [&p] { QTest::keyClick(p.Image4, Qt::Key_Right, Qt::ShiftModifier); });
    QVERIFY(positions.size() > 21);
    const double movedFrom = positions[19];
    // The next frame comes a period and a pixel on, and the roll goes on to its end from there.
    const double next = positions[20];
    QVERIFY2(next > movedFrom + period && next <= movedFrom + period + 1.001 / scene.scale(),
             qPrintable(QString("from %1 to %2").arg(movedFrom).arg(next)));
    QCOMPARE(scene.axleX(), rollEnd(scene));
    QVERIFY(!p.placer().placing());
}

void TestWheelPlacing::aNewPairKeepsTheAxlesPlace_data() {
    QTest::addColumn<QString>("made");
    QTest::addColumn<double>("share");
    QTest::addColumn<bool>("within");
    QTest::newRow("made where the wheel stands") << "there" << 0.5 << true;
    QTest::newRow("made at rest, moved off the thread") << "rest" << 0.5 << true;
    QTest::newRow("beyond the new picture's reach") << "there" << 0.99 << false;
}

void TestWheelPlacing::aNewPairKeepsTheAxlesPlace() {
    QFETCH(QString, made);
    QFETCH(double, share);
    QFETCH(bool, within);
    auto form = makeForm();
    RoadsWheelsPage& p = showPage4(*form);
    const RoadWheelScene& scene = p.scene();
    // The ellipse's road reaches less far than the square's.
    const QImage& picture = p.Image4->bitmap();
    const double ellipseEnd = RoadWheelScene::placeIn(
        *RoadWheelScene::viewOf(ellipseMade(p, 0).outcome.pair, picture.width(), picture.height(),
                                picture.devicePixelRatio()),
        std::numeric_limits<double>::infinity());
    QVERIFY(ellipseEnd < rollEnd(scene));
    const double goal = within ? share * ellipseEnd : share * rollEnd(scene);
    drag(p, {int(std::round(goal * scene.scale()))});
    QVERIFY(placed(p));
    const double x = scene.axleX();
    QVERIFY(x > 0 && (within || x > ellipseEnd));
    const std::uint64_t drawings = scene.drawings();
    p.showInPlace(ellipseMade(p, made == "there" ? p.placer().axleX() : 0), ellipseFrom);
    QCOMPARE(scene.drawings(), drawings + 1);
    QCOMPARE(scene.pair()->shape(), TypedCurve::Wheel);
    QVERIFY(p.ResultsMemo->toPlainText().startsWith("Road period P = 10.882796"));
    const double kept = within ? x : ellipseEnd;
    QCOMPARE(p.placer().axleX(), kept);
    // Made there, the wheel is drawn there at once.
    QCOMPARE(scene.axleX() == kept, made == "there");
    QVERIFY(placed(p));
    checkTheWheelStandsAt(p, kept);
    // Moved off the thread, the wheel is first described where it was made, then where it stands.
    QTRY_VERIFY2(p.Image4->accessibleDescription().startsWith(ellipseFrom) &&
                     p.Image4->accessibleDescription().contains(standingAt(p, kept)),
                 qPrintable(p.Image4->accessibleDescription()));
}

void TestWheelPlacing::aNewPairDuringARollKeepsItRolling() {
    auto form = makeForm();
    RoadsWheelsPage& p = showPage4(*form);
    const RoadWheelScene& scene = p.scene();
    const QList<double> positions = rollPositions(p, 50, [&p] {
        p.showInPlace(ellipseMade(p, p.placer().axleX()), ellipseFrom);
        QVERIFY(p.rolling());
    });
    QVERIFY(positions.size() > 51);
    const double changedAt = positions[49];
    QCOMPARE(scene.pair()->shape(), TypedCurve::Wheel);
    // On the new road, the next frame is a pixel of its picture on from the same place, and the
    // roll goes on to the new road's end.
    const double next = positions[50];
    QVERIFY2(next > changedAt && next <= changedAt + 1.001 / scene.scale(),
             qPrintable(QString("from %1 to %2").arg(changedAt).arg(next)));
    for (qsizetype k = 51; k < positions.size(); ++k) {
        QVERIFY(positions[k] > positions[k - 1]);
    }
    QCOMPARE(scene.axleX(), rollEnd(scene));
    QCOMPARE(p.PairRollbtn->text(), QString("Roll"));
}

void TestWheelPlacing::aSlowWheelRollsOnFramesMadeOffTheThread_data() {
    QTest::addColumn<int>("stopAt");
    QTest::newRow("to the road's end") << 0;
    QTest::newRow("stopped with Escape") << 40;
}

void TestWheelPlacing::aSlowWheelRollsOnFramesMadeOffTheThread() {
    // The same pair rolled twice: as made, and told that its shapes took a second to work out,
    // so that each frame is made off the window's thread and shown once it comes.
    QFETCH(int, stopAt);
    const auto roll = [stopAt](bool slow, QImage& picture, bool& madeOffTheThread) {
        auto form = makeForm();
        RoadsWheelsPage& p = showPage4(*form);
        RoadsWheelsPage::Made made = ellipseMade(p, 0);
        if (slow) {
            made.wheel.took = std::chrono::seconds(1);
        }
        p.showInPlace(made, ellipseFrom);
        madeOffTheThread = false;
        FrameWatcher watcher([&](int) { madeOffTheThread |= p.rolling() && p.placer().placing(); });
        const QList<double> positions =
            rollPositions(p, stopAt, [&p] { QTest::keyClick(p.PairRollbtn, Qt::Key_Escape); });
        [&] { QVERIFY(placed(p)); }();
        picture = p.Image4->bitmap().copy();
        return positions;
    };
    QImage asMade;
    QImage slowly;
    bool madeOffTheThread = false;
    // As made, the frames are drawn on the window's thread unless one of them is slow to make
    // (as on a busy machine under a sanitizer): either way, the same frames.
    const QList<double> frames = roll(false, asMade, madeOffTheThread);
    const QList<double> slowFrames = roll(true, slowly, madeOffTheThread);
    QVERIFY(madeOffTheThread);
    // Every frame one pixel on from the one before, as many as the roll as made, ending where
    // it ended, its wheel drawn there to the pixel.
    if (stopAt == 0) {
        QCOMPARE(slowFrames, frames);
    } else {
        QVERIFY(slowFrames.size() >= stopAt && slowFrames.size() <= stopAt + 2);
        QCOMPARE(slowFrames, frames.mid(0, slowFrames.size()));
    }
    if (slowFrames.size() == frames.size()) {
        QCOMPARE(slowly, asMade);
    }
}

QTEST_MAIN(TestWheelPlacing)
#include "tst_wheelplacing.moc"
