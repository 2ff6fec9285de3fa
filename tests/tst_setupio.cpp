// Setup files on disk: a sample opened and saved again keeps its bytes; a file that is no setup,
// or too large to be one, is refused with its name; a save that fails leaves the old file whole.
#include "testsupport.h"

#include "pages/roadswheels/setupio.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString samples = QStringLiteral(BUMPWALK_SETUP_SAMPLES);

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestSetupIo : public QObject {
    Q_OBJECT
private slots:
    void openedAndSavedKeepsTheBytes_data();
    void openedAndSavedKeepsTheBytes();
    void refusedWithTheFilesName_data();
    void refusedWithTheFilesName();
    void aFailedSaveKeepsTheOldFile();
};

void TestSetupIo::openedAndSavedKeepsTheBytes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("parameters");
    QTest::newRow("parameters of its own") << "catenary-with-parameters.bumpwalk" << 2;
    QTest::newRow("n-gon") << "polygon-on-catenaries.bumpwalk" << 2;
    QTest::newRow("cosine lowered by d") << "cosine-road-lowered-by-d.bumpwalk" << 1;
    QTest::newRow("ellipse of eccentricity k") << "ellipse-with-its-eccentricity.bumpwalk" << 1;
}

void TestSetupIo::openedAndSavedKeepsTheBytes() {
    QFETCH(QString, name);
    QFETCH(int, parameters);
    QTemporaryDir dir;
    const QString source = samples + "/" + name;
    const Setup setup = openSetup(source, ".");
    QCOMPARE(setup.parameters.size(), std::size_t(parameters));
    const QString saved = dir.filePath("again.bumpwalk");
    saveSetup(saved, setup);
    QCOMPARE(fileBytes(saved), fileBytes(source));
}

void TestSetupIo::refusedWithTheFilesName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray sample = fileBytes(samples + "/circle.bumpwalk");
    QTest::newRow("no such file") << "missing.bumpwalk" << QByteArray() << "there is no such file.";
    QTest::newRow("a folder") << "folder.bumpwalk" << QByteArray() << "it is a folder.";
    QTest::newRow("10 MiB") << "large.bumpwalk" << QByteArray(10 << 20, ' ') + sample
                            << "it is larger than 1 MiB, far larger than a setup.";
    QTest::newRow("a picture") << "picture.bumpwalk" << QByteArray::fromHex("89504e470d0a1a0a")
                               << "it is not a Bumpwalk setup: it is not JSON text at line 1, "
                                  "column 1.";
    QTest::newRow("a parameter off its range")
        << "off.bumpwalk"
        << fileBytes(samples + "/ellipse-with-its-eccentricity.bumpwalk")
               .replace("\"value\": 0.5", "\"value\": 0.95")
        << "its parameter \"k\" has the value 0.95, outside its range from 0 to 0.9.";
}

void TestSetupIo::refusedWithTheFilesName() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (name == "folder.bumpwalk") {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (!bytes.isEmpty()) {
        writeFile(path, bytes);
    }
    try {
        openSetup(path, ".");
        QFAIL("opened");
    } catch (const OpenError& e) {
        QCOMPARE(QString::fromStdString(e.message()),
                 "Cannot open " + QDir::toNativeSeparators(path) + ": " + reason);
    }
}

// The disk fills halfway through the new text: the old file stays as it was, and nothing else
// is left in the folder.
void TestSetupIo::aFailedSaveKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.bumpwalk");
    const QByteArray old = fileBytes(samples + "/circle.bumpwalk");
    writeFile(path, old);
    const Setup setup = openSetup(samples + "/square-on-catenaries.bumpwalk", ".");
    {
        const SavedBytesLimit limit(100);
        try {
            saveSetup(path, setup);
            QFAIL("saved");
        } catch (const SaveError& e) {
            QCOMPARE(QString::fromStdString(e.message()),
                     "Cannot save " + QDir::toNativeSeparators(path) + ": the disk is full");
        }
    }
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.bumpwalk"});
}

QTEST_MAIN(TestSetupIo)
#include "tst_setupio.moc"
