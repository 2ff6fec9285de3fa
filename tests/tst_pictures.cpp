// The pictures for slides: every page's picture as SVG, well formed, of paths and text, titled
// with its description and, rendered by librsvg, the same picture as the PNG to within 2 % of the
// pixels; the context menu from the keyboard; Ctrl+C with both formats on the clipboard. The
// Windows build has no Qt SVG: there the pictures are offered, saved and copied as PNG alone, and
// a name ending in .svg is refused.
#include "testsupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

enum OnPage { One, Three, Four };
// The pages' numbers as the window counts them, for the rows' names.
constexpr int pageNumber[] = {1, 3, 4};

// Whether this build makes SVG: the Linux one does, the Windows one has no Qt SVG.
#ifdef Q_OS_WIN
constexpr bool svgMade = false;
#else
constexpr bool svgMade = true;
#endif

struct Shown {
    ImageView* image;
    PictureSource source;
};

Shown pictureOn(TForm1& form, int page) {
    switch (page) {
    case One:
        return {form.Image1, form.pictureSource()};
    case Three:
        return {form.page<WheelsPage>()->Image3, form.page<WheelsPage>()->pictureSource()};
    default:
        return {form.page<RoadsWheelsPage>()->Image4,
                form.page<RoadsWheelsPage>()->pictureSource()};
    }
}

// Answers the dialog that saves a picture with `path`; the dialog offers PNG first, and SVG where
// the build makes it.
void answerWith(TForm1& form, const QString& path) {
    const QString offered =
        svgMade ? "PNG pictures (*.png);;SVG pictures (*.svg)" : "PNG pictures (*.png)";
    const FileChooser chooser = [path, offered](const QString&, const QString&,
                                                const QString& filter) {
        return filter == offered ? path : QString();
    };
    form.setFileChooser(chooser);
    for (Page* page : form.pages()) {
        page->setFileChooser(chooser);
    }
}

// What an SVG document holds: whether it is well formed, its title and description, how many
// shapes and the texts it shows.
struct SvgContent {
    bool wellFormed = false;
    QString title;
    QString description;
    int shapes = 0;
    QStringList texts;
};

SvgContent readSvg(const QByteArray& svg) {
    SvgContent content;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == u"title") {
            content.title = reader.readElementText();
        } else if (name == u"desc") {
            content.description = reader.readElementText();
        } else if (name == u"text") {
            content.texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == u"path" || name == u"polygon" || name == u"polyline" ||
                   name == u"rect") {
            ++content.shapes;
        }
    }
    content.wellFormed = !reader.hasError();
    return content;
}

// The share of pixels in which the two pictures differ by more than a quarter of a channel's
// range: the edges that librsvg smooths and the bitmap does not stay within it.
double differingShare(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            differing += most > 64 ? 1 : 0;
        }
    }
    return double(differing) / (x.width() * x.height());
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void svgIsThePicture_data();
    void svgIsThePicture();
    void savedByTheFileType_data();
    void savedByTheFileType();
    void svgNamesWithoutSvg_data();
    void svgNamesWithoutSvg();
    void menuFromTheKeyboard_data();
    void menuFromTheKeyboard();
    void ctrlCCopiesBothFormats_data();
    void ctrlCCopiesBothFormats();
};

void TestPictures::svgIsThePicture_data() {
    QTest::addColumn<int>("page");
    // The page's state: 0 the road drawn, 1 after a roll; on page four the example shown.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("hasText");
    QTest::newRow("page one, the road") << int(One) << 0 << false;
    QTest::newRow("page one, the exclamation") << int(One) << 1 << true;
    QTest::newRow("page three, the pentagon at rest") << int(Three) << 0 << false;
    QTest::newRow("page three, the triangle rolled and traced") << int(Three) << 1 << false;
    QTest::newRow("page four, the square's road") << int(Four) << 0 << false;
    QTest::newRow("page four, the triangle rolled, its cuts") << int(Four) << 1 << false;
}

void TestPictures::svgIsThePicture() {
    QFETCH(int, page);
    QFETCH(int, state);
    QFETCH(bool, hasText);
    if (!svgMade) {
        QSKIP("The Windows build has no Qt SVG; the Linux run checks the SVG");
    }
    const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
    QVERIFY2(!rsvg.isEmpty(), "rsvg-convert (librsvg2-bin) renders the SVG");
    auto form = makeForm();
    form->PageControl1->setCurrentIndex(page == One ? 0 : page == Three ? 2 : 3);
    if (page == One) {
        QTest::mouseClick(state == 0 ? form->Roadbtn : form->Rollbtn, Qt::LeftButton);
    } else if (page == Three && state == 1) {
        WheelsPage& wheels = *form->page<WheelsPage>();
        wheels.SidesEdt->setValue(3);
        wheels.TraceChk->setChecked(true);
        QTest::mouseClick(wheels.WheelRollbtn, Qt::LeftButton);
        QVERIFY(wheels.wheelScene().cutShown());
    } else if (page == Four && state == 1) {
        RoadsWheelsPage& pairs = *form->page<RoadsWheelsPage>();
        pairs.ExamplesCmbChoose(1);
        QTest::mouseClick(pairs.PairRollbtn, Qt::LeftButton);
        QVERIFY(pairs.scene().cutShown());
    }
    const Shown shown = pictureOn(*form, page);
    const QSize size = shown.image->size();
    QCOMPARE(shown.source.logicalSize, size);
    const std::optional<QByteArray> made = svgBytes(shown.source);
    QVERIFY(made.has_value());
    const QByteArray& svg = *made;
    const SvgContent content = readSvg(svg);
    QVERIFY(content.wellFormed);
    QVERIFY(!shown.source.description.isEmpty());
    QCOMPARE(content.title, shown.source.description);
    QCOMPARE(content.description, shown.source.description);
    // Vector shapes, never an embedded bitmap.
    QVERIFY(content.shapes >= 2);
    QVERIFY(!svg.contains("<image"));
    QCOMPARE(!content.texts.isEmpty(), hasText);
    if (hasText) {
        QVERIFY(shown.source.description.contains("\"" + content.texts.first().trimmed() + "\""));
    }

    QTemporaryDir dir;
    const QString svgPath = dir.filePath("picture.svg");
    const QString pngPath = dir.filePath("rendered.png");
    {
        QFile file(svgPath);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size());
    }
    QProcess convert;
    convert.start(rsvg, {"-w", QString::number(size.width()), "-h", QString::number(size.height()),
                         "-o", pngPath, svgPath});
    QVERIFY(convert.waitForFinished(60000));
    QVERIFY2(convert.exitCode() == 0, convert.readAllStandardError().constData());
    const QImage rendered(pngPath);
    // The PNG holds the bitmap, at the picture's size where the screen's scale is 1.
    const QImage png =
        shown.source.bitmap->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(rendered.size(), size);
    const double share = differingShare(rendered, png);
    qInfo("%.2f %% of the pixels differ", share * 100);
    QVERIFY2(share <= 0.02, qPrintable(QString("%1 % differ").arg(share * 100)));
}

void TestPictures::savedByTheFileType_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    for (const int page : {int(One), int(Three), int(Four)}) {
        QTest::addRow("page %d, png", pageNumber[page]) << page << "picture.png";
        QTest::addRow("page %d, svg", pageNumber[page]) << page << "picture.svg";
    }
}

// The type the dialog's name ends in is the file's; a name ending in .svg where the build makes no
// SVG gets the box and nothing is written; a full disk leaves nothing behind.
void TestPictures::savedByTheFileType() {
    QFETCH(int, page);
    QFETCH(QString, name);
    QTemporaryDir dir;
    auto form = makeForm();
    QTest::mouseClick(form->Roadbtn, Qt::LeftButton);
    const QString path = dir.filePath(name);
    answerWith(*form, path);
    const Shown shown = pictureOn(*form, page);
    auto* actions = shown.image->findChild<PictureActions*>();
    QVERIFY(actions != nullptr);
    if (name.endsWith(".svg") && !svgMade) {
        BoxCatcher catcher;
        actions->saveAction()->trigger();
        QCOMPARE(catcher.boxes.size(), std::size_t(1));
        QCOMPARE(catcher.boxes[0].text, "Cannot save " + QDir::toNativeSeparators(path) +
                                            ": SVG pictures are not available in this build.");
        QVERIFY(folderEntries(dir.path()).isEmpty());
        return;
    }
    {
        SavedBytesLimit full(100);
        BoxCatcher catcher;
        actions->saveAction()->trigger();
        QCOMPARE(catcher.boxes.size(), std::size_t(1));
        QVERIFY(isSaveFailure(catcher.boxes[0].text, path));
        QVERIFY(folderEntries(dir.path()).isEmpty());
    }
    BoxCatcher none;
    actions->saveAction()->trigger();
    QVERIFY(none.boxes.empty());
    QCOMPARE(folderEntries(dir.path()), QStringList{name});
    const QByteArray bytes = fileBytes(path);
    if (name.endsWith(".svg") && svgMade) {
        QCOMPARE(bytes, svgBytes(pictureOn(*form, page).source).value());
    } else {
        QImage read;
        QVERIFY(read.loadFromData(bytes, "PNG"));
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32),
                 shown.source.bitmap->convertToFormat(QImage::Format_RGB32));
    }
}

void TestPictures::svgNamesWithoutSvg_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("svgMade");
    QTest::addColumn<bool>("refused");
    QTest::newRow("svg, no SVG") << "picture.svg" << false << true;
    QTest::newRow("SVG in capitals, no SVG") << "Picture.SVG" << false << true;
    QTest::newRow("svg, SVG made") << "picture.svg" << true << false;
    QTest::newRow("png, no SVG") << "picture.png" << false << false;
    QTest::newRow("svg.png, no SVG") << "picture.svg.png" << false << false;
    QTest::newRow("named svg, no SVG") << "svg" << false << false;
}

// The check that savePicture() makes first, for both kinds of build: a name ending in .svg is
// refused, naming the file, where the build makes no SVG.
void TestPictures::svgNamesWithoutSvg() {
    QFETCH(QString, name);
    QFETCH(bool, svgMade);
    QFETCH(bool, refused);
    const QString path = QDir::temp().filePath(name);
    try {
        checkPictureName(path, svgMade);
        QVERIFY(!refused);
    } catch (const SaveError& e) {
        QVERIFY(refused);
        QCOMPARE(QString::fromStdString(e.message()),
                 "Cannot save " + QDir::toNativeSeparators(path) +
                     ": SVG pictures are not available in this build");
    }
}

void TestPictures::menuFromTheKeyboard_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const int page : {int(One), int(Three), int(Four)}) {
        QTest::addRow("page %d, Shift+F10", pageNumber[page])
            << page << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::addRow("page %d, the menu key", pageNumber[page]) << page << int(Qt::Key_Menu) << 0;
    }
}

// Both actions of the menu, chosen with the arrow keys and Return.
void TestPictures::menuFromTheKeyboard() {
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QTemporaryDir dir;
    auto form = makeForm();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->PageControl1->setCurrentIndex(page == One ? 0 : page == Three ? 2 : 3);
    QTest::mouseClick(form->Roadbtn, Qt::LeftButton);
    const QString name = svgMade ? "picture.svg" : "picture.png";
    const QString path = dir.filePath(name);
    answerWith(*form, path);
    ImageView* image = pictureOn(*form, page).image;
    QVERIFY(image->focusPolicy() & Qt::TabFocus);
    auto* actions = image->findChild<PictureActions*>();
    QCOMPARE(actions->copyAction()->text(), QString("Copy picture"));
    QCOMPARE(actions->saveAction()->text(), QString("Save picture\u2026"));
    QGuiApplication::clipboard()->clear();
    for (const int downs : {1, 2}) {
        image->setFocus();
        QVERIFY(image->hasFocus());
        QTest::keyClick(image, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QMenu* menu = actions->menu();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), menu);
        for (int k = 0; k < downs; ++k) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        BoxCatcher catcher;
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(catcher.boxes.empty());
    }
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr && copied->hasImage());
    QVERIFY(svgMade ? readSvg(fileBytes(path)).wellFormed
                    : QImage::fromData(fileBytes(path), "PNG").size() == image->bitmap().size());
    QCOMPARE(folderEntries(dir.path()), QStringList{name});
}

// Where the build makes SVG, Ctrl+C copies the picture both as an image and as SVG; else as an
// image alone.
void TestPictures::ctrlCCopiesBothFormats_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("page one") << int(One);
    QTest::newRow("page three") << int(Three);
    QTest::newRow("page four") << int(Four);
}

void TestPictures::ctrlCCopiesBothFormats() {
    QFETCH(int, page);
    auto form = makeForm();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->PageControl1->setCurrentIndex(page == One ? 0 : page == Three ? 2 : 3);
    QTest::mouseClick(form->Roadbtn, Qt::LeftButton);
    ImageView* image = pictureOn(*form, page).image;
    image->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(image, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    QVERIFY(copied->hasImage());
    QCOMPARE(qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_RGB32),
             image->bitmap().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(copied->hasFormat("image/svg+xml"), svgMade);
    if (!svgMade) {
        return;
    }
    const SvgContent svg = readSvg(copied->data("image/svg+xml"));
    QVERIFY(svg.wellFormed);
    QCOMPARE(svg.title, pictureOn(*form, page).source.description);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
