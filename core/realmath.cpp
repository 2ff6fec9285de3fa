#include "core/realmath.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

// Each function but cosh and sinh reduces its argument with far more bits than its result keeps,
// evaluates a short series in about 128 bits (a pair of extended reals) and rounds once at the
// end. Only the hardware's basic operations are used (the four and the square root, with scaling
// by powers of two and truncation), all of which are exact or correctly rounded on every IEEE
// system; x87 has no fused multiply-add, so exact products use Dekker's splitting.
namespace {

// An unevaluated sum hi + lo with |lo| at most half an ulp of hi: a real of about 128 bits.
// Rounding one to an extended real is taking hi.
struct Wide {
    Real hi = 0;
    Real lo = 0;
};

Wide twoSum(Real a, Real b) {
    const Real s = a + b;
    const Real bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// The same when |a| >= |b| or a is zero.
Wide fastTwoSum(Real a, Real b) {
    const Real s = a + b;
    return {s, b - (s - a)};
}

// a's top 32 bits and the rest.
Wide split(Real a) {
    constexpr Real splitter = 0x1p32L + 1;
    const Real c = splitter * a;
    const Real hi = c - (c - a);
    return {hi, a - hi};
}

Wide twoProduct(Real a, Real b) {
    const Real p = a * b;
    const Wide x = split(a);
    const Wide y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Wide operator+(Wide a, Wide b) {
    Wide s = twoSum(a.hi, b.hi);
    const Wide t = twoSum(a.lo, b.lo);
    s = fastTwoSum(s.hi, s.lo + t.hi);
    return fastTwoSum(s.hi, s.lo + t.lo);
}

Wide operator-(Wide a) {
    return {-a.hi, -a.lo};
}

Wide operator-(Wide a, Wide b) {
    return a + -b;
}

Wide operator*(Wide a, Wide b) {
    const Wide p = twoProduct(a.hi, b.hi);
    return fastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

Wide operator/(Wide a, Wide b) {
    const Real q1 = a.hi / b.hi;
    Wide r = a - b * Wide{q1};
    const Real q2 = r.hi / b.hi;
    r = r - b * Wide{q2};
    const Real q3 = r.hi / b.hi;
    return fastTwoSum(q1, q2) + Wide{q3};
}

Wide scaled(Wide a, int exponent) {
    return {std::ldexp(a.hi, exponent), std::ldexp(a.lo, exponent)};
}

// 1 / (2n + 1) for the series of the logarithm and the arc tangent.
const std::array<Wide, 17>& oddReciprocals() {
    static const std::array<Wide, 17> table = [] {
        std::array<Wide, 17> made;
        for (std::size_t n = 0; n < made.size(); ++n) {
            made[n] = Wide{1} / Wide{static_cast<Real>(2 * n + 1)};
        }
        return made;
    }();
    return table;
}

// 1 / n! for the series of the exponential, the sine and the cosine.
const std::array<Wide, 37>& inverseFactorials() {
    static const std::array<Wide, 37> table = [] {
        std::array<Wide, 37> made;
        made[0] = Wide{1};
        for (std::size_t n = 1; n < made.size(); ++n) {
            made[n] = made[n - 1] / Wide{static_cast<Real>(n)};
        }
        return made;
    }();
    return table;
}

// Below this magnitude sin x and atan x round to x and cos x to 1.
constexpr Real negligible = 0x1p-32L;

// ln 2 in three parts; the first two have 48 bits, so that k times them is exact for |k| < 2^16.
constexpr Real ln2Hi = 0xb17217f7d1cfp-48L;
constexpr Real ln2Mid = 0xf35793c76730p-97L;
constexpr Real ln2Lo = 0xfcbdabd03cd0c99dp-166L;
constexpr Real invLn2 = 0xb8aa3b295c17f0bcp-63L;

Wide multipleOfLn2(Real k) {
    return twoSum(k * ln2Hi, k * ln2Mid) + Wide{k * ln2Lo};
}

// e^x beyond these rounds to infinity and to zero, and for |x| below the last to 1.
constexpr Real expOverflow = 11357;
constexpr Real expUnderflow = -11400;
constexpr Real expNegligible = 0x1p-65L;

// e^u - 1 for |u| <= 2^-11: a Taylor series of eleven terms.
Wide expm1Kernel(Wide u) {
    const auto& c = inverseFactorials();
    Wide p = c[11];
    for (std::size_t n = 10; n >= 1; --n) {
        p = c[n] + u * p;
    }
    return u * p;
}

constexpr int minNormalExponent = -16382; // 2^-16382 is the smallest normal extended real
constexpr int denormalQuantumExponent = -16445;

// v * 2^k rounded once, where v * 2^k may lie below the normal range: there the result is a
// whole multiple of the smallest denormal, rounded half to even.
Real scaledToDenormal(Wide v, int k) {
    const Wide t = scaled(v, k - denormalQuantumExponent);
    constexpr Real magic = 0x1p63L; // at and above it the spacing of extended reals is 1
    if (t.hi >= magic) {
        return std::ldexp(v.hi, k);
    }
    const Wide s = twoSum(magic, t.hi);
    const Real whole = (s.hi + (s.lo + t.lo)) - magic;
    return whole * std::numeric_limits<Real>::denorm_min();
}

constexpr Real sqrtHalf = 0xb504f333f9de6484p-64L;
constexpr Real sqrtTwoMinusOne = 0xd413cccfe7799210p-65L;

// ln(j/16) for j = 11..23, the nearest sixteenths to the reduced argument of the logarithm.
constexpr int firstSixteenth = 11;
constexpr std::array<Wide, 13> lnOfSixteenths = {{
    {-0xbfd7d1dec0a8df6fp-65L, -0xdfb6a658912f32bep-131L},
    {-0x934b1089a6dc93c2p-65L, 0x82913127eaac7abap-131L},
    {-0xd49f69e456cf1b79p-66L, -0xbea77a5c80dccdcfp-131L},
    {-0x88bc74113f23def2p-66L, 0xc74be038d217e1c4p-131L},
    {-0x842cc5acf1d03445p-67L, -0xff66fd40cdcb04bfp-134L},
    {0.0L, 0.0L},
    {0xf85186008b15330cp-68L, -0xcda3a4453343b396p-135L},
    {0xf1383b7157972f4fp-67L, 0xa87ffe1fe9e155dcp-132L},
    {0xaff983853c9e9e44p-66L, -0xc1df5f8dedc45019p-131L},
    {0xe47fbe3cd4d10d61p-66L, 0xbb03de5ff734495cp-132L},
    {0x8b3ae55d5d30701dp-65L, -0xce0aa3be4747dc10p-132L},
    {0xa30c5e10e2f613e8p-65L, 0xb7b37b33c734415ep-130L},
    {0xb9cebfb5de8034e7p-65L, 0x9314feb4fbde5aaep-132L},
}};

// ln(m 2^e) = e ln 2 + ln c + 2 atanh f with f = (m - c) / (m + c), for m in [sqrt(1/2), sqrt(2))
// and c = j/16 the nearest sixteenth to it: |f| <= 0.023, so a series of twelve terms does. The
// caller forms m - c and m + c, which keeps a small m - 1 exact.
Wide lnNearSixteenth(int e, int j, Wide mMinusC, Wide mPlusC) {
    const Wide f = mMinusC / mPlusC;
    const Wide f2 = f * f;
    const auto& odd = oddReciprocals();
    Wide p = odd[11];
    for (std::size_t n = 11; n-- > 0;) {
        p = odd[n] + f2 * p;
    }
    return multipleOfLn2(static_cast<Real>(e)) +
           lnOfSixteenths[static_cast<std::size_t>(j - firstSixteenth)] + scaled(f * p, 1);
}

int nearestSixteenth(Real m) {
    return static_cast<int>(m * 16 + 0.5L);
}

// ln(v 2^extra) for a finite v > 0; the power of two is added to the exponent, never formed.
Wide lnOf(Wide v, int extra = 0) {
    int e = 0;
    std::frexp(v.hi, &e);
    Wide m = scaled(v, -e);
    if (m.hi < sqrtHalf) {
        m = scaled(m, 1);
        --e;
    }
    const int j = nearestSixteenth(m.hi);
    const Wide c{static_cast<Real>(j) / 16};
    return lnNearSixteenth(e + extra, j, m - c, m + c);
}

// ln(1 + y) for 1 + y in [sqrt(1/2), sqrt(2)), without rounding 1 + y.
Wide lnOnePlus(Wide y) {
    const int j = nearestSixteenth(1 + y.hi);
    const Real c = static_cast<Real>(j) / 16;
    return lnNearSixteenth(0, j, Wide{1 - c} + y, Wide{1 + c} + y);
}

constexpr Wide piOver2 = {0xc90fdaa22168c235p-63L, -0xece675d1fc8f8cbbp-129L};

// Up to here sin x, cos x and tan x need no reduction: pi/4 rounded down.
constexpr Real quarterPi = 0xc90fdaa22168c234p-64L;

// The bits of 2/pi, 32 to a word, after 96 zero bits; enough for every extended real above pi/4.
constexpr std::uint32_t twoOverPiBits[] = {
    0x00000000, 0x00000000, 0x00000000, 0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0, 0xdb629599,
    0x3c439041, 0xfe5163ab, 0xdebbc561, 0xb7246e3a, 0x424dd2e0, 0x06492eea, 0x09d1921c, 0xfe1deb1c,
    0xb129a73e, 0xe88235f5, 0x2ebb4484, 0xe99c7026, 0xb45f7e41, 0x3991d639, 0x835339f4, 0x9c845f8b,
    0xbdf9283b, 0x1ff897ff, 0xde05980f, 0xef2f118b, 0x5a0a6d1f, 0x6d367ecf, 0x27cb09b7, 0x4f463f66,
    0x9e5fea2d, 0x7527bac7, 0xebe5f17b, 0x3d0739f7, 0x8a5292ea, 0x6bfb5fb1, 0x1f8d5d08, 0x56033046,
    0xfc7b6bab, 0xf0cfbc20, 0x9af4361d, 0xa9e39161, 0x5ee61b08, 0x6599855f, 0x14a06840, 0x8dffd880,
    0x4d732731, 0x06061556, 0xca73a8c9, 0x60e27bc0, 0x8c6b47c4, 0x19c367cd, 0xdce8092a, 0x8359c476,
    0x8b961ca6, 0xddaf44d1, 0x5719053e, 0xa5ff0705, 0x3f7e33e8, 0x32c2de4f, 0x98327dbb, 0xc33d26ef,
    0x6b1e5ef8, 0x9f3a1f35, 0xcaf27f1d, 0x87f12190, 0x7c7c246a, 0xfa6ed577, 0x2d30433b, 0x15c614b5,
    0x9d19c3c2, 0xc4ad414d, 0x2c5d000c, 0x467d862d, 0x71e39ac6, 0x9b006233, 0x7cd2b497, 0xa7b4d555,
    0x37f63ed7, 0x1810a3fc, 0x764d2a9d, 0x64abd770, 0xf87c6357, 0xb07ae715, 0x175649c0, 0xd9d63b38,
    0x84a7cb23, 0x24778ad6, 0x23545ab9, 0x1f001b0a, 0xf1dfce19, 0xff319f6a, 0x1e666157, 0x9947fbac,
    0xd87f7eb7, 0x652289e8, 0x3260bfe6, 0xcdc4ef09, 0x366cd43f, 0x5dd7de16, 0xde3b5892, 0x9bde2822,
    0xd2e88628, 0x4d58e232, 0xcac616e3, 0x08cb7de0, 0x50c017a7, 0x1df35be0, 0x1834132e, 0x62128301,
    0x48835b8e, 0xf57fb0ad, 0xf2e91e43, 0x4a48d367, 0x10d8ddaa, 0x425faece, 0x616aa428, 0x0ab499d3,
    0xf2a6067f, 0x775c83c2, 0xa3883c61, 0x78738a5a, 0x8cafbdd7, 0x6f63a62d, 0xcbbff4ef, 0x818d67c1,
    0x2645ca55, 0x36d9cad2, 0xa8288d61, 0xc277c912, 0x1426049b, 0x4612c459, 0xc444c5c8, 0x91b24df3,
    0x1700ad43, 0xd4e54929, 0x10d5fdfc, 0xbe00cc94, 0x1eeece70, 0xf53e1380, 0xf1ecc3e7, 0xb328f8c7,
    0x9405933e, 0x71c1b309, 0x2ef3450b, 0x9c12887b, 0x20ab9fb5, 0x2ec29247, 0x2f327b6d, 0x550c90a7,
    0x721fe76b, 0x96cb314a, 0x1679e279, 0x4189dff4, 0x9794e884, 0xe6e29731, 0x996bed88, 0x365f5f0e,
    0xfdbbb49a, 0x486ca467, 0x42727132, 0x5d8db815, 0x9f09e5bc, 0x25318d39, 0x74f71c05, 0x30010c0d,
    0x68084b58, 0xee2c90aa, 0x4702e774, 0x24d6bda6, 0x7df77248, 0x6eef169f, 0xa6948ef6, 0x91b45153,
    0xd1f20acf, 0x3398207e, 0x4bf56863, 0xb25f3edd, 0x035d407f, 0x89852952, 0x55c06437, 0x10d86d32,
    0x4832754c, 0x5bd4714e, 0x6e5445c1, 0x090b69f5, 0x2ad56614, 0x9d072750, 0x045ddb3b, 0xb4c576ea,
    0x17f9877d, 0x6b49ba27, 0x1d296996, 0xacccc654, 0x14ad6ae2, 0x9089d988, 0x50722cbe, 0xa4049407,
    0x777030f3, 0x27fc00a8, 0x71ea49c2, 0x663de064, 0x83dd9797, 0x3fa3fd94, 0x438c860d, 0xde41319d,
    0x39928c70, 0xdde7b717, 0x3bdf082b, 0x3715a080, 0x5c93805a, 0x921110d8, 0xe80faf80, 0x6c4bffdb,
    0x0f903876, 0x185915a5, 0x62bbcb61, 0xb989c7bd, 0x401004f2, 0xd2277549, 0xf6b6ebbb, 0x22dbaa14,
    0x0a2f2689, 0x76836433, 0x3b091a94, 0x0eaa3a51, 0xc2a31dae, 0xedaf1226, 0x5c4dc26d, 0x9c7a2d97,
    0x56c0833f, 0x03f6f009, 0x8c402b99, 0x316d07b4, 0x3915200c, 0x5bc3d8c4, 0x92f54bad, 0xc6a5ca4e,
    0xcd37a736, 0xa9e69492, 0xab6842dd, 0xde6319ef, 0x8c76528b, 0x6837dbfc, 0xaba1ae31, 0x15dfa1ae,
    0x00dafb0c, 0x664d64b7, 0x05ed3065, 0x29bf5657, 0x3aff47b9, 0xf96af3be, 0x75df9328, 0x3080abf6,
    0x8c6615cb, 0x040622fa, 0x1de4d9a4, 0xb33d8f1b, 0x5709cd36, 0xe9424ea4, 0xbe13b523, 0x331aaaf0,
    0xa8654fa5, 0xc1d20f3f, 0x0bcd785b, 0x76f92304, 0x8b7b7217, 0x8953a6c6, 0xe26e6f00, 0xebef584a,
    0x9bb7dac4, 0xba66aacf, 0xcf761d02, 0xd12df1b1, 0xc1998c77, 0xadc3da48, 0x86a05df7, 0xf480c62f,
    0xf0ac9aec, 0xddbc5c3f, 0x6dded01f, 0xc790b6db, 0x2a3a25a3, 0x9aaf0093, 0x53ad0457, 0xb6b42d29,
    0x7e804ba7, 0x07da0eaa, 0x76a1597b, 0x2a12162d, 0xb7dcfde5, 0xfafedb89, 0xfdbe896c, 0x76e4fca9,
    0x0670803e, 0x156e85ff, 0x87fd073e, 0x28336761, 0x86182aea, 0xbd4dafe7, 0xb36e6d8f, 0x3967955b,
    0xbf3148d7, 0x8416df30, 0x432dc735, 0x6125ce70, 0xc9b8cb30, 0xfd6cbfa2, 0x00a4e46c, 0x05a0dd5a,
    0x476f21d2, 0x1262845c, 0xb9496170, 0xe0566b01, 0x52993755, 0x50b7d51e, 0xc4f1335f, 0x6e13e430,
    0x5da92e85, 0xc3b21d36, 0x32a1a4b7, 0x08d4b1ea, 0x21f716e4, 0x698f77ff, 0x2780030c, 0x2d408da0,
    0xcd4f99a5, 0x20d3a2b3, 0x0a5d2f42, 0xf9b4cbda, 0x11d0be7d, 0xc1db9bbd, 0x17ab81a2, 0xca5c6a08,
    0x17552e55, 0x0027f014, 0x7f8607e1, 0x640b148d, 0x4196debe, 0x872afdda, 0xb6256b34, 0x897bfef3,
    0x059ebfb9, 0x4f6a68a8, 0x2a4a5ac4, 0x4fbcf82d, 0x985ad795, 0xc7f48d4d, 0x0da63a20, 0x5f57a4b1,
    0x3f149538, 0x800120cc, 0x86dd71b6, 0xdec9f560, 0xbf11654d, 0x6b0701ac, 0xb08cd0c0, 0xb2485551,
    0x0efb1ec3, 0x72953b06, 0xa33540c0, 0x7bdc06cc, 0x45e0fa29, 0x4ec8cad6, 0x41f3e8de, 0x647cd864,
    0x9b31bed9, 0xc397a4d4, 0x5877c5e3, 0x6913daf0, 0x3c3aba46, 0x18465f75, 0x55f5bdd2, 0xc6926e5d,
    0x2eaced44, 0x0e423e1c, 0x87c461e9, 0xfd29f3d6, 0xe7ca7c22, 0x35916fc5, 0xe0088dd7, 0xffe26a6e,
    0xc6fdb0c1, 0x0893745d, 0x7cb2ad6b, 0x9d6ecd7b, 0x723e6a11, 0xc6a9cff7, 0xdf7329ba, 0xc9b55100,
    0xb70db2e2, 0x24ba7460, 0x7de58ad8, 0x742c150d, 0x0c188194, 0x667e1629, 0x01767a9f, 0xbefdfdef,
    0x4556367e, 0xd913d9ec, 0xb9ba8bfc, 0x97c427a8, 0x31c36ef1, 0x36c59456, 0xa8d8b5a8, 0xb40ecccf,
    0x2d891234, 0x576f8956, 0x2ce3ce99, 0xb920d6aa, 0x5e6b9c2a, 0x3ecc5f11, 0x4a0bfdfb, 0xf4e16d3b,
    0x8e2c86e2, 0x84d4e9a9, 0xb4fcd1ee, 0xefc9352e, 0x61392f44, 0x2138c8d9, 0x1b0afc81, 0x6a4afbd8,
    0x1c2f84b4, 0x538c994e, 0xcc2254dc, 0x552ad6c6, 0xc096190b, 0xb8701a64, 0x9569605a, 0x26ee523f,
    0x0f117f11, 0xb5f4f5cb, 0xfc2dbc34, 0xeebc34cc, 0x5de8605e, 0xdd9b8e67, 0xef3392b8, 0x17c99b58,
    0x61bc57e1, 0xc6835110, 0x3ed84871, 0xdddd1c2d, 0xa118af46, 0x2c21d7f3, 0x59987ad9, 0xc0549efa,
    0x864ffc06, 0x56ae79e5, 0x36228922, 0xad38dc93, 0x67aae855, 0x3826829b, 0xe7caa40d, 0x51b13399,
    0x0ed7a948, 0x0569f0b2, 0x65a7887f, 0x974c8836, 0xd1f9b392, 0x214a827b, 0x21cf98dc, 0x9f405547,
    0xdc3a74e1, 0x42eb67df, 0x9dfe5fd4, 0x5ea4677b, 0x7aacbaa2, 0xf6552388, 0x2b55ba41, 0x086e5986,
    0x2a218347, 0x39e6e389, 0xd49ee540, 0xfb49e956, 0xffca0f1c, 0x8a59c52b, 0xfa94c5c1, 0xd3cfc50f,
    0xae5adb86, 0xc5476243, 0x853b8621, 0x94792c87, 0x61107b4c, 0x2a1a2c80, 0x12bf4390, 0x2688893c,
    0x78e4c4a8, 0x7bdbe5c2, 0x3ac4eaf4, 0x268a67f7, 0xbf920d2b, 0xa365b193, 0x3d0b7cbd, 0xdc51a463,
    0xdd27dde1, 0x6919949a, 0x9529a828, 0xce68b4ed, 0x09209f44, 0xca984e63, 0x8270237c, 0x7e32b90f,
    0x8ef5a7e7, 0x561408f1, 0x212a9db5, 0x4d7e6f51, 0x19a5abf9, 0xb5d6df82, 0x61dd9602, 0x36169f3a,
    0xc4a1a283, 0x6ded727a, 0x8d39a9b8, 0x825c326b, 0x5b2746ed, 0x34007700, 0xd255f4fc, 0x4d590180,
    0x71e0e13f, 0x89b295f3, 0x64a8f1ae, 0xa74b38fc,
};

// x = quadrant * pi/2 + r with |r| <= pi/4, quadrant taken modulo 4.
struct Reduced {
    unsigned quadrant = 0;
    Wide r;
};

// Payne and Hanek's reduction, done in whole numbers so that nothing cancels in floating point:
// |x| = M * 2^E with a 64-bit integer M. The bits of 2/pi worth more than 2^(1-E) only add
// multiples of 4 to |x| * 2/pi and are skipped; the next 320 bits times M give the quadrant and
// the fraction modulo 4. The bits of 2/pi left out make the product's last 64 bits uncertain, an
// error below 2^-254, while no extended real lies nearer to a multiple of pi/2 than 2^-76.2 of
// pi/2 (the nearest in every binade are found by continued fractions in the reference test): the
// fraction is good to 178 bits and more.
Reduced reducedMagnitude(Real x) {
    constexpr int words = 10;
    constexpr int fractionBits = 32 * words - 2;
    int exponent = 0;
    const Real mantissa = std::frexp(std::fabs(x), &exponent);
    const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 64));
    const int E = exponent - 64;

    // The window starts at the bit of 2/pi worth 2^-(E - 1), stored at position E - 1 + 95.
    const auto first = static_cast<std::size_t>(E - 1 + 95);
    const std::size_t word = first / 32;
    const unsigned shift = first % 32;
    std::array<std::uint32_t, words> bits{}; // least significant word first
    for (int k = 0; k < words; ++k) {
        const std::uint64_t pair =
            (std::uint64_t{twoOverPiBits[word + k]} << 32) | twoOverPiBits[word + k + 1];
        bits[words - 1 - k] = static_cast<std::uint32_t>(pair >> (32 - shift));
    }

    // The product modulo 2^320: its top two bits are the quadrant, the rest the fraction in
    // units of 2^-318.
    std::array<std::uint32_t, words> product{};
    const std::uint32_t mWords[2] = {static_cast<std::uint32_t>(m),
                                     static_cast<std::uint32_t>(m >> 32)};
    for (int i = 0; i < 2; ++i) {
        std::uint64_t carry = 0;
        for (int k = 0; k + i < words; ++k) {
            const std::uint64_t t = std::uint64_t{mWords[i]} * bits[k] + product[k + i] + carry;
            product[k + i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
    }
    unsigned quadrant = product[words - 1] >> 30;
    product[words - 1] &= 0x3fffffff;

    // From one half up, x lies below the next multiple of pi/2: the distance to it is 1 - fraction,
    // taken in whole numbers (the two's complement of the fraction's bits), where the leading
    // ones cancel exactly.
    const bool belowNext = (product[words - 1] >> 29) != 0;
    if (belowNext) {
        std::uint32_t borrow = 0;
        for (auto& w : product) {
            const std::uint64_t t = std::uint64_t{0} - w - borrow;
            w = static_cast<std::uint32_t>(t);
            borrow = static_cast<std::uint32_t>(t >> 63);
        }
        product[words - 1] &= 0x3fffffff;
        quadrant = (quadrant + 1) & 3;
    }
    Wide fraction;
    for (int k = words - 1; k >= 0; --k) {
        fraction =
            fraction + Wide{std::ldexp(static_cast<Real>(product[k]), 32 * k - fractionBits)};
    }
    const Wide r = fraction * piOver2;
    return {quadrant, belowNext ? -r : r};
}

Reduced reduced(Real x) {
    if (std::fabs(x) <= quarterPi) {
        return {0, Wide{x}};
    }
    Reduced r = reducedMagnitude(x);
    if (x < 0) {
        r.quadrant = (4 - r.quadrant) & 3;
        r.r = -r.r;
    }
    return r;
}

// sin r and cos r for |r| <= pi/4 + a little: Taylor series to the 35th and 36th power.
Wide sinKernel(Wide r) {
    const auto& c = inverseFactorials();
    const Wide minusR2 = -(r * r);
    Wide p = c[35];
    for (std::size_t k = 17; k-- > 0;) {
        p = c[2 * k + 1] + minusR2 * p;
    }
    return r * p;
}

Wide cosKernel(Wide r) {
    const auto& c = inverseFactorials();
    const Wide minusR2 = -(r * r);
    Wide p = c[36];
    for (std::size_t k = 18; k-- > 0;) {
        p = c[2 * k] + minusR2 * p;
    }
    return p;
}

// sin of quadrant * pi/2 + r.
Real sinOfReduced(const Reduced& x) {
    switch (x.quadrant) {
    case 0:
        return sinKernel(x.r).hi;
    case 1:
        return cosKernel(x.r).hi;
    case 2:
        return -sinKernel(x.r).hi;
    default:
        return -cosKernel(x.r).hi;
    }
}

// atan(j/8) for j = 0..8.
constexpr std::array<Wide, 9> atanOfEighths = {{
    {0.0L, 0.0L},
    {0xfeadd4d5617b6e33p-67L, -0xdda19d8305ddc422p-133L},
    {0xfadbafc96406eb15p-66L, 0xdb8f3debef442fcbp-131L},
    {0xb7b0ca0f26f78474p-65L, -0xeab9bdba460376fap-130L},
    {0xed63382b0dda7b45p-65L, 0xdfc88bd978751a07p-130L},
    {0x8f005d5ef7f59f9bp-64L, 0xb906bc2ccb886e8fp-129L},
    {0xa4bc7d1934f70924p-64L, 0xcd43f9522bed64f7p-131L},
    {0xb8053e2bc2319e74p-64L, -0xd3496ab7bd6eef0bp-130L},
    {0xc90fdaa22168c235p-64L, -0xece675d1fc8f8cbbp-130L},
}};

// atan t for 0 <= t <= 1: atan(j/8) + atan((t - j/8) / (1 + t j/8)), whose argument is at most
// 1/16, by a series of seventeen terms.
Wide atanOfFraction(Wide t) {
    const int j = static_cast<int>(t.hi * 8 + 0.5L);
    const Real c = static_cast<Real>(j) / 8;
    const Wide u = (t - Wide{c}) / (Wide{1} + t * Wide{c});
    const Wide u2 = u * u;
    const auto& odd = oddReciprocals();
    Wide p = odd[16];
    for (int n = 15; n >= 0; --n) {
        p = odd[static_cast<std::size_t>(n)] - u2 * p;
    }
    return atanOfEighths[static_cast<std::size_t>(j)] + u * p;
}

} // namespace

Real expReal(Real x) {
    if (std::isnan(x)) {
        return x;
    }
    if (x > expOverflow) {
        return std::numeric_limits<Real>::infinity();
    }
    if (x < expUnderflow) {
        return 0;
    }
    if (std::fabs(x) < expNegligible) {
        return 1;
    }
    // x = k ln 2 + r with |r| <= ln2 / 2; e^r = (e^(r / 2^10))^(2^10), squared as e^2u - 1 =
    // (e^u - 1)(e^u + 1) to keep the small differences from 1.
    const Real k = std::trunc(x * invLn2 + (x < 0 ? -0.5L : 0.5L));
    const Wide r = twoSum(x - k * ln2Hi, -k * ln2Mid) + Wide{-k * ln2Lo};
    Wide w = expm1Kernel(scaled(r, -10));
    for (int i = 0; i < 10; ++i) {
        w = w * (w + Wide{2});
    }
    const Wide v = Wide{1} + w;
    const int exponent = static_cast<int>(k);
    if (exponent > minNormalExponent) {
        return std::ldexp(v.hi, exponent);
    }
    return scaledToDenormal(v, exponent);
}

Real logReal(Real x) {
    if (std::isnan(x) || x < 0) {
        return std::numeric_limits<Real>::quiet_NaN();
    }
    if (x == 0) {
        return -std::numeric_limits<Real>::infinity();
    }
    if (std::isinf(x)) {
        return x;
    }
    return lnOf(Wide{x}).hi;
}

Real sinReal(Real x) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<Real>::quiet_NaN();
    }
    if (std::fabs(x) < negligible) {
        return x;
    }
    return sinOfReduced(reduced(x));
}

Real cosReal(Real x) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<Real>::quiet_NaN();
    }
    if (std::fabs(x) < negligible) {
        return 1;
    }
    Reduced r = reduced(x);
    r.quadrant = (r.quadrant + 1) & 3;
    return sinOfReduced(r);
}

Real tanReal(Real x) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<Real>::quiet_NaN();
    }
    if (std::fabs(x) < negligible) {
        return x;
    }
    // tan(r + pi/2) = -cos r / sin r.
    const Reduced r = reduced(x);
    const Wide s = sinKernel(r.r);
    const Wide c = cosKernel(r.r);
    return (r.quadrant % 2 == 0 ? s / c : -(c / s)).hi;
}

Real atanReal(Real x) {
    if (std::isnan(x)) {
        return x;
    }
    const Real a = std::fabs(x);
    if (a < negligible) {
        return x;
    }
    Wide result;
    if (a <= 1) {
        result = atanOfFraction(Wide{a});
    } else if (a < 0x1p66L) {
        result = piOver2 - atanOfFraction(Wide{1} / Wide{a});
    } else {
        // atan a = pi/2 - 1/a + 1/(3a^3) - ..., where the third term is far below an ulp.
        result = piOver2 - Wide{1 / a};
    }
    return x < 0 ? -result.hi : result.hi;
}

Real coshReal(Real x) {
    return (expReal(x) + expReal(-x)) / 2;
}

Real sinhReal(Real x) {
    return (expReal(x) - expReal(-x)) / 2;
}

Real asinhReal(Real x) {
    if (!std::isfinite(x)) {
        return x;
    }
    const Real a = std::fabs(x);
    if (a < negligible) {
        return x;
    }
    Wide result;
    if (a >= 0x1p34L) {
        // asinh a = ln 2a + 1/(4a^2) - 3/(32a^4) + ..., where the third term is far below an ulp.
        result = lnOf(Wide{a}, 1) + Wide{0.25L / a / a};
    } else {
        // asinh a = ln(1 + y) with y = a + a^2 / (1 + sqrt(a^2 + 1)), which nothing cancels in; the
        // square root is the hardware's, made good to 128 bits by one step of Newton's method.
        const Wide a2 = twoProduct(a, a);
        const Wide v = a2 + Wide{1};
        const Real s0 = std::sqrt(v.hi);
        const Wide s = Wide{s0} + Wide{(v - twoProduct(s0, s0)).hi / (2 * s0)};
        const Wide y = Wide{a} + a2 / (Wide{1} + s);
        result = y.hi < sqrtTwoMinusOne ? lnOnePlus(y) : lnOf(Wide{1} + y);
    }
    return x < 0 ? -result.hi : result.hi;
}
