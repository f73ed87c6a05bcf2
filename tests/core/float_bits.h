#pragma once

#include <bit>
#include <cstdint>
#include <iomanip>
#include <ostream>

namespace ploxen::testing {

// Wherever rounding is the behaviour a test compares floats bit for bit; this wrapper
// makes a failure print both the value and its bits.
struct FloatBits {
    float value;
    friend bool operator==(FloatBits a, FloatBits b) {
        return std::bit_cast<std::uint32_t>(a.value) == std::bit_cast<std::uint32_t>(b.value);
    }
    friend std::ostream& operator<<(std::ostream& out, FloatBits f) {
        return out << std::setprecision(9) << f.value << " (0x" << std::hex
                   << std::bit_cast<std::uint32_t>(f.value) << std::dec << ")";
    }
};

}  // namespace ploxen::testing
