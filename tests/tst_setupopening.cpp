// Setups opened and saved on the fourth page: through its Open… and Save… buttons, from the
// command line and dropped on the window. An opened sample shows what its example shows and saves
// as the same bytes; a file that is no setup the page can show changes nothing.
#include "testsupport.h"

#include "app/startup.h"
#include "pages/roadswheels/roadswheelsexamples.h"
#include "pages/roadswheels/setupio.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

const QString samples = QStringLiteral(BUMPWALK_SETUP_SAMPLES);

RoadsWheelsPage& page(TForm1& form) {
    return *form.page<RoadsWheelsPage>();
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Clicks the button with the file dialog answered by `path`.
void clickAnswering(TForm1& form, QPushButton* button, const QString& path) {
    page(form).setFileChooser([path](const QString&, const QString&, const QString& filter) {
        return filter == QString("Bumpwalk setups (*.bumpwalk)") ? path : QString();
    });
    QTest::mouseClick(button, Qt::LeftButton);
}

int exampleIndex(const QString& name) {
    const auto examples = roadWheelExamples();
    for (std::size_t k = 0; k < examples.size(); ++k) {
        if (QString::fromUtf8(examples[k].name.data(), qsizetype(examples[k].name.size())) ==
            name) {
            return int(k);
        }
    }
    return -1;
}

// Sends a drag of `url` onto the window and drops it; whether the window took the drag.
bool drop(TForm1& form, const QUrl& url) {
    QMimeData data;
    data.setUrls({url});
    const QPointF at(100, 100);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &dropped);
    return dropped.isAccepted();
}

} // namespace

class TestSetupOpening : public QObject {
    Q_OBJECT
private slots:
    void samplesOpenAsTheirExamples_data();
    void samplesOpenAsTheirExamples();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void aSetupThatWouldNotOpenIsNotSaved();
    void theCommandLineOpensPageFour();
    void aDroppedSetupOpens();
};

void TestSetupOpening::samplesOpenAsTheirExamples_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("example");
    const QStringList files = QDir(samples).entryList({"*.bumpwalk"}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files) {
        const Setup setup = openSetup(QDir(samples).filePath(file), ".");
        if (setup.parameters.empty()) {
            QTest::newRow(qPrintable(file)) << file << QString::fromStdString(setup.example);
        }
    }
}

void TestSetupOpening::samplesOpenAsTheirExamples() {
    QFETCH(QString, file);
    QFETCH(QString, example);
    const int index = exampleIndex(example);
    QVERIFY(index >= 0);
    auto chosen = makeForm();
    page(*chosen).ExamplesCmbChoose(index);
    const PageState expected = stateOf(*chosen);

    auto form = makeForm();
    RoadsWheelsPage& p = page(*form);
    // Another example first, so that the opening changes what the page shows.
    p.ExamplesCmbChoose(index == 1 ? 2 : 1);
    BoxCatcher catcher;
    clickAnswering(*form, p.OpenSetupbtn, QDir(samples).filePath(file));
    QVERIFY(catcher.boxes.empty());
    const PageState opened = stateOf(*form);
    QCOMPARE(opened.example, index);
    QCOMPARE(opened.results, expected.results);
    QCOMPARE(p.pictureDescription(), page(*chosen).pictureDescription());
    QCOMPARE(opened.picture, expected.picture);

    QTemporaryDir folder;
    const QString saved = folder.filePath("saved.bumpwalk");
    clickAnswering(*form, p.SaveSetupbtn, saved);
    QVERIFY(catcher.boxes.empty());
    QCOMPARE(contents(saved), contents(QDir(samples).filePath(file)));
}

void TestSetupOpening::refusedFilesChangeNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not JSON") << QByteArray("road = cos(x)\n") << "";
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << "";
    const QByteArray square = contents(QDir(samples).filePath("square-on-catenaries.bumpwalk"));
    QVERIFY(!square.isEmpty());
    QTest::newRow("newer version")
        << QByteArray(square).replace("\"version\": 1", "\"version\": 2") << "";
    QTest::newRow("parameters") << contents(
                                       QDir(samples).filePath("catenary-with-parameters.bumpwalk"))
                                << "its formulas use parameters, which this page cannot show.";
    QTest::newRow("no wheel of the road")
        << QByteArray(square)
               .replace("\"-25*cosh(x/25)\"", "\"1+x*x\"")
               .replace("\"example\": \"Square on catenaries\"", "\"example\": \"\"")
        << "";
}

void TestSetupOpening::refusedFilesChangeNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath("hostile.bumpwalk");
    write(path, bytes);
    auto form = makeForm();
    RoadsWheelsPage& p = page(*form);
    p.ExamplesCmbChoose(3);
    // The picture's description follows its drawing from the event loop.
    QTRY_COMPARE(p.Image4->accessibleDescription(), p.pictureDescription());
    const PageState before = stateOf(*form);
    BoxCatcher catcher;
    clickAnswering(*form, p.OpenSetupbtn, path);
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    const QString text = catcher.boxes[0].text;
    const QString start = "Cannot open " + QDir::toNativeSeparators(path) + ": ";
    QVERIFY2(text.startsWith(start) && text.size() > start.size() + 1, qPrintable(text));
    QVERIFY2(text.endsWith('.'), qPrintable(text));
    if (!reason.isEmpty()) {
        QCOMPARE(text, start + reason);
    }
    QVERIFY(stateOf(*form) == before);
}

void TestSetupOpening::aSetupThatWouldNotOpenIsNotSaved() {
    auto form = makeForm();
    RoadsWheelsPage& p = page(*form);
    p.RoadEdt->setText("cos(x");
    QTemporaryDir folder;
    const QString path = folder.filePath("typed.bumpwalk");
    BoxCatcher catcher;
    clickAnswering(*form, p.SaveSetupbtn, path);
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    QVERIFY2(isSaveFailure(catcher.boxes[0].text, path), qPrintable(catcher.boxes[0].text));
    QVERIFY(!QFile::exists(path));
}

void TestSetupOpening::theCommandLineOpensPageFour() {
    auto form = makeForm();
    openArgumentFile(*form, {"Bumpwalk", "--language", "en"});
    QCOMPARE(form->PageControl1->currentIndex(), 0);
    openArgumentFile(
        *form, {"Bumpwalk", "--language", "en", QDir(samples).filePath("circle.bumpwalk"), "x"});
    QCOMPARE(form->PageControl1->currentWidget(), &page(*form));
    QCOMPARE(page(*form).ExamplesCmb->currentIndex(), exampleIndex("Circle"));
    QCOMPARE(page(*form).WheelEdt->text(), QString("10"));
    QCOMPARE(page(*form).RoadEdt->text(), QString());
}

void TestSetupOpening::aDroppedSetupOpens() {
    auto form = makeForm();
    QTemporaryDir folder;
    const QString other = folder.filePath("notes.txt");
    write(other, contents(QDir(samples).filePath("cosine-road.bumpwalk")));
    QVERIFY(!drop(*form, QUrl::fromLocalFile(other)));
    QVERIFY(!drop(*form, QUrl("https://example.org/cosine-road.bumpwalk")));
    QCOMPARE(form->PageControl1->currentIndex(), 0);
    QVERIFY(drop(*form, QUrl::fromLocalFile(QDir(samples).filePath("cosine-road.bumpwalk"))));
    QCOMPARE(form->PageControl1->currentWidget(), &page(*form));
    QCOMPARE(page(*form).ExamplesCmb->currentIndex(), exampleIndex("Cosine road"));
    QCOMPARE(page(*form).RoadEdt->text(), QString("cos(x)-sqrt(10)"));
}

QTEST_MAIN(TestSetupOpening)
#include "tst_setupopening.moc"
