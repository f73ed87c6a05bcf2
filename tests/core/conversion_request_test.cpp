/*
 * Tests RequestConversion through Request, which passes each row with that row's category as its
 * tag, as the window does. Output builds the expected outcome for a shown result. Message builds
 * it for an error, with its text, focus target and whether the input is selected. Cases run
 * through ExpectOutcomes, which names the text and both rows when one fails. The checks run in a
 * fixed order: empty text, input unit, value validity, output unit, then matching categories.
 */
#include "core/conversion_request.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/fixed_texts.h"
#include "tests/core/catalogue_rows.h"
#include "tests/support/conversion_outcome_printer.h"

namespace ploxen {
namespace {

using testing::RowOf;

// The window hands over the rows and the tags its lists hold; a list's tag is always the
// category of its selected row.
ConversionOutcome Request(std::string_view text, UnitRow input, UnitRow output) {
    return RequestConversion(text, input, CategoryOfRow(input), output, CategoryOfRow(output));
}

ConversionOutcome Output(std::string_view text) {
    return {.kind = OutcomeKind::Output, .text = std::string{text}};
}

// Every message here carries the error icon. The select argument defaults to false, and only the
// invalid-value message selects the input text.
ConversionOutcome Message(std::string_view text, FocusTarget focus, bool select = false) {
    return {.kind = OutcomeKind::Message,
            .text = std::string{text},
            .icon = MessageIcon::Error,
            .selectInputText = select,
            .focus = focus};
}

const ConversionOutcome kEmpty = Message(texts::kEnterInputValue, FocusTarget::InputField);
const ConversionOutcome kNoInputUnit = Message(texts::kSelectInputUnit, FocusTarget::InputUnitList);
const ConversionOutcome kInvalidValue =
    Message(texts::kEnterValidInputValue, FocusTarget::InputField, true);
const ConversionOutcome kNoOutputUnit =
    Message(texts::kSelectOutputUnit, FocusTarget::OutputUnitList);
const ConversionOutcome kMismatched = Message(texts::kUnitsMismatched, FocusTarget::None);

constexpr UnitRow kNone = kNoRow;
// Row 8 is treated as a separator, and a case below expects it to be refused just like having no
// input unit.
constexpr UnitRow kSeparator = 8;

struct Case {
    std::string_view text;
    UnitRow input;
    UnitRow output;
    ConversionOutcome expected;
};

void ExpectOutcomes(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        // The outcome is compared as a whole, so kind, text, icon, selection and focus must all
        // match.
        EXPECT_EQ(Request(c.text, c.input, c.output), c.expected)
            << '"' << c.text << "\" from row " << c.input << " to row " << c.output;
    }
}

TEST(RequestConversion, ChecksRunInTheirFixedOrder) {
    const UnitRow meters = RowOf("Meters");
    ExpectOutcomes({
        {"", kNone, kNone, kEmpty},                        // emptiness comes first
        {"", meters, RowOf("Feet"), kEmpty},
        {"5", kNone, meters, kNoInputUnit},
        {"5", kSeparator, meters, kNoInputUnit},
        {"-5", kNone, kNone, kNoInputUnit},                // even when the value is bad too
        {"-5", meters, kNone, kInvalidValue},              // validity before the output unit
        {"5", meters, kNone, kNoOutputUnit},
        {"5", meters, 32, kNoOutputUnit},
        {"5", meters, RowOf("Grams"), kMismatched},
        {"-5", meters, RowOf("Grams"), kInvalidValue},
    });
}

TEST(RequestConversion, RefusesValuesOutsideWhatTheInputUnitCanHold) {
    const UnitRow celsius = RowOf("°Celsius");
    const UnitRow fahrenheit = RowOf("°Fahrenheit");
    const UnitRow kelvin = RowOf("°Kelvin");
    const UnitRow meters = RowOf("Meters");
    const UnitRow feet = RowOf("Feet");
    // Each unit has a lowest value. For temperatures it is absolute zero, while a length must be
    // above 0 and so refuses -0. Text that does not parse reads as 0, which only a temperature
    // accepts. Values are held in single precision, so 1e39 and 1e400 are refused as too large.
    ExpectOutcomes({
        {"-273.15", celsius, celsius, Output("-273.15")},
        {"-273.16", celsius, kelvin, kInvalidValue},
        {"-459.67", fahrenheit, fahrenheit, Output("-459.67")},
        {"-300", fahrenheit, celsius, Output("-184.4444")},
        {"-460", fahrenheit, kelvin, kInvalidValue},
        {"0", kelvin, celsius, Output("-273.15")},
        {"-0.001", kelvin, celsius, kInvalidValue},
        {"0", RowOf("Seconds"), RowOf("Minutes"), kInvalidValue},
        {"-5", meters, feet, kInvalidValue},
        {"-0", meters, feet, kInvalidValue},
        {"1e39", meters, feet, kInvalidValue},
        {"1e400", meters, feet, kInvalidValue},
        {"1e-50", meters, feet, kInvalidValue},            // a tiny value is 0 in single precision
        {"1e-50", kelvin, celsius, Output("-273.15")},      // ... which a temperature accepts
        {"letters", meters, feet, kInvalidValue},
        {"letters", celsius, fahrenheit, Output("32")},
        {"   ", kelvin, celsius, Output("-273.15")},        // blanks are not empty: they are 0
        {"\n12", meters, feet, kInvalidValue},              // a line break is no blank: 0 too
    });
}

TEST(RequestConversion, ConvertsAndShowsTheResultAsText) {
    const UnitRow meters = RowOf("Meters");
    // 3E+38 kilometers fits in a float, but multiplied out to millimeters it overflows to
    // Infinity, which is shown rather than refused. The text 12abc reads only its leading digits,
    // so 12 meters gives 1200 centimeters.
    ExpectOutcomes({
        {"1234.5", meters, RowOf("Feet"), Output("4050.197")},
        {"0", RowOf("°Celsius"), RowOf("°Kelvin"), Output("273.15")},
        {"32", RowOf("°Fahrenheit"), RowOf("°Kelvin"), Output("273.15")},
        {"1", RowOf("Torr"), RowOf("mmHg"), Output("1")},
        {"3E+38", RowOf("Kilometers"), RowOf("Millimeters"), Output("Infinity")},
        {"12abc", meters, RowOf("Centimeters"), Output("1200")},
        // The same unit on both sides shows the stored value, with no formula applied.
        {"007.50", meters, meters, Output("7.5")},
        {"123456789", meters, meters, Output("1.234568E+08")},
    });
}

TEST(RequestConversion, TheTagsDecideTheCategory) {
    // A tag that names no category converts nothing: the result is 0.
    EXPECT_EQ(RequestConversion("5", 2, "Lengths", 5, "Lengths"), Output("0"));
    // Tags are compared exactly, case included, so Length and length differ and the units count as
    // mismatched.
    EXPECT_EQ(RequestConversion("5", 2, "Length", 5, "length"), kMismatched);
}

TEST(RequestConversion, NeverFailsOnArbitraryBytes) {
    // A fixed seed makes the bytes the same on every run, so a failure can be repeated.
    std::mt19937 random{20261213};
    std::uniform_int_distribution<int> byte{0, 255};
    // Each length gets its own random bytes. Whatever they hold, the outcome must be a shown
    // result or the invalid-value message, never another message.
    for (const std::size_t length : {1UL, 7UL, 64UL, 3'000'000UL}) {
        std::string text(length, '\0');
        for (char& c : text) {
            c = static_cast<char>(byte(random));
        }
        const ConversionOutcome outcome = Request(text, RowOf("Meters"), RowOf("Feet"));
        EXPECT_TRUE(outcome == kInvalidValue || outcome.kind == OutcomeKind::Output) << outcome;
    }
}

}  // namespace
}  // namespace ploxen
