#include "core/unit_catalogue.h"

#include <gtest/gtest.h>

#include <array>

#include <string>

namespace ploxen {
namespace {

TEST(UnitCatalogue, RowTextsKeepTheirExactSpellingAndSeparators) {
    EXPECT_EQ(kUnitRowTexts.front(), "Millimeters");
    EXPECT_EQ(kUnitRowTexts[22], "\xC2\xB0"
                                 "Celsius");
    EXPECT_EQ(kUnitRowTexts[23], "\xC2\xB0"
                                 "Fahrenheit");
    EXPECT_EQ(kUnitRowTexts[24], "\xC2\xB0"
                                 "Kelvin");
    EXPECT_EQ(kUnitRowTexts[35], "mmHg");
    EXPECT_EQ(kUnitRowTexts[36], "in. Hg");
    EXPECT_EQ(kUnitRowTexts[37], "PSI");
    EXPECT_EQ(kUnitRowTexts.back(), "Millibars");
    for (const int separator : {8, 14, 21, 25, 32}) {
        EXPECT_EQ(kUnitRowTexts.at(static_cast<std::size_t>(separator)), std::string(10, '-')) << "row " << separator;
    }
}

TEST(UnitCatalogue, SeparatorsAndOnlySeparatorsHaveNoCategory) {
    for (UnitRow row = 0; row < static_cast<UnitRow>(kUnitRowTexts.size()); ++row) {
        const bool isSeparator = kUnitRowTexts[row] == texts::kSeparatorRow;
        EXPECT_EQ(CategoryOfRow(row) == texts::kInvalid, isSeparator) << "row " << row;
    }
}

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

TEST(UnitCatalogue, BaseOfCategoryIsTheFirstRowOfEachCategory) {
    EXPECT_EQ(BaseOfCategory("Length"), 0);
    EXPECT_EQ(BaseOfCategory("Mass"), 9);
    EXPECT_EQ(BaseOfCategory("Volume"), 15);
    EXPECT_EQ(BaseOfCategory("Temperature"), 22);
    EXPECT_EQ(BaseOfCategory("Time"), 26);
    EXPECT_EQ(BaseOfCategory("Pressure"), 33);
}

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
