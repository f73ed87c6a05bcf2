#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/unit_catalogue.h"

namespace ploxen {

enum class Operation : std::uint8_t { None, Multiply, Divide, Add, Subtract };

// One double-precision operation of an entry: value (op) constant.
struct Step {
    Operation operation = Operation::None;
    double constant = 0.0;
};

// How a value in one unit becomes a value in another unit of the same category:
// at most two steps, applied in order; an entry with no step passes the value through.
struct ConversionEntry {
    std::string_view key;
    std::array<Step, 2> steps;
};

// The table of a category, or an empty span for any other tag.
std::span<const ConversionEntry> TableOfCategory(CategoryTag tag);

// The entry under the rows' pair key applied in double precision, then rounded once to
// single precision. A result beyond single precision becomes an infinity of its sign.
// 0 for a tag that names no category or a pair without an entry.
float ConvertByTable(CategoryTag inputTag, UnitRow inputRow, UnitRow outputRow, float value);

}  // namespace ploxen
