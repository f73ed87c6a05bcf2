#include "core/conversion_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <iterator>
#include <limits>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/fixed_texts.h"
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

// The arithmetic every entry stands for: each step one double operation, in order.
double ApplyEntry(const ConversionEntry& entry, double value) {
    for (const Step step : entry.steps) {
        switch (step.operation) {
            case Operation::None: break;
            case Operation::Multiply: value *= step.constant; break;
            case Operation::Divide: value /= step.constant; break;
            case Operation::Add: value += step.constant; break;
            case Operation::Subtract: value -= step.constant; break;
        }
    }
    return value;
}

// The entry of a category's table under the key "<input>:<output>", found by its text.
const ConversionEntry& EntryOf(CategoryTag tag, int input, int output) {
    const std::string key = std::to_string(input) + ":" + std::to_string(output);
    const std::span<const ConversionEntry> table = TableOfCategory(tag);
    const auto found = std::ranges::find(table, key, &ConversionEntry::key);
    if (found == table.end()) {
        throw std::invalid_argument("no entry " + key + " in " + std::string{tag});
    }
    return *found;
}

int UnitsOf(const Category& category) {
    return category.lastRow - category.firstRow + 1;
}

std::vector<Step> StepsOf(const ConversionEntry& entry) {
    std::vector<Step> steps;
    std::ranges::copy_if(entry.steps, std::back_inserter(steps),
                         [](Step step) { return step.operation != Operation::None; });
    return steps;
}

Operation Inverse(Operation operation) {
    switch (operation) {
        case Operation::Multiply: return Operation::Divide;
        case Operation::Divide: return Operation::Multiply;
        case Operation::Add: return Operation::Subtract;
        case Operation::Subtract: return Operation::Add;
        case Operation::None: break;
    }
    return Operation::None;
}

// A factor typed twice can be mistyped once: the way back must undo the way there with
// the very same constants, bit for bit, in reverse order.
TEST(ConversionTables, EachEntryIsUndoneByItsReverseWithTheSameConstants) {
    for (const Category& category : kCategories) {
        for (int a = 0; a < UnitsOf(category); ++a) {
            for (int b = 0; b < UnitsOf(category); ++b) {
                if (a == b) {
                    continue;
                }
                const std::vector<Step> there = StepsOf(EntryOf(category.tag, a, b));
                const std::vector<Step> back = StepsOf(EntryOf(category.tag, b, a));
                ASSERT_EQ(back.size(), there.size()) << category.tag << " " << a << ":" << b;
                for (std::size_t i = 0; i < there.size(); ++i) {
                    const Step& undone = there[there.size() - 1 - i];
                    EXPECT_EQ(back[i].operation, Inverse(undone.operation))
                        << category.tag << " " << b << ":" << a << " step " << i;
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(back[i].constant),
                              std::bit_cast<std::uint64_t>(undone.constant))
                        << std::setprecision(17) << category.tag << " " << b << ":" << a << " has "
                        << back[i].constant << " where " << a << ":" << b << " has "
                        << undone.constant;
                }
            }
        }
    }
}

// A constant as the table prints it: its shortest decimal form, "4.53592e+02" for 453.592.
struct PrintedForm {
    int significantDigits = 0;
    int exponent = 0;  // of the first digit
};

PrintedForm PrintedFormOf(double constant) {
    std::array<char, 32> text{};
    const auto printed = std::to_chars(text.data(), text.data() + text.size(), constant,
                                       std::chars_format::scientific);
    const std::string_view digits{text.data(), printed.ptr};
    const std::size_t e = digits.find('e');
    PrintedForm form;
    form.significantDigits = static_cast<int>(
        std::ranges::count_if(digits.substr(0, e), [](char c) { return c != '.'; }));
    std::from_chars(digits.data() + e + (digits[e + 1] == '+' ? 2 : 1), digits.end(),
                    form.exponent);
    return form;
}

// How far a printed constant may lie from the value it rounds, relative to it: half a unit
// in its last digit, so 453.592 is good to 5e-4 / 453.592. A whole number is exact.
double PrintedRounding(double constant) {
    if (constant == std::floor(constant)) {
        return 0;
    }
    const PrintedForm form = PrintedFormOf(constant);
    return 0.5 * std::pow(10.0, form.exponent - form.significantDigits + 1) / constant;
}

double PrintedRounding(const ConversionEntry& entry) {
    double rounding = 0;
    for (const Step step : StepsOf(entry)) {
        rounding += PrintedRounding(step.constant);
    }
    return rounding;
}

// A -> C must be A -> B times B -> C, as closely as the digits printed in the three factors
// allow: 453.582 for 453.592, or any digit changed where the neighbours are printed finer,
// breaks this; whole-number relations (12, 5280, 3600, 365 ...) hold to double rounding.
TEST(ConversionTables, EachFactorIsTheProductOfItsNeighboursToThePrintedDigits) {
    constexpr double kDoubleRounding = 4 * std::numeric_limits<double>::epsilon();
    for (const Category& category : kCategories) {
        if (category.tag == texts::kTemperature) {
            continue;  // offsets, not factors: the next test
        }
        for (int a = 0; a < UnitsOf(category); ++a) {
            for (int b = 0; b < UnitsOf(category); ++b) {
                for (int c = 0; c < UnitsOf(category); ++c) {
                    if (a == b || b == c || a == c) {
                        continue;
                    }
                    const ConversionEntry& ab = EntryOf(category.tag, a, b);
                    const ConversionEntry& bc = EntryOf(category.tag, b, c);
                    const ConversionEntry& ac = EntryOf(category.tag, a, c);
                    const double product = ApplyEntry(ab, 1) * ApplyEntry(bc, 1);
                    const double tolerance = PrintedRounding(ab) + PrintedRounding(bc) +
                                             PrintedRounding(ac) + kDoubleRounding;
                    EXPECT_NEAR(product / ApplyEntry(ac, 1), 1.0, tolerance)
                        << std::setprecision(17) << category.tag << " " << ac.key << " is "
                        << ApplyEntry(ac, 1) << " but " << ab.key << " times " << bc.key << " is "
                        << product;
                }
            }
        }
    }
}

// A value rounded to so many significant decimal digits, as a table prints it.
double RoundedToDigits(double value, int significantDigits) {
    std::array<char, 40> text{};
    const auto printed = std::to_chars(text.data(), text.data() + text.size(), value,
                                       std::chars_format::scientific, significantDigits - 1);
    double rounded = 0;
    std::from_chars(text.data(), printed.ptr, rounded);
    return rounded;
}

// A factor entry as a fraction: x 760 is 760 / 1, / 760 is 1 / 760, unchanged is 1 / 1.
struct Fraction {
    double numerator = 1;
    double denominator = 1;
};

Fraction FractionOf(const ConversionEntry& entry) {
    Fraction fraction;
    for (const Step step : StepsOf(entry)) {
        if (step.operation == Operation::Multiply) {
            fraction.numerator *= step.constant;
        } else if (step.operation == Operation::Divide) {
            fraction.denominator *= step.constant;
        } else {
            throw std::invalid_argument("entry " + std::string{entry.key} + " is not a factor");
        }
    }
    return fraction;
}

// The unit each table's factors are defined in: a factor between it and another unit is
// a definition (an inch is 25.4 mm, a pound 453.592 g, a cup 236.5825 ml, an atmosphere
// 29.921 in. Hg). Temperature has offsets, not factors, and its own test below.
struct DefiningUnit {
    CategoryTag category;
    std::string_view unit;
};
constexpr auto kDefiningUnits = std::to_array<DefiningUnit>({
    {.category = texts::kLength, .unit = "Millimeters"},
    {.category = texts::kMass, .unit = "Grams"},
    {.category = texts::kVolume, .unit = "Milliliters"},
    {.category = texts::kTime, .unit = "Seconds"},
    {.category = texts::kPressure, .unit = "Atmospheres"},
});

// Every other factor follows from two definitions: Liters to Fluid Ounces is 1000 ml over
// 29.5728125 ml, which the table prints as 33.8148426. So it must be that quotient rounded
// to the digits printed, and a whole number (12, 16, 1000 ...) the quotient itself, since
// it is exact. A long factor mistyped the same way in an entry and in its reverse gets
// past the reverse check and hides in the neighbours' tolerance, but not here.
TEST(ConversionTables, EachDerivedFactorIsTheQuotientOfItsDefinitionsToThePrintedDigits) {
    constexpr double kDoubleRounding = 4 * std::numeric_limits<double>::epsilon();
    for (const DefiningUnit& defining : kDefiningUnits) {
        const Category& category =
            *std::ranges::find(kCategories, defining.category, &Category::tag);
        const int through = RowOf(defining.unit) - category.firstRow;
        const auto unitAt = [&category](int position) {
            return kUnitRowTexts[category.firstRow + position];
        };
        for (int a = 0; a < UnitsOf(category); ++a) {
            for (int c = 0; c < UnitsOf(category); ++c) {
                if (a == c || a == through || c == through) {
                    continue;
                }
                const Fraction there = FractionOf(EntryOf(category.tag, a, through));
                const Fraction onward = FractionOf(EntryOf(category.tag, through, c));
                const ConversionEntry& derived = EntryOf(category.tag, a, c);
                const std::vector<Step> steps = StepsOf(derived);
                ASSERT_LE(steps.size(), 1U) << category.tag << " " << derived.key;
                // The constant as the entry writes it: x k is the quotient, / k its
                // inverse, and unchanged is 1.
                const bool divides = !steps.empty() && steps[0].operation == Operation::Divide;
                const double written = steps.empty() ? 1.0 : steps[0].constant;
                const double numerator = there.numerator * onward.numerator;
                const double denominator = there.denominator * onward.denominator;
                const double quotient = divides ? denominator / numerator : numerator / denominator;
                const bool whole = written == std::floor(written);
                const double expected =
                    whole ? quotient
                          : RoundedToDigits(quotient, PrintedFormOf(written).significantDigits);
                const double allowed = whole ? written * kDoubleRounding : 0.0;
                EXPECT_NEAR(written, expected, allowed)
                    << std::setprecision(17) << category.tag << " " << derived.key << " ("
                    << unitAt(a) << " to " << unitAt(c) << ") through " << defining.unit
                    << " is " << quotient;
            }
        }
    }
}

// The scales' constants are exact decimals of one another (273.15 x 1.8 = 459.67 + 32),
// so going through the third scale lands on the direct result up to double rounding.
TEST(ConversionTables, TheTemperatureScalesMeetExactly) {
    const Category& temperature = kCategories[3];
    ASSERT_EQ(temperature.tag, texts::kTemperature);
    for (int a = 0; a < UnitsOf(temperature); ++a) {
        for (int b = 0; b < UnitsOf(temperature); ++b) {
            for (int c = 0; c < UnitsOf(temperature); ++c) {
                if (a == b || b == c || a == c) {
                    continue;
                }
                for (const double value : {-459.67, -40.0, 0.0, 37.5, 300.0, 1e4}) {
                    const double direct = ApplyEntry(EntryOf(texts::kTemperature, a, c), value);
                    const double through =
                        ApplyEntry(EntryOf(texts::kTemperature, b, c),
                                   ApplyEntry(EntryOf(texts::kTemperature, a, b), value));
                    EXPECT_NEAR(through, direct, 1e-12 * (std::fabs(value) + 1000))
                        << value << " from " << a << " to " << c << " through " << b;
                }
            }
        }
    }
}

// Each pair of rows is converted by the entry under the key of its two positions: the
// steps in double, then one rounding to single precision.
TEST(ConversionTables, EveryPairConvertsByTheEntryUnderItsKey) {
    for (const Category& category : kCategories) {
        for (UnitRow a = category.firstRow; a <= category.lastRow; ++a) {
            for (UnitRow b = category.firstRow; b <= category.lastRow; ++b) {
                if (a == b) {
                    continue;
                }
                const ConversionEntry& entry =
                    EntryOf(category.tag, a - category.firstRow, b - category.firstRow);
                for (const float value : {1.0F, -0.1F, 300.0F, 123456.7F, 3e-30F}) {
                    EXPECT_EQ(FloatBits{ConvertByTable(category.tag, a, b, value)},
                              FloatBits{static_cast<float>(ApplyEntry(entry, value))})
                        << value << " " << kUnitRowTexts[a] << " to " << kUnitRowTexts[b];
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
