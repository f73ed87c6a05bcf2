#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace ploxen {

// A typed character as the key-press handler of a text box sees it; 0 cancels it.
using KeyCode = std::int16_t;

// The characters a number can need: digits, backspace, the decimal point, the exponent
// marks and the minus sign. Judged one at a time, never against the text already there.
inline constexpr std::array<KeyCode, 5> kKeysBesideDigits{8, '.', 'e', 'E', '-'};

constexpr bool KeyFilterPasses(KeyCode code) {
    return (code >= '0' && code <= '9') ||
           std::ranges::any_of(kKeysBesideDigits,
                               [code](KeyCode passing) { return code == passing; });
}

}  // namespace ploxen
