// Typed formulas: the language read (operators, functions, constants, the one variable), and the
// fault found in every kind of text that is not a formula.
#include "core/expression.h"

#include <QTest>

#include <cmath>
#include <numbers>

// A formula is read by the constructor, which throws ExpressionError on a fault, and evaluated by
// calling the object with the variable's value. The tables cover these two outcomes; the last two
// tests cover copying and formulas close to the permitted length.
class TestExpression : public QObject {
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void faults_data();
    void faults();
    void copiesEvaluateApart();
    void longFormulasAnswer();
};

void TestExpression::values_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("variable");
    QTest::addColumn<double>("value");

    // The kinds travel through the table as plain integers and are cast back when the formula is
    // built.
    const int road = int(ExpressionKind::Road);
    const int wheel = int(ExpressionKind::Wheel);
    const int period = int(ExpressionKind::Period);
    QTest::newRow("pi") << period << "pi" << 0.0 << std::numbers::pi;
    QTest::newRow("e") << period << "e" << 0.0 << std::numbers::e;
    // The sign applies to the finished power: -(2^2) = -4, not (-2)^2 = 4.
    QTest::newRow("power above the sign") << period << "-2^2" << 0.0 << -4.0;
    // Powers group from the right: 2^(3^2) = 2^9 = 512, where grouping from the left would give
    // 8^2 = 64.
    QTest::newRow("power to the right") << period << "2^3^2" << 0.0 << 512.0;
    QTest::newRow("signed exponent") << period << "2^-1" << 0.0 << 0.5;
    QTest::newRow("product before sum") << period << "1+2*3-4/8" << 0.0 << 6.5;
    QTest::newRow("parentheses") << period << "(1+2)*3" << 0.0 << 9.0;
    // A number may begin or end with the point, and the exponent letter may be of either case: 0.5
    // + 12.5 + 0.2 + 3 = 16.2.
    QTest::newRow("decimals and exponents") << period << ".5+1.25e1+2E-1+3." << 0.0 << 16.2;
    // U+2212, the typographic minus, must work like the ASCII hyphen.
    QTest::newRow("minus sign") << road << "x\u22121" << 3.0 << 2.0;
    QTest::newRow("blanks and tabs") << road << " x \t* 2 " << 3.0 << 6.0;
    QTest::newRow("road in x") << road << "-25*cosh(x/25)" << 10.0 << -25 * std::cosh(0.4);
    // The variable's name depends on the kind: x for a road, t for a wheel.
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
    // The argument is 1.5 here because acosh has no real value below 1.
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
    // The text must come back exactly as typed, with its blanks and its typographic minus.
    QCOMPARE(QString::fromStdString(expression.text()), text);
    // NaN is not equal even to itself, so it is recognised by its kind and not by comparison.
    if (std::isnan(value)) {
        QVERIFY(std::isnan(expression(variable)));
    } else {
        // For doubles QCOMPARE allows a tiny relative difference, so a sum such as 16.2 need not
        // match to the last bit.
        QCOMPARE(expression(variable), value);
    }
}

void TestExpression::faults_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("token");

    const int road = int(ExpressionKind::Road);
    const int period = int(ExpressionKind::Period);
    // Positions count from 1, and a fault at the end of the text is placed just past it: the five
    // characters of cos(x give 6, with an empty token.
    QTest::newRow("missing parenthesis")
        << road << "cos(x" << int(ExpressionFaultKind::MissingParenthesis) << 6 << "";
    QTest::newRow("unknown name") << road << "foo(x)" << int(ExpressionFaultKind::UnknownName) << 1
                                  << "foo";
    // The fault is placed at the function's name, not at the x where the parenthesis was expected.
    QTest::newRow("function without parentheses")
        << road << "cos x" << int(ExpressionFaultKind::FunctionWithoutArgument) << 1 << "cos";
    // The number is well formed but beyond the range of a double, about 1.8e308; the token is the
    // whole number.
    QTest::newRow("number too large")
        << road << "1e400" << int(ExpressionFaultKind::NumberTooLarge) << 1 << "1e400";
    QTest::newRow("comma") << road << "2,5*x" << int(ExpressionFaultKind::Comma) << 2 << ",";
    QTest::newRow("letter beyond ASCII")
        << road << "x*\u00e9" << int(ExpressionFaultKind::UnexpectedCharacter) << 3 << "\u00e9";
    QTest::newRow("trailing sign")
        << road << "2+" << int(ExpressionFaultKind::MissingOperand) << 3 << "";
    // A text of blanks alone counts as empty. This fault and the one for length concern the whole
    // text, so their position is 0.
    QTest::newRow("empty period") << period << " " << int(ExpressionFaultKind::Empty) << 0 << "";
    // One character more than the 1000 that longFormulasAnswer still reads. The length is reported
    // in preference to the missing operators between the letters.
    QTest::newRow("too long") << road << QString("x").repeated(1001)
                              << int(ExpressionFaultKind::TooLong) << 0 << "";
}

void TestExpression::faults() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, fault);
    QFETCH(int, position);
    QFETCH(QString, token);
    try {
        const Expression expression(ExpressionKind(kind), text.toStdString());
        // Reached only if the constructor accepted a text that it should have refused.
        QFAIL(qPrintable("read as a formula: " + text));
    } catch (const ExpressionError& e) {
        QCOMPARE(int(e.fault().kind), fault);
        // The fault also carries the kind and the full text, so that whoever catches it can
        // describe it without the formula at hand.
        QCOMPARE(int(e.fault().formulaKind), kind);
        QCOMPARE(QString::fromStdString(e.fault().text), text);
        QCOMPARE(int(e.position()), position);
        QCOMPARE(QString::fromStdString(e.fault().token), token);
    }
}

// Each copy keeps its own variable: a copy that evaluated through the original's would give the
// value at the original's last argument.
void TestExpression::copiesEvaluateApart() {
    Expression original(ExpressionKind::Road, "x*x");
    const Expression copy = original;
    // The calls alternate between the two objects with different arguments, so a variable shared
    // by them would show up as a wrong square.
    QCOMPARE(original(3), 9.0);
    QCOMPARE(copy(4), 16.0);
    QCOMPARE(original(5), 25.0);
    // The target starts with a formula of its own, so the assignment has to replace both the
    // formula and its text.
    Expression assigned(ExpressionKind::Road, "-1");
    assigned = copy;
    QCOMPARE(assigned(6), 36.0);
    QCOMPARE(QString::fromStdString(assigned.text()), "x*x");
    // The moved-to object must evaluate with a variable of its own as well; the original is not
    // used after this.
    const Expression moved = std::move(original);
    QCOMPARE(moved(7), 49.0);
}

// The longest formulas read and evaluate, however they nest.
void TestExpression::longFormulasAnswer() {
    // 199 times the four characters of cos( plus x plus 199 closing parentheses make 996. Applying
    // cos over and over from 0 settles at 0.7390851332, where cos(v) = v; each step shrinks the
    // error to about two thirds, so 199 steps are far more than the tolerance needs.
    const QString nested = QString("cos(").repeated(199) + "x" + QString(")").repeated(199);
    QCOMPARE(nested.size(), 996);
    QVERIFY(std::abs(Expression(ExpressionKind::Road, nested.toStdString())(0) - 0.7390851332) <
            1e-9);
    // Since powers group from the right, this nests 499 levels deep without a single parenthesis.
    // At x = 1 every level is 1.
    const QString powers = QString("x^").repeated(499) + "x";
    QCOMPARE(Expression(ExpressionKind::Road, powers.toStdString())(1), 1.0);
    // Exactly 1000 characters: the first minus is a sign and the other 499 are subtractions, so
    // the value is 500 * -0.5 = -250.
    const QString sum = QString("-x").repeated(500);
    QCOMPARE(Expression(ExpressionKind::Road, sum.toStdString())(0.5), -250.0);
}

QTEST_MAIN(TestExpression)
#include "tst_expression.moc"
