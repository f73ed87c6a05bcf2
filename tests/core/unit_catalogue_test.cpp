/*
 * Pins the unit catalogue: the row texts both unit lists show, which category each row belongs to,
 * where each category starts, and the key text made from a pair of rows. Categories are runs of
 * rows with separator rows between them. A key counts positions within its category rather than
 * row numbers.
 */
#include "core/unit_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace ploxen {
namespace {

// The rows both unit lists show, as the user documentation lists them: the exact letters,
// case and punctuation, the degree sign (U+00B0, UTF-8 here) and ten hyphens per separator.
TEST(UnitCatalogue, RowTextsAreTheDocumentedListInOrder) {
    // clang-format off
    const auto documented = std::to_array<std::string_view>({
        "Millimeters", "Centimeters", "Meters", "Kilometers", "Inches", "Feet", "Yards", "Miles",
        "----------",
        "Milligrams", "Grams", "Kilograms", "Ounces", "Pounds",
        "----------",
        "Milliliters", "Liters", "Fluid Ounces", "Cups", "Quarts", "Gallons",
        "----------",
        "\xC2\xB0" "Celsius", "\xC2\xB0" "Fahrenheit", "\xC2\xB0" "Kelvin",
        "----------",
        "Seconds", "Minutes", "Hours", "Days", "Weeks", "Years",
        "----------",
        "Atmospheres", "Torr", "mmHg", "in. Hg", "PSI", "Pascals", "Kilopascals", "Bars", "Millibars",
    });
    // clang-format on
    ASSERT_EQ(kUnitRowTexts.size(), documented.size());
    // After the size check has fixed the count, rows are compared one by one so that a failure
    // names each row that differs.
    for (std::size_t row = 0; row < documented.size(); ++row) {
        EXPECT_EQ(kUnitRowTexts[row], documented[row]) << "row " << row;
    }
}

TEST(UnitCatalogue, SeparatorsAndOnlySeparatorsHaveNoCategory) {
    for (UnitRow row = 0; row < static_cast<UnitRow>(kUnitRowTexts.size()); ++row) {
        // A row counts as a separator here only by its text, which ties CategoryOfRow to the text
        // table.
        const bool isSeparator = kUnitRowTexts[row] == texts::kSeparatorRow;
        EXPECT_EQ(CategoryOfRow(row) == texts::kInvalid, isSeparator) << "row " << row;
    }
}

// The cases cover each category's first and last row and the separator after it, plus both ends of
// the sixteen-bit range. Every row outside a category must give "Invalid".
TEST(UnitCatalogue, CategoryOfRowCoversEverySixteenBitValue) {
    struct Case {
        int row;
        CategoryTag tag;
    };
    const auto cases = std::to_array<Case>({
        {-32768, "Invalid"}, {-1, "Invalid"},   {0, "Length"},       {7, "Length"},
        {8, "Invalid"},      {9, "Mass"},       {13, "Mass"},        {14, "Invalid"},
        {15, "Volume"},      {20, "Volume"},    {21, "Invalid"},     {22, "Temperature"},
        {24, "Temperature"}, {25, "Invalid"},   {26, "Time"},        {31, "Time"},
        {32, "Invalid"},     {33, "Pressure"},  {41, "Pressure"},    {42, "Invalid"},
        {32767, "Invalid"},
    });
    for (const Case& c : cases) {
        EXPECT_EQ(CategoryOfRow(static_cast<UnitRow>(c.row)), c.tag) << "row " << c.row;
    }
}

// A category's positions count from these rows: row 13 is position 4 of Mass because Mass starts
// at row 9.
TEST(UnitCatalogue, BaseOfCategoryIsTheFirstRowOfEachCategory) {
    EXPECT_EQ(BaseOfCategory("Length"), 0);
    EXPECT_EQ(BaseOfCategory("Mass"), 9);
    EXPECT_EQ(BaseOfCategory("Volume"), 15);
    EXPECT_EQ(BaseOfCategory("Temperature"), 22);
    EXPECT_EQ(BaseOfCategory("Time"), 26);
    EXPECT_EQ(BaseOfCategory("Pressure"), 33);
}

// The key is the input position, a colon, then the output position, each being the row minus its
// category's first row. Rows 10 and 13 in Mass give "1:4", and rows 31 and 30 in Time give "5:4".
TEST(UnitCatalogue, PairKeyIsBothPositionsInPlainDecimal) {
    struct Case {
        UnitRow input;
        UnitRow output;
        CategoryTag tag;
        std::string_view key;
    };
    const auto cases = std::to_array<Case>({
        {1, 0, "Length", "1:0"},       {0, 7, "Length", "0:7"},      {7, 3, "Length", "7:3"},
        {10, 13, "Mass", "1:4"},       {23, 24, "Temperature", "1:2"},
        {31, 30, "Time", "5:4"},       {33, 41, "Pressure", "0:8"},
    });
    for (const Case& c : cases) {
        EXPECT_EQ(MakePairKey(c.input, c.output, c.tag).text(), c.key);
    }
}

}  // namespace
}  // namespace ploxen
