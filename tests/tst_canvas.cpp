// The raster operations on small bitmaps, where every pixel can be checked.
#include "gui/canvas.h"

#include <QGuiApplication>
#include <QTest>

namespace {

// qRgb sets alpha to 255, so a pixel must carry full alpha before it can equal one of these.
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);

// A new QImage holds uninitialised pixels, so the fill is what makes the background dependable.
QImage blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The bitmap as rows of characters: '#' black, '.' white, 'r' red, '?' anything else.
QStringList picture(const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) | 0xff000000u;
            // Matches are exact, so a blended edge pixel shows as '?' and fails the comparison.
            row += p == black ? '#' : p == white ? '.' : p == red ? 'r' : '?';
        }
        rows << row;
    }
    return rows;
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once for
    // each row.
    void lineLeavesOutItsEndPixel_data();
    void lineLeavesOutItsEndPixel();
    void widePenCoversItsWidth();
    void rectangleLeavesOutRightAndBottomEdge();
    void floodFillStepsOnlyFourWays();
    void polygonIsFilledThenOutlined();
    void textSitsOnABoxOfTheBrushColour();
};

// The expected pictures are 6 by 3, the size of the bitmap the test draws on.
void TestCanvas::lineLeavesOutItsEndPixel_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("right") << QPoint(1, 1) << QPoint(5, 1)
                           << QStringList{"......", ".####.", "......"};
    // Reversing the ends moves the gap: columns 5 to 2 are painted and column 1 is left out.
    QTest::newRow("left") << QPoint(5, 1) << QPoint(1, 1)
                          << QStringList{"......", "..####", "......"};
    // Row 1 holds both x = 1 (y about 0.67) and x = 2 (y about 1.33); the end (3, 2) stays white.
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 2)
                              << QStringList{"#.....", ".##...", "......"};
    QTest::newRow("single step") << QPoint(2, 1) << QPoint(3, 2)
                                 << QStringList{"......", "..#...", "......"};
    // Start and end are the same pixel, so nothing is painted.
    QTest::newRow("zero length") << QPoint(2, 1) << QPoint(2, 1)
                                 << QStringList{"......", "......", "......"};
}

void TestCanvas::lineLeavesOutItsEndPixel() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QStringList, expected);
    QImage image = blank(6, 3);
    // No pen is set, so the pictures also depend on the default being black and one pixel wide.
    Canvas canvas(&image);
    canvas.moveTo({from.x(), from.y()});
    canvas.lineTo({to.x(), to.y()});
    QCOMPARE(picture(image), expected);
}

// With width 2 the line at y = 2 covers rows 2 and 3, and here the end column 5 is painted too.
void TestCanvas::widePenCoversItsWidth() {
    QImage image = blank(8, 5);
    Canvas canvas(&image);
    canvas.penWidth = 2;
    canvas.moveTo({1, 2});
    canvas.lineTo({5, 2});
    QCOMPARE(picture(image),
             (QStringList{"........", "........", ".#####..", ".#####..", "........"}));
}

void TestCanvas::rectangleLeavesOutRightAndBottomEdge() {
    QImage image = blank(6, 5);
    Canvas canvas(&image);
    canvas.brushColor = Qt::black;
    // The numbers are left, top, right, bottom: columns 1 to 3 and rows 1 to 2 are filled. Read as
    // width and height, they would reach column 4 and row 3.
    canvas.fillRect({1, 1, 4, 3});
    QCOMPARE(picture(image), (QStringList{"......", ".###..", ".###..", "......", "......"}));
}

void TestCanvas::floodFillStepsOnlyFourWays() {
    // The staircase touches itself only at corners: a diagonal step would cross it.
    QImage image = blank(6, 6);
    Canvas canvas(&image);
    canvas.moveTo({0, 5});
    // Each lineTo starts where the last one ended. The final step goes to (6, -1), outside the
    // bitmap, because stopping at (5, 0) would leave that corner pixel white and open a gap.
    for (int k = 1; k <= 6; ++k) {
        canvas.lineTo({k, 5 - k});
    }
    canvas.brushColor = Qt::red;
    canvas.floodFill({5, 5});
    QCOMPARE(picture(image),
             (QStringList{".....#", "....#r", "...#rr", "..#rrr", ".#rrrr", "#rrrrr"}));
}

void TestCanvas::polygonIsFilledThenOutlined() {
    QImage image = blank(8, 8);
    Canvas canvas(&image);
    canvas.brushColor = Qt::red;
    const Point square[] = {{1, 1}, {6, 1}, {6, 6}, {1, 6}};
    // The outline closes itself back to the first corner and includes column 6 and row 6, leaving
    // red only in 2 to 5.
    canvas.polygon(square);
    QCOMPARE(picture(image), (QStringList{"........", ".######.", ".#rrrr#.", ".#rrrr#.",
                                          ".#rrrr#.", ".#rrrr#.", ".######.", "........"}));

    // A white pen and brush over the same corners leave nothing of a turned polygon.
    QImage turned = blank(8, 8);
    Canvas other(&turned);
    other.brushColor = Qt::red;
    const Point diamond[] = {{4, 0}, {7, 3}, {4, 6}, {1, 3}};
    other.polygon(diamond);
    // Without this check, a polygon that painted nothing would pass the final comparison.
    QVERIFY(picture(turned) != picture(blank(8, 8)));
    other.penColor = Qt::white;
    other.brushColor = Qt::white;
    other.polygon(diamond);
    QCOMPARE(picture(turned), picture(blank(8, 8)));
}

void TestCanvas::textSitsOnABoxOfTheBrushColour() {
    QImage image = blank(200, 80);
    Canvas canvas(&image);
    canvas.font = QFont("arial");
    canvas.font.setPointSize(24);
    canvas.brushColor = Qt::red;
    const QString text = "Woo!";
    const int width = canvas.textWidth(text);
    const int height = canvas.textHeight(text);
    // The size is measured with the font already set, and must be plausible before the box corners
    // are derived from it.
    QVERIFY(width > 40 && height > 25);
    canvas.textOut({10, 5}, text);
    QCOMPARE(image.pixel(10, 5) | 0xff000000u, red);
    // The box spans columns 10 to 10 + width - 1; with a width of 70, column 79 is red and column
    // 80 white.
    QCOMPARE(image.pixel(10 + width - 1, 5 + height - 1) | 0xff000000u, red);
    QCOMPARE(image.pixel(10 + width, 5) | 0xff000000u, white);
    QCOMPARE(image.pixel(10, 5 + height) | 0xff000000u, white);
    QCOMPARE(image.pixel(9, 5) | 0xff000000u, white);
}

// The macro creates the application object, which Qt needs before fonts can be used.
QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
