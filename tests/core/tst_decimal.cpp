// The exact conversions between decimal digits and extended reals: the edges of the range, the
// halfway cases that round to even, and texts whose deciding digit lies far down.
#include "core/decimal.h"

#include "realbits.h"

#include <QTest>

#include <limits>
#include <stdexcept>
#include <string_view>

Q_DECLARE_METATYPE(Real)

namespace {

// Reading a number beyond the range is expected to give this value, not an exception.
constexpr Real infinity = std::numeric_limits<Real>::infinity();
constexpr Real largest = std::numeric_limits<Real>::max();
constexpr Real smallestNormal = std::numeric_limits<Real>::min();
constexpr Real smallestDenormal = std::numeric_limits<Real>::denorm_min();

// 1 + 2^-64, halfway between 1 and the next extended real, in full.
const QByteArray halfAboveOne = "10000000000000000000542101086242752217003726400434970855712890625";
// The digits above are read as one whole number; the 64 of them after the leading 1 are decimals,
// hence the exponent.
constexpr long long halfAboveOneExponent = -64;

// The view borrows the bytes, so the array must outlive it.
std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

// Reading and writing count exponents differently. For reading, the digits are a whole number
// times a power of ten, so 12 is 120 with exponent -1. For writing, the exponent belongs to the
// first digit, so 2.5 is the digits 25 with exponent 0.
class TestDecimal : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void writes_data();
    void writes();
    void rejectsDigitCounts();
};

void TestDecimal::reads_data() {
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<long long>("exponent");
    QTest::addColumn<Real>("expected");

    QTest::newRow("one") << QByteArray("1") << 0LL << 1.0L;
    // Leading zeros add nothing and trailing ones count: 120 * 10^-1 = 12.
    QTest::newRow("zeros around") << QByteArray("000120") << -1LL << 12.0L;
    QTest::newRow("a tenth") << QByteArray("1") << -1LL << 0.1L;
    // Without a nonzero digit the value is zero, whatever the exponent says.
    QTest::newRow("no digits") << QByteArray() << 7LL << 0.0L;
    QTest::newRow("only zeros") << QByteArray("000") << 4000LL << 0.0L;

    QTest::newRow("largest finite") << QByteArray("118973149535723176502") << 4912LL << largest;
    // Infinity begins halfway between the largest real and 2^16384. In units of the last digit
    // given here, the largest real ends in 502.13 and the midpoint in 505.35, so 505 rounds down
    // and 506 goes over.
    QTest::newRow("below the overflow's midpoint")
        << QByteArray("118973149535723176505") << 4912LL << largest;
    QTest::newRow("above the overflow's midpoint")
        << QByteArray("118973149535723176506") << 4912LL << infinity;
    QTest::newRow("far beyond") << QByteArray("1") << 5000LL << infinity;
    // A power of ten of this size could not be built in memory, so the answer has to come from the
    // exponent itself.
    QTest::newRow("exponent beyond any range")
        << QByteArray("1") << 1'000'000'000'000LL << infinity;

    QTest::newRow("smallest normal")
        << QByteArray("336210314311209350626") << -4952LL << smallestNormal;
    QTest::newRow("smallest denormal")
        << QByteArray("364519953188247460253") << -4971LL << smallestDenormal;
    // Half the smallest denormal ends in 12.65 in units of the last digit, so the texts ending in
    // 13 and 12 lie on either side of it, one rounding up to the denormal and the other down to
    // zero.
    QTest::newRow("above half the smallest denormal")
        << QByteArray("18225997659412373013") << -4970LL << smallestDenormal;
    QTest::newRow("below half the smallest denormal")
        << QByteArray("18225997659412373012") << -4970LL << 0.0L;
    // The same pair between one and two denormals: the midpoint ends in 903795, just below 90380
    // and just above 90379.
    QTest::newRow("above three halves of the smallest denormal")
        << QByteArray("54677992978237119038") << -4970LL << 2 * smallestDenormal;
    QTest::newRow("below three halves of the smallest denormal")
        << QByteArray("546779929782371190379") << -4971LL << smallestDenormal;
    QTest::newRow("far below") << QByteArray("1") << -5000LL << 0.0L;
    QTest::newRow("exponent below any range") << QByteArray("1") << -1'000'000'000'000LL << 0.0L;

    // 2^64 + 1 and 2^64 + 3 lie halfway between neighbours 2 apart.
    QTest::newRow("halfway, down to even")
        << QByteArray("18446744073709551617") << 0LL << 0x8000000000000000p1L;
    QTest::newRow("halfway, up to even")
        << QByteArray("18446744073709551619") << 0LL << 0x8000000000000002p1L;
    // The 1 in the 21st decimal lifts the value off the tie at 2^64 + 1, so it goes up to 2^64 +
    // 2, though a tie would go down.
    QTest::newRow("just past halfway") << QByteArray("18446744073709551617000000000000000000001")
                                       << -21LL << 0x8000000000000001p1L;
    // This falls short of the tie at 2^64 + 3 by 10^-21 and comes down to the same 2^64 + 2.
    QTest::newRow("just short of halfway")
        << QByteArray("18446744073709551618999999999999999999999") << -21LL
        << 0x8000000000000001p1L;
    QTest::newRow("halfway above one") << halfAboveOne << halfAboveOneExponent << 1.0L;
    // Digits beyond the longest exact midpoint are cut; the last nonzero one still counts.
    QTest::newRow("halfway above one, then zeros")
        << halfAboveOne + QByteArray(12'000, '0') << halfAboveOneExponent - 12'000 << 1.0L;
    // The exponent drops by one for each digit appended, so the value stays just above 1 + 2^-64.
    // The final 1 decides: the result is the next real after 1, not 1 itself.
    QTest::newRow("past halfway by the 12066th digit")
        << halfAboveOne + QByteArray(12'000, '0') + "1" << halfAboveOneExponent - 12'001
        << 0x8000000000000001p-63L;
}

void TestDecimal::reads() {
    QFETCH(QByteArray, digits);
    QFETCH(long long, exponent);
    QFETCH(Real, expected);
    const Real actual = decimalToReal(view(digits), exponent);
    // Comparing the texts of mantissa and exponent demands equality to the last bit and shows both
    // values in full on a failure.
    QCOMPARE(bits(actual), bits(expected));
}

void TestDecimal::writes_data() {
    QTest::addColumn<Real>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<int>("exponent");

    // The 21 digits 118973149535723176502 are cut to 18, and the dropped 502 rounds the last 6 up
    // to 7.
    QTest::newRow("largest") << largest << 18 << false << QByteArray("118973149535723177") << 4932;
    QTest::newRow("smallest normal")
        << smallestNormal << 18 << false << QByteArray("336210314311209351") << -4932;
    QTest::newRow("smallest denormal")
        << smallestDenormal << 18 << false << QByteArray("364519953188247460") << -4951;
    QTest::newRow("a third") << 1.0L / 3 << 18 << false << QByteArray("333333333333333333") << -1;
    QTest::newRow("a tenth") << 0.1L << 18 << false << QByteArray("100000000000000000") << -1;
    QTest::newRow("huge power of ten")
        << 1e4436L << 18 << false << QByteArray("100000000000000000") << 4436;
    QTest::newRow("negative") << -2.5L << 18 << true << QByteArray("250000000000000000") << 0;
    // Zero has no first significant digit; it is written as the full count of zeros with exponent
    // 0, and minus zero keeps its sign.
    QTest::newRow("zero") << 0.0L << 18 << false << QByteArray("000000000000000000") << 0;
    QTest::newRow("minus zero") << -0.0L << 18 << true << QByteArray("000000000000000000") << 0;
    // Exact ties in the 19th digit go to the even digit.
    QTest::newRow("tie, down to even")
        << 1000000000000000005.0L << 18 << false << QByteArray("100000000000000000") << 18;
    QTest::newRow("tie, up to even")
        << 1000000000000000015.0L << 18 << false << QByteArray("100000000000000002") << 18;
    // All 19 digits are held exactly, being below 2^64. Rounding turns eighteen nines into 10^18,
    // so the digits become a 1 with zeros and the exponent rises from 18 to 19.
    QTest::newRow("tie carrying into a new digit")
        << 9999999999999999995.0L << 18 << false << QByteArray("100000000000000000") << 19;
    QTest::newRow("one digit, tie down") << 2.5L << 1 << false << QByteArray("2") << 0;
    QTest::newRow("one digit, tie up") << 3.5L << 1 << false << QByteArray("4") << 0;
    // A tie again: 9 is odd, so 9.5 goes up to 10, written as the one digit 1 with exponent 1.
    QTest::newRow("one digit, carrying") << 9.5L << 1 << false << QByteArray("1") << 1;
}

void TestDecimal::writes() {
    QFETCH(Real, value);
    QFETCH(int, count);
    QFETCH(bool, negative);
    QFETCH(QByteArray, digits);
    QFETCH(int, exponent);
    const DecimalDigits decimal = realToDecimal(value, count);
    QCOMPARE(decimal.negative, negative);
    QCOMPARE(QByteArray::fromStdString(decimal.digits), digits);
    QCOMPARE(decimal.exponent, exponent);
}

// Eighteen digits are accepted throughout the table above, so 19 is the first count too many and 0
// the first too few. Infinity is refused even with a valid count, since it has no digits.
void TestDecimal::rejectsDigitCounts() {
    QVERIFY_THROWS_EXCEPTION(std::logic_error, realToDecimal(1.0L, 0));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, realToDecimal(1.0L, 19));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, realToDecimal(infinity, 18));
}

QTEST_APPLESS_MAIN(TestDecimal)
#include "tst_decimal.moc"
