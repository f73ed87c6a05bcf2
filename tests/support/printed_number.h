#pragma once

#include <string_view>

namespace ploxen::testing {

// True for a number as the program prints numbers: an optional minus sign, then
// "Infinity", or at most seven significant digits with an optional full stop and an
// optional exponent written E, sign, two or more digits.
inline bool IsPrintedNumber(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    if (text == "Infinity") {
        return true;
    }
    const std::size_t mark = text.find('E');
    const std::string_view mantissa = text.substr(0, mark);
    if (mark != std::string_view::npos) {
        const std::string_view exponent = text.substr(mark + 1);
        if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-')) {
            return false;
        }
        for (const char c : exponent.substr(1)) {
            if (!isDigit(c)) {
                return false;
            }
        }
    }
    int significant = 0;
    bool seenPoint = false;
    bool seenNonZero = false;
    for (const char c : mantissa) {
        if (c == '.') {
            if (seenPoint) {
                return false;
            }
            seenPoint = true;
            continue;
        }
        if (!isDigit(c)) {
            return false;
        }
        seenNonZero = seenNonZero || c != '0';
        significant += seenNonZero ? 1 : 0;
    }
    const bool wellFormed = !mantissa.empty() && isDigit(mantissa.front()) && isDigit(mantissa.back());
    return wellFormed && significant <= 7;
}

}  // namespace ploxen::testing
