#include "core/exact_digits.h"

#include <array>
#include <cmath>
#include <compare>

namespace ploxen {

namespace {

// An unsigned whole number of up to 256 bits: a float's value times a power of ten never
// needs more than 180 of them here.
class Whole {
public:
    explicit Whole(std::uint32_t value) { limbs_[0] = value; }

    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32U;
        }
    }

    void MultiplyByPowerOf(std::uint32_t base, int exponent) {
        for (; exponent > 0; --exponent) {
            Multiply(base);
        }
    }

    // Only ever takes away no more than the number holds.
    void Subtract(const Whole& other) {
        std::uint64_t borrow = 0;
        for (std::size_t at = 0; at < limbs_.size(); ++at) {
            const std::uint64_t taken = std::uint64_t{other.limbs_[at]} + borrow;
            borrow = limbs_[at] < taken ? 1 : 0;
            limbs_[at] = static_cast<std::uint32_t>(limbs_[at] - taken);
        }
    }

    friend std::strong_ordering operator<=>(const Whole& a, const Whole& b) {
        for (std::size_t at = a.limbs_.size(); at-- > 0;) {
            if (a.limbs_[at] != b.limbs_[at]) {
                return a.limbs_[at] <=> b.limbs_[at];
            }
        }
        return std::strong_ordering::equal;
    }

private:
    std::array<std::uint32_t, 8> limbs_{};
};

constexpr int kDigits = 7;

}  // namespace

SevenDigits ExactSevenDigits(float value) {
    // value = mantissa * 2^exponent, exactly, with a mantissa of 24 bits.
    int exponent = 0;
    const float fraction = std::frexp(std::fabs(value), &exponent);
    constexpr int kMantissaBits = 24;
    const auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, kMantissaBits));
    exponent -= kMantissaBits;

    // The value as numerator / denominator.
    Whole numerator{mantissa};
    Whole denominator{1};
    numerator.MultiplyByPowerOf(2, exponent);
    denominator.MultiplyByPowerOf(2, -exponent);

    // The value lies in [2^(e+23), 2^(e+24)), so its first digit stands at
    // floor((e + 23) * log10(2)) or one place above; then scale it into [1, 10).
    int place = ((exponent + kMantissaBits - 1) * 78913) >> 18;
    numerator.MultiplyByPowerOf(10, -place);
    denominator.MultiplyByPowerOf(10, place);
    Whole tenfold = denominator;
    tenfold.Multiply(10);
    if (numerator >= tenfold) {
        denominator = tenfold;
        ++place;
    }

    std::int64_t digits = 0;
    for (int digit = 0; digit < kDigits; ++digit) {
        if (digit > 0) {
            numerator.Multiply(10);
        }
        int next = 0;
        for (; numerator >= denominator; ++next) {
            numerator.Subtract(denominator);
        }
        digits = digits * 10 + next;
    }
    // What is left against one half: above it rounds up, at it to the even digit.
    numerator.Multiply(2);
    const std::strong_ordering rest = numerator <=> denominator;
    if (std::is_gt(rest) || (std::is_eq(rest) && digits % 2 == 1)) {
        ++digits;
    }
    if (digits == 10'000'000) {
        digits = 1'000'000;
        ++place;
    }
    return {.digits = digits, .place = place};
}

}  // namespace ploxen
