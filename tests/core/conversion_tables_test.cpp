#include "core/conversion_tables.h"

#include <gtest/gtest.h>

#include <array>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "tests/core/catalogue_rows.h"
#include "tests/core/float_bits.h"

namespace ploxen {
namespace {

using testing::FloatBits;
using testing::RowOf;

float Convert(std::string_view from, std::string_view to, float value) {
    const UnitRow input = RowOf(from);
    return ConvertByTable(CategoryOfRow(input), input, RowOf(to), value);
}

TEST(ConversionTables, EachTableHasExactlyOneEntryPerOrderedPairOfUnits) {
    for (const Category& category : kCategories) {
        const int units = category.lastRow - category.firstRow + 1;
        std::set<std::string> expected;
        for (int in = 0; in < units; ++in) {
            for (int out = 0; out < units; ++out) {
                if (in != out) {
                    expected.insert(std::to_string(in) + ":" + std::to_string(out));
                }
            }
        }
        std::multiset<std::string> actual;
        for (const ConversionEntry& entry : TableOfCategory(category.tag)) {
            actual.insert(std::string{entry.key});
        }
        EXPECT_EQ(actual, std::multiset<std::string>(expected.begin(), expected.end()))
            << category.tag;
    }
}

struct StatedResult {
    std::string_view from;
    std::string_view to;
    float input;
    float expected;
};

// Results the published tables give for single entries, bit for bit: rounded factors
// give rounded results, and only the final value is rounded to single precision.
TEST(ConversionTables, SingleEntriesGiveTheirPublishedResultsBitForBit) {
    const auto cases = std::to_array<StatedResult>({
        {"Centimeters", "Millimeters", 1, 10},
        {"Millimeters", "Centimeters", 1, static_cast<float>(1.0 / 10)},
        {"Miles", "Millimeters", 1, 1609344},
        {"Inches", "Centimeters", 1, 2.54F},
        {"Inches", "Meters", 1, static_cast<float>(1 / 39.3701)},
        {"Yards", "Meters", 1, static_cast<float>(1 / 1.09361)},
        {"Kilograms", "Pounds", 1, 2.20462F},
        {"Pounds", "Kilograms", 1, static_cast<float>(1 / 2.20462)},
        {"Gallons", "Liters", 1, 3.78532F},
        {"Fluid Ounces", "Milliliters", 1, static_cast<float>(29.5728125)},
        {"Years", "Weeks", 1, static_cast<float>(52.142857142857146)},
        {"Weeks", "Years", 1, static_cast<float>(1 / 52.142857142857146)},
        {"Years", "Days", 1, 365},
        {"Days", "Hours", 1, 24},
        {"mmHg", "Atmospheres", 760, 1},
        {"Atmospheres", "PSI", 1, 14.696F},
        {"Meters", "Feet", 1234.5F, static_cast<float>(1234.5 * 3.28084)},
    });
    for (const StatedResult& c : cases) {
        EXPECT_EQ(FloatBits{Convert(c.from, c.to, c.input)}, FloatBits{c.expected})
            << c.input << " " << c.from << " to " << c.to;
    }
    // The rounded factors are kept on purpose: these are not the exact relations.
    EXPECT_NE(FloatBits{Convert("Inches", "Meters", 1)}, FloatBits{0.0254F});
    EXPECT_NE(FloatBits{Convert("Yards", "Meters", 1)}, FloatBits{0.9144F});
    EXPECT_NE(FloatBits{Convert("Pounds", "Kilograms", 1)}, FloatBits{0.45359237F});
}

TEST(ConversionTables, TemperatureFollowsThePhysicalScales) {
    const auto cases = std::to_array<StatedResult>({
        {"°Celsius", "°Fahrenheit", 100, 212},
        {"°Fahrenheit", "°Celsius", 212, 100},
        {"°Celsius", "°Fahrenheit", -40, -40},
        {"°Fahrenheit", "°Celsius", 32, 0},
        {"°Celsius", "°Kelvin", 0, 273.15F},
        {"°Fahrenheit", "°Kelvin", 32, 273.15F},
        {"°Kelvin", "°Celsius", 273.15F, static_cast<float>(double{273.15F} - 273.15)},
        {"°Kelvin", "°Fahrenheit", 0, -459.67F},
        {"°Kelvin", "°Fahrenheit", 273.15F, static_cast<float>(double{273.15F} * 1.8 - 459.67)},
        {"°Fahrenheit", "°Kelvin", -459.67F, static_cast<float>((double{-459.67F} + 459.67) / 1.8)},
    });
    for (const StatedResult& c : cases) {
        EXPECT_EQ(FloatBits{Convert(c.from, c.to, c.input)}, FloatBits{c.expected})
            << c.input << " " << c.from << " to " << c.to;
    }
    // The input is held in single precision, so absolute zero typed in °Celsius lands a
    // few millionths off 0 K rather than exactly on it.
    const float nearZero = Convert("°Celsius", "°Kelvin", -273.15F);
    EXPECT_NE(nearZero, 0.0F);
    EXPECT_LT(std::fabs(nearZero), 1e-4F);
}

TEST(ConversionTables, TorrAndMmHgPassTheValueThroughUnchanged) {
    for (const float value : {1.0F, 0.1F, 3.4028235e38F, 1e-45F, 123.456F}) {
        EXPECT_EQ(FloatBits{Convert("Torr", "mmHg", value)}, FloatBits{value});
        EXPECT_EQ(FloatBits{Convert("mmHg", "Torr", value)}, FloatBits{value});
    }
}

TEST(ConversionTables, PsiAndInHgAgreeWithTheirAtmosphereFactors) {
    const float psiToInHg = Convert("PSI", "in. Hg", 1);
    EXPECT_EQ(FloatBits{psiToInHg}, FloatBits{static_cast<float>(29.921 / 14.696)});
    EXPECT_EQ(FloatBits{Convert("in. Hg", "PSI", 1)},
              FloatBits{static_cast<float>(1 / (29.921 / 14.696))});
    EXPECT_NE(FloatBits{psiToInHg}, FloatBits{1.993127382F});
}

// Whatever unit a value passes through, it must land on (nearly) the same result:
// the rounded factors differ from one another by far less than 0.01 %.
TEST(ConversionTables, GoingThroughAThirdUnitAgreesWithTheDirectEntry) {
    constexpr double kTolerance = 1e-4;
    for (const Category& category : kCategories) {
        for (UnitRow a = category.firstRow; a <= category.lastRow; ++a) {
            for (UnitRow b = category.firstRow; b <= category.lastRow; ++b) {
                for (UnitRow via = category.firstRow; via <= category.lastRow; ++via) {
                    if (a == b || via == a || via == b) {
                        continue;
                    }
                    const float value = 300;  // a valid temperature in every scale
                    const double direct = ConvertByTable(category.tag, a, b, value);
                    const double indirect = ConvertByTable(
                        category.tag, via, b, ConvertByTable(category.tag, a, via, value));
                    EXPECT_NEAR(indirect, direct, std::fabs(direct) * kTolerance)
                        << kUnitRowTexts[a] << " to " << kUnitRowTexts[b] << " via "
                        << kUnitRowTexts[via];
                }
            }
        }
    }
}

TEST(ConversionTables, ResultsBeyondSinglePrecisionBecomeSignedInfinity) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Convert("Kilometers", "Millimeters", 3e38F), kInfinity);
    EXPECT_EQ(Convert("Kilometers", "Millimeters", -3e38F), -kInfinity);
    // Rounding to the largest float is still a number.
    EXPECT_EQ(Convert("Millibars", "Bars", std::numeric_limits<float>::max()),
              static_cast<float>(double{std::numeric_limits<float>::max()} / 1000));
}

TEST(ConversionTables, ATagOrKeyThatMatchesNothingGivesZero) {
    EXPECT_EQ(ConvertByTable("length", 1, 0, 5), 0.0F);
    EXPECT_EQ(ConvertByTable("Invalid", 1, 0, 5), 0.0F);
    EXPECT_EQ(ConvertByTable("", 1, 0, 5), 0.0F);
    EXPECT_EQ(ConvertByTable("Length", 1, 1, 5), 0.0F);    // no entry for a unit with itself
    EXPECT_EQ(ConvertByTable("Mass", 9, 2, 5), 0.0F);      // position -7
    EXPECT_EQ(ConvertByTable("Length", 40, -32768, 5), 0.0F);
}

}  // namespace
}  // namespace ploxen
