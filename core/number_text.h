#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ploxen {

struct ParsedValue {
    float value = 0.0F;
    // The number lies beyond the double range, or beyond the single range.
    bool outOfRange = false;
};

// Reads the number at the start of the text and ignores what follows: blanks, then an
// optional sign, digits with an optional full stop, and an optional exponent (e or E,
// optional sign, digits). A text that does not begin with a number gives 0. The same
// whatever the locale. An input that merely underflows gives 0 or the nearest tiny value.
ParsedValue ParseInputValue(std::string_view text);

// A value as the program shows it: at most 7 significant digits, trailing zeros
// dropped, a full stop as decimal separator whatever the locale, exponent form
// ("1.5E+38") from 1E+07 up and below 0.0001, "Infinity" or "-Infinity" past the
// single-precision range. Held inline, so formatting allocates nothing.
class NumberText {
public:
    explicit NumberText(float value);
    [[nodiscard]] std::string_view text() const { return {chars_.data(), length_}; }

private:
    std::array<char, 24> chars_{};
    std::size_t length_ = 0;
};

}  // namespace ploxen
