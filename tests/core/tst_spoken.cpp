// The words of the code without Qt: a text's placeholders filled, and English's plural forms
// where no translation speaks.
#include "core/spoken.h"

#include <QTest>

// Qt Test pairs each test slot with the slot of the same name ending in _data and runs it once per
// row, so a renamed slot needs its partner renamed too.
class TestSpoken : public QObject {
    Q_OBJECT
private slots:
    void filled_data();
    void filled();
    void englishPlural_data();
    void englishPlural();
};

void TestSpoken::filled_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("result");
    QTest::newRow("in order") << "%1 at %2." << QStringList{"y", "3"} << "y at 3.";
    QTest::newRow("out of order") << "%2 before %1" << QStringList{"a", "b"} << "b before a";
    QTest::newRow("twice") << "%1 and %1" << QStringList{"x", "y"} << "x and x";
    // Filling %1 first and then scanning the result for %2 would give "b and b".
    QTest::newRow("an argument is not filled in its turn")
        << "%1 and %2" << QStringList{"%2", "b"} << "%2 and b";
    // Numbering starts at 1 and two arguments are given, so %3, %0 and a percent sign without a
    // digit stay as written.
    QTest::newRow("beyond the arguments")
        << "%1 %3 %0 % %" << QStringList{"a", "b"} << "a %3 %0 % %";
    QTest::newRow("at the end") << "100%" << QStringList{"a", "b"} << "100%";
}

void TestSpoken::filled() {
    QFETCH(QString, text);
    QFETCH(QStringList, args);
    QFETCH(QString, result);
    // Both arguments are read by index, so a row needs two even where its text uses fewer.
    const std::string first = args[0].toStdString();
    const std::string second = args[1].toStdString();
    // Unqualified, the name would find this slot instead of the function under test.
    const std::string made = ::filled(text.toStdString(), {first, second});
    QCOMPARE(QString::fromStdString(made), result);
}

void TestSpoken::englishPlural_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("result");
    // Zero takes the plural; only 1 drops the "s".
    QTest::newRow("none") << 0 << "closes after 0 periods";
    QTest::newRow("one") << 1 << "closes after 1 period";
    QTest::newRow("three") << 3 << "closes after 3 periods";
}

// Without a translation installed, spoken() gives the same English as the plural translation.
void TestSpoken::englishPlural() {
    QFETCH(int, n);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(spoken("Test", "closes after %n period(s)", nullptr, n)),
             result);
}

// No application object is created.
QTEST_APPLESS_MAIN(TestSpoken)
#include "tst_spoken.moc"
