#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/fixed_texts.h"

namespace ploxen {

// Index of a row in either unit list, 0 at the top; -1 when no row is selected.
using UnitRow = std::int16_t;
inline constexpr UnitRow kNoRow = -1;

// The category of a row as exact text: one of the six category names or "Invalid".
using CategoryTag = std::string_view;

struct Category {
    CategoryTag tag;
    UnitRow firstRow;
    UnitRow lastRow;
};

// In list order; the rows between two categories are separators.
inline constexpr std::array<Category, 6> kCategories{{
    {.tag = texts::kLength, .firstRow = 0, .lastRow = 7},
    {.tag = texts::kMass, .firstRow = 9, .lastRow = 13},
    {.tag = texts::kVolume, .firstRow = 15, .lastRow = 20},
    {.tag = texts::kTemperature, .firstRow = 22, .lastRow = 24},
    {.tag = texts::kTime, .firstRow = 26, .lastRow = 31},
    {.tag = texts::kPressure, .firstRow = 33, .lastRow = 41},
}};

// The texts of both unit lists, in order; a row's index is its UnitRow.
// UTF-8: the temperature rows begin with the degree sign U+00B0.
inline constexpr std::array<std::string_view, 42> kUnitRowTexts{
    "Millimeters", "Centimeters", "Meters",  "Kilometers",   "Inches",      "Feet",
    "Yards",       "Miles",       texts::kSeparatorRow,
    "Milligrams",  "Grams",       "Kilograms", "Ounces",     "Pounds",      texts::kSeparatorRow,
    "Milliliters", "Liters",      "Fluid Ounces", "Cups",    "Quarts",      "Gallons",
    texts::kSeparatorRow,
    "°Celsius",    "°Fahrenheit", "°Kelvin", texts::kSeparatorRow,
    "Seconds",     "Minutes",     "Hours",   "Days",         "Weeks",       "Years",
    texts::kSeparatorRow,
    "Atmospheres", "Torr",        "mmHg",    "in. Hg",       "PSI",         "Pascals",
    "Kilopascals", "Bars",        "Millibars",
};

// "Invalid" for no selection, a separator row, or any value outside the list.
CategoryTag CategoryOfRow(UnitRow row);

// The first row of a category; only asked for one of the six category tags.
UnitRow BaseOfCategory(CategoryTag tag);

// "<input position>:<output position>", positions counted from the category's base.
// Held inline so that forming a key allocates nothing.
class PairKey {
public:
    PairKey(int inputPosition, int outputPosition);
    [[nodiscard]] std::string_view text() const { return {chars_.data(), length_}; }

private:
    std::array<char, 24> chars_{};
    std::size_t length_ = 0;
};

PairKey MakePairKey(UnitRow inputRow, UnitRow outputRow, CategoryTag inputTag);

}  // namespace ploxen
