#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "core/conversion_request.h"

namespace ploxen {

// Prints every field, so that a failed comparison of whole outcomes shows what differs.
// Kept out of the core: the programs never print an outcome, and the streams it needs
// would otherwise be linked into them.
inline std::ostream& operator<<(std::ostream& out, const ConversionOutcome& outcome) {
    constexpr std::array<std::string_view, 2> kKinds{"output", "message"};
    constexpr std::array<std::string_view, 3> kIcons{"none", "error", "warning"};
    constexpr std::array<std::string_view, 4> kFocus{"none", "input field", "input unit list",
                                                     "output unit list"};
    return out << "{" << kKinds.at(static_cast<std::size_t>(outcome.kind)) << " \"" << outcome.text
               << "\", icon " << kIcons.at(static_cast<std::size_t>(outcome.icon))
               << (outcome.selectInputText ? ", select input text" : "") << ", focus "
               << kFocus.at(static_cast<std::size_t>(outcome.focus)) << "}";
}

}  // namespace ploxen
