/*
 * Tests both directions between text and float: ParseInputValue reading a typed or pasted number,
 * and NumberText showing a float. Parsing is checked for which leading text it accepts, when it
 * flags a result as out of range, and how it handles texts of several megabytes. Showing is
 * checked against fixed texts and against std::to_chars general format with seven digits, sampled
 * across the float range. The last test ties the two together, since pasting a shown text must
 * show that same text again.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "tests/core/float_bits.h"

namespace ploxen {
namespace {

using testing::FloatBits;

// Each case gives the float read from the text. Anything after the leading number is dropped, and
// a text with no number at its start, including hex, "inf" and "nan", reads as 0. An exponent
// marker with no digits after it is left out, so "1e+" reads as 1.
TEST(ParseInputValue, ReadsTheNumberAtTheStartAndIgnoresTheRest) {
    struct Case {
        std::string_view text;
        float value;
    };
    const auto cases = std::to_array<Case>({
        {"12", 12},         {"12abc", 12},        {"abc", 0},          {"", 0},
        {"   ", 0},         {"  12", 12},         {"\t-3", -3},        {"+5", 5},
        {"-.5", -0.5F},     {"5.", 5},            {".25e1", 2.5F},     {"1e3", 1000},
        {"1E-2x", 0.01F},   {"1e", 1},            {"1e+", 1},          {"2e-", 2},
        {"1.5.5", 1.5F},    {"1,5", 1},           {"1 000", 1},        {"--5", 0},
        {".", 0},           {"-", 0},             {"e5", 0},           {"0x10", 0},
        {"inf", 0},         {"nan", 0},           {"Infinity", 0},     {"- 5", 0},
        {"007.50", 7.5F},   {"12\n34", 12},       {"3.4028235e38", std::numeric_limits<float>::max()},
        // Only blanks and tabs go before a number: a pasted line break is text, not space.
        {"\n12", 0},        {"\r12", 0},          {"\r\n12", 0},        {" \n12", 0},
        {"12\r\n", 12},     {"12\r", 12},
    });
    for (const Case& c : cases) {
        const ParsedValue parsed = ParseInputValue(c.text);
        EXPECT_EQ(FloatBits{parsed.value}, FloatBits{c.value}) << '"' << c.text << '"';
        // None of these is too large for single precision, so none may set outOfRange, not even
        // "3.4028235e38", which is the largest float.
        EXPECT_FALSE(parsed.outOfRange) << '"' << c.text << '"';
    }
}

// Only overflow sets the flag. A magnitude that underflows, like "1e-400", reads as 0 with the
// flag clear, and so does a zero mantissa with a huge exponent, "0.000e999999".
TEST(ParseInputValue, FlagsOnlyNumbersTooLargeForSinglePrecision) {
    for (const std::string_view huge : {"1e39", "-1e39", "1e400", "-1e400", "3.4028236e38",
                                        "1e99999999999999999999", "0.0001e99999999999999999999999"}) {
        EXPECT_TRUE(ParseInputValue(huge).outOfRange) << huge;
    }
    for (const std::string_view tiny : {"1e-50", "1e-400", "-1e-400", "0.000e999999",
                                        "1e-99999999999999999999", "123456789e-1000000000000000000000000000"}) {
        const ParsedValue parsed = ParseInputValue(tiny);
        EXPECT_FALSE(parsed.outOfRange) << tiny;
        EXPECT_EQ(parsed.value, 0.0F) << tiny;
    }
    // The smallest denormal, written as NumberText shows it, must parse back to that denormal and
    // not to zero.
    EXPECT_EQ(FloatBits{ParseInputValue("1.401298e-45").value},
              FloatBits{std::numeric_limits<float>::denorm_min()});
}

// Five-million-character texts. A long run of digits or a long exponent overflows and is flagged,
// and zeros before the final 1 underflow to 0 unflagged. Digits far past the decimal point leave 2
// as 2, and long leading blanks or trailing junk are skipped just as in short texts.
TEST(ParseInputValue, HandlesTextsOfSeveralMegabytes) {
    const std::size_t length = 5'000'000;
    EXPECT_TRUE(ParseInputValue("1" + std::string(length, '0')).outOfRange);
    EXPECT_TRUE(ParseInputValue(std::string(length, '7')).outOfRange);
    EXPECT_TRUE(ParseInputValue("1e" + std::string(length, '9')).outOfRange);

    const ParsedValue tiny = ParseInputValue("0." + std::string(length, '0') + "1");
    EXPECT_FALSE(tiny.outOfRange);
    EXPECT_EQ(tiny.value, 0.0F);

    EXPECT_EQ(ParseInputValue("2." + std::string(length, '0') + "1").value, 2.0F);
    EXPECT_EQ(ParseInputValue(std::string(length, ' ') + "4").value, 4.0F);
    EXPECT_EQ(ParseInputValue("0.5" + std::string(length, 'x')).value, 0.5F);
}

// The value is rounded to seven significant digits and trailing zeros are dropped. From 1E+07 up
// and below 0.0001 it takes exponent form, with a capital E and two exponent digits at least. Zero
// of either sign shows as "0". For example, 12345678 rounds to 1.234568 and shows as
// "1.234568E+07".
TEST(NumberText, ShowsAtMostSevenSignificantDigitsWithAFullStop) {
    struct Case {
        float value;
        std::string_view text;
    };
    const auto cases = std::to_array<Case>({
        {10, "10"},
        {2.54F, "2.54"},
        {1.0F / 3, "0.3333333"},
        {4050.197F, "4050.197"},
        {-273.15F, "-273.15"},
        {1234567, "1234567"},
        {12345678, "1.234568E+07"},
        {1e7F, "1E+07"},
        {0.0001F, "0.0001"},
        {0.00001F, "1E-05"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {0.0F, "0"},
        {-0.0F, "0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    });
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText{c.value}.text(), c.text) << FloatBits{c.value};
    }
}

// The fast formatting path must agree with the exact conversion on every float. The
// default stride samples about four million of them; PLOXEN_FLOAT_SWEEP_STRIDE=1
// checks all 2^32 bit patterns (a few minutes).
TEST(NumberText, AgreesWithExactRoundingAcrossTheFloatRange) {
    const char* strideSetting = std::getenv("PLOXEN_FLOAT_SWEEP_STRIDE");
    // An unset variable gives a stride of 997, which is about 4.3 million samples of 2^32. A
    // setting strtoull can't read gives 0 and stops the test at the next assertion.
    const std::uint64_t stride = strideSetting != nullptr ? std::strtoull(strideSetting, nullptr, 10) : 997;
    ASSERT_GT(stride, 0U);
    std::uint64_t mismatches = 0;
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFULL; bits += stride) {
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // Zero, infinities and NaNs are skipped here; their texts are fixed in the previous test.
        if (!std::isfinite(value) || value == 0.0F) {
            continue;
        }
        std::array<char, 32> exact{};
        char* end = std::to_chars(exact.begin(), exact.end(), value, std::chars_format::general, 7).ptr;
        // to_chars writes a lowercase e, and NumberText writes a capital one.
        std::replace(exact.begin(), end, 'e', 'E');
        const std::string_view expected{exact.data(), static_cast<std::size_t>(end - exact.data())};
        // Every mismatch is counted, but only the first ten are reported, so a broken path can't
        // flood the log.
        if (NumberText{value}.text() != expected && ++mismatches <= 10) {
            ADD_FAILURE() << FloatBits{value} << " shows as " << NumberText{value}.text()
                          << ", exactly rounded " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0U);
}

// Copy and then Paste must bring the same number back.
TEST(NumberText, ParsingTheShownTextShowsTheSameText) {
    // Only the shown text must be stable, not the float. For example, 1/3 shows as "0.3333333",
    // which parses to a float that again shows as "0.3333333".
    for (const float value : {1.0F / 3, 4050.197F, 12345678.0F, 1e-5F, 3.4028235e38F,
                              1.17549435e-38F, 1e-45F, -459.67F, 0.1F, 9.999999e-5F}) {
        const NumberText shown{value};
        const ParsedValue pasted = ParseInputValue(shown.text());
        ASSERT_FALSE(pasted.outOfRange) << shown.text();
        EXPECT_EQ(NumberText{pasted.value}.text(), shown.text());
    }
}

}  // namespace
}  // namespace ploxen
