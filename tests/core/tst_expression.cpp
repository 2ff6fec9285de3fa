// Typed formulas: the language read (operators, functions, constants, the one variable), and the
// message for every kind of text that is not a formula.
#include "core/expression.h"

#include <QTest>

#include <cmath>
#include <numbers>

class TestExpression : public QObject {
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void messages_data();
    void messages();
    void copiesEvaluateApart();
    void parametersAreVariablesOfTheirOwn();
    void longFormulasAnswer();
};

void TestExpression::values_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("variable");
    QTest::addColumn<double>("value");

    const int road = int(ExpressionKind::Road);
    const int wheel = int(ExpressionKind::Wheel);
    const int period = int(ExpressionKind::Period);
    QTest::newRow("pi") << period << "pi" << 0.0 << std::numbers::pi;
    QTest::newRow("e") << period << "e" << 0.0 << std::numbers::e;
    QTest::newRow("power above the sign") << period << "-2^2" << 0.0 << -4.0;
    QTest::newRow("power to the right") << period << "2^3^2" << 0.0 << 512.0;
    QTest::newRow("signed exponent") << period << "2^-1" << 0.0 << 0.5;
    QTest::newRow("product before sum") << period << "1+2*3-4/8" << 0.0 << 6.5;
    QTest::newRow("parentheses") << period << "(1+2)*3" << 0.0 << 9.0;
    QTest::newRow("decimals and exponents") << period << ".5+1.25e1+2E-1+3." << 0.0 << 16.2;
    QTest::newRow("minus sign") << road << "x\u22121" << 3.0 << 2.0;
    QTest::newRow("blanks and tabs") << road << " x \t* 2 " << 3.0 << 6.0;
    QTest::newRow("road in x") << road << "-25*cosh(x/25)" << 10.0 << -25 * std::cosh(0.4);
    QTest::newRow("wheel in t") << wheel << "1.5/(1+0.5*cos(t))" << 1.0
                                << 1.5 / (1 + 0.5 * std::cos(1.0));
    QTest::newRow("sin") << road << "sin(x)" << 0.5 << std::sin(0.5);
    QTest::newRow("cos") << road << "cos(x)" << 0.5 << std::cos(0.5);
    QTest::newRow("tan") << road << "tan(x)" << 0.5 << std::tan(0.5);
    QTest::newRow("asin") << road << "asin(x)" << 0.5 << std::asin(0.5);
    QTest::newRow("acos") << road << "acos(x)" << 0.5 << std::acos(0.5);
    QTest::newRow("atan") << road << "atan(x)" << 0.5 << std::atan(0.5);
    QTest::newRow("sinh") << road << "sinh(x)" << 0.5 << std::sinh(0.5);
    QTest::newRow("cosh") << road << "cosh(x)" << 0.5 << std::cosh(0.5);
    QTest::newRow("tanh") << road << "tanh(x)" << 0.5 << std::tanh(0.5);
    QTest::newRow("asinh") << road << "asinh(x)" << 0.5 << std::asinh(0.5);
    QTest::newRow("acosh") << road << "acosh(x)" << 1.5 << std::acosh(1.5);
    QTest::newRow("atanh") << road << "atanh(x)" << 0.5 << std::atanh(0.5);
    QTest::newRow("exp") << road << "exp(x)" << 0.5 << std::exp(0.5);
    QTest::newRow("ln") << road << "ln(x)" << 0.5 << std::log(0.5);
    QTest::newRow("log10") << road << "log10(x)" << 1000.0 << 3.0;
    QTest::newRow("sqrt") << road << "sqrt(x)" << 2.0 << std::sqrt(2.0);
    QTest::newRow("abs") << road << "abs(x)" << -2.5 << 2.5;
    // Not a number where the formula is not: the caller decides what that means.
    QTest::newRow("ln of a negative") << road << "ln(x)" << -1.0 << std::nan("");
    QTest::newRow("division by zero") << road << "1/x" << 0.0 << HUGE_VAL;
}

void TestExpression::values() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(double, variable);
    QFETCH(double, value);
    const Expression expression(ExpressionKind(kind), text.toStdString());
    QCOMPARE(QString::fromStdString(expression.text()), text);
    if (std::isnan(value)) {
        QVERIFY(std::isnan(expression(variable)));
    } else {
        QCOMPARE(expression(variable), value);
    }
}

void TestExpression::messages_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");

    const int road = int(ExpressionKind::Road);
    const int wheel = int(ExpressionKind::Wheel);
    const int period = int(ExpressionKind::Period);
    const QString cannot = "The road y(x) = %1 cannot be read: %2.";
    const auto row = [&](const char* name, const QString& text, int position,
                         const QString& reason) {
        QTest::newRow(name) << road << text << position << cannot.arg(text, reason);
    };
    row("missing parenthesis", "cos(x", 6, "missing \")\" at position 6");
    row("missing parenthesis after blanks", "  (x+(1  ", 10, "missing \")\" at position 10");
    row("missing operand", "2+", 3, "missing operand at position 3");
    row("missing operand in parentheses", "x*(2+)", 6,
        "missing operand before \")\" at position 6");
    row("opened and nothing", "(", 2, "missing operand at position 2");
    row("sign alone", "-", 2, "missing operand at position 2");
    row("unexpected operator", "x+*2", 3, "unexpected operator \"*\" at position 3");
    row("two signs", "--x", 2, "unexpected operator \"-\" at position 2");
    row("operator first", "*x", 1, "unexpected operator \"*\" at position 1");
    row("product without *", "2x", 2, "missing operator before \"x\" at position 2");
    row("two numbers", "2 3", 3, "missing operator before \"3\" at position 3");
    row("function after a number", "2cos(x)", 2, "missing operator before \"cos\" at position 2");
    row("parenthesis after a constant", "pi(2)", 3, "missing operator before \"(\" at position 3");
    row("closing too many", "cos(x))", 7, "\")\" without a matching \"(\" at position 7");
    row("no argument", "cos()", 5, "missing argument of cos at position 5");
    row("function without parentheses", "cos x", 1,
        "cos without its argument in parentheses at position 1 (write cos(x))");
    row("unknown name", "foo(x)", 1, "unknown name \"foo\" at position 1");
    row("muparser's constant", "2*_pi", 3, "unknown name \"_pi\" at position 3 (write pi)");
    row("muparser's log", "log(x)", 1,
        "unknown name \"log\" at position 1 (ln is the natural logarithm, log10 the common one)");
    row("muparser's sum", "sum(x)", 1, "unknown name \"sum\" at position 1");
    row("the wheel's variable", "x*t", 3,
        "unknown name \"t\" at position 3 (the road y(x) is a formula in x)");
    row("no implicit variable", "x+y", 3, "unknown name \"y\" at position 3");
    row("broken exponent", "1.5e+x", 1, "\"1.5e\" is not a number at position 1");
    row("letter in a number", "2e", 1, "\"2e\" is not a number at position 1");
    row("number too large", "1e400", 1, "the number \"1e400\" is too large at position 1");
    row("two points", "2.5.3", 4, "missing operator before \".3\" at position 4");
    row("decimal comma", "2,5*x", 2,
        "unexpected \",\" at position 2 (decimals are written with a point, as in 2.5)");
    row("assignment", "x=3", 2, "unexpected \"=\" at position 2");
    row("comparison", "x<2", 2, "unexpected \"<\" at position 2");
    row("condition", "x?1:2", 2, "unexpected \"?\" at position 2");
    row("string", "\"a\"", 1, "unexpected '\"' at position 1");
    // Positions count characters, not bytes.
    row("letter beyond ASCII", "x*\u00e9", 3, "unexpected \"\u00e9\" at position 3");
    row("invisible character", "x+\u00a01", 3, "unexpected character U+00A0 at position 3");
    QTest::newRow("wheel in x") << wheel << "2*x" << 3
                                << "The wheel r(t) = 2*x cannot be read: unknown name \"x\" at "
                                   "position 3 (the wheel r(t) is a formula in t).";
    QTest::newRow("period with a variable")
        << period << "t" << 1
        << "The period P = t cannot be read: unknown name \"t\" at position 1 (the period is a "
           "number, with no variable).";
    QTest::newRow("empty road") << road << "" << 0
                                << "The road y(x) is empty: type a formula in x.";
    QTest::newRow("blank wheel") << wheel << "   " << 0
                                 << "The wheel r(t) is empty: type a formula in t.";
    QTest::newRow("empty period")
        << period << "" << 0 << "The period P is empty: type a number or a formula such as 2*pi.";
    QTest::newRow("too long")
        << road << QString("x").repeated(1001) << 0
        << "The road y(x) is too long to read: 1001 characters, at most 1000.";
}

void TestExpression::messages() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, message);
    try {
        const Expression expression(ExpressionKind(kind), text.toStdString());
        QFAIL(qPrintable("read as a formula: " + text));
    } catch (const ExpressionError& e) {
        QCOMPARE(QString::fromStdString(e.message()), message);
        QCOMPARE(int(e.position()), position);
    }
}

// Each copy keeps its own variable: a copy that evaluated through the original's would give the
// value at the original's last argument.
void TestExpression::copiesEvaluateApart() {
    Expression original(ExpressionKind::Road, "x*x");
    const Expression copy = original;
    QCOMPARE(original(3), 9.0);
    QCOMPARE(copy(4), 16.0);
    QCOMPARE(original(5), 25.0);
    Expression assigned(ExpressionKind::Road, "-1");
    assigned = copy;
    QCOMPARE(assigned(6), 36.0);
    QCOMPARE(QString::fromStdString(assigned.text()), "x*x");
    const Expression moved = std::move(original);
    QCOMPARE(moved(7), 49.0);
}

// A parameter reads as a name of the formula, starts at 1 and keeps the value it is given, in
// copies too; the formula tells which of its parameters it uses.
void TestExpression::parametersAreVariablesOfTheirOwn() {
    const std::vector<std::string> names{"r", "n", "unused"};
    Expression road(ExpressionKind::Road, "-r*cosh(x/r)+0*n", names);
    QCOMPARE(road(0), -1.0);
    road.setParameter("r", 25);
    road.setParameter("absent", 3);
    QCOMPARE(road(0), -25.0);
    const std::vector<std::string> used{"r", "n"};
    QCOMPARE(road.usedParameters(), used);
    QCOMPARE(road.parameters(), names);
    Expression copy = road;
    road.setParameter("r", 2);
    QCOMPARE(copy(0), -25.0);
    QCOMPARE(road(0), -2.0);
    QCOMPARE(Expression(ExpressionKind::Period, "2*pi").usedParameters(),
             std::vector<std::string>{});
    QVERIFY_THROWS_EXCEPTION(ExpressionError, Expression(ExpressionKind::Road, "a*x", names));
}

// The longest formulas read and evaluate, however they nest.
void TestExpression::longFormulasAnswer() {
    const QString nested = QString("cos(").repeated(199) + "x" + QString(")").repeated(199);
    QCOMPARE(nested.size(), 996);
    QVERIFY(std::abs(Expression(ExpressionKind::Road, nested.toStdString())(0) - 0.7390851332) <
            1e-9);
    const QString powers = QString("x^").repeated(499) + "x";
    QCOMPARE(Expression(ExpressionKind::Road, powers.toStdString())(1), 1.0);
    const QString sum = QString("-x").repeated(500);
    QCOMPARE(Expression(ExpressionKind::Road, sum.toStdString())(0.5), -250.0);
}

QTEST_MAIN(TestExpression)
#include "tst_expression.moc"
