#pragma once

#include <cmath>
#include <limits>

namespace ploxen {

// A double rounded to the nearest float; values that round beyond the float range
// become an infinity of their sign instead of undefined behaviour.
inline float RoundToSingle(double value) {
    // Halfway between the largest float and 2^128: from here on rounding gives infinity.
    constexpr double kOverflowBound = 0x1.ffffffp+127;
    if (std::fabs(value) >= kOverflowBound) {
        return std::signbit(value) ? -std::numeric_limits<float>::infinity()
                                   : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

}  // namespace ploxen
