// Setup files: what is written reads back the same, byte for byte, the samples of the examples
// among them; every text that is not a setup this version shows is refused with its reason.
#include "pages/roadswheels/roadswheelsexamples.h"
#include "pages/roadswheels/setupfile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// A setup with a parameter of every kind of number, compact: each hostile case changes one
// piece of it.
const QByteArray valid = R"json({"format": "bumpwalk-setup", "version": 1,
"road": "-r*cosh(x/r)", "period": "2*r*asinh(tan(pi/n))", "wheel": "1.5/(1+0.5*cos(t))",
"periods": 3, "made": "wheel", "parameters": [
{"name": "r", "value": 25, "from": 1, "to": 50, "step": 0},
{"name": "n", "value": 3, "from": 3, "to": 12, "step": 1}]})json";

Setup read(const QByteArray& bytes, std::string_view separator = ".") {
    return readSetup(std::string_view(bytes.constData(), std::size_t(bytes.size())), separator);
}

QByteArray replaced(const QByteArray& piece, const QByteArray& by) {
    QByteArray bytes = valid;
    const qsizetype at = bytes.indexOf(piece);
    if (at < 0) {
        qFatal("no %s in the setup", piece.constData());
    }
    return bytes.replace(at, piece.size(), by);
}

QByteArray parameters(int count) {
    QByteArray list;
    for (int i = 0; i < count; ++i) {
        list += QByteArray(list.isEmpty() ? "" : ", ") + R"({"name": "p)" + QByteArray::number(i) +
                R"(", "value": 1, "from": 0, "to": 2, "step": 0})";
    }
    return list;
}

QStringList samples() {
    return QDir(BUMPWALK_SETUP_SAMPLES).entryList({"*.bumpwalk"}, QDir::Files, QDir::Name);
}

QByteArray sample(const QString& name) {
    QFile file(QDir(BUMPWALK_SETUP_SAMPLES).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("no sample %s", qPrintable(name));
    }
    return file.readAll();
}

} // namespace

class TestSetupFile : public QObject {
    Q_OBJECT
private slots:
    void readsEveryField();
    void roundTrips_data();
    void roundTrips();
    void everyExampleHasItsSample();
    void samplesAreRewrittenByteForByte_data();
    void samplesAreRewrittenByteForByte();
    void refused_data();
    void refused();
    void numbersInMessagesUseTheSeparator();
    void writingRefusesWhatReadingWould();
};

void TestSetupFile::readsEveryField() {
    const Setup setup = read(valid);
    QCOMPARE(setup.road, "-r*cosh(x/r)");
    QCOMPARE(setup.period, "2*r*asinh(tan(pi/n))");
    QCOMPARE(setup.wheel, "1.5/(1+0.5*cos(t))");
    QCOMPARE(setup.periods, 3);
    QVERIFY(setup.made == SetupMade::Wheel);
    const std::vector<SetupParameter> expected{{"r", 25, 1, 50, 0}, {"n", 3, 3, 12, 1}};
    QVERIFY(setup.parameters == expected);
    QVERIFY(setup.example.empty());
}

void TestSetupFile::roundTrips_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("formula");
    const double tiny = std::numeric_limits<double>::denorm_min();
    QTest::newRow("tenth") << 0.1 << "a*x";
    QTest::newRow("third") << 1.0 / 3 << "a*x";
    QTest::newRow("negative zero") << -0.0 << "a*x";
    QTest::newRow("smallest double") << tiny << "a*x";
    QTest::newRow("largest allowed") << maxSetupNumber << "a*x";
    QTest::newRow("pi") << M_PI << "x\u2212a";
    QTest::newRow("tab and minus sign") << -2.5e-7 << "x\t\u2212a";
}

// A setup written and read again is the same setup, its numbers the same doubles, and writing
// it again gives the same bytes.
void TestSetupFile::roundTrips() {
    QFETCH(double, number);
    QFETCH(QString, formula);
    Setup setup;
    setup.road = formula.toStdString();
    setup.period = "2*pi";
    setup.wheel = "a";
    setup.periods = 12;
    setup.made = SetupMade::Road;
    const double low = std::min(number, -1.0);
    setup.parameters = {{"a", number, low, maxSetupNumber, 0}, {"b_2", 1, 1, 2, 0}};
    setup.road += "+b_2";
    const std::string text = writeSetup(setup);
    const Setup again = readSetup(text, ".");
    QVERIFY(again == setup);
    QCOMPARE(std::signbit(again.parameters[0].value), std::signbit(number));
    QCOMPARE(writeSetup(again), text);
}

// Every example's setup has its sample, which holds the example as the page shows it.
void TestSetupFile::everyExampleHasItsSample() {
    for (const RoadWheelExample& example : roadWheelExamples()) {
        int found = 0;
        for (const QString& name : samples()) {
            const Setup setup = read(sample(name));
            if (setup.example != example.name) {
                continue;
            }
            ++found;
            const bool road = example.shape == TypedCurve::Road;
            QCOMPARE(road ? setup.road : setup.wheel, example.formula);
            QCOMPARE(setup.period, example.period);
            QVERIFY(setup.made == (road ? SetupMade::Wheel : SetupMade::Road));
        }
        QVERIFY2(found == 1, example.name.data());
    }
}

void TestSetupFile::samplesAreRewrittenByteForByte_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : samples()) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TestSetupFile::samplesAreRewrittenByteForByte() {
    QFETCH(QString, name);
    const QByteArray bytes = sample(name);
    QCOMPARE(QByteArray::fromStdString(writeSetup(read(bytes))), bytes);
}

void TestSetupFile::refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QString notJson = "it is not a Bumpwalk setup: it is not JSON text at ";
    const QString early = "it is not a Bumpwalk setup: its JSON text ends too early.";
    const QString notSetup = "it is not a Bumpwalk setup.";
    QTest::newRow("empty") << QByteArray() << early;
    QTest::newRow("truncated") << valid.left(valid.size() / 2) << early;
    QTest::newRow("a word") << QByteArray("setup") << notJson + "line 1, column 1.";
    QTest::newRow("binary") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")
                            << notJson + "line 1, column 1.";
    QTest::newRow("not UTF-8") << replaced("-r*", "\xff") << notJson + "line 2, column 10.";
    QTest::newRow("second line") << replaced("\"wheel\":", "\"wheel\" ")
                                 << notJson + "line 2, column 87.";
    QTest::newRow("byte order mark")
        << "\xEF\xBB\xBF" + valid << "it starts with a byte order mark, which a setup has not.";
    QTest::newRow("10 MiB") << QByteArray(10 << 20, ' ') + valid
                            << "it is larger than 1 MiB, far larger than a setup.";
    QTest::newRow("1 MiB and a byte")
        << QByteArray(int(maxSetupBytes) + 1 - valid.size(), ' ') + valid
        << "it is larger than 1 MiB, far larger than a setup.";
    QTest::newRow("a list") << QByteArray("[1, 2]") << notSetup;
    QTest::newRow("another format") << replaced("bumpwalk-setup", "bumpwalk-picture") << notSetup;
    QTest::newRow("newer version")
        << replaced("\"version\": 1", "\"version\": 2")
        << "it is a setup of version 2, made by a newer Bumpwalk: this one reads version 1.";
    QTest::newRow("far newer version")
        << replaced("\"version\": 1", "\"version\": 18446744073709551615")
        << "it is a setup of version 18446744073709551615, made by a newer Bumpwalk: this one "
           "reads version 1.";
    QTest::newRow("version 0") << replaced("\"version\": 1", "\"version\": 0")
                               << "its version 0 is no version of the format.";
    QTest::newRow("version as text") << replaced("\"version\": 1", "\"version\": \"1\"")
                                     << "its \"version\" is not a whole number.";
    QTest::newRow("version not whole") << replaced("\"version\": 1", "\"version\": 1.0")
                                       << "its \"version\" is not a whole number.";
    QTest::newRow("duplicate key") << replaced("\"periods\": 3", "\"periods\": 3, \"periods\": 4")
                                   << "it holds the key \"periods\" twice in one object.";
    QTest::newRow("duplicate key in a parameter")
        << replaced("\"step\": 1", "\"step\": 1, \"step\": 1")
        << "it holds the key \"step\" twice in one object.";
    QTest::newRow("missing key") << replaced("\"made\": \"wheel\",", "")
                                 << "its \"made\" is missing.";
    QTest::newRow("unknown key") << replaced("\"made\"", "\"colour\": 1, \"made\"")
                                 << "its key \"colour\" is not one of a setup.";
    QTest::newRow("road a number")
        << replaced("\"-r*cosh(x/r)\"", "5") << "its \"road\" is not a text.";
    QTest::newRow("road null") << replaced("\"-r*cosh(x/r)\"", "null")
                               << "its \"road\" is not a text.";
    QTest::newRow("periods as text") << replaced("\"periods\": 3", "\"periods\": \"3\"")
                                     << "its \"periods\" is not a whole number.";
    QTest::newRow("periods 13") << replaced("\"periods\": 3", "\"periods\": 13")
                                << "its \"periods\" (N) is 13, not from 1 to 12.";
    QTest::newRow("periods huge")
        << replaced("\"periods\": 3", "\"periods\": 18446744073709551615")
        << "its \"periods\" (N) is 18446744073709551615, not from 1 to 12.";
    QTest::newRow("periods beyond 64 bits")
        << replaced("\"periods\": 3", "\"periods\": 99999999999999999999")
        << "its \"periods\" is not a whole number.";
    QTest::newRow("made neither") << replaced("\"made\": \"wheel\"", "\"made\": \"both\"")
                                  << "its \"made\" is \"both\", neither \"wheel\" nor \"road\".";
    QTest::newRow("parameters an object")
        << replaced("\"parameters\": [", "\"parameters\": {\"x\": [").replace("}]}", "}]}}")
        << "its \"parameters\" is not a list.";
    QTest::newRow("27 parameters")
        << replaced("{\"name\": \"r\"", parameters(25) + ", {\"name\": \"r\"")
        << "it has 27 parameters, at most 26.";
    QTest::newRow("parameter a number") << replaced("{\"name\": \"r\"", "7, {\"name\": \"r\"")
                                        << "its parameter 1 is not an object.";
    QTest::newRow("value as text") << replaced("\"value\": 25", "\"value\": \"25\"")
                                   << "its parameter \"r\"'s \"value\" is not a number.";
    QTest::newRow("huge number") << replaced("\"to\": 50", "\"to\": 1e301")
                                 << "its parameter \"r\"'s \"to\" is larger than 1e+300 in size.";
    QTest::newRow("beyond a double")
        << replaced("\"to\": 50", "\"to\": -1e400") << "it holds a number too large for a double.";
    QTest::newRow("not a number") << replaced("\"to\": 50", "\"to\": NaN")
                                  << notJson + "line 4, column 45.";
    QTest::newRow("unknown key in a parameter")
        << replaced("\"step\": 0", "\"step\": 0, \"colour\": 1")
        << "its parameter \"r\"'s key \"colour\" is not one of a setup.";
    QTest::newRow("missing step") << replaced(", \"step\": 0", "")
                                  << "its parameter \"r\"'s \"step\" is missing.";
    QTest::newRow("name a number") << replaced("\"name\": \"r\"", "\"name\": 1")
                                   << "its parameter 1's \"name\" is not a text.";
    for (const char* name : {"2a", "", "a b", "r\u00e9", "a.b"}) {
        QTest::newRow(qPrintable(QString("name \"%1\"").arg(name)))
            << replaced("\"name\": \"r\"", QByteArray("\"name\": \"") + name + "\"")
            << QString("its parameter 1's name \"%1\" is not a name: letters, digits and \"_\", "
                       "not starting with a digit.")
                   .arg(name);
    }
    QTest::newRow("name too long")
        << replaced("\"name\": \"r\"", "\"name\": \"" + QByteArray(101, 'r') + "\"")
        << "its parameter 1's name \"" + QString(101, 'r') + "\" is longer than 100 characters.";
    QTest::newRow("name a function") << replaced("\"name\": \"r\"", "\"name\": \"sinh\"")
                                     << "its parameter 1's name \"sinh\" is a function.";
    QTest::newRow("name a constant") << replaced("\"name\": \"r\"", "\"name\": \"e\"")
                                     << "its parameter 1's name \"e\" is a constant.";
    QTest::newRow("name x") << replaced("\"name\": \"r\"", "\"name\": \"x\"")
                            << "its parameter 1's name \"x\" is the road's variable.";
    QTest::newRow("name t") << replaced("\"name\": \"n\"", "\"name\": \"t\"")
                            << "its parameter 2's name \"t\" is the wheel's variable.";
    QTest::newRow("name twice") << replaced("\"name\": \"n\"", "\"name\": \"r\"")
                                << "its parameter \"r\" is there twice.";
    QTest::newRow("from above to") << replaced("\"from\": 3, \"to\": 12", "\"from\": 12, \"to\": 3")
                                   << "its parameter \"n\" has From 12 above To 3.";
    QTest::newRow("from equal to") << replaced("\"from\": 3, \"to\": 12", "\"from\": 3, \"to\": 3")
                                   << "its parameter \"n\" has From and To both 3: its slider "
                                      "has no range to move in.";
    QTest::newRow("step larger than the range")
        << replaced("\"step\": 1", "\"step\": 10")
        << "its parameter \"n\" has a step of 10, larger than its range of 9.";
    QTest::newRow("step below 0") << replaced("\"step\": 1", "\"step\": -1")
                                  << "its parameter \"n\" has a step of -1, below 0.";
    QTest::newRow("value below the range")
        << replaced("\"value\": 3", "\"value\": 2.5")
        << "its parameter \"n\" has the value 2.5, outside its range from 3 to 12.";
    QTest::newRow("value above the range")
        << replaced("\"value\": 25", "\"value\": 50.5")
        << "its parameter \"r\" has the value 50.5, outside its range from 1 to 50.";
    QTest::newRow("formula of 2000 characters")
        << replaced("-r*cosh(x/r)", QByteArray("x+").repeated(999) + "rr")
        << "the road y(x) is too long to read: 2000 characters, at most 1000.";
    QTest::newRow("formula that does not read")
        << replaced("-r*cosh(x/r)", "cos(x")
        << "the road y(x) = cos(x cannot be read: missing \")\" at position 6.";
    QTest::newRow("name that is no parameter")
        << replaced("-r*cosh(x/r)", "-a*cosh(x/r)")
        << "the road y(x) = -a*cosh(x/r) cannot be read: unknown name \"a\" at position 2.";
    QTest::newRow("period in x") << replaced("2*r*asinh", "x*r*asinh")
                                 << "the period P = x*r*asinh(tan(pi/n)) cannot be read: unknown "
                                    "name \"x\" at position 1 (the period is a number, with no "
                                    "variable).";
    QTest::newRow("wheel typed but unreadable")
        << replaced("1.5/(1+0.5*cos(t))", "1.5/")
        << "the wheel r(t) = 1.5/ cannot be read: missing operand at position 5.";
    QTest::newRow("empty road the wheel is made of")
        << replaced("\"-r*cosh(x/r)\"", "\"\"") << "the road y(x) is empty: type a formula in x.";
    QTest::newRow("empty wheel the road is made of")
        << replaced("\"1.5/(1+0.5*cos(t))\"", "\"\"")
               .replace("\"made\": \"wheel\"", "\"made\": \"road\"")
        << "the wheel r(t) is empty: type a formula in t.";
    QTest::newRow("unused parameter")
        << replaced("{\"name\": \"r\"", "{\"name\": \"q\", \"value\": 0, \"from\": 0, \"to\": 1, "
                                        "\"step\": 0}, {\"name\": \"r\"")
        << "its parameter \"q\" is used by none of the formulas.";
    QTest::newRow("unknown example") << replaced("\"made\"", "\"example\": \"Square\", \"made\"")
                                     << "its \"example\" \"Square\" is not one of the examples.";
    QTest::newRow("deeply nested") << QByteArray(100000, '[') + QByteArray(100000, ']') << notSetup;
}

void TestSetupFile::refused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    try {
        read(bytes);
        QFAIL("read");
    } catch (const SetupError& e) {
        QCOMPARE(QString::fromStdString(e.message()), reason);
    }
}

void TestSetupFile::numbersInMessagesUseTheSeparator() {
    try {
        read(replaced("\"value\": 3", "\"value\": 2.5"), ",");
        QFAIL("read");
    } catch (const SetupError& e) {
        QCOMPARE(QString::fromStdString(e.message()),
                 "its parameter \"n\" has the value 2,5, outside its range from 3 to 12.");
    }
}

void TestSetupFile::writingRefusesWhatReadingWould() {
    Setup setup = read(valid);
    setup.parameters[1].from = 20;
    QVERIFY_THROWS_EXCEPTION(SetupError, writeSetup(setup));
    setup = read(valid);
    setup.road = "\xff";
    QVERIFY_THROWS_EXCEPTION(SetupError, writeSetup(setup));
}

QTEST_MAIN(TestSetupFile)
#include "tst_setupfile.moc"
