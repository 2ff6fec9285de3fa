// Saving the roll as an animated GIF: the file read back with giflib (size, frames, delays, loop,
// changed rectangles, the pictures it shows), a cancelled and a failing save, with and without an
// old file of that name, a device that fails half way, a close while the roll is rendered, and
// frames slow to draw, drawn off the window's thread.
#include "testsupport.h"

#include "gui/export.h"
#include "gui/gifroll.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gif_lib.h>

#include <atomic>
#include <chrono>
#include <cstring>

namespace {

struct ReadGif {
    QSize size;
    int frames = 0;
    bool loopsForEver = false;
    QList<int> delays;
    QList<QRect> rects;
    // What a viewer shows after each frame.
    QList<QImage> shown;
};

int readFromBuffer(GifFileType* gif, GifByteType* data, int length) {
    auto* buffer = static_cast<QBuffer*>(gif->UserData);
    return int(buffer->read(reinterpret_cast<char*>(data), length));
}

ReadGif readGif(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    int error = 0;
    GifFileType* gif = DGifOpen(&buffer, readFromBuffer, &error);
    ReadGif read;
    if (gif == nullptr || DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return read;
    }
    read.size = QSize(gif->SWidth, gif->SHeight);
    read.frames = gif->ImageCount;
    QImage screen(read.size, QImage::Format_RGB32);
    screen.fill(Qt::black);
    for (int k = 0; k < gif->ImageCount; ++k) {
        const SavedImage& image = gif->SavedImages[k];
        for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            const ExtensionBlock& next = image.ExtensionBlocks[e + 1];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
                next.Bytes[0] == 1) {
                read.loopsForEver = next.Bytes[1] == 0 && next.Bytes[2] == 0;
            }
        }
        GraphicsControlBlock control;
        read.delays << (DGifSavedExtensionToGCB(gif, k, &control) == GIF_OK ? control.DelayTime
                                                                            : -1);
        const GifImageDesc& d = image.ImageDesc;
        read.rects << QRect(d.Left, d.Top, d.Width, d.Height);
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                const GifColorType c = map->Colors[image.RasterBits[y * d.Width + x]];
                screen.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        read.shown << screen.copy();
    }
    DGifCloseFile(gif, &error);
    return read;
}

void answerWith(TForm1& form, const QString& path) {
    const auto chooser = [path](const QString&, const QString&, const QString&) { return path; };
    for (Page* page : form.pages()) {
        page->setFileChooser(chooser);
    }
}

// An old file of that name with `old` in it, where `old` is not empty.
bool writeOld(const QString& path, const QByteArray& old) {
    QFile file(path);
    return old.isEmpty() || (file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
}

QStringList entries(const QTemporaryDir& dir) {
    return folderEntries(dir.path());
}

// A device that takes `room` bytes and then fails as a full disk does.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override {
        if (length > room_) {
            setErrorString("No space left on device");
            return -1;
        }
        room_ -= length;
        return length;
    }

private:
    qint64 room_;
};

// The frames the roll saved at the start speed, 1 x, a frame of the roll every 9 ms: the wheel in
// every third frame of the 534 from column 51 as long as three are left before the last, in the
// last, and the finished picture.
constexpr int savedFrames = 177 + 1 + 1;

} // namespace

class TestGif : public QObject {
    Q_OBJECT
private slots:
    void savedRoll_data();
    void savedRoll();
    void cancelLeavesNoFile_data();
    void cancelLeavesNoFile();
    void aFullDeviceStopsTheWriter_data();
    void aFullDeviceStopsTheWriter();
    void closeWhileSavingWaitsForTheFile();
    void slowFramesLeaveTheWindowAnswering();
    void pageFourSavesItsRoll_data();
    void pageFourSavesItsRoll();
    void pageFourFullDiskLeavesNothing_data();
    void pageFourFullDiskLeavesNothing();
};

void TestGif::savedRoll_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<bool>("trace");
    // The slider's key, none for the start speed.
    QTest::addColumn<int>("speedKey");
    QTest::addColumn<int>("frames");
    // How long the roll lasts in the window at that speed, in hundredths of a second.
    QTest::addColumn<double>("rollTime");
    QTest::newRow("hexagon") << 6 << false << 0 << savedFrames << 534 * 0.9;
    QTest::newRow("triangle, traced") << 3 << true << 0 << savedFrames << 534 * 0.9;
    // Slowest, 0.25 x: every frame, 3.6 hundredths each.
    QTest::newRow("square, slowest") << 4 << false << int(Qt::Key_Home) << 534 + 1 << 534 * 3.6;
    // Fastest, 4 x: every ninth frame, for just over 2 hundredths.
    QTest::newRow("triangle, traced, fastest")
        << 3 << true << int(Qt::Key_End) << 59 + 1 + 1 << 534 * 0.225;
}

void TestGif::savedRoll() {
    QFETCH(int, sides);
    QFETCH(bool, trace);
    QFETCH(int, speedKey);
    QFETCH(int, frames);
    QFETCH(double, rollTime);
    QTemporaryDir dir;
    auto form = makeForm();
    form->PageControl1->setCurrentWidget(form->page<WheelsPage>());
    form->page<WheelsPage>()->SidesEdt->setValue(sides);
    const QImage resting =
        form->page<WheelsPage>()->Image3->bitmap().convertToFormat(QImage::Format_RGB32);
    form->page<WheelsPage>()->TraceChk->setChecked(trace);
    if (speedKey != 0) {
        QTest::keyClick(form->page<WheelsPage>()->SpeedBar, Qt::Key(speedKey));
    }
    QString suggested;
    const QString path = dir.filePath("roll.gif");
    form->page<WheelsPage>()->setFileChooser(
        [&](const QString& caption, const QString& name, const QString& filter) {
            suggested = name;
            return caption == "Save the roll as GIF" && filter.contains("*.gif") ? path : QString();
        });
    BoxCatcher catcher;
    QTest::mouseClick(form->page<WheelsPage>()->SaveGifbtn, Qt::LeftButton);
    QVERIFY(catcher.boxes.empty());
    QCOMPARE(QFileInfo(suggested).fileName(), QString("wheel-%1-sides.gif").arg(sides));
    QCOMPARE(QFileInfo(suggested).absolutePath(),
             QFileInfo(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/x")
                 .absolutePath());
    // The temporary file took the name; nothing else is left.
    QCOMPARE(entries(dir), QStringList{"roll.gif"});
    QCOMPARE(form->rollDepth(), 0);

    const ReadGif gif = readGif(path);
    QCOMPARE(gif.size, QSize(585, 193));
    QCOMPARE(gif.frames, frames);
    QVERIFY(gif.loopsForEver);
    // The animation plays at the slider's speed: it lasts as long as the roll in the window, with
    // no delay so short that viewers would stretch it; the finished roll stays a second.
    int played = 0;
    for (int k = 0; k + 1 < gif.frames; ++k) {
        QVERIFY(gif.delays[k] >= 2);
        played += gif.delays[k];
    }
    QVERIFY2(std::fabs(played - rollTime) <= 0.02 * rollTime,
             qPrintable(QString("played %1, rolled %2").arg(played).arg(rollTime)));
    QCOMPARE(gif.delays.last(), 100);
    // The first frame is the whole picture, every other one the rectangle that changed.
    QCOMPARE(gif.rects.first(), QRect(0, 0, 585, 193));
    for (int k = 1; k < gif.frames; ++k) {
        QVERIFY(gif.rects[k].width() < 2 * 51 + 4 && gif.rects[k].height() < 193);
    }
    // The frames show the roll the page shows: at rest first, and at the end the same picture as a
    // roll in the window leaves.
    QCOMPARE(gif.shown.first().pixel(51, 145), violet);
    QCOMPARE(gif.shown.first().copy(110, 0, 475, 193), resting.copy(110, 0, 475, 193));
    QTest::mouseClick(form->page<WheelsPage>()->WheelRollbtn, Qt::LeftButton);
    const QImage rolled =
        form->page<WheelsPage>()->Image3->bitmap().convertToFormat(QImage::Format_RGB32);
    // The animation shows only some of the frames, but the picture they leave has what every
    // frame left behind: the centre's track, the cut and the corner's path.
    QCOMPARE(gif.shown.last(), rolled);
}

void TestGif::cancelLeavesNoFile_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("old");
    for (const int page : {3, 4}) {
        QTest::addRow("page %d, new file", page) << page << QByteArray();
        QTest::addRow("page %d, over an old file", page)
            << page << QByteArray("GIF89a, an older roll\n");
    }
}

void TestGif::cancelLeavesNoFile() {
    QFETCH(int, page);
    QFETCH(QByteArray, old);
    QTemporaryDir dir;
    const QString path = dir.filePath("roll.gif");
    QVERIFY(writeOld(path, old));
    auto form = makeForm();
    answerWith(*form, path);
    form->PageControl1->setCurrentIndex(page - 1);
    int framesSeen = 0;
    QTimer canceller;
    canceller.setInterval(0);
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        // A shown progress dialog handles events in its own setValue too: the timer may fire
        // twice a frame, and once more after the cancel.
        if (auto* progress = form->findChild<QProgressDialog*>();
            progress && !progress->wasCanceled()) {
            if (++framesSeen == 50) {
                progress->cancel();
            }
        }
    });
    canceller.start();
    BoxCatcher catcher;
    QTest::mouseClick(page == 3 ? form->page<WheelsPage>()->SaveGifbtn
                                : form->page<RoadsWheelsPage>()->PairSaveGifbtn,
                      Qt::LeftButton);
    QCOMPARE(framesSeen, 50);
    QVERIFY(catcher.boxes.empty());
    // The old file as it was, or none, and no temporary file.
    QCOMPARE(entries(dir), old.isEmpty() ? QStringList{} : QStringList{"roll.gif"});
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(form->rollDepth(), 0);
}

void TestGif::aFullDeviceStopsTheWriter_data() {
    QTest::addColumn<qint64>("room");
    QTest::newRow("in the header") << qint64(10);
    QTest::newRow("in the first frame") << qint64(1000);
    QTest::newRow("in a later frame") << qint64(3000);
}

void TestGif::aFullDeviceStopsTheWriter() {
    QFETCH(qint64, room);
    FullDevice device(room);
    QImage picture(585, 193, QImage::Format_RGB32);
    const QRgb palette[] = {white, black, violet};
    QString message;
    try {
        GifWriter gif(device, "/somewhere/roll.gif", picture.size(), palette);
        for (int k = 0; k < 100; ++k) {
            picture.fill(k % 2 == 0 ? white : violet);
            picture.setPixel(k, k, black);
            gif.addFrame(picture, 3);
        }
        gif.finish();
    } catch (const SaveError& error) {
        message = QString::fromStdString(error.message());
    }
    QCOMPARE(message, QString("Cannot save %1: No space left on device")
                          .arg(QDir::toNativeSeparators("/somewhere/roll.gif")));
}

void TestGif::closeWhileSavingWaitsForTheFile() {
    QTemporaryDir dir;
    auto form = makeForm();
    answerWith(*form, dir.filePath("roll.gif"));
    bool visibleWhileSaving = true;
    int framesSeen = 0;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (form->findChild<QProgressDialog*>() == nullptr) {
            return;
        }
        ++framesSeen;
        if (framesSeen == 20) {
            form->close();
        } else if (framesSeen > 20) {
            visibleWhileSaving = visibleWhileSaving && form->isVisible();
        }
    });
    closer.start();
    QTest::mouseClick(form->page<WheelsPage>()->SaveGifbtn, Qt::LeftButton);
    QVERIFY(framesSeen > savedFrames / 2);
    QVERIFY(visibleWhileSaving);
    QCOMPARE(readGif(dir.filePath("roll.gif")).frames, savedFrames);
    QTRY_VERIFY(!form->isVisible());
}

void TestGif::slowFramesLeaveTheWindowAnswering() {
    // Each frame is drawn only once the window's thread has handled an event since the frame
    // began: drawn on the window's thread, the first frame would wait in vain.
    QTemporaryDir dir;
    const QString path = dir.filePath("roll.gif");
    QWidget window;
    window.show();
    std::atomic<int> ticks{0};
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(white);
    const QRgb palette[] = {white, black};
    bool offTheWindowsThread = true;
    bool everyFrameSawAnEvent = true;
    const auto draw = [&](int frame) {
        offTheWindowsThread = offTheWindowsThread && QThread::currentThread() != window.thread();
        const int before = ticks;
        const QDeadlineTimer deadline(10000);
        while (ticks == before && !deadline.hasExpired()) {
            QThread::msleep(1);
        }
        everyFrameSawAnEvent = everyFrameSawAnEvent && ticks != before;
        picture.setPixel(frame, frame % 30, black);
    };
    constexpr int frames = 12;
    constexpr std::chrono::milliseconds frameTime(30);
    saveRollGif(&window, path, {picture, palette, frames, frameTime, draw, [] {}, {}});
    QVERIFY(offTheWindowsThread);
    QVERIFY(everyFrameSawAnEvent);
    const ReadGif gif = readGif(path);
    QCOMPARE(gif.frames, int(gifTimeline(frames, frameTime).shown.size()) + 1);
    QCOMPARE(gif.shown.last(), picture);
}

void TestGif::pageFourSavesItsRoll_data() {
    QTest::addColumn<int>("example");
    QTest::newRow("the square's road") << 0;
    // The triangle cuts into its road: the red of every frame stays, shown or not.
    QTest::newRow("the triangle's road") << 1;
}

// At the roll's own pace, a frame every 9 ms: every third frame, and the last, and the finished
// picture, which is the one a roll in the window leaves.
void TestGif::pageFourSavesItsRoll() {
    QFETCH(int, example);
    QTemporaryDir dir;
    auto form = makeForm();
    RoadsWheelsPage& page = *form->page<RoadsWheelsPage>();
    form->PageControl1->setCurrentWidget(&page);
    page.ExamplesCmbChoose(example);
    const QString path = dir.filePath("roll.gif");
    QString suggested;
    page.setFileChooser([&](const QString& caption, const QString& name, const QString& filter) {
        suggested = name;
        return caption == "Save the roll as GIF" && filter.contains("*.gif") ? path : QString();
    });
    BoxCatcher catcher;
    QTest::mouseClick(page.PairSaveGifbtn, Qt::LeftButton);
    QVERIFY(catcher.boxes.empty());
    QCOMPARE(QFileInfo(suggested).fileName(), QString("road-and-wheel.gif"));
    QCOMPARE(entries(dir), QStringList{"roll.gif"});
    QCOMPARE(form->rollDepth(), 0);

    const int rollFrames = page.scene().frames() + 1;
    const ReadGif gif = readGif(path);
    QCOMPARE(gif.size, QSize(585, 193));
    // Frames 0, 3, ... while three are left before the last, the last, and the finished picture.
    QCOMPARE(gif.frames, (rollFrames - 4) / 3 + 1 + 1 + 1);
    QVERIFY(gif.loopsForEver);
    int played = 0;
    for (int k = 0; k + 1 < gif.frames; ++k) {
        QVERIFY(gif.delays[k] >= 2);
        played += gif.delays[k];
    }
    const double rollTime = rollFrames * 0.9;
    QVERIFY2(std::fabs(played - rollTime) <= 0.02 * rollTime,
             qPrintable(QString("played %1, rolled %2").arg(played).arg(rollTime)));
    QCOMPARE(gif.delays.last(), 100);
    QCOMPARE(gif.shown.first(), page.Image4->bitmap().convertToFormat(QImage::Format_RGB32));
    QTest::mouseClick(page.PairRollbtn, Qt::LeftButton);
    QCOMPARE(gif.shown.last(), page.Image4->bitmap().convertToFormat(QImage::Format_RGB32));
}

void TestGif::pageFourFullDiskLeavesNothing_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::newRow("new file") << QByteArray();
    QTest::newRow("over an old file") << QByteArray("GIF89a, an older roll\n");
}

void TestGif::pageFourFullDiskLeavesNothing() {
    QFETCH(QByteArray, old);
    QTemporaryDir dir;
    const QString path = dir.filePath("roll.gif");
    QVERIFY(writeOld(path, old));
    auto form = makeForm();
    answerWith(*form, path);
    auto* page = form->page<RoadsWheelsPage>();
    form->PageControl1->setCurrentWidget(page);
    const SavedBytesLimit full(4000);
    BoxCatcher catcher;
    QTest::mouseClick(page->PairSaveGifbtn, Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    QVERIFY(isSaveFailure(catcher.boxes[0].text, path));
    QCOMPARE(entries(dir), old.isEmpty() ? QStringList{} : QStringList{"roll.gif"});
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(form->rollDepth(), 0);
}

QTEST_MAIN(TestGif)
#include "tst_gif.moc"
