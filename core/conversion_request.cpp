/*
 * Turns the Convert command's inputs into one outcome. The text is parsed once up front, then the
 * checks run in a fixed order, and the first that fails returns an error message naming where the
 * focus goes. Only when all checks pass is the value converted by table and formatted as the
 * output text.
 */
#include "core/conversion_request.h"

#include <string_view>

#include "core/conversion_tables.h"
#include "core/fixed_texts.h"
#include "core/number_text.h"

namespace ploxen {
namespace {

constexpr UnitRow kCelsiusRow = 22;
constexpr UnitRow kFahrenheitRow = 23;
constexpr UnitRow kKelvinRow = 24;

// Below absolute zero a temperature is refused; every other unit needs a value above 0.
// The bounds are taken in single precision, as the input value is.
bool IsAcceptable(UnitRow inputRow, float value) {
    switch (inputRow) {
        // At the bound itself the value is accepted: -273.15 in Celsius passes, while -273.2 is
        // refused.
        case kCelsiusRow: return value >= static_cast<float>(-273.15);
        case kFahrenheitRow: return value >= static_cast<float>(-459.67);
        case kKelvinRow: return value >= 0.0F;
        // Zero and negative values are refused for every non-temperature row.
        default: return value > 0.0F;
    }
}

// Every message this builds carries the Error icon.
ConversionOutcome Message(std::string_view text, FocusTarget focus, bool selectInputText = false) {
    return {.kind = OutcomeKind::Message,
            .text = std::string{text},
            .icon = MessageIcon::Error,
            .selectInputText = selectInputText,
            .focus = focus};
}

}  // namespace

ConversionOutcome RequestConversion(std::string_view inputText, UnitRow inputRow,
                                    CategoryTag inputTag, UnitRow outputRow,
                                    CategoryTag outputTag) {
    const ParsedValue parsed = ParseInputValue(inputText);
    // Although this is computed first, it is consulted only after the empty-text and input-unit
    // checks, so an empty field asks for a value rather than a valid one.
    const bool invalid = parsed.outOfRange || !IsAcceptable(inputRow, parsed.value);

    if (inputText.empty()) {
        return Message(texts::kEnterInputValue, FocusTarget::InputField);
    }
    if (inputTag == texts::kInvalid) {
        return Message(texts::kSelectInputUnit, FocusTarget::InputUnitList);
    }
    if (invalid) {
        return Message(texts::kEnterValidInputValue, FocusTarget::InputField, true);
    }
    if (outputTag == texts::kInvalid) {
        return Message(texts::kSelectOutputUnit, FocusTarget::OutputUnitList);
    }
    if (inputTag != outputTag) {
        return Message(texts::kUnitsMismatched, FocusTarget::None);
    }

    // With the same row on both sides, the table is skipped and the parsed float is formatted
    // unchanged.
    const float result = inputRow == outputRow
                             ? parsed.value
                             : ConvertByTable(inputTag, inputRow, outputRow, parsed.value);
    return {.kind = OutcomeKind::Output, .text = std::string{NumberText{result}.text()}};
}

}  // namespace ploxen
