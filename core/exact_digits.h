#pragma once

#include <cstdint>

namespace ploxen {

// A float rounded to seven significant decimal digits, halfway cases to the even digit:
// the digits as a whole number from 10^6 to 10^7 - 1, and the decimal place of the first
// (0 the units, -1 the tenths ...).
struct SevenDigits {
    std::int64_t digits = 0;
    int place = 0;
};

// Works on the value's exact binary fraction with whole numbers: slower than double
// arithmetic, but never in doubt near a tie. Only for a finite value other than zero.
// The browser's build writes near-ties with it instead of libc++'s float to_chars, which
// would bring some 100 KB of tables into the page's module.
SevenDigits ExactSevenDigits(float value);

}  // namespace ploxen
