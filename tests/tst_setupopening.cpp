// Setups opened and saved on the fourth page: through its Open… and Save… buttons, from the
// command line and dropped on the window. An opened sample shows what its example shows and saves
// as the same bytes; a file that is no setup the page can show changes nothing.
#include "testsupport.h"

#include "app/startup.h"
#include "pages/roadswheels/parameterrow.h"
#include "pages/roadswheels/roadswheelsexamples.h"
#include "pages/roadswheels/setupio.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUrl>

namespace {

// Started with this variable set, the test program starts as the program does and opens the
// setup its command line names, then says which page it shows (and on page four, the example),
// and what each box said.
const char* const asTheProgram = "BUMPWALK_TEST_AS_THE_PROGRAM";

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

// The parameters' rows as the page shows them: each name, value, From, To, Step and the slider's
// position.
QStringList rowsOf(RoadsWheelsPage& p) {
    QStringList rows;
    for (const ParameterRow* row : p.ParameterRowsPnl->rows()) {
        rows << QStringList{row->nameLabel->text(), row->valueField->text(),
                            row->fromField->text(), row->toField->text(),
                            row->stepField->text(), QString::number(row->slider->value())}
                    .join(' ');
    }
    return rows;
}

QString sampleOf(const QString& name) {
    return QDir(samples).filePath(name);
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

// What the program says when started as a user starts it with `arguments`: this test program
// started again as the program starts, QApplication taking Qt's own options off the command line
// first (on Windows, off the system's command line). The lines name the page shown (and on page
// four, the example), and what each box said.
QStringList shownByTheProgram(const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(asTheProgram, "1");
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(), arguments);
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit ||
        program.exitCode() != 0) {
        return {"the program failed: " + program.errorString()};
    }
    // Lines end in CR LF on Windows.
    return QString::fromUtf8(program.readAllStandardOutput())
        .split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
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
    void aSetupWithParametersOfItsOwnOpens();
    void anExampleWithItsParametersMovedIsSavedAsThatExample();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void aSetupThatWouldNotOpenIsNotSaved();
    void theCommandLineOpensPageFour_data();
    void theCommandLineOpensPageFour();
    void aRefusalInGermanIsGermanThroughout_data();
    void aRefusalInGermanIsGermanThroughout();
    void aDroppedSetupOpens();
};

void TestSetupOpening::samplesOpenAsTheirExamples_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("example");
    const QStringList files = QDir(samples).entryList({"*.bumpwalk"}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files) {
        const Setup setup = openSetup(QDir(samples).filePath(file), ".");
        if (!setup.example.empty()) {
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
    QCOMPARE(rowsOf(p), rowsOf(page(*chosen)));

    QTemporaryDir folder;
    const QString saved = folder.filePath("saved.bumpwalk");
    clickAnswering(*form, p.SaveSetupbtn, saved);
    QVERIFY(catcher.boxes.empty());
    QCOMPARE(contents(saved), contents(QDir(samples).filePath(file)));
}

// A setup that is no example: its rows are the file's, and it saves as it was.
void TestSetupOpening::aSetupWithParametersOfItsOwnOpens() {
    auto form = makeForm();
    RoadsWheelsPage& p = page(*form);
    BoxCatcher catcher;
    const QString file = sampleOf("catenary-with-parameters.bumpwalk");
    clickAnswering(*form, p.OpenSetupbtn, file);
    QVERIFY(catcher.boxes.empty());
    QCOMPARE(p.ExamplesCmb->currentIndex(), -1);
    // r = 25 of 1 to 50 stands at 490 of the slider's 1000 positions, n = 3 at its first.
    QCOMPARE(rowsOf(p), (QStringList{"r 25 1 50 0 490", "n 3 3 12 1 0"}));
    QCOMPARE(p.WheelEdt->text(), QString("1.5/(1+0.5*cos(t))"));
    QCOMPARE(p.PeriodsEdt->value(), 3);
    // r = 25 and n = 3 are the triangle's catenaries.
    auto triangle = makeForm();
    page(*triangle).ExamplesCmbChoose(exampleIndex("Triangle on catenaries"));
    QCOMPARE(stateOf(*form).picture, stateOf(*triangle).picture);
    QCOMPARE(stateOf(*form).results, stateOf(*triangle).results);

    QTemporaryDir folder;
    const QString saved = folder.filePath("saved.bumpwalk");
    clickAnswering(*form, p.SaveSetupbtn, saved);
    QVERIFY(catcher.boxes.empty());
    QCOMPARE(contents(saved), contents(file));
}

// Moving a slider leaves the formulas as the example has them: the setup saved is still the
// example, with the value moved to, and opens as it was saved.
void TestSetupOpening::anExampleWithItsParametersMovedIsSavedAsThatExample() {
    auto form = makeForm();
    RoadsWheelsPage& p = page(*form);
    const int polygon = exampleIndex("n-gon on catenaries");
    p.ExamplesCmbChoose(polygon);
    ParameterRow* const n = p.ParameterRowsPnl->row("n");
    QVERIFY(n != nullptr);
    n->slider->setFocus();
    QTest::keyClick(n->slider, Qt::Key_Up);
    QTest::keyClick(n->slider, Qt::Key_Up);
    QCOMPARE(n->valueField->text(), QString("6"));
    QTRY_VERIFY(!p.computing());
    QTRY_COMPARE(p.Image4->accessibleDescription(), p.pictureDescription());
    QCOMPARE(p.ExamplesCmb->currentIndex(), polygon);
    const PageState moved = stateOf(*form);
    const QStringList rows = rowsOf(p);

    BoxCatcher catcher;
    QTemporaryDir folder;
    const QString saved = folder.filePath("hexagon.bumpwalk");
    clickAnswering(*form, p.SaveSetupbtn, saved);
    QVERIFY(catcher.boxes.empty());
    const Setup setup = openSetup(saved, ".");
    QCOMPARE(setup.example, std::string("n-gon on catenaries"));
    QCOMPARE(setup.parameters.size(), std::size_t(2));
    QCOMPARE(setup.parameters[1], (SetupParameter{"n", 6, 3, 12, 1}));

    auto again = makeForm();
    clickAnswering(*again, page(*again).OpenSetupbtn, saved);
    QVERIFY(catcher.boxes.empty());
    const PageState opened = stateOf(*again);
    QCOMPARE(opened.example, polygon);
    QCOMPARE(opened.fields, moved.fields);
    QCOMPARE(opened.results, moved.results);
    QCOMPARE(opened.picture, moved.picture);
    QCOMPARE(rowsOf(page(*again)), rows);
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
    const QByteArray polygon = contents(sampleOf("polygon-on-catenaries.bumpwalk"));
    QVERIFY(!polygon.isEmpty());
    const QByteArray n =
        "\"value\": 4.0,\n      \"from\": 3.0,\n      \"to\": 12.0,\n      \"step\": 1.0";
    QVERIFY(polygon.contains(n));
    const auto withN = [&](const QByteArray& by) { return QByteArray(polygon).replace(n, by); };
    QTest::newRow("value outside the range")
        << withN("\"value\": 13, \"from\": 3, \"to\": 12, \"step\": 1")
        << "its parameter \"n\" has the value 13, outside its range from 3 to 12.";
    QTest::newRow("From above To") << withN("\"value\": 4, \"from\": 12, \"to\": 3, \"step\": 1")
                                   << "its parameter \"n\" has From 12 above To 3.";
    QTest::newRow("From equal to To")
        << withN("\"value\": 4, \"from\": 4, \"to\": 4, \"step\": 0")
        << "its parameter \"n\" has From and To both 4: its slider has no range to move in.";
    QTest::newRow("step larger than the range")
        << withN("\"value\": 4, \"from\": 3, \"to\": 12, \"step\": 10")
        << "its parameter \"n\" has a step of 10, larger than its range of 9.";
    QTest::newRow("a parameter no formula uses")
        << withN("\"value\": 4, \"from\": 3, \"to\": 12, \"step\": 1}, {\"name\": \"q\", "
                 "\"value\": 0, \"from\": 0, \"to\": 1, \"step\": 0")
        << "its parameter \"q\" is used by none of the formulas.";
    QTest::newRow("a name of the formulas missing")
        << QByteArray(polygon).replace(",\n    {\n      \"name\": \"n\",\n      " + n + "\n    }",
                                       "")
        << "the period P = 2*r*asinh(tan(pi/n)) cannot be read: unknown name \"n\" at position 18.";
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
    // An example with a parameter, moved: the rows too stay as they were.
    p.ExamplesCmbChoose(exampleIndex("Ellipse, eccentricity k"));
    QTest::keyClick(p.ParameterRowsPnl->row("k")->slider, Qt::Key_End);
    QTRY_VERIFY(!p.computing());
    // The picture's description follows its drawing from the event loop.
    QTRY_COMPARE(p.Image4->accessibleDescription(), p.pictureDescription());
    const PageState before = stateOf(*form);
    const QStringList rows = rowsOf(p);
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
    QCOMPARE(rowsOf(p), rows);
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

void TestSetupOpening::theCommandLineOpensPageFour_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shown");
    const QString circle = QDir(samples).filePath("circle.bumpwalk");
    const QStringList first{"page 1"};
    const QStringList opened{"page 4", "example Circle"};
    QTest::newRow("nothing") << QStringList{} << first;
    // A shortcut or a batch file may hand on an empty argument.
    QTest::newRow("an empty argument") << QStringList{""} << first;
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << first;
    QTest::newRow("-style Fusion") << QStringList{"-style", "Fusion"} << first;
    QTest::newRow("--language de") << QStringList{"--language", "de"} << first;
    QTest::newRow("--language=de") << QStringList{"--language=de"} << first;
    QTest::newRow("a setup") << QStringList{circle} << opened;
    QTest::newRow("Qt's options and a setup")
        << QStringList{"-style", "Fusion", "-platform", "offscreen", circle} << opened;
    // The examples' names are in the program's language.
    QTest::newRow("--language de and a setup")
        << QStringList{"--language", "de", circle} << QStringList{"page 4", "example Kreis"};
    QTest::newRow("a setup and another") << QStringList{circle, "notes.txt"} << opened;
    QTest::newRow("-- and a name like an option")
        << QStringList{"--", "-odd.bumpwalk"}
        << QStringList{"page 1", "box Cannot open -odd.bumpwalk: there is no such file."};
    const QString missing = QDir(samples).filePath("missing.bumpwalk");
    QTest::newRow("a missing file")
        << QStringList{"-style", "Fusion", missing}
        << QStringList{"page 1", "box Cannot open " + QDir::toNativeSeparators(missing) +
                                     ": there is no such file."};
}

// The command line as the program gets it.
void TestSetupOpening::theCommandLineOpensPageFour() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shown);
    QCOMPARE(shownByTheProgram(arguments), shown);
}

void TestSetupOpening::aRefusalInGermanIsGermanThroughout_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray polygon = contents(sampleOf("polygon-on-catenaries.bumpwalk"));
    const QByteArray n = "\"from\": 3.0,\n      \"to\": 12.0";
    QVERIFY(polygon.contains(n));
    QTest::newRow("a parameter's range")
        << QByteArray(polygon).replace(n, "\"from\": 12.5,\n      \"to\": 3")
        << "beim Parameter \"n\" ist Von (12.5) größer als Bis (3).";
    // The formula's own sentence comes from the page's words, the frame from the setup file's.
    const QByteArray road = "\"-r*cosh(x/r)\"";
    QVERIFY(polygon.contains(road));
    QTest::newRow("a formula that does not read")
        << QByteArray(polygon).replace(road, "\"-r*cosh(x/r\"")
        << "die Straße y(x) = -r*cosh(x/r kann nicht gelesen werden: fehlendes \")\" an Position "
           "12.";
}

// A setup refused by the program started in German: the box's frame, the reason and the words of a
// formula's fault are all German, the numbers written as the file has them.
void TestSetupOpening::aRefusalInGermanIsGermanThroughout() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath("fehlerhaft.bumpwalk");
    write(path, bytes);
    QCOMPARE(shownByTheProgram({"--language", "de", path}),
             (QStringList{"page 1", "box " + QDir::toNativeSeparators(path) +
                                        " kann nicht geöffnet werden: " + reason}));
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

int startAsTheProgram(int argc, char* argv[]) {
    prepareDesktop();
    QApplication application(argc, argv);
    const auto window = openProgramWindow();
    BoxCatcher catcher;
    openArgumentFile(*window, QCoreApplication::arguments());
    QApplication::processEvents();
    QTextStream out(stdout);
    out << "page " << window->PageControl1->currentIndex() + 1 << '\n';
    if (window->PageControl1->currentWidget() == &page(*window)) {
        out << "example " << page(*window).ExamplesCmb->currentText() << '\n';
    }
    for (const ShownBox& box : catcher.boxes) {
        out << "box " << box.text << '\n';
    }
    return 0;
}

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet(asTheProgram)) {
        return startAsTheProgram(argc, argv);
    }
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestSetupOpening test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_setupopening.moc"
