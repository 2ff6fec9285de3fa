// The program's own elementary functions: correctly rounded values at chosen points, the edges of
// the range and the special arguments, the same on every system. The expected values are the exact
// results rounded to the nearest extended real, written bit for bit.
#include "core/realmath.h"

#include "realbits.h"

#include <QTest>

#include <cmath>
#include <limits>

// Feeds single arguments to the elementary functions and compares each result with a stored or
// mirrored one by bit pattern, with no tolerance. One table holds function name, argument and
// expected value; its test sends each row through a dispatcher that picks the function by name. A
// second table holds arguments alone, and its test compares the results at x and -x, so it needs
// no expected values. Real is registered as a metatype because both tables carry it in their
// columns.
Q_DECLARE_METATYPE(Real)

namespace {

constexpr Real infinity = std::numeric_limits<Real>::infinity();
constexpr Real notANumber = std::numeric_limits<Real>::quiet_NaN();
// (2^64 - 1) 2^16320 in the extended format, whose neighbours up here lie 2^16320 apart.
constexpr Real largest = std::numeric_limits<Real>::max();
constexpr Real smallestNormal = std::numeric_limits<Real>::min();
// 2^-16445, the spacing of all denormals. Expected values written with p-16445 count whole
// multiples of it.
constexpr Real smallestDenormal = std::numeric_limits<Real>::denorm_min();

// Maps a row's name to its function. A name that matches no branch falls through to atanReal, so a
// new function needs its own branch ahead of the last return.
Real apply(const QByteArray& function, Real x) {
    if (function == "exp") {
        return expReal(x);
    }
    if (function == "log") {
        return logReal(x);
    }
    if (function == "sin") {
        return sinReal(x);
    }
    if (function == "cos") {
        return cosReal(x);
    }
    if (function == "tan") {
        return tanReal(x);
    }
    if (function == "asinh") {
        return asinhReal(x);
    }
    return atanReal(x);
}

} // namespace

// Qt Test pairs the slots by name: it runs X_data to fill the table, then X once for each row.
// Renaming one of a pair means renaming the other.
class TestRealMath : public QObject {
    Q_OBJECT
private slots:
    void correctlyRounded_data();
    void correctlyRounded();
    void symmetric_data();
    void symmetric();
};

// Expected values are hexadecimal so that no decimal conversion rounds them: a 64-bit integer
// mantissa times a power of two, as 0xadf85458a2bb4a9b 2^-62 = 2.718... for e. The streamed values
// must have exactly their column's type, hence the L on plain numbers.
void TestRealMath::correctlyRounded_data() {
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<Real>("x");
    QTest::addColumn<Real>("expected");

    QTest::newRow("e") << QByteArray("exp") << 1.0L << 0xadf85458a2bb4a9bp-62L;
    QTest::newRow("1/e") << QByteArray("exp") << -1.0L << 0xbc5ab1b16779be35p-65L;
    QTest::newRow("e^0.5") << QByteArray("exp") << 0.5L << 0xd3094c70f034de4cp-63L;
    QTest::newRow("e^-30") << QByteArray("exp") << -30.0L << 0xd2b7061563fba6a8p-107L;
    QTest::newRow("e^100") << QByteArray("exp") << 100.0L << 0x9a4a54d8b8dfa566p81L;
    QTest::newRow("e^0") << QByteArray("exp") << 0.0L << 1.0L;
    QTest::newRow("e^-0") << QByteArray("exp") << -0.0L << 1.0L;
    // 1e-30 is far below half the spacing of numbers next to 1 (2^-64 above, 2^-65 below), so both
    // signs give exactly 1.
    QTest::newRow("e^tiny") << QByteArray("exp") << 1e-30L << 1.0L;
    QTest::newRow("e^-tiny") << QByteArray("exp") << -1e-30L << 1.0L;
    QTest::newRow("near the overflow")
        << QByteArray("exp") << 11356.0L << 0x97ae01b5ed4a38fcp16320L;
    // The last argument before the overflow. Its result is 12921 units short of 2^16384, and the
    // next argument, 2^-50 higher, multiplies it by about 1 + 2^-50, which adds some 16384 units
    // and passes the limit.
    QTest::newRow("largest finite e^x")
        << QByteArray("exp") << 0xb17217f7d1cf79abp-50L << 0xffffffffffffcd87p16320L;
    QTest::newRow("first infinite e^x") << QByteArray("exp") << 0xb17217f7d1cf79acp-50L << infinity;
    QTest::newRow("far beyond the overflow") << QByteArray("exp") << 20000.0L << infinity;
    QTest::newRow("e^inf") << QByteArray("exp") << infinity << infinity;
    QTest::newRow("lowest normal binade")
        << QByteArray("exp") << -11355.0L << 0x92cf78ab801959c5p-16445L;
    // The mantissa's top bit is clear, so the result has 63 significant bits; rounding it first to
    // 64 bits and then again could give another value.
    QTest::newRow("denormal") << QByteArray("exp") << -11355.5L << 0x590b8716326fa3c1p-16445L;
    QTest::newRow("near the overflow, negative")
        << QByteArray("exp") << -11356.0L << 0x36022fbac6caf9d6p-16445L;
    // 16446 ln 2 = 11399.4985... lies between this row's argument and the next one's, negated.
    // There e^x is half the smallest denormal, so one step decides between that denormal and 0.
    QTest::newRow("smallest denormal e^x")
        << QByteArray("exp") << -0xb21dfe7f09e2baa9p-50L << smallestDenormal;
    QTest::newRow("largest e^x rounding to 0")
        << QByteArray("exp") << -0xb21dfe7f09e2baaap-50L << 0.0L;
    QTest::newRow("far below") << QByteArray("exp") << -20000.0L << 0.0L;
    QTest::newRow("e^-inf") << QByteArray("exp") << -infinity << 0.0L;
    QTest::newRow("e^nan") << QByteArray("exp") << notANumber << notANumber;

    QTest::newRow("ln 1") << QByteArray("log") << 1.0L << 0.0L;
    QTest::newRow("ln 2") << QByteArray("log") << 2.0L << 0xb17217f7d1cf79acp-64L;
    QTest::newRow("ln 0.5") << QByteArray("log") << 0.5L << -0xb17217f7d1cf79acp-64L;
    QTest::newRow("ln 10") << QByteArray("log") << 10.0L << 0x935d8dddaaa8ac17p-62L;
    // The argument lies above e by less than 2^-63, which moves the logarithm above 1 by less than
    // 0.74 2^-64; half the spacing there is 2^-64, so it rounds to 1.
    QTest::newRow("ln of e rounded") << QByteArray("log") << 0xadf85458a2bb4a9bp-62L << 1.0L;
    // With y = 2^-63, ln(1 + y) = y - y^2/2 + ... = 2^-63 - 2^-127, which is (2^64 - 1) 2^-127.
    QTest::newRow("just above 1") << QByteArray("log") << 0x8000000000000001p-63L
                                  << 0xffffffffffffffffp-127L;
    // The value is -(2^-64 + 2^-129 + ...). The second term is a quarter of the spacing 2^-127 and
    // rounds away.
    QTest::newRow("just below 1") << QByteArray("log") << 0xffffffffffffffffp-64L
                                  << -0x8000000000000000p-127L;
    // The same number as the argument of "first infinite e^x": taking the logarithm of the largest
    // and then e^x does not lead back to a finite value.
    QTest::newRow("ln of the largest") << QByteArray("log") << largest << 0xb17217f7d1cf79acp-50L;
    QTest::newRow("ln of the smallest normal")
        << QByteArray("log") << smallestNormal << -0xb16c8c671210eb30p-50L;
    QTest::newRow("ln of the smallest denormal")
        << QByteArray("log") << smallestDenormal << -0xb21b38b6aa03736cp-50L;
    QTest::newRow("ln 0") << QByteArray("log") << 0.0L << -infinity;
    QTest::newRow("ln -0") << QByteArray("log") << -0.0L << -infinity;
    QTest::newRow("ln -1") << QByteArray("log") << -1.0L << notANumber;
    QTest::newRow("ln inf") << QByteArray("log") << infinity << infinity;
    QTest::newRow("ln nan") << QByteArray("log") << notANumber << notANumber;

    const Real pi = 0xc90fdaa22168c235p-62L; // above pi by about 5.0e-20
    // Halving is exact, so this exceeds pi/2 by half of pi's excess. The cosine here therefore has
    // the mantissa of "sin pi" with an exponent one lower.
    const Real halfPi = pi / 2;
    QTest::newRow("sin pi") << QByteArray("sin") << pi << -0xece675d1fc8f8cbbp-128L;
    QTest::newRow("cos pi") << QByteArray("cos") << pi << -1.0L;
    QTest::newRow("sin pi/2") << QByteArray("sin") << halfPi << 1.0L;
    QTest::newRow("cos pi/2") << QByteArray("cos") << halfPi << -0xece675d1fc8f8cbbp-129L;
    // The argument is about 1.25e-20 above pi/4, which raises the sine and lowers the cosine by
    // about 0.16 of their spacing. That is enough for the two to round to neighbours, ...85 and
    // ...84.
    QTest::newRow("sin pi/4") << QByteArray("sin") << halfPi / 2 << 0xb504f333f9de6485p-64L;
    QTest::newRow("cos pi/4") << QByteArray("cos") << halfPi / 2 << 0xb504f333f9de6484p-64L;
    QTest::newRow("sin 1") << QByteArray("sin") << 1.0L << 0xd76aa47848677021p-64L;
    QTest::newRow("cos 1") << QByteArray("cos") << 1.0L << 0x8a51407da8345c92p-64L;
    QTest::newRow("sin 10") << QByteArray("sin") << 10.0L << -0x8b44f7af9a7a92cep-64L;
    QTest::newRow("cos 10") << QByteArray("cos") << 10.0L << -0xd6cd64486358f905p-64L;
    // 44 wheel steps, a quarter turn: the sine rounds to 1, the cosine is the step's error.
    QTest::newRow("sin of a quarter turn of steps")
        << QByteArray("sin") << 0xc90fdaa22168c100p-63L << 1.0L;
    QTest::newRow("cos of a quarter turn of steps")
        << QByteArray("cos") << 0xc90fdaa22168c100p-63L << 0x9a62633145c06e0ep-118L;
    QTest::newRow("sin 2^100") << QByteArray("sin") << 0x1p100L << -0xdf476cbd60fac5f5p-64L;
    QTest::newRow("cos 2^100") << QByteArray("cos") << 0x1p100L << 0xfa759ffb371b6697p-65L;
    // 1e22 = 5^22 2^22 fits the mantissa exactly, so the literal brings no rounding of its own.
    QTest::newRow("sin 1e22") << QByteArray("sin") << 1e22L << -0xda29d5bb5f9cb87dp-64L;
    QTest::newRow("cos 1e22") << QByteArray("cos") << 1e22L << 0x85f167780e479c9ap-64L;
    // x * 2/pi just below a whole number, where the leading ones of the fraction cancel.
    QTest::newRow("cos just short of a multiple of pi/2")
        << QByteArray("cos") << 0xfc3bd5dedecdacf4p14963L << 0xd6ea996e1e2e1801p-130L;
    QTest::newRow("sin just short of a multiple of pi/2")
        << QByteArray("sin") << 0xf28ab66522546ee1p10536L << -0xb05944258a463fafp-134L;
    // Reducing this argument takes bits of 2/pi more than 16384 places after the point; a shorter
    // constant would leave nothing of the fraction.
    QTest::newRow("sin of the largest") << QByteArray("sin") << largest << 0xfdfd9d4b6d0e5f7cp-64L;
    QTest::newRow("cos of the largest") << QByteArray("cos") << largest << -0x800bbd0061d4f543p-66L;
    QTest::newRow("sin 0") << QByteArray("sin") << 0.0L << 0.0L;
    QTest::newRow("sin -0") << QByteArray("sin") << -0.0L << -0.0L;
    QTest::newRow("cos 0") << QByteArray("cos") << 0.0L << 1.0L;
    QTest::newRow("sin tiny") << QByteArray("sin") << 1e-30L << 1e-30L;
    QTest::newRow("sin inf") << QByteArray("sin") << infinity << notANumber;
    QTest::newRow("cos -inf") << QByteArray("cos") << -infinity << notANumber;
    QTest::newRow("cos nan") << QByteArray("cos") << notANumber << notANumber;

    QTest::newRow("tan 1") << QByteArray("tan") << 1.0L << 0xc75922e5f71d2dc5p-63L;
    // With d = 1.25e-20 above pi/4 the tangent is about 1 + 2d, and 2.5e-20 is less than half the
    // spacing above 1, 5.4e-20.
    QTest::newRow("tan pi/4") << QByteArray("tan") << halfPi / 2 << 1.0L;
    // The argument is just past the pole, so the result is large and negative: -1 / 2.5e-20, about
    // -4e19.
    QTest::newRow("tan pi/2") << QByteArray("tan") << halfPi << -0x8a51e04daabda35fp2L;
    QTest::newRow("tan pi") << QByteArray("tan") << pi << 0xece675d1fc8f8cbbp-128L;
    QTest::newRow("tan -3") << QByteArray("tan") << -3.0L << 0x91f7b892a5c37866p-66L;
    QTest::newRow("tan 1e22") << QByteArray("tan") << 1e22L << -0xd07bce0db592bba5p-63L;
    QTest::newRow("tan just short of a multiple of pi/2")
        << QByteArray("tan") << 0xfc3bd5dedecdacf4p14963L << 0x9877f532f477e315p3L;
    QTest::newRow("tan of the largest") << QByteArray("tan") << largest << -0xfde654994ce86fdbp-61L;
    QTest::newRow("tan tiny") << QByteArray("tan") << 1e-30L << 1e-30L;
    QTest::newRow("tan -0") << QByteArray("tan") << -0.0L << -0.0L;
    QTest::newRow("tan inf") << QByteArray("tan") << infinity << notANumber;
    QTest::newRow("tan nan") << QByteArray("tan") << notANumber << notANumber;

    QTest::newRow("atan 1") << QByteArray("atan") << 1.0L << 0xc90fdaa22168c235p-64L;
    QTest::newRow("atan 1/2") << QByteArray("atan") << 0.5L << 0xed63382b0dda7b45p-65L;
    QTest::newRow("atan 1/8") << QByteArray("atan") << 0.125L << 0xfeadd4d5617b6e33p-67L;
    // The expected value belongs to the rounded quotient 1.0L / 3, not to the exact third.
    QTest::newRow("atan 1/3") << QByteArray("atan") << 1.0L / 3 << 0xa4bc7d1934f70924p-65L;
    QTest::newRow("atan 3") << QByteArray("atan") << 3.0L << 0x9fe0bb5bd42affecp-63L;
    QTest::newRow("atan -2") << QByteArray("atan") << -2.0L << -0x8db70c975df22363p-63L;
    // The value is 2^-70 short of pi/2 where the spacing is 2^-63, so it rounds to the same number
    // as the limit at infinity.
    QTest::newRow("atan 2^70") << QByteArray("atan") << 0x1p70L << 0xc90fdaa22168c235p-63L;
    QTest::newRow("atan inf") << QByteArray("atan") << infinity << 0xc90fdaa22168c235p-63L;
    QTest::newRow("atan -inf") << QByteArray("atan") << -infinity << -0xc90fdaa22168c235p-63L;
    QTest::newRow("atan -0") << QByteArray("atan") << -0.0L << -0.0L;
    QTest::newRow("atan tiny") << QByteArray("atan") << 1e-30L << 1e-30L;
    QTest::newRow("atan nan") << QByteArray("atan") << notANumber << notANumber;

    QTest::newRow("asinh 1") << QByteArray("asinh") << 1.0L << 0xe1a1b30bcea13661p-64L;
    QTest::newRow("asinh -1/2") << QByteArray("asinh") << -0.5L << -0xf661657628b04ca6p-65L;
    // x - x^3/6 = 2^-20 - 2^-60/6. In units of 2^-84 that is 2^64 - 2796202.67, which rounds to
    // 0xffffffffffd55555.
    QTest::newRow("asinh 2^-20") << QByteArray("asinh") << 0x1p-20L << 0xffffffffffd55555p-84L;
    QTest::newRow("asinh 1e10") << QByteArray("asinh") << 1e10L << 0xbdc08214d3e152eap-59L;
    QTest::newRow("asinh -2^40") << QByteArray("asinh") << -0x1p40L << -0xe35a2eb584d1d3e4p-59L;
    // Here x^2 and even 2x overflow, yet the result is modest: ln x + ln 2 = 11356.52 + 0.69 =
    // 11357.22.
    QTest::newRow("asinh of the largest")
        << QByteArray("asinh") << largest << 0xb174ddc031aec0eap-50L;
    // The dodecagon's tan(pi/12), where ln(t + sqrt(t^2 + 1)) is an ulp below.
    QTest::newRow("asinh of the dodecagon's tangent")
        << QByteArray("asinh") << 0x8930a2f4f66ab18ap-65L << 0x87996731773450e2p-65L;
    QTest::newRow("asinh tiny") << QByteArray("asinh") << 1e-30L << 1e-30L;
    QTest::newRow("asinh -0") << QByteArray("asinh") << -0.0L << -0.0L;
    QTest::newRow("asinh inf") << QByteArray("asinh") << infinity << infinity;
    QTest::newRow("asinh -inf") << QByteArray("asinh") << -infinity << -infinity;
    QTest::newRow("asinh nan") << QByteArray("asinh") << notANumber << notANumber;
}

void TestRealMath::correctlyRounded() {
    QFETCH(QByteArray, function);
    QFETCH(Real, x);
    QFETCH(Real, expected);
    // Compared with ==, a 0 of the wrong sign would pass and a NaN would never equal the expected
    // NaN.
    QCOMPARE(bits(apply(function, x)), bits(expected));
}

// sin, tan, atan and asinh are odd, cos even, bit for bit, however the argument is reduced.
void TestRealMath::symmetric_data() {
    QTest::addColumn<Real>("x");
    QTest::newRow("small") << 0x1p-20L;
    // pi/88, of which 44 make a quarter turn.
    QTest::newRow("a wheel step") << 0.0356999165180658322552573111736307146L;
    QTest::newRow("near pi/4") << 0xc90fdaa22168c235p-64L;
    QTest::newRow("a few turns") << 19.0L;
    QTest::newRow("above 2^32") << 0x1.8p40L;
    // Beyond the range of a double but finite as an extended real, so it must stay an L literal.
    QTest::newRow("huge") << 1e4000L;
}

// Negation is exact and rounding to nearest treats both signs alike, so correctly rounded results
// must mirror exactly. e^x and ln x have no such symmetry and are left out.
void TestRealMath::symmetric() {
    QFETCH(Real, x);
    QCOMPARE(bits(sinReal(-x)), bits(-sinReal(x)));
    QCOMPARE(bits(cosReal(-x)), bits(cosReal(x)));
    QCOMPARE(bits(tanReal(-x)), bits(-tanReal(x)));
    QCOMPARE(bits(atanReal(-x)), bits(-atanReal(x)));
    QCOMPARE(bits(asinhReal(-x)), bits(-asinhReal(x)));
}

// Runs the slots without creating an application object. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_APPLESS_MAIN(TestRealMath)
#include "tst_realmath.moc"
