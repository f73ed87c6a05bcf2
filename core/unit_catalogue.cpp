/*
 * Maps a unit row to its category by finding the kCategories range that holds it, and keys a unit
 * pair by both rows' positions counted from the input category's first row.
 */
#include "core/unit_catalogue.h"

#include <algorithm>
#include <charconv>

namespace ploxen {

CategoryTag CategoryOfRow(UnitRow row) {
    const auto holdsRow = [row](const Category& category) {
        return row >= category.firstRow && row <= category.lastRow;
    };
    const auto found = std::ranges::find_if(kCategories, holdsRow);
    return found == kCategories.end() ? texts::kInvalid : found->tag;
}

UnitRow BaseOfCategory(CategoryTag tag) {
    const auto found = std::ranges::find(kCategories, tag, &Category::tag);
    return found == kCategories.end() ? UnitRow{0} : found->firstRow;
}

PairKey::PairKey(int inputPosition, int outputPosition) {
    char* const first = chars_.data();
    char* const last = first + chars_.size();
    // Each int takes at most 11 characters ("-2147483648"), so two of them and the colon fit in
    // the 24 held.
    char* next = std::to_chars(first, last, inputPosition).ptr;
    *next++ = ':';
    next = std::to_chars(next, last, outputPosition).ptr;
    length_ = static_cast<std::size_t>(next - first);
}

PairKey MakePairKey(UnitRow inputRow, UnitRow outputRow, CategoryTag inputTag) {
    const int base = BaseOfCategory(inputTag);
    // Grams (row 10) to Pounds (row 13) under Mass, base 9, gives the key "1:4".
    return PairKey{inputRow - base, outputRow - base};
}

}  // namespace ploxen
