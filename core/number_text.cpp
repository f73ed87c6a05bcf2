#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

// libc++ (the browser's build) reads no floating-point numbers with std::from_chars; the C
// library's strtod stands in there.
#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>
#endif

#include "core/single_precision.h"
#if defined(PLOXEN_AVOID_FLOAT_TO_CHARS)
#include "core/exact_digits.h"
#endif

namespace ploxen {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

// The parts of the number at the start of a text, as offsets into it.
struct NumberSpan {
    std::size_t signAt = 0;     // where the optional sign (or the mantissa) starts
    std::size_t mantissaAt = 0; // first digit or full stop
    std::size_t end = 0;        // one past the last character of the number
    bool negative = false;
    bool hasDigits = false;
};

NumberSpan FindNumber(std::string_view text) {
    NumberSpan span;
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    span.signAt = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        span.negative = text[at] == '-';
        ++at;
    }
    span.mantissaAt = at;
    const std::size_t integerEnd = SkipDigits(text, at);
    std::size_t end = integerEnd;
    span.hasDigits = integerEnd > at;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        span.hasDigits = span.hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!span.hasDigits) {
        return span;
    }
    // An exponent mark counts only when digits follow it (after an optional sign).
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponentAt = end + 1;
        if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-')) {
            ++exponentAt;
        }
        const std::size_t exponentEnd = SkipDigits(text, exponentAt);
        if (exponentEnd > exponentAt) {
            end = exponentEnd;
        }
    }
    span.end = end;
    return span;
}

// Powers of ten that double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr int kSignificantDigits = 7;

// value * 10^shift, with one rounding per factor of 10^22 at most: three for the whole
// float range, a few units in the last place.
double ScaleByPowerOfTen(double value, int shift) {
    constexpr int kLargestExact = 22;
    for (; shift > kLargestExact; shift -= kLargestExact) {
        value *= kExactPowersOfTen[kLargestExact];
    }
    for (; shift < -kLargestExact; shift += kLargestExact) {
        value /= kExactPowersOfTen[kLargestExact];
    }
    return shift >= 0 ? value * kExactPowersOfTen[static_cast<std::size_t>(shift)]
                      : value / kExactPowersOfTen[static_cast<std::size_t>(-shift)];
}

// The value's digits rounded to seven significant ones, as a whole number from 10^6 up
// to 10^7 - 1, and the decimal place of the first of them; or nothing when double
// arithmetic cannot tell the rounding for certain (a float within a hair of a tie).
struct RoundedDigits {
    std::int64_t digits = 0;
    int place = 0;
    bool certain = false;
};

RoundedDigits RoundToSevenDigits(double magnitude) {
    // A first guess from the binary exponent (log10 of 2 is 0.30103); it may be one
    // place low, which the check below corrects.
    const int binaryExponent = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
    int place = (binaryExponent * 78913) >> 18;  // floor(e * log10(2)), exact for |e| < 1650
    double scaled = ScaleByPowerOfTen(magnitude, kSignificantDigits - 1 - place);
    if (scaled >= 1e7) {
        ++place;
        scaled = ScaleByPowerOfTen(magnitude, kSignificantDigits - 1 - place);
    } else if (scaled < 1e6) {
        --place;
        scaled = ScaleByPowerOfTen(magnitude, kSignificantDigits - 1 - place);
    }
    const auto whole = static_cast<double>(static_cast<std::int64_t>(scaled));
    const double fraction = scaled - whole;
    // The scaled value is off by a few units in its last place at most (under 1e-8 at
    // this size); a fraction that close to one half is left to the exact conversion.
    constexpr double kDoubt = 1e-7;
    if (scaled < 1e6 || scaled >= 1e7 || std::fabs(fraction - 0.5) < kDoubt) {
        return {};
    }
    auto digits = static_cast<std::int64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    if (digits == 10'000'000) {
        digits = 1'000'000;
        ++place;
    }
    return {.digits = digits, .place = place, .certain = true};
}

// Writes a non-zero finite value as printf's "%.7g" does, with a capital E. The common
// case runs in double arithmetic; the rare near-tie goes to the exact conversion.
char* WriteSevenDigits(float value, char* first, char* last) {
    RoundedDigits rounded = RoundToSevenDigits(std::fabs(static_cast<double>(value)));
    if (!rounded.certain) {
#if defined(PLOXEN_AVOID_FLOAT_TO_CHARS)
        const SevenDigits exact = ExactSevenDigits(value);
        rounded = {.digits = exact.digits, .place = exact.place, .certain = true};
#else
        char* end = std::to_chars(first, last, value, std::chars_format::general, kSignificantDigits).ptr;
        std::replace(first, end, 'e', 'E');
        return end;
#endif
    }
    std::array<char, kSignificantDigits> digits{};
    std::to_chars(digits.data(), digits.data() + digits.size(), rounded.digits);
    std::size_t count = digits.size();
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    const std::string_view significant{digits.data(), count};

    char* out = first;
    if (value < 0) {
        *out++ = '-';
    }
    const int place = rounded.place;
    if (place < -4 || place >= kSignificantDigits) {
        *out++ = significant[0];
        if (count > 1) {
            *out++ = '.';
            out = std::ranges::copy(significant.substr(1), out).out;
        }
        *out++ = 'E';
        *out++ = place < 0 ? '-' : '+';
        const int exponent = place < 0 ? -place : place;
        if (exponent < 10) {
            *out++ = '0';
        }
        return std::to_chars(out, last, exponent).ptr;
    }
    if (place < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -place - 1, '0');
        return std::ranges::copy(significant, out).out;
    }
    const auto wholeDigits = static_cast<std::size_t>(place) + 1;
    if (count <= wholeDigits) {
        out = std::ranges::copy(significant, out).out;
        return std::fill_n(out, wholeDigits - count, '0');
    }
    out = std::ranges::copy(significant.substr(0, wholeDigits), out).out;
    *out++ = '.';
    return std::ranges::copy(significant.substr(wholeDigits), out).out;
}

// The nearest double to an unsigned number of digits, a full stop and an exponent, or
// overflow when it lies beyond the double range; a number too small for a double reads 0.
struct Magnitude {
    double value = 0.0;
    bool overflow = false;
};

#if defined(__cpp_lib_to_chars)
// True when a number that std::from_chars reports out of range is huge, not tiny:
// its first significant digit stands at or above the units place. The number is
// unsigned and known to hold a non-zero digit.
bool IsOverflow(std::string_view number) {
    const std::size_t mark = std::min(number.find_first_of("eE"), number.size());
    const std::size_t point = std::min(number.find('.'), mark);
    const std::size_t firstSignificant = number.find_first_of("123456789");
    long long leadingPlace = 0;  // 0 for the units place, -1 for tenths ...
    if (firstSignificant < point) {
        leadingPlace = static_cast<long long>(point - firstSignificant) - 1;
    } else {
        leadingPlace = -static_cast<long long>(firstSignificant - point);
    }
    // Only the exponent's sign and rough size matter: saturate a long one.
    long long exponent = 0;
    if (mark < number.size()) {
        std::size_t at = mark + 1;
        const bool negative = number[at] == '-';
        if (number[at] == '+' || number[at] == '-') {
            ++at;
        }
        constexpr long long kSaturated = 1'000'000'000'000LL;
        for (; at < number.size(); ++at) {
            exponent = std::min(kSaturated, exponent * 10 + (number[at] - '0'));
        }
        exponent = negative ? -exponent : exponent;
    }
    return leadingPlace + exponent >= 0;
}

Magnitude ReadMagnitude(std::string_view number) {
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        return {.value = 0.0, .overflow = IsOverflow(number)};
    }
    return {.value = value};
}
#else
// strtod needs a terminating zero, hence the copy, and reads the current locale's decimal
// point, which the copy therefore spells in place of the full stop. It rounds as exactly
// as from_chars.
Magnitude ReadMagnitude(std::string_view number) {
    const std::string_view point = std::localeconv()->decimal_point;
    std::string copy;
    for (const char c : number) {
        if (c == '.') {
            copy += point;
        } else {
            copy += c;
        }
    }
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    if (errno == ERANGE) {
        return {.value = 0.0, .overflow = std::isinf(value)};
    }
    return {.value = value};
}
#endif

}  // namespace

ParsedValue ParseInputValue(std::string_view text) {
    const NumberSpan span = FindNumber(text);
    if (!span.hasDigits) {
        return {};
    }
    const std::string_view number = text.substr(span.mantissaAt, span.end - span.mantissaAt);
    const Magnitude magnitude = ReadMagnitude(number);
    if (magnitude.overflow) {
        return {.value = 0.0F, .outOfRange = true};
    }
    const double value = span.negative ? -magnitude.value : magnitude.value;
    const float single = RoundToSingle(value);
    return {.value = single, .outOfRange = std::isinf(single)};
}

NumberText::NumberText(float value) {
    char* const first = chars_.data();
    char* end = first;
    if (std::isinf(value)) {
        constexpr std::string_view kInfinity = "Infinity";
        if (value < 0) {
            *end++ = '-';
        }
        end = std::ranges::copy(kInfinity, end).out;
    } else if (value == 0.0F) {
        *end++ = '0';  // also for -0, which no one wants to read
    } else {
        end = WriteSevenDigits(value, first, first + chars_.size());
    }
    length_ = static_cast<std::size_t>(end - first);
}

}  // namespace ploxen
