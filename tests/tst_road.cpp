// The road's geometry, and the still scene that "Draw roadbed" paints into the real bitmap.
#include "testsupport.h"

#include <QPushButton>
#include <QTest>

#include <numbers>

class TestRoad : public QObject {
    Q_OBJECT
private slots:
    void geometryOfTheDefaultImage();
    void bumpProfile();
    void cornersTurnAboutTheCentre_data();
    void cornersTurnAboutTheCentre();
    void roadbedScene();
    void roadbedSceneIsTheSameEveryTime();
    void skyAndGroundAtEveryScale();
};

void TestRoad::geometryOfTheDefaultImage() {
    const RoadGeometry g = roadGeometryFor(193);
    QCOMPARE(g.SideLen, 50);
    QCOMPARE(double(g.CornerRadius), 35.0);
    QCOMPARE(double(g.BumpWidth), 44.0);
    QCOMPARE(double(g.CatC), 25.0);
    QCOMPARE(g.RoadStart, 9);
    QCOMPARE(g.WheelStart, (Point{51, 133}));
    QVERIFY(std::fabs(rollStep * 88 - std::numbers::pi_v<Real>) < 1e-18L);
}

void TestRoad::bumpProfile() {
    // Heights above the bottom edge for offsets 0..22 from a bump's centre.
    const int heights[23] = {35, 34, 34, 34, 34, 34, 34, 34, 33, 33, 32, 32,
                             32, 31, 30, 30, 29, 28, 28, 27, 26, 25, 24};
    const RoadGeometry g = roadGeometryFor(193);
    QCOMPARE(bumpHalfWidth(g), 22);
    for (int i = 0; i <= 22; ++i) {
        QCOMPARE(bumpHeight(g, i), heights[i]);
        QCOMPARE(bumpHeight(g, -i), heights[i]);
    }
}

void TestRoad::cornersTurnAboutTheCentre_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<QList<QPoint>>("corners");
    // Centre (100, 100), side 50.
    QTest::newRow("upright") << 0.0 << QList<QPoint>{{75, 75}, {125, 75}, {125, 125}, {75, 125}};
    QTest::newRow("on a corner") << std::numbers::pi / 4
                                 << QList<QPoint>{{100, 65}, {135, 100}, {100, 135}, {65, 100}};
    // Offsets of -24.495 and -25.49 truncate toward the centre, to -24 and -25.
    QTest::newRow("slightly turned")
        << 0.02 << QList<QPoint>{{76, 75}, {125, 76}, {124, 125}, {75, 124}};
}

void TestRoad::cornersTurnAboutTheCentre() {
    QFETCH(double, angle);
    QFETCH(QList<QPoint>, corners);
    const Real theta = angle == std::numbers::pi / 4 ? std::numbers::pi_v<Real> / 4 : angle;
    const Corners got = RotateCorners({75, 75, 125, 125}, {100, 100}, theta);
    QList<QPoint> actual;
    for (const Point& p : got) {
        actual << QPoint(p.x, p.y);
    }
    QCOMPARE(actual, corners);
}

void TestRoad::roadbedScene() {
    auto form = makeForm();
    QTest::mouseClick(form->Roadbtn, Qt::LeftButton);
    const TForm1& f = *form;

    // Every bump's apex on row 158 with sky above it; the cusps on row 169.
    for (int x = 9; x < 585; x += 44) {
        QCOMPARE(at(f, x, 158), black);
        if (x != 53) {
            QCOMPARE(at(f, x, 157), white);
        }
    }
    for (int x = 31; x < 585; x += 44) {
        QCOMPARE(at(f, x, 169), black);
        QCOMPARE(at(f, x, 168), white);
    }
    // The fill starts under the first bump, whose road pixel in column 5 is on row 159.
    QCOMPARE(at(f, 5, 159), black);
    QCOMPARE(at(f, 5, 158), white);
    QCOMPARE(at(f, 5, 188), black);
    // Columns 16 and 17 step down by one row: the sky pixel beside the step stays white.
    QCOMPARE(at(f, 16, 159), black);
    QCOMPARE(at(f, 17, 160), black);
    QCOMPARE(at(f, 17, 159), white);
    QCOMPARE(at(f, 300, 20), white);
    QCOMPARE(at(f, 300, 190), black);
    QCOMPARE(at(f, 584, 0), white);
    QCOMPARE(at(f, 584, 192), black);

    // The wheel at rest: a violet square 26..76 x 108..158 with a black outline.
    QCOMPARE(f.WheelCorners,
             (Corners{Point{26, 108}, Point{76, 108}, Point{76, 158}, Point{26, 158}}));
    for (int k = 26; k <= 76; ++k) {
        QCOMPARE(at(f, k, 108), black);
        QCOMPARE(at(f, k, 158), black);
        QCOMPARE(at(f, k, 107), white);
    }
    for (int k = 108; k <= 158; ++k) {
        QCOMPARE(at(f, 26, k), black);
        QCOMPARE(at(f, 76, k), black);
        QCOMPARE(at(f, 25, k), white);
        QCOMPARE(at(f, 77, k), white);
    }
    QCOMPARE(at(f, 27, 109), violet);
    QCOMPARE(at(f, 51, 133), violet);
    QCOMPARE(at(f, 75, 157), violet);
}

void TestRoad::roadbedSceneIsTheSameEveryTime() {
    auto form = makeForm();
    QTest::mouseClick(form->Roadbtn, Qt::LeftButton);
    const QImage first = form->Image1->bitmap().copy();
    Canvas& canvas = form->Image1->canvas();
    canvas.brushColor = Qt::red;
    canvas.fillRect({0, 0, 300, 100});
    form->DrawWheel({400, 60}, 50, 0.3L);
    form->SideLen = 7;
    QTest::mouseClick(form->Roadbtn, Qt::LeftButton);
    QCOMPARE(form->Image1->bitmap(), first);
}

// Run at many scale factors too (see CMakeLists.txt): the bitmap has the image's size in device
// pixels, and the road must close the ground across all of it, or the fill floods the sky.
void TestRoad::skyAndGroundAtEveryScale() {
    auto form = makeForm();
    const QImage& bitmap = form->Image1->bitmap();
    const int width = bitmap.width();
    const int height = bitmap.height();
    const auto check = [&](const char* after) {
        for (int x = 0; x < width; ++x) {
            // The sky above the wheel's top corner, 60 + 36 pixels over the bottom edge, is white;
            // the bottom row is ground.
            for (int y = 0; y < height - 96; ++y) {
                if (at(*form, x, y) != white) {
                    QFAIL(qPrintable(QString("after %1 the sky at (%2, %3) of %4 x %5 is not white")
                                         .arg(after)
                                         .arg(x)
                                         .arg(y)
                                         .arg(width)
                                         .arg(height)));
                }
            }
            if (at(*form, x, height - 1) != black) {
                QFAIL(qPrintable(QString("after %1 the ground at (%2, %3) is not black")
                                     .arg(after)
                                     .arg(x)
                                     .arg(height - 1)));
            }
        }
    };
    QTest::mouseClick(form->Roadbtn, Qt::LeftButton);
    check("Draw roadbed");
    // The apexes lie 35 rows over the bottom edge at every scale.
    QCOMPARE(at(*form, 9, height - 35), black);
    QCOMPARE(at(*form, 9, height - 36), white);
    // After a roll the exclamation stands in the middle; the top rows stay sky.
    QTest::mouseClick(form->Rollbtn, Qt::LeftButton);
    for (int x = 0; x < width; ++x) {
        QCOMPARE(at(*form, x, 0), white);
        QCOMPARE(at(*form, x, height - 1), black);
    }
}

QTEST_MAIN(TestRoad)
#include "tst_road.moc"
