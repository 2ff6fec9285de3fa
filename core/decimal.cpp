#include "core/decimal.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// An unsigned whole number of any size. The largest needed here have some 40,000 bits: the
// digits of a text are read whole up to the length of the longest exact midpoint between two
// extended reals, times the power of five of its exponent.
class BigInt {
public:
    BigInt() = default;
    explicit BigInt(std::uint64_t value) {
        while (value != 0) {
            words_.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    // *this = *this * factor + addend
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& word : words_) {
            const std::uint64_t t = std::uint64_t{word} * factor + carry;
            word = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) {
            words_.push_back(static_cast<std::uint32_t>(carry));
        }
        trim();
    }

    void shiftLeft(std::size_t bits) {
        if (words_.empty()) {
            return;
        }
        const unsigned shift = bits % 32;
        if (shift != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& word : words_) {
                const std::uint32_t shifted = (word << shift) | carry;
                carry = word >> (32 - shift);
                word = shifted;
            }
            if (carry != 0) {
                words_.push_back(carry);
            }
        }
        words_.insert(words_.begin(), bits / 32, 0);
    }

    // *this -= other, which is not larger.
    void subtract(const BigInt& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            std::int64_t t = std::int64_t{words_[i]} - borrow;
            if (i < other.words_.size()) {
                t -= other.words_[i];
            }
            borrow = t < 0 ? 1 : 0;
            words_[i] = static_cast<std::uint32_t>(t + (borrow << 32));
        }
        trim();
    }

    friend BigInt operator*(const BigInt& a, const BigInt& b) {
        BigInt product;
        if (a.words_.empty() || b.words_.empty()) {
            return product;
        }
        product.words_.assign(a.words_.size() + b.words_.size(), 0);
        for (std::size_t i = 0; i < a.words_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.words_.size(); ++j) {
                const std::uint64_t t =
                    std::uint64_t{a.words_[i]} * b.words_[j] + product.words_[i + j] + carry;
                product.words_[i + j] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            product.words_[i + b.words_.size()] = static_cast<std::uint32_t>(carry);
        }
        product.trim();
        return product;
    }

    friend int compare(const BigInt& a, const BigInt& b) {
        if (a.words_.size() != b.words_.size()) {
            return a.words_.size() < b.words_.size() ? -1 : 1;
        }
        for (std::size_t i = a.words_.size(); i-- > 0;) {
            if (a.words_[i] != b.words_[i]) {
                return a.words_[i] < b.words_[i] ? -1 : 1;
            }
        }
        return 0;
    }

    // The top 64 bits (cut, not rounded) of a nonzero value: it is about top * 2^shift.
    Real topBits(int& shift) const {
        const std::size_t n = words_.size();
        const std::uint64_t high = words_[n - 1];
        const std::uint64_t middle = n >= 2 ? words_[n - 2] : 0;
        const std::uint64_t low = n >= 3 ? words_[n - 3] : 0;
        const int zeros = std::countl_zero(words_[n - 1]);
        std::uint64_t top = (high << (32 + zeros)) | (middle << zeros);
        if (zeros != 0) {
            top |= low >> (32 - zeros);
        }
        shift = 32 * static_cast<int>(n) - 64 - zeros;
        return static_cast<Real>(top);
    }

private:
    void trim() {
        while (!words_.empty() && words_.back() == 0) {
            words_.pop_back();
        }
    }

    std::vector<std::uint32_t> words_; // least significant first, no zero word at the top
};

// a / b for nonzero a and b, within a few units in the last place of an extended real, as a
// fraction in [1/2, 1) times 2^exponent.
Real approximateRatio(const BigInt& a, const BigInt& b, int& exponent) {
    int shiftA = 0;
    int shiftB = 0;
    const Real ratio = a.topBits(shiftA) / b.topBits(shiftB);
    const Real fraction = std::frexp(ratio, &exponent);
    exponent += shiftA - shiftB;
    return fraction;
}

BigInt powerOfFive(long long exponent) {
    constexpr std::uint32_t fiveTo13 = 1'220'703'125;
    BigInt power(1);
    for (; exponent >= 13; exponent -= 13) {
        power.multiplyAdd(fiveTo13, 0);
    }
    for (; exponent > 0; --exponent) {
        power.multiplyAdd(5, 0);
    }
    return power;
}

BigInt powerOfTen(long long exponent) {
    BigInt power = powerOfFive(exponent);
    power.shiftLeft(static_cast<std::size_t>(exponent));
    return power;
}

BigInt shifted(BigInt value, std::size_t bits) {
    value.shiftLeft(bits);
    return value;
}

// An extended real m * 2^q, or its neighbour just past the largest finite value: m < 2^64, and
// m >= 2^63 unless q is the exponent of the denormals. The lowest normal binade has that q too.
struct Binary {
    std::uint64_t m = 0;
    int q = 0;
};

constexpr int denormalExponent = -16445;
constexpr int largestExponent = 16320; // of the finite values
constexpr std::uint64_t topBit = std::uint64_t{1} << 63;

Binary next(Binary b) {
    if (b.m == std::numeric_limits<std::uint64_t>::max()) {
        return {topBit, b.q + 1};
    }
    return {b.m + 1, b.q};
}

Binary previous(Binary b) {
    if (b.m == topBit && b.q > denormalExponent) {
        return {std::numeric_limits<std::uint64_t>::max(), b.q - 1};
    }
    return {b.m - 1, b.q};
}

// A number num / den * 2^scale compared with others of the form M * 2^Q.
class ExactValue {
public:
    ExactValue(BigInt num, BigInt den, long long scale)
        : num_(std::move(num)), den_(std::move(den)), scale_(scale) {}

    int compareWith(const BigInt& M, long long Q) const {
        BigInt rhs = M * den_;
        if (scale_ >= Q) {
            return compare(shifted(num_, static_cast<std::size_t>(scale_ - Q)), rhs);
        }
        rhs.shiftLeft(static_cast<std::size_t>(Q - scale_));
        return compare(num_, rhs);
    }

    // Within a few units of the last place, as a fraction in [1/2, 1) times 2^exponent.
    Real approximately(int& exponent) const {
        const Real fraction = approximateRatio(num_, den_, exponent);
        exponent += static_cast<int>(scale_);
        return fraction;
    }

private:
    BigInt num_;
    BigInt den_;
    long long scale_;
};

// Halfway between b and its neighbour above, and between it and its neighbour below.
int compareWithHalfAbove(const ExactValue& value, Binary b) {
    BigInt M(b.m);
    M.multiplyAdd(2, 1);
    return value.compareWith(M, b.q - 1LL);
}

int compareWithHalfBelow(const ExactValue& value, Binary b) {
    const Binary below = previous(b);
    BigInt M(b.m);
    if (below.q == b.q) {
        M.multiplyAdd(2, 0);
        M.subtract(BigInt(1));
        return value.compareWith(M, b.q - 1LL);
    }
    M.multiplyAdd(4, 0);
    M.subtract(BigInt(1));
    return value.compareWith(M, b.q - 2LL);
}

// A text's digits beyond this many cannot change the rounding: the longest exact midpoint
// between two extended reals, (2m + 1) 2^-16446, has about 11,515 significant digits.
constexpr std::size_t decidingDigits = 11'600;

// Beyond these decimal magnitudes of 0.ddd the value is past the largest finite extended real
// (about 1.19e4932), or below half the smallest denormal (about 1.8e-4951).
constexpr long long overflowMagnitude = 4933;
constexpr long long zeroMagnitude = -4951;

} // namespace

Real decimalToReal(std::string_view digits, long long exponent) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return 0;
    }
    const std::size_t last = digits.find_last_not_of('0');
    exponent += static_cast<long long>(digits.size() - 1 - last);
    digits = digits.substr(first, last + 1 - first);

    // The value is 0.digits x 10^(count + exponent).
    const auto count = static_cast<long long>(digits.size());
    if (exponent > overflowMagnitude - count) {
        return std::numeric_limits<Real>::infinity();
    }
    if (exponent < zeroMagnitude - count) {
        return 0;
    }

    // The last digit is not zero, so a cut text is a little more than its kept digits; a 1 in
    // the next place stands for all that was cut.
    BigInt whole;
    const bool cut = digits.size() > decidingDigits;
    if (cut) {
        exponent += count - static_cast<long long>(decidingDigits);
        digits = digits.substr(0, decidingDigits);
    }
    std::size_t pos = 0;
    for (std::size_t chunk = (digits.size() - 1) % 9 + 1; pos < digits.size(); chunk = 9) {
        std::uint32_t value = 0;
        std::uint32_t scale = 1;
        for (const char c : digits.substr(pos, chunk)) {
            value = value * 10 + static_cast<std::uint32_t>(c - '0');
            scale *= 10;
        }
        whole.multiplyAdd(scale, value);
        pos += chunk;
    }
    if (cut) {
        whole.multiplyAdd(10, 1);
        --exponent;
    }

    const ExactValue value = exponent >= 0
                                 ? ExactValue(whole * powerOfFive(exponent), BigInt(1), exponent)
                                 : ExactValue(std::move(whole), powerOfFive(-exponent), exponent);

    // A first guess within a few units of the last place, then the exact comparisons with the
    // midpoints of the neighbours decide.
    int e = 0;
    const Real fraction = value.approximately(e);
    if (e - 64 > largestExponent + 1) {
        return std::numeric_limits<Real>::infinity();
    }
    Binary b{static_cast<std::uint64_t>(std::ldexp(fraction, 64)), e - 64};
    if (b.q > largestExponent) {
        b = {std::numeric_limits<std::uint64_t>::max(), largestExponent};
    }
    if (b.q < denormalExponent) {
        const int drop = denormalExponent - b.q;
        b = {drop < 64 ? b.m >> drop : 0, denormalExponent};
    }
    while (b.q <= largestExponent) {
        const int c = compareWithHalfAbove(value, b);
        if (c < 0 || (c == 0 && b.m % 2 == 0)) {
            break;
        }
        b = next(b);
    }
    while (b.m != 0) {
        const int c = compareWithHalfBelow(value, b);
        if (c > 0 || (c == 0 && b.m % 2 == 0)) {
            break;
        }
        b = previous(b);
    }
    if (b.q > largestExponent) {
        return std::numeric_limits<Real>::infinity();
    }
    return std::ldexp(static_cast<Real>(b.m), b.q);
}

DecimalDigits realToDecimal(Real value, int count) {
    if (count < 1 || count > 18 || !std::isfinite(value)) {
        throw std::logic_error("realToDecimal needs a finite value and 1 to 18 digits");
    }
    DecimalDigits decimal;
    decimal.negative = std::signbit(value);
    if (value == 0) {
        decimal.digits.assign(static_cast<std::size_t>(count), '0');
        return decimal;
    }
    int e = 0;
    const Real fraction = std::frexp(std::fabs(value), &e);
    const BigInt m(static_cast<std::uint64_t>(std::ldexp(fraction, 64)));
    const int q = e - 64;

    std::uint64_t lowest = 1; // 10^(count - 1)
    for (int i = 1; i < count; ++i) {
        lowest *= 10;
    }
    const std::uint64_t limit = lowest * 10;

    // |value| = m 2^q lies in [2^(e-1), 2^e); the first guess of its decimal exponent is at most
    // one too small.
    constexpr Real log10Of2 = 0x9a209a84fbcff799p-65L;
    int exponent = static_cast<int>(std::floor(static_cast<Real>(e - 1) * log10Of2));
    for (;;) {
        // digits = m 2^q / 10^(exponent - count + 1), rounded
        const long long s = exponent - count + 1LL;
        BigInt num = m;
        BigInt den(1);
        if (q >= 0) {
            num.shiftLeft(static_cast<std::size_t>(q));
        } else {
            den.shiftLeft(static_cast<std::size_t>(-q));
        }
        num = s < 0 ? num * powerOfTen(-s) : num;
        den = s > 0 ? den * powerOfTen(s) : den;

        int binaryExponent = 0;
        const Real ratio = approximateRatio(num, den, binaryExponent);
        std::uint64_t quotient = std::numeric_limits<std::uint64_t>::max();
        if (binaryExponent <= 64) {
            quotient = static_cast<std::uint64_t>(std::ldexp(ratio, binaryExponent));
        }
        BigInt product = den * BigInt(quotient);
        while (compare(product, num) > 0) {
            product.subtract(den);
            --quotient;
        }
        BigInt remainder = num;
        remainder.subtract(product);
        while (compare(remainder, den) >= 0) {
            remainder.subtract(den);
            ++quotient;
        }
        if (quotient >= limit) {
            ++exponent;
            continue;
        }
        if (quotient < lowest) {
            --exponent;
            continue;
        }
        remainder.multiplyAdd(2, 0);
        const int half = compare(remainder, den);
        if (half > 0 || (half == 0 && quotient % 2 == 1)) {
            ++quotient;
        }
        if (quotient == limit) {
            quotient = lowest;
            ++exponent;
        }
        decimal.digits = std::to_string(quotient);
        decimal.exponent = exponent;
        return decimal;
    }
}
