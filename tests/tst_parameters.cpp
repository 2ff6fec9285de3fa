// Formulas with parameters: the names they use, the values they read from the caller, the
// messages for names that cannot be parameters; and the parameters themselves: their ranges,
// the keys' moves, the sweep, and the set that follows the formulas' names.
#include "core/faults.h"
#include "pages/roadswheels/parameters.h"
#include "pages/roadswheels/roadswheelstexts.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// As a QStringList the names can be compared in one go, order included, and a mismatch is reported
// by its index.
QStringList listOf(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) {
        list << QString::fromStdString(name);
    }
    return list;
}

// The message that reading `text` with parameters throws, or "" when it reads.
QString messageOf(ExpressionKind kind, const QString& text, int& position) {
    try {
        // The names are of no interest here, just whether reading them throws.
        parameterNames(kind, text.toStdString());
    } catch (const ExpressionError& e) {
        // Set only when the reading fails. Positions count from 1, so a caller that starts with 0
        // can tell that nothing was thrown.
        position = int(e.position());
        return QString::fromStdString(expressionMessage(e.fault()));
    }
    return {};
}

const double infinity = std::numeric_limits<double>::infinity();

} // namespace

// Lets the enum serve as a column of test data. The macro has to stand at global scope, outside
// the unnamed namespace above.
Q_DECLARE_METATYPE(ParameterMove)

class TestParameters : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void valuesAreTheCallers();
    void messages_data();
    void messages();
    void aNameMissingFromTheTable();
    void tableNamesThatCannotBeParameters();
    void newParameter();
    void moves_data();
    void moves();
    void valuesAndRangesSnapOntoTheGrid();
    void badInput_data();
    void badInput();
    void sliderPositions();
    void sweep_data();
    void sweep();
    void setFollowsTheNames();
    void tooManyNamesTogether();
    void numberText_data();
    void numberText();
};

void TestParameters::names_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    // The kinds travel through the data as int and are cast back in names(), which spares them a
    // metatype declaration.
    const int road = int(ExpressionKind::Road);
    const int wheel = int(ExpressionKind::Wheel);
    const int period = int(ExpressionKind::Period);
    QTest::newRow("catenary") << road << "-r*cosh(x/r)" << QStringList{"r"};
    QTest::newRow("polygon's period") << period << "2*r*asinh(tan(pi/n))" << QStringList{"r", "n"};
    // The order is that of first appearance, not the alphabet, and the later a and b add nothing.
    QTest::newRow("first appearance") << road << "b*a+c*a-b" << QStringList{"b", "a", "c"};
    // Which names are variables depends on the kind: a wheel has t as its own, so x is a parameter
    // there, while a road has x. A period has neither, and so the next row lists both.
    QTest::newRow("the road's x in a wheel") << wheel << "x*t" << QStringList{"x"};
    QTest::newRow("both variables in a period") << period << "t+x" << QStringList{"t", "x"};
    QTest::newRow("constants and functions") << road << "e*pi*sin(x)" << QStringList{};
    QTest::newRow("underscores and digits")
        << road << "_k+a_1*x2" << QStringList{"_k", "a_1", "x2"};
    // Names are case-sensitive: only "pi" is the constant, so "PI" and "Pi" are two separate
    // parameters.
    QTest::newRow("cases apart") << road << "PI*Pi" << QStringList{"PI", "Pi"};
}

void TestParameters::names() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QCOMPARE(listOf(parameterNames(ExpressionKind(kind), text.toStdString())), names);
}

void TestParameters::valuesAreTheCallers() {
    double r = 25;
    // The table holds the address of r, not its value. Each call reads what r holds at that
    // moment, so r must live as long as the expression does.
    const Expression road(ExpressionKind::Road, "-r*cosh(x/r)", {{"r", &r}});
    QCOMPARE(road(10), -25 * std::cosh(0.4));
    r = 10;
    QCOMPARE(road(10), -10 * std::cosh(1.0));
    // A copy keeps pointing at the same variable. When r becomes 5, the copy gives cosh(10 / 5)
    // without being bound again.
    const Expression copy = road;
    r = 5;
    QCOMPARE(copy(10), -5 * std::cosh(2.0));
    // A table's x never takes the place of the road's own variable.
    double x = 7;
    // The result is the argument 3, not the 7 in the table.
    const Expression own(ExpressionKind::Road, "x", {{"x", &x}});
    QCOMPARE(own(3), 3.0);
}

void TestParameters::messages_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("reason");
    // 26 names, none of them e or x.
    QString names;
    for (char c = 'a'; c <= 'z'; ++c) {
        // Each turn adds three characters, such as "qa+", 78 in all, so whatever follows the
        // string starts at position 79.
        names += QString("q") + QChar(c) + "+";
    }
    QTest::newRow("function as a name")
        << "sin*a" << 1
        << "sin without its argument in parentheses at position 1 (write sin(x): a function's "
           "name cannot name a parameter)";
    QTest::newRow("27 names at once")
        << names + "qaa" << 79 << "\"qaa\" is a 27th parameter at position 79 (at most 26 at once)";
    // Without its last "+" the sum has 77 characters; "*" is the 78th and "cos" starts at 79. With
    // all 26 places taken, a function's name still gets its own message and is not counted as a
    // 27th parameter.
    QTest::newRow("26 names and a function")
        << names.chopped(1) + "*cos" << 79
        << "cos without its argument in parentheses at position 79 (write cos(x): a function's "
           "name cannot name a parameter)";
    // One character over the limit of 100.
    QTest::newRow("name too long")
        << QString(101, 'a') << 1
        << "a name is too long at position 1 (a parameter's name has at most 100 characters)";
    // A digit followed by e starts an exponent, so "2e" is a number left unfinished and not 2
    // times the constant e.
    QTest::newRow("number with a letter") << "2e*a" << 1 << "\"2e\" is not a number at position 1";
    QTest::newRow("broken exponent") << "1.5e+a" << 1 << "\"1.5e\" is not a number at position 1";
    QTest::newRow("number too large")
        << "a*1e400" << 3 << "the number \"1e400\" is too large at position 3";
    // A parameter is not a function: after the name q the parenthesis begins a new operand, and
    // what is missing is the operator between them.
    QTest::newRow("parameter called")
        << "q(2)" << 2 << "missing operator before \"(\" at position 2";
    QTest::newRow("two names") << "a b" << 3 << "missing operator before \"b\" at position 3";
    // This letter takes two bytes in the UTF-8 text handed to the parser, but the message must
    // show it whole.
    QTest::newRow("letter beyond ASCII")
        << "a*\u00e9" << 3 << "unexpected \"\u00e9\" at position 3";
    // The text has two characters; the missing operand is reported at the place just after them.
    QTest::newRow("missing operand") << "a+" << 3 << "missing operand at position 3";
}

void TestParameters::messages() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, reason);
    // No position is 0, so a text that reads by mistake fails the position check as well.
    int found = 0;
    // Long formulas are cut in the message. The expected text goes through the same function, so
    // the rows with 101 letters or 27 names need not spell out the cut.
    QCOMPARE(messageOf(ExpressionKind::Road, text, found),
             "The road y(x) = " + QString::fromStdString(shortenedText(text.toStdString())) +
                 " cannot be read: " + reason + ".");
    QCOMPARE(found, position);
}

void TestParameters::aNameMissingFromTheTable() {
    double a = 1;
    try {
        Expression(ExpressionKind::Road, "a*b", {{"a", &a}});
        // Reached when nothing was thrown. QFAIL records the failure and returns from the test, so
        // the rest does not run.
        QFAIL("a name that is not in the table read");
    } catch (const ExpressionError& e) {
        QCOMPARE(expressionMessage(e.fault()),
                 "The road y(x) = a*b cannot be read: unknown name \"b\" at position 3.");
    }
    // Without a table, a parameter is an unknown name as ever.
    try {
        // The minus is the first character, which puts the unknown a at position 2. Reading stops
        // at this first unknown name and does not go on to the second a.
        Expression(ExpressionKind::Road, "-a*cosh(x/a)");
        QFAIL("a parameter read without a table");
    } catch (const ExpressionError& e) {
        QCOMPARE(expressionMessage(e.fault()),
                 "The road y(x) = -a*cosh(x/a) cannot be read: unknown name \"a\" at position 2.");
    }
}

void TestParameters::tableNamesThatCannotBeParameters() {
    double v = 1;
    for (const char* name : {"sin", "pi", "e", "2e", "a.b", ""}) {
        // The formula "1" uses no names at all, so the throw comes from checking the table itself
        // when the expression is built.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 Expression(ExpressionKind::Period, "1", {{name, &v}}));
    }
    // A null address is refused at construction too, even for a name the formula never reads, so
    // no call can later run into it.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             Expression(ExpressionKind::Period, "1", {{"a", nullptr}}));
}

// These defaults are what the messages in badInput and the first slider positions below count on.
// A step of 0 is how a parameter says it has no grid.
void TestParameters::newParameter() {
    const Parameter n("n");
    QCOMPARE(n.name(), "n");
    QCOMPARE(n.value(), 1.0);
    QCOMPARE(n.from(), -10.0);
    QCOMPARE(n.to(), 10.0);
    QCOMPARE(n.step(), 0.0);
    QVERIFY(n.continuous());
}

void TestParameters::moves_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("value");
    QTest::addColumn<ParameterMove>("move");
    QTest::addColumn<double>("moved");
    using M = ParameterMove;
    QTest::newRow("arrow up a thousandth") << -10.0 << 10.0 << 0.0 << 1.0 << M::StepUp << 1.02;
    QTest::newRow("arrow down a thousandth") << -10.0 << 10.0 << 0.0 << 1.0 << M::StepDown << 0.98;
    QTest::newRow("page up a tenth") << -10.0 << 10.0 << 0.0 << 1.0 << M::PageUp << 3.0;
    QTest::newRow("page down a tenth") << -10.0 << 10.0 << 0.0 << 1.0 << M::PageDown << -1.0;
    QTest::newRow("home") << -10.0 << 10.0 << 0.0 << 1.0 << M::Home << -10.0;
    QTest::newRow("end") << -10.0 << 10.0 << 0.0 << 1.0 << M::End << 10.0;
    // At either end a move stays put instead of failing, and a page that would overshoot, 9 + 2 =
    // 11, stops at 10.
    QTest::newRow("up at the end") << -10.0 << 10.0 << 0.0 << 10.0 << M::StepUp << 10.0;
    QTest::newRow("down at the start") << -10.0 << 10.0 << 0.0 << -10.0 << M::StepDown << -10.0;
    QTest::newRow("page up clamped") << -10.0 << 10.0 << 0.0 << 9.0 << M::PageUp << 10.0;
    QTest::newRow("step down") << 3.0 << 12.0 << 1.0 << 4.0 << M::StepDown << 3.0;
    QTest::newRow("step up") << 3.0 << 12.0 << 1.0 << 4.0 << M::StepUp << 5.0;
    // A tenth of the width is 0.9, less than one step. The move is then a whole step, as otherwise
    // the page keys would do nothing on a coarse grid.
    QTest::newRow("page of less than a step") << 3.0 << 12.0 << 1.0 << 4.0 << M::PageUp << 5.0;
    QTest::newRow("stepped end") << 3.0 << 12.0 << 1.0 << 4.0 << M::End << 12.0;
    QTest::newRow("stepped home") << 3.0 << 12.0 << 1.0 << 4.0 << M::Home << 3.0;
    // The grid from 0 in steps of 3 is 0, 3, 6, 9. End goes to its last point, 9, because To
    // itself is not on it.
    QTest::newRow("end on the grid below To") << 0.0 << 10.0 << 3.0 << 3.0 << M::End << 9.0;
    QTest::newRow("up at the grid's top") << 0.0 << 10.0 << 3.0 << 9.0 << M::StepUp << 9.0;
    // A tenth of the width is 10, which is two steps of 5: 50 - 10 = 40.
    QTest::newRow("page of two steps") << 0.0 << 100.0 << 5.0 << 50.0 << M::PageDown << 40.0;
    QTest::newRow("decimal step") << 0.0 << 1.0 << 0.1 << 0.3 << M::StepUp << 0.4;
    // The grid is counted from From and not from 0: -1, -0.25, 0.5. The next point, 1.25, would
    // pass To, so End gives 0.5 in the row after this.
    QTest::newRow("grid from From") << -1.0 << 1.0 << 0.75 << -1.0 << M::StepUp << -0.25;
    QTest::newRow("grid's end from From") << -1.0 << 1.0 << 0.75 << -1.0 << M::End << 0.5;
}

void TestParameters::moves() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, step);
    QFETCH(double, value);
    QFETCH(ParameterMove, move);
    QFETCH(double, moved);
    Parameter p("a");
    // The range has to come first: a start value such as 50 would be refused by the default range
    // of -10 to 10.
    p.setRange(from, to, step, ".");
    p.setValue(value, ".");
    QCOMPARE(p.moved(move), moved);
    // moved() works out where a key would lead and leaves the parameter alone.
    QCOMPARE(p.value(), value);
}

void TestParameters::valuesAndRangesSnapOntoTheGrid() {
    Parameter n("n");
    // The value 1 is below the new range and is carried to its nearest end. A new range adjusts
    // the value, whereas setValue refuses one from outside.
    n.setRange(3, 12, 1, ".");
    QCOMPARE(n.value(), 3.0);
    n.setValue(3.6, ".");
    QCOMPARE(n.value(), 4.0);
    n.setValue(12, ".");
    // 12 lies beyond the new range, whose grid is 0, 3, 6, 9, so the value ends on 9 and not on
    // To.
    n.setRange(0, 10, 3, ".");
    QCOMPARE(n.value(), 9.0);
    // Without a step there is no grid to snap to: 9 is just brought down to 5, and 0.123 below is
    // kept as given.
    n.setRange(-5, 5, 0, ".");
    QCOMPARE(n.value(), 5.0);
    n.setValue(0.123, ".");
    QCOMPARE(n.value(), 0.123);
}

void TestParameters::badInput_data() {
    // Chooses the call: true passes from, to and step to setRange, false passes the `from` column
    // to setValue and ignores the other two.
    QTest::addColumn<bool>("range");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("message");
    const QString rangeStays = "; its range stays from -10 to 10, continuous.";
    QTest::newRow("value outside") << false << 15.0 << 0.0 << 0.0 << "."
                                   << "n = 15 lies outside its range from -10 to 10, "
                                      "continuous; it stays 1.";
    // The separator shapes just the numbers inside the message, -10,5 here; the comma before
    // "continuous" belongs to the sentence.
    QTest::newRow("value outside, comma") << false << -10.5 << 0.0 << 0.0 << ","
                                          << "n = -10,5 lies outside its range from -10 to 10, "
                                             "continuous; it stays 1.";
    QTest::newRow("value too large") << false << infinity << 0.0 << 0.0 << "."
                                     << "n cannot take a number that large; it stays 1.";
    // Not-a-number shares the message of infinity.
    QTest::newRow("value not a number") << false << std::nan("") << 0.0 << 0.0 << "."
                                        << "n cannot take a number that large; it stays 1.";
    QTest::newRow("From above To")
        << true << 12.0 << 3.0 << 0.0 << "."
        << "From must be below To, and n cannot run from 12 to 3" + rangeStays;
    QTest::newRow("From equal To")
        << true << 5.0 << 5.0 << 0.0 << "."
        << "From must be below To, and n cannot run from 5 to 5" + rangeStays;
    // Both ends fit in a double, but their distance, 2e308, is beyond the largest one, about
    // 1.8e308. Positions and sweeps are worked out from that width.
    QTest::newRow("range too wide")
        << true << -1e308 << 1e308 << 0.0 << "."
        << "The range of n from -1e+308 to 1e+308 is too wide" + rangeStays;
    QTest::newRow("From too large")
        << true << -infinity << 1.0 << 0.0 << "."
        << "The range of n cannot hold a number that large" + rangeStays;
    QTest::newRow("step too large")
        << true << 0.0 << 1.5 << 2.0 << ","
        << "The step 2 of n is larger than its range from 0 to 1,5" + rangeStays;
    QTest::newRow("negative step")
        << true << 0.0 << 1.0 << -1.0 << "."
        << "The step of n cannot be negative (a step of 0 moves it continuously)" + rangeStays;
}

void TestParameters::badInput() {
    QFETCH(bool, range);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, step);
    QFETCH(QString, separator);
    QFETCH(QString, message);
    Parameter n("n");
    try {
        if (range) {
            n.setRange(from, to, step, separator.toStdString());
        } else {
            n.setValue(from, separator.toStdString());
        }
        QFAIL("bad input was taken");
    } catch (const ParameterError& e) {
        QCOMPARE(QString::fromStdString(e.message()), message);
    }
    // A refusal changes nothing: after a bad step, a good From and To from the same call must not
    // have been kept either.
    QCOMPARE(n.value(), 1.0);
    QCOMPARE(n.from(), -10.0);
    QCOMPARE(n.to(), 10.0);
    QCOMPARE(n.step(), 0.0);
}

void TestParameters::sliderPositions() {
    Parameter a("a");
    QCOMPARE(a.positions(), 1000);
    // The default value 1 is 11 of 20 units above From, and 11 / 20 * 1000 = 550.
    QCOMPARE(a.positionOf(a.value()), 550);
    QCOMPARE(a.valueAt(500), 0.0);
    QCOMPARE(a.valueAt(1000), 10.0);
    a.setRange(3, 12, 1, ".");
    // positions() counts the steps between points, not the points: 3 to 12 has ten points and a
    // last position of 9. The value 7 is four steps above 3, so it is at 4.
    QCOMPARE(a.positions(), 9);
    QCOMPARE(a.valueAt(1), 4.0);
    QCOMPARE(a.positionOf(7), 4);
    a.setRange(0, 10, 3, ".");
    // Three steps reach 9; the remaining stretch up to 10 gets no position.
    QCOMPARE(a.positions(), 3);
    QCOMPARE(a.valueAt(3), 9.0);
    // Too fine a grid for a slider's every point: the positions fall on it still.
    a.setRange(0, 1, 1e-6, ".");
    // The grid has a million steps, more than the slider's 1000 positions, so each position jumps
    // a thousand of them: position 1 is 1000 * 1e-6 = 0.001.
    QCOMPARE(a.positions(), 1000);
    QCOMPARE(a.valueAt(1), 0.001);
}

// One way across the range takes 4 s, here 5 units a second, and a full round 8 s. From 1 the
// sweep reaches the top at 1.8 s; a second later it is back at 5, and at 9 s it has done one round
// and one more second upwards, giving 6.
void TestParameters::sweep_data() {
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("value");
    QTest::newRow("starts where it stands") << 0.0 << 1.0 << 0.0 << 1.0;
    QTest::newRow("up first") << 0.0 << 1.0 << 1.0 << 6.0;
    QTest::newRow("reaches the top") << 0.0 << 1.0 << 1.8 << 10.0;
    QTest::newRow("comes back") << 0.0 << 1.0 << 2.8 << 5.0;
    QTest::newRow("reaches From") << 0.0 << 1.0 << 5.8 << -10.0;
    QTest::newRow("round again") << 0.0 << 1.0 << 9.0 << 6.0;
    QTest::newRow("on the grid") << 1.0 << 1.0 << 1.2 << 7.0;
}

void TestParameters::sweep() {
    QFETCH(double, step);
    QFETCH(double, start);
    QFETCH(double, seconds);
    QFETCH(double, value);
    Parameter a("a");
    a.setRange(-10, 10, step, ".");
    // The value follows from the start and the seconds passed alone, so no clock is needed and
    // late ticks cannot add up to an error.
    QCOMPARE(a.swept(start, seconds), value);
}

void TestParameters::setFollowsTheNames() {
    ParameterSet set;
    // The result tells whether the set changed. The second r is dropped, and the same two names
    // again give false further down.
    QVERIFY(set.follow({"r", "n", "r"}));
    QCOMPARE(listOf(set.names()), (QStringList{"r", "n"}));
    set.find("r")->setValue(2.5, ".");
    set.find("n")->setRange(3, 12, 1, ".");
    set.find("n")->setValue(4, ".");
    QVERIFY(!set.follow({"r", "n"}));
    const Expression period(ExpressionKind::Period, "2*r*asinh(tan(pi/n))", set.table());
    // The expected value is the formula worked out by hand with r = 2.5 and n = 4.
    QCOMPARE(period(), 2 * 2.5 * std::asinh(std::tan(std::numbers::pi / 4)));

    QVERIFY(set.follow({"n", "a"}));
    QCOMPARE(listOf(set.names()), (QStringList{"n", "a"}));
    // n has moved from second place to first and keeps its value and range, while the newcomer a
    // starts with the defaults.
    QCOMPARE(set[0].value(), 4.0);
    QCOMPARE(set[0].from(), 3.0);
    QCOMPARE(set[1].value(), 1.0);
    QCOMPARE(set.find("r"), nullptr);
    // A binding holds while its name stays.
    const Expression n(ExpressionKind::Period, "n", set.table());
    // a goes, b comes, and n moves from first place to second. The expression made before still
    // holds n's address, so the set must not move a parameter in memory while its name stays.
    QVERIFY(set.follow({"b", "n"}));
    set.find("n")->setValue(7, ".");
    QCOMPARE(n(), 7.0);
}

void TestParameters::tooManyNamesTogether() {
    ParameterSet set;
    std::vector<std::string> names;
    // The letters include e and x, which the set takes like the others: it counts names and leaves
    // their meaning to the formulas.
    for (char c = 'a'; c <= 'z'; ++c) {
        names.push_back(std::string(1, c));
    }
    QVERIFY(set.follow(names));
    // A value other than the default marks the set, so the check at the end can tell the old
    // parameter from a new one.
    set[0].setValue(5, ".");
    names.push_back("a");
    // The list has 27 entries but 26 different names, and the limit counts the latter.
    QVERIFY(!set.follow(names));
    names.push_back("aa");
    try {
        set.follow(names);
        QFAIL("27 names were taken");
    } catch (const ParameterError& e) {
        QCOMPARE(e.message(), "\"aa\" would be a 27th parameter: the road, the period and the "
                              "wheel use at most 26 names together.");
    }
    // The list is refused as a whole, before anything in the set changes.
    QCOMPARE(set.size(), std::size_t(26));
    QCOMPARE(set[0].value(), 5.0);
}

void TestParameters::numberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 4.0 << "."
                           << "4";
    QTest::newRow("comma") << -2.5 << ","
                           << "-2,5";
    // In doubles this sum comes out slightly off 0.02. Writing 12 significant digits hides such
    // rounding, so a value reached by many small steps still reads as the user expects.
    QTest::newRow("sum of steps") << -10 + 501 * 0.02 << "."
                                  << "0.02";
    // Zero loses its sign, as "-0" would look like a different value.
    QTest::newRow("negative zero") << -0.0 << "."
                                   << "0";
    QTest::newRow("a third") << 1.0 / 3 << "."
                             << "0.333333333333";
    // Very large and very small numbers go over to an exponent, and the separator still applies to
    // the digits before it, as in the row below.
    QTest::newRow("large") << 1e20 << "."
                           << "1e+20";
    QTest::newRow("small") << 1.5e-7 << ","
                           << "1,5e-07";
}

void TestParameters::numberText() {
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(parameterText(value, separator.toStdString())), text);
}

// Nothing here needs widgets or an event loop, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestParameters)
#include "tst_parameters.moc"
