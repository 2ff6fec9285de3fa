// Reading the number fields' texts and writing numbers into the memo and the fields.
#include "core/faults.h"
#include "core/numbertext.h"

#include <QTest>

#include <cfloat>
#include <cstdio>
#include <limits>

// QtTest can hold a Real in a data column only once it is known as a metatype; the declaration has
// to stand outside any namespace.
Q_DECLARE_METATYPE(Real)

namespace {

const QByteArray arabicSeparator = "\xd9\xab"; // U+066B, two bytes in UTF-8

// The view borrows the array's bytes, so it must not outlive the QByteArray it was made from.
std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A value in full, for the failure messages of exact comparisons.
QString exactly(Real value) {
    // 21 significant digits are enough to tell any two neighbouring 64-bit significands apart, and
    // with sign, point and exponent they fit well within 64 characters.
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", value);
    return QString::fromLatin1(text);
}

} // namespace

// The reading tests compare values exactly and the writing tests compare bytes, so a slip of one
// unit in the last place or one blank of padding fails.
class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void readsNumbers_data();
    void readsNumbers();
    void rejectsTexts_data();
    void rejectsTexts();
    void writesFixed_data();
    void writesFixed();
    void fillsPatterns();
    void rejectsMismatchedPatterns_data();
    void rejectsMismatchedPatterns();
};

void TestNumberText::readsNumbers_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<Real>("expected");

    QTest::newRow("integer") << QByteArray("7") << QByteArray(".") << 7.0L;
    QTest::newRow("blanks around") << QByteArray("  7  ") << QByteArray(".") << 7.0L;
    QTest::newRow("written field") << QByteArray(" 10.36") << QByteArray(".") << 10.36L;
    QTest::newRow("comma, sign, exponent")
        << QByteArray("  -1,5e+3  ") << QByteArray(",") << -1500.0L;
    QTest::newRow("plus sign") << QByteArray("+2.5") << QByteArray(".") << 2.5L;
    QTest::newRow("upper-case exponent") << QByteArray("25E-1") << QByteArray(".") << 2.5L;
    QTest::newRow("trailing separator") << QByteArray("1.") << QByteArray(".") << 1.0L;
    QTest::newRow("leading separator") << QByteArray(",5") << QByteArray(",") << 0.5L;
    // A separator with no digit on either side reads as zero. With neither digit nor separator, as
    // in "-" or "e5", the text is rejected further down.
    QTest::newRow("lone separator") << QByteArray(".") << QByteArray(".") << 0.0L;
    QTest::newRow("sign and separator") << QByteArray("+.") << QByteArray(".") << 0.0L;
    QTest::newRow("separator and exponent") << QByteArray(".e7") << QByteArray(".") << 0.0L;
    // An exponent mark without digits after it counts as an exponent of 0.
    QTest::newRow("exponent without digits") << QByteArray("1e") << QByteArray(".") << 1.0L;
    QTest::newRow("signed exponent without digits") << QByteArray("1e+") << QByteArray(".") << 1.0L;
    QTest::newRow("not exactly binary") << QByteArray("10.355") << QByteArray(".") << 10.355L;
    QTest::newRow("two-byte separator")
        << QByteArray("3" + arabicSeparator + "25") << arabicSeparator << 3.25L;
    QTest::newRow("largest") << QByteArray("1.18973149535723176502e4932") << QByteArray(".")
                             << LDBL_MAX;
    // Below the smallest normal value, about 3.4e-4932, but still held as a denormal instead of
    // becoming zero.
    QTest::newRow("denormal") << QByteArray("1e-4940") << QByteArray(".") << 1e-4940L;
    // Too small becomes zero, while too large is an error: see "above the range" among the
    // rejected texts.
    QTest::newRow("below the range") << QByteArray("1E-5000") << QByteArray(".") << 0.0L;
    // The exponent is larger than a 64-bit integer holds, so the reader must not let it wrap
    // round. Its sign decides: here zero, in the rejected "huge exponent" an error.
    QTest::newRow("huge negative exponent")
        << QByteArray("1e-999999999999999999999") << QByteArray(".") << 0.0L;
    // A zero mantissa stays zero, however large the exponent.
    QTest::newRow("zero with huge exponent")
        << QByteArray("0e999999999999999999999") << QByteArray(".") << 0.0L;
    // 1 + 2^-64 lies halfway between two neighbours and rounds to the even one, 1; a single
    // digit further out tips it up to 1 + 2^-63.
    const QByteArray halfway = "1.0000000000000000000542101086242752217003726400434970855712890625";
    QTest::newRow("halfway rounds to even") << halfway << QByteArray(".") << 1.0L;
    // The deciding 1 stands in the 76th decimal, so digits far beyond the precision of a Real must
    // still count in the rounding.
    QTest::newRow("just above halfway")
        << QByteArray(halfway + "000000000001") << QByteArray(".") << 1.0L + 0x1p-63L;
    // Digits and exponent are each far outside the range; only together do they make 0.15 *
    // 10^-32000 * 10^32001 = 1.5.
    QTest::newRow("long run of zeros")
        << QByteArray("0." + QByteArray(32000, '0') + "15e32001") << QByteArray(".") << 1.5L;
    QTest::newRow("long run of digits")
        << QByteArray("1" + QByteArray(32766, '0') + "e-32766") << QByteArray(".") << 1.0L;
}

void TestNumberText::readsNumbers() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);
    QFETCH(Real, expected);
    // No tolerance: the neighbouring Real would fail.
    const Real value = readNumber(view(text), view(separator));
    QVERIFY2(value == expected, qPrintable(exactly(value) + " != " + exactly(expected)));
}

void TestNumberText::rejectsTexts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<QByteArray>("shown"); // the text as the message quotes it

    // Short texts are quoted whole in the message, blanks and control characters included, so
    // `shown` is the text itself.
    const auto row = [](const char* name, const QByteArray& text, const QByteArray& separator) {
        QTest::newRow(name) << text << separator << text;
    };
    row("empty", "", ".");
    row("blank", " ", ".");
    row("sign only", "-", ".");
    row("exponent only", "e5", ".");
    row("letters", "abc", ".");
    row("comma with point separator", "1,5", ".");
    row("point with comma separator", "1.5", ",");
    row("two separators", "1.2.3", ".");
    row("thousands separator", "1,000.5", ".");
    row("two exponents", "1e5e", ".");
    row("two signs", "--1", ".");
    row("sign after blank in number", "- 1", ".");
    row("inner blank", "1 2", ".");
    // Only spaces may surround a number; a tab or a line break is refused even at the ends.
    row("tab", "\t1", ".");
    row("line break", "1\n", ".");
    // This text and the next two are ones that the C library's strtold would accept.
    row("hexadecimal", "0x10", ".");
    row("infinity", "inf", ".");
    row("not a number", "nan", ".");
    // Just past LDBL_MAX, which is about 1.1897e4932.
    row("above the range", "1.19e4932", ".");
    row("far above the range", "1e99999", ".");
    row("huge exponent", "1e999999999999999999999", ".");
    row("full-width digit", "\xef\xbc\x91", ".");
    // The text ends after the separator's first byte; a separator matches only with all its bytes.
    row("half a two-byte separator", "3\xd9", arabicSeparator);

    const QByteArray digits(32767, '1');
    QTest::newRow("long text") << QByteArray(digits + "x") << QByteArray(".")
                               << QByteArray(digits.left(80) + "...");
    // The cut falls after the 80th character, not inside its two bytes.
    const QByteArray accented = QByteArray(79, 'x') + "\xc3\xa9" + "tail";
    // The limit counts characters, not bytes: 79 letters and the accented one make 80 characters
    // in 81 bytes.
    QTest::newRow("long text with accent")
        << accented << QByteArray(".") << QByteArray(QByteArray(79, 'x') + "\xc3\xa9...");
}

void TestNumberText::rejectsTexts() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);
    QFETCH(QByteArray, shown);
    // Caught by hand because the message is checked as well as the type; QFAIL reports a text that
    // was read after all.
    try {
        const Real value = readNumber(view(text), view(separator));
        QFAIL(qPrintable("read as " + exactly(value)));
    } catch (const ConversionError& error) {
        QCOMPARE(QByteArray(error.what()), "'" + shown + "' is not a valid floating point value");
    }
}

void TestNumberText::writesFixed_data() {
    QTest::addColumn<Real>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<QByteArray>("expected");

    const auto row = [](const char* name, Real value, int decimals, int width,
                        const QByteArray& separator, const QByteArray& expected) {
        QTest::newRow(name) << value << decimals << width << separator << expected;
    };
    row("start value", 20.0L, 2, 6, ".", " 20.00");
    row("tie away from zero", 10.355L, 2, 6, ".", " 10.36");
    // 2.675 has no exact binary form. The value is taken to 18 significant decimal digits first,
    // which restores the tie, and the tie then goes away from zero.
    row("18 digits decide the tie", 2.675L, 2, 6, ".", "  2.68");
    row("exact tie", 0.125L, 2, 6, ".", "  0.13");
    row("negative tie", -0.005L, 2, 6, ".", " -0.01");
    row("below the tie", 0.0049L, 2, 6, ".", "  0.00");
    row("carry into a new digit", 9.995L, 2, 6, ".", " 10.00");
    row("three decimals", 22.0334L, 3, 6, ".", "22.033");
    row("three decimals, tie", 0.0005L, 3, 6, ".", " 0.001");
    // The width is a minimum: seven digits in a field of six are written in full.
    row("no decimals", 1234567.5L, 0, 6, ".", "1234568");
    row("zero", 0.0L, 2, 6, ".", "  0.00");
    row("negative zero", -0.0L, 2, 6, ".", "  0.00");
    // The sign is decided after rounding: -0.003 becomes 0.00 without a minus, while -0.005 above
    // keeps it as -0.01.
    row("negative rounding to zero", -0.003L, 2, 6, ".", "  0.00");
    row("tiny negative", -1e-30L, 3, 6, ".", " 0.000");
    row("smallest denormal", std::numeric_limits<Real>::denorm_min(), 2, 6, ".", "  0.00");
    row("negative", -23.504L, 2, 6, ".", "-23.50");
    row("wider than the width", 12345678.9L, 2, 6, ".", "12345678.90");
    row("wide field", 1234.5L, 3, 10, ",", "  1234,500");
    row("no width", 3.14159L, 2, 0, ".", "3.14");
    row("comma", -1.5L, 2, 6, ",", " -1,50");
    // Padding counts characters: two blanks, three digits and the separator fill the six, though
    // they take seven bytes.
    row("two-byte separator counts as one character", 1.5L, 2, 6, arabicSeparator,
        "  1" + arabicSeparator + "50");
    row("18 integer digits", 123456789012345678.0L, 2, 6, ".", "123456789012345678.00");
    row("largest fixed", 999999999999999999.0L, 2, 6, ".", "999999999999999999.00");
    // Rounding to 18 digits comes before the choice of form: 999999999999999999.625 becomes 10^18
    // and is written in the E form, while the value above, with exactly 18 digits, stays fixed.
    row("rounds up to 10^18", 999999999999999999.625L, 2, 6, ".", "  1E18");
    row("10^18", 1e18L, 2, 6, ".", "  1E18");
    // The E form ignores `decimals`: it writes up to 18 significant digits, drops trailing zeros
    // and puts no plus sign before the exponent. The width still applies, as the blanks before
    // 1E18 show.
    row("E form", 1.5e20L, 2, 6, ".", "1.5E20");
    row("E form, comma", 1.5e20L, 2, 6, ",", "1,5E20");
    row("E form, negative", -2.5e30L, 2, 6, ".", "-2.5E30");
    row("E form, 18 digits", 1.23456789012345678e25L, 2, 6, ".", "1.23456789012345678E25");
    row("E form, largest", LDBL_MAX, 3, 6, ".", "1.18973149535723177E4932");
    row("infinity", std::numeric_limits<Real>::infinity(), 2, 6, ".", "   INF");
    row("negative infinity", -std::numeric_limits<Real>::infinity(), 2, 6, ".", "  -INF");
    row("not a number", std::numeric_limits<Real>::quiet_NaN(), 2, 6, ".", "   NAN");
}

void TestNumberText::writesFixed() {
    QFETCH(Real, value);
    QFETCH(int, decimals);
    QFETCH(int, width);
    QFETCH(QByteArray, separator);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(formatFixed(value, decimals, width, view(separator))),
             expected);
}

// The argument list mixes integers and Reals, and each keeps its kind, which the conversion it
// meets must match. The separator goes into the numbers only; the pattern's own text is copied as
// it stands.
void TestNumberText::fillsPatterns() {
    QCOMPARE(
        QByteArray::fromStdString(formatText("When C=%6.2f and A=%6.2f then", {20.0L, 20.0L}, ".")),
        "When C= 20.00 and A= 20.00 then");
    QCOMPARE(QByteArray::fromStdString(
                 formatText("#%2d Height error(f1)=%6.3f  f1'=%6.3f ", {7, 0.0123L, -1.5L}, ".")),
             "# 7 Height error(f1)= 0.012  f1'=-1.500 ");
    QCOMPARE(QByteArray::fromStdString(formatText("#%2d", {100}, ".")), "#100");
    QCOMPARE(QByteArray::fromStdString(formatText("Solved in %d iterations: A=%6.3f, C=%6.3f",
                                                  {8, 22.033L, 24.994L}, ",")),
             "Solved in 8 iterations: A=22,033, C=24,994");
    // %% writes a percent sign and uses up no argument; %f without a precision gives six decimals.
    QCOMPARE(QByteArray::fromStdString(formatText("%d%% of %f", {-5, 0.5L}, ".")),
             "-5% of 0.500000");
    QCOMPARE(QByteArray::fromStdString(formatInteger(-5, 4)), "  -5");
}

// Every pattern is filled with the same two arguments, the integer 1 and the Real 2.0, so "%d
// %6.2f" would fit and each row departs from it in one way.
void TestNumberText::rejectsMismatchedPatterns_data() {
    QTest::addColumn<QByteArray>("pattern");
    QTest::newRow("real for an integer") << QByteArray("%d %d");
    // The first conversion meets the integer 1: an integer is not turned into a Real to suit the
    // pattern.
    QTest::newRow("integer for a real") << QByteArray("%6.2f %6.2f");
    QTest::newRow("too few arguments") << QByteArray("%d %6.2f %d");
    QTest::newRow("too many arguments") << QByteArray("%d");
    QTest::newRow("unfinished conversion") << QByteArray("%d %6.");
    QTest::newRow("unknown conversion") << QByteArray("%d %6.2e");
    // C's printf allows a precision on %d; formatText does not.
    QTest::newRow("integer with a precision") << QByteArray("%2.1d %6.2f");
}

void TestNumberText::rejectsMismatchedPatterns() {
    QFETCH(QByteArray, pattern);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, formatText(view(pattern), {1, 2.0L}, "."));
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
