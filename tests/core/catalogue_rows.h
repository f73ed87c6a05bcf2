#pragma once

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "core/unit_catalogue.h"

namespace ploxen::testing {

// The row of a unit by its list text, so that tests read as sentences.
inline UnitRow RowOf(std::string_view unitText) {
    const auto found = std::ranges::find(kUnitRowTexts, unitText);
    if (found == kUnitRowTexts.end()) {
        throw std::invalid_argument("no such unit row");
    }
    return static_cast<UnitRow>(found - kUnitRowTexts.begin());
}

}  // namespace ploxen::testing
