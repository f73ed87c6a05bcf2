#include "core/exact_digits.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string_view>

#include "tests/core/float_bits.h"

namespace ploxen {
namespace {

using testing::FloatBits;

// The digits and place of a float rounded to seven significant digits, read from the
// standard library's exact conversion ("1.234568e+07" gives 1234568 and 7).
SevenDigits LibraryDigits(float value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                   std::chars_format::scientific, 6).ptr;
    const std::string_view written(text.data(), static_cast<std::size_t>(end - text.data()));
    SevenDigits expected;
    for (const char c : written.substr(0, written.find('e'))) {
        if (c != '.') {
            expected.digits = expected.digits * 10 + (c - '0');
        }
    }
    const std::string_view exponent = written.substr(written.find('e') + 1);
    std::from_chars(exponent.data() + (exponent.front() == '+' ? 1 : 0),
                    exponent.data() + exponent.size(), expected.place);
    return expected;
}

// Only for finite values other than zero, as ExactSevenDigits; the rest are passed over.
void ExpectLibraryDigits(float value) {
    if (!std::isfinite(value) || value == 0.0F) {
        return;
    }
    const SevenDigits exact = ExactSevenDigits(value);
    const SevenDigits expected = LibraryDigits(value);
    EXPECT_EQ(exact.digits, expected.digits) << FloatBits{value};
    EXPECT_EQ(exact.place, expected.place) << FloatBits{value};
}

// Exact ties round to the even digit; values a unit in the last place beside a tie, and
// the extremes of the float range, round as the library does.
TEST(ExactSevenDigits, RoundsAsTheLibrarysExactConversion) {
    for (const float value : {12345675.0F, 12345665.0F, 1234567.5F, 123456.25F, 28.109375F,
                              0.00048828125F, 9999999.5F, 99999995.0F, 1.0F, 0.1F,
                              std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::denorm_min(), -2.5e-38F}) {
        ExpectLibraryDigits(value);
        ExpectLibraryDigits(std::nextafter(value, 0.0F));
        ExpectLibraryDigits(std::nextafter(value, std::numeric_limits<float>::infinity()));
    }
    // The whole numbers below 2^24 that end in 5, and m / 2^j with m odd: every float
    // whose exact value has eight significant digits ending in 5.
    std::mt19937 random(7);
    for (std::uint32_t whole = 10'000'005; whole < (1U << 24U); whole += 10 + random() % 20000) {
        ExpectLibraryDigits(static_cast<float>(whole));
    }
    std::uint32_t power = 1;
    for (int j = 1; j <= 11; ++j) {
        power *= 5;
        for (std::uint32_t m = (10'000'000 / power) | 1U; m * power < 100'000'000; m += 2 + 2 * (random() % 5000)) {
            ExpectLibraryDigits(std::ldexp(static_cast<float>(m), -j));
        }
    }
    for (int i = 0; i < 100000; ++i) {
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random()) & 0x7F7FFFFFU);
        ExpectLibraryDigits(value);
    }
}

}  // namespace
}  // namespace ploxen
