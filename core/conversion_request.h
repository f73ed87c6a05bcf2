#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/unit_catalogue.h"

namespace ploxen {

enum class OutcomeKind : std::uint8_t { Output, Message };
enum class MessageIcon : std::uint8_t { None, Error, Warning };
enum class FocusTarget : std::uint8_t { None, InputField, InputUnitList, OutputUnitList };

// What a conversion request gives the window: the output text, or a message and what to
// do once the user has closed it (select all input text, then move the focus).
struct ConversionOutcome {
    OutcomeKind kind = OutcomeKind::Output;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    bool selectInputText = false;
    FocusTarget focus = FocusTarget::None;

    friend bool operator==(const ConversionOutcome&, const ConversionOutcome&) = default;
};

// The Convert command's work, free of any window: parses the input text, checks it and
// the two lists' selections in a fixed order, and converts. Never throws.
ConversionOutcome RequestConversion(std::string_view inputText, UnitRow inputRow,
                                    CategoryTag inputTag, UnitRow outputRow,
                                    CategoryTag outputTag);

}  // namespace ploxen
