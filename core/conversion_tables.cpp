/*
 * Holds one compile-time table of conversion entries for each of six unit categories, with one
 * entry per ordered pair of distinct units, and applies them. kTables binds each table to its
 * catalogue category. Static assertions prove every table holds n * (n - 1) entries laid out in
 * key order, so IndexOfPair reaches an entry from two unit positions without comparing any text.
 * ConvertByTable finds the table by the input tag and turns both rows into positions relative to
 * the category's first row. It then runs that entry's steps on the value in double and rounds once
 * to float; TableOfCategory hands out the same entries.
 */
#include "core/conversion_tables.h"

#include <algorithm>

#include "core/single_precision.h"

namespace ploxen {
namespace {

// Shorthands that build one Step each, so every table entry reads as the operations it performs,
// e.g. Over(10) means value / 10.
constexpr Step Times(double k) { return {Operation::Multiply, k}; }
constexpr Step Over(double k) { return {Operation::Divide, k}; }
constexpr Step Plus(double k) { return {Operation::Add, k}; }
constexpr Step Minus(double k) { return {Operation::Subtract, k}; }

// A year is 52 weeks and one day: formed from 52, 1 and 7 in double, which gives
// 52.142857142857146, so a Year converts to exactly that many Weeks.
constexpr double kWeeksPerYear = 52.0 + 1.0 / 7.0;

// Inches of mercury per PSI, the ratio of the two per-atmosphere factors 29.921 and
// 14.696 that every other in. Hg and PSI entry follows. The old direct factor
// 1.993127382 was 2% off from those entries.
constexpr double kInHgPerPsi = 29.921 / 14.696;

// 0 degrees Celsius is 273.15 kelvins; -459.67 degrees Fahrenheit is absolute zero.
constexpr double kKelvinAtZeroCelsius = 273.15;
// Used by entries "1:2" and "2:1": it is added before dividing by 1.8, and subtracted after
// multiplying by 1.8, so the offset always applies on the Fahrenheit side of the scale.
constexpr double kFahrenheitAtAbsoluteZero = 459.67;

// The factors are those of the published tables, rounded as printed there
// (39.3701, 2.20462, the volume factors ...): results must match those tables, so
// none of them is replaced by the exact relation between the units.
// clang-format off
constexpr auto kLengthTable = std::to_array<ConversionEntry>({
    {.key = "0:1", .steps = {Over(10)}},      {.key = "0:2", .steps = {Over(1000)}},
    {.key = "0:3", .steps = {Over(1000000)}}, {.key = "0:4", .steps = {Over(25.4)}},
    {.key = "0:5", .steps = {Over(304.8)}},   {.key = "0:6", .steps = {Over(914.4)}},
    {.key = "0:7", .steps = {Over(1609344)}},
    {.key = "1:0", .steps = {Times(10)}},     {.key = "1:2", .steps = {Over(100)}},
    {.key = "1:3", .steps = {Over(100000)}},  {.key = "1:4", .steps = {Over(2.54)}},
    {.key = "1:5", .steps = {Over(30.48)}},   {.key = "1:6", .steps = {Over(91.44)}},
    {.key = "1:7", .steps = {Over(160934.4)}},
    {.key = "2:0", .steps = {Times(1000)}},   {.key = "2:1", .steps = {Times(100)}},
    {.key = "2:3", .steps = {Over(1000)}},    {.key = "2:4", .steps = {Times(39.3701)}},
    {.key = "2:5", .steps = {Times(3.28084)}}, {.key = "2:6", .steps = {Times(1.09361)}},
    {.key = "2:7", .steps = {Over(1609.344)}},
    {.key = "3:0", .steps = {Times(1000000)}}, {.key = "3:1", .steps = {Times(100000)}},
    {.key = "3:2", .steps = {Times(1000)}},   {.key = "3:4", .steps = {Times(39370.1)}},
    {.key = "3:5", .steps = {Times(3280.84)}}, {.key = "3:6", .steps = {Times(1093.61)}},
    {.key = "3:7", .steps = {Over(1.609344)}},
    {.key = "4:0", .steps = {Times(25.4)}},   {.key = "4:1", .steps = {Times(2.54)}},
    {.key = "4:2", .steps = {Over(39.3701)}}, {.key = "4:3", .steps = {Over(39370.1)}},
    {.key = "4:5", .steps = {Over(12)}},      {.key = "4:6", .steps = {Over(36)}},
    {.key = "4:7", .steps = {Over(63360)}},
    {.key = "5:0", .steps = {Times(304.8)}},  {.key = "5:1", .steps = {Times(30.48)}},
    {.key = "5:2", .steps = {Over(3.28084)}}, {.key = "5:3", .steps = {Over(3280.84)}},
    {.key = "5:4", .steps = {Times(12)}},     {.key = "5:6", .steps = {Over(3)}},
    {.key = "5:7", .steps = {Over(5280)}},
    {.key = "6:0", .steps = {Times(914.4)}},  {.key = "6:1", .steps = {Times(91.44)}},
    {.key = "6:2", .steps = {Over(1.09361)}}, {.key = "6:3", .steps = {Over(1093.61)}},
    {.key = "6:4", .steps = {Times(36)}},     {.key = "6:5", .steps = {Times(3)}},
    {.key = "6:7", .steps = {Over(1760)}},
    {.key = "7:0", .steps = {Times(1609344)}}, {.key = "7:1", .steps = {Times(160934.4)}},
    {.key = "7:2", .steps = {Times(1609.344)}}, {.key = "7:3", .steps = {Times(1.609344)}},
    {.key = "7:4", .steps = {Times(63360)}},  {.key = "7:5", .steps = {Times(5280)}},
    {.key = "7:6", .steps = {Times(1760)}},
});

// Five units, so 5 * 4 = 20 entries; reverse pairs share one constant, e.g. "2:4" multiplies by
// 2.20462 and "4:2" divides by it, so a round trip uses the same double both ways.
constexpr auto kMassTable = std::to_array<ConversionEntry>({
    {.key = "0:1", .steps = {Over(1000)}},    {.key = "0:2", .steps = {Over(1000000)}},
    {.key = "0:3", .steps = {Over(28349.5)}}, {.key = "0:4", .steps = {Over(453592)}},
    {.key = "1:0", .steps = {Times(1000)}},   {.key = "1:2", .steps = {Over(1000)}},
    {.key = "1:3", .steps = {Over(28.3495)}}, {.key = "1:4", .steps = {Over(453.592)}},
    {.key = "2:0", .steps = {Times(1000000)}}, {.key = "2:1", .steps = {Times(1000)}},
    {.key = "2:3", .steps = {Times(35.274)}}, {.key = "2:4", .steps = {Times(2.20462)}},
    {.key = "3:0", .steps = {Times(28349.5)}}, {.key = "3:1", .steps = {Times(28.3495)}},
    {.key = "3:2", .steps = {Over(35.274)}},  {.key = "3:4", .steps = {Over(16)}},
    {.key = "4:0", .steps = {Times(453592)}}, {.key = "4:1", .steps = {Times(453.592)}},
    {.key = "4:2", .steps = {Over(2.20462)}}, {.key = "4:3", .steps = {Times(16)}},
});

// Six units and 30 entries. Here too a pair and its reverse use one constant, e.g. "1:2"
// Times(33.8148426) and "2:1" Over(33.8148426).
constexpr auto kVolumeTable = std::to_array<ConversionEntry>({
    {.key = "0:1", .steps = {Over(1000)}},       {.key = "0:2", .steps = {Over(29.5728125)}},
    {.key = "0:3", .steps = {Over(236.5825)}},   {.key = "0:4", .steps = {Over(946.33)}},
    {.key = "0:5", .steps = {Over(3785.32)}},
    {.key = "1:0", .steps = {Times(1000)}},      {.key = "1:2", .steps = {Times(33.8148426)}},
    {.key = "1:3", .steps = {Over(0.2365825)}},  {.key = "1:4", .steps = {Over(0.94633)}},
    {.key = "1:5", .steps = {Over(3.78532)}},
    {.key = "2:0", .steps = {Times(29.5728125)}}, {.key = "2:1", .steps = {Over(33.8148426)}},
    {.key = "2:3", .steps = {Over(8)}},          {.key = "2:4", .steps = {Over(32)}},
    {.key = "2:5", .steps = {Over(128)}},
    {.key = "3:0", .steps = {Times(236.5825)}},  {.key = "3:1", .steps = {Times(0.2365825)}},
    {.key = "3:2", .steps = {Times(8)}},         {.key = "3:4", .steps = {Over(4)}},
    {.key = "3:5", .steps = {Over(16)}},
    {.key = "4:0", .steps = {Times(946.33)}},    {.key = "4:1", .steps = {Times(0.94633)}},
    {.key = "4:2", .steps = {Times(32)}},        {.key = "4:3", .steps = {Times(4)}},
    {.key = "4:5", .steps = {Over(4)}},
    {.key = "5:0", .steps = {Times(3785.32)}},   {.key = "5:1", .steps = {Times(3.78532)}},
    {.key = "5:2", .steps = {Times(128)}},       {.key = "5:3", .steps = {Times(16)}},
    {.key = "5:4", .steps = {Times(4)}},
});

constexpr auto kTemperatureTable = std::to_array<ConversionEntry>({
    {.key = "0:1", .steps = {Times(1.8), Plus(32)}},
    {.key = "0:2", .steps = {Plus(kKelvinAtZeroCelsius)}},
    {.key = "1:0", .steps = {Minus(32), Over(1.8)}},
    {.key = "1:2", .steps = {Plus(kFahrenheitAtAbsoluteZero), Over(1.8)}},
    {.key = "2:0", .steps = {Minus(kKelvinAtZeroCelsius)}},
    {.key = "2:1", .steps = {Times(1.8), Minus(kFahrenheitAtAbsoluteZero)}},
});

// The year here is 365 days: 31536000 is 365 * 86400 and 8760 is 365 * 24. This matches
// kWeeksPerYear, since 52 + 1/7 is 365 / 7.
constexpr auto kTimeTable = std::to_array<ConversionEntry>({
    {.key = "0:1", .steps = {Over(60)}},       {.key = "0:2", .steps = {Over(3600)}},
    {.key = "0:3", .steps = {Over(86400)}},    {.key = "0:4", .steps = {Over(604800)}},
    {.key = "0:5", .steps = {Over(31536000)}},
    {.key = "1:0", .steps = {Times(60)}},      {.key = "1:2", .steps = {Over(60)}},
    {.key = "1:3", .steps = {Over(1440)}},     {.key = "1:4", .steps = {Over(10080)}},
    {.key = "1:5", .steps = {Over(525600)}},
    {.key = "2:0", .steps = {Times(3600)}},    {.key = "2:1", .steps = {Times(60)}},
    {.key = "2:3", .steps = {Over(24)}},       {.key = "2:4", .steps = {Over(168)}},
    {.key = "2:5", .steps = {Over(8760)}},
    {.key = "3:0", .steps = {Times(86400)}},   {.key = "3:1", .steps = {Times(1440)}},
    {.key = "3:2", .steps = {Times(24)}},      {.key = "3:4", .steps = {Over(7)}},
    {.key = "3:5", .steps = {Over(365)}},
    {.key = "4:0", .steps = {Times(604800)}},  {.key = "4:1", .steps = {Times(10080)}},
    {.key = "4:2", .steps = {Times(168)}},     {.key = "4:3", .steps = {Times(7)}},
    {.key = "4:5", .steps = {Over(kWeeksPerYear)}},
    {.key = "5:0", .steps = {Times(31536000)}}, {.key = "5:1", .steps = {Times(525600)}},
    {.key = "5:2", .steps = {Times(8760)}},    {.key = "5:3", .steps = {Times(365)}},
    {.key = "5:4", .steps = {Times(kWeeksPerYear)}},
});

// Torr and mmHg are one unit here: between them the value passes unchanged.
constexpr auto kPressureTable = std::to_array<ConversionEntry>({
    {.key = "0:1", .steps = {Times(760)}},          {.key = "0:2", .steps = {Times(760)}},
    {.key = "0:3", .steps = {Times(29.921)}},       {.key = "0:4", .steps = {Times(14.696)}},
    {.key = "0:5", .steps = {Times(101325)}},       {.key = "0:6", .steps = {Times(101.325)}},
    {.key = "0:7", .steps = {Times(1.01325)}},      {.key = "0:8", .steps = {Times(1013.25)}},
    {.key = "1:0", .steps = {Over(760)}},           {.key = "1:2", .steps = {}},
    {.key = "1:3", .steps = {Over(25.40022058)}},   {.key = "1:4", .steps = {Over(51.71475231)}},
    {.key = "1:5", .steps = {Times(133.3223684)}},  {.key = "1:6", .steps = {Over(7.500616827)}},
    {.key = "1:7", .steps = {Over(750.0616827)}},   {.key = "1:8", .steps = {Times(1.333223684)}},
    {.key = "2:0", .steps = {Over(760)}},           {.key = "2:1", .steps = {}},
    {.key = "2:3", .steps = {Over(25.40022058)}},   {.key = "2:4", .steps = {Over(51.71475231)}},
    {.key = "2:5", .steps = {Times(133.3223684)}},  {.key = "2:6", .steps = {Over(7.500616827)}},
    {.key = "2:7", .steps = {Over(750.0616827)}},   {.key = "2:8", .steps = {Times(1.333223684)}},
    {.key = "3:0", .steps = {Over(29.921)}},        {.key = "3:1", .steps = {Times(25.40022058)}},
    {.key = "3:2", .steps = {Times(25.40022058)}},  {.key = "3:4", .steps = {Over(kInHgPerPsi)}},
    {.key = "3:5", .steps = {Times(3386.417566)}},  {.key = "3:6", .steps = {Times(3.386417566)}},
    {.key = "3:7", .steps = {Over(29.52973106)}},   {.key = "3:8", .steps = {Times(33.86417566)}},
    {.key = "4:0", .steps = {Over(14.696)}},        {.key = "4:1", .steps = {Times(51.71475231)}},
    {.key = "4:2", .steps = {Times(51.71475231)}},  {.key = "4:3", .steps = {Times(kInHgPerPsi)}},
    {.key = "4:5", .steps = {Times(6894.733261)}},  {.key = "4:6", .steps = {Times(6.894733261)}},
    {.key = "4:7", .steps = {Over(14.50382433)}},   {.key = "4:8", .steps = {Times(68.94733261)}},
    {.key = "5:0", .steps = {Over(101325)}},        {.key = "5:1", .steps = {Over(133.3223684)}},
    {.key = "5:2", .steps = {Over(133.3223684)}},   {.key = "5:3", .steps = {Over(3386.417566)}},
    {.key = "5:4", .steps = {Over(6894.733261)}},   {.key = "5:6", .steps = {Over(1000)}},
    {.key = "5:7", .steps = {Over(100000)}},        {.key = "5:8", .steps = {Over(100)}},
    {.key = "6:0", .steps = {Over(101.325)}},       {.key = "6:1", .steps = {Times(7.500616827)}},
    {.key = "6:2", .steps = {Times(7.500616827)}},  {.key = "6:3", .steps = {Over(3.386417566)}},
    {.key = "6:4", .steps = {Over(6.894733261)}},   {.key = "6:5", .steps = {Times(1000)}},
    {.key = "6:7", .steps = {Over(100)}},           {.key = "6:8", .steps = {Times(10)}},
    {.key = "7:0", .steps = {Over(1.01325)}},       {.key = "7:1", .steps = {Times(750.0616827)}},
    {.key = "7:2", .steps = {Times(750.0616827)}},  {.key = "7:3", .steps = {Times(29.52973106)}},
    {.key = "7:4", .steps = {Times(14.50382433)}},  {.key = "7:5", .steps = {Times(100000)}},
    {.key = "7:6", .steps = {Times(100)}},          {.key = "7:8", .steps = {Times(1000)}},
    {.key = "8:0", .steps = {Over(1013.25)}},       {.key = "8:1", .steps = {Over(1.333223684)}},
    {.key = "8:2", .steps = {Over(1.333223684)}},   {.key = "8:3", .steps = {Over(33.86417566)}},
    {.key = "8:4", .steps = {Over(68.94733261)}},   {.key = "8:5", .steps = {Times(100)}},
    {.key = "8:6", .steps = {Over(10)}},            {.key = "8:7", .steps = {Over(1000)}},
});
// clang-format on

struct CategoryTable {
    // Supplies the tag that FindTable matches and the inclusive row range that gives the unit
    // count and turns rows into positions.
    Category category;
    // Views one of the constexpr arrays above, which live for the whole program, so the span never
    // dangles.
    std::span<const ConversionEntry> entries;

    // Rows run from firstRow through lastRow inclusive, hence the + 1: a category whose rows are 4
    // through 11 has 8 units.
    [[nodiscard]] constexpr int units() const { return category.lastRow - category.firstRow + 1; }
};

// In the order of the catalogue's categories, and tried in that order by exact text.
constexpr std::array<CategoryTable, 6> kTables{{
    {.category = kCategories[0], .entries = kLengthTable},
    {.category = kCategories[1], .entries = kMassTable},
    {.category = kCategories[2], .entries = kVolumeTable},
    {.category = kCategories[3], .entries = kTemperatureTable},
    {.category = kCategories[4], .entries = kTimeTable},
    {.category = kCategories[5], .entries = kPressureTable},
}};
// Only the first and last slots are checked against the text tags, which pins the two ends of the
// order that FindTable relies on.
static_assert(kTables[0].category.tag == texts::kLength && kTables[5].category.tag == texts::kPressure);
// n units give n * (n - 1) ordered pairs of two different units: 214 entries in all.
static_assert(std::ranges::all_of(kTables, [](const CategoryTable& table) {
    // The cast keeps the product below in std::size_t, the type of the span's size.
    const auto units = static_cast<std::size_t>(table.units());
    // Length has 8 units, so 56 entries, and pressure has 9, so 72. The remaining tables give 20,
    // 30, 6 and 30.
    return table.entries.size() == units * (units - 1);
}));

// Each table lists its entries in key order, input position first, so the entry under a
// key sits at an index computed from its two positions: no text is compared per request.
constexpr std::size_t IndexOfPair(int input, int output, int units) {
    // Each input position owns a run of units - 1 entries, because the pair of a unit with itself
    // has no entry; outputs past the input shift down by one to close that gap. With 8 units, (2,
    // 1) gives 2 * 7 + 1 = 15, which is "2:1" in kLengthTable, and (2, 5) gives 14 + 5 - 1 = 18,
    // which is "2:5".
    return static_cast<std::size_t>(input * (units - 1) + output - (output > input ? 1 : 0));
}

// Runs only at compile time through the static_assert below, so a misplaced entry stops the build
// instead of converting by the wrong factor.
constexpr bool EntriesStandInKeyOrder(const CategoryTable& table) {
    for (int input = 0; input < table.units(); ++input) {
        for (int output = 0; output < table.units(); ++output) {
            // The diagonal has no slot in the table and would alias the next entry, so it is
            // skipped.
            if (input == output) {
                continue;
            }
            // Reads the slot that ConvertByTable would use for this pair, so both rely on the same
            // index formula.
            const std::string_view key = table.entries[IndexOfPair(input, output, table.units())].key;
            // Keys hold one digit per position, so this check fails for any category of more than
            // ten units.
            if (key.size() != 3 || key[0] != '0' + input || key[1] != ':' || key[2] != '0' + output) {
                return false;
            }
        }
    }
    // Every off-diagonal pair found its own key at its computed index.
    return true;
}
// With the sizes above this also means: every key once, none missing.
static_assert(std::ranges::all_of(kTables, EntriesStandInKeyOrder));
// Steps of an entry are applied one after another, each result feeding the next step.
double Apply(Step step, double value) {
    switch (step.operation) {
        // A Step left at its default is None, so the unused second step of a one-step entry passes
        // the value through. The empty pressure entries "1:2" and "2:1" pass it through twice.
        case Operation::None: return value;
        case Operation::Multiply: return value * step.constant;
        case Operation::Divide: return value / step.constant;
        case Operation::Add: return value + step.constant;
        case Operation::Subtract: return value - step.constant;
    }
    // Reached only by a value outside the enumerators listed above; the value then passes
    // unchanged.
    return value;
}

// Linear search over the six tables, comparing each category's tag with the one asked for.
const CategoryTable* FindTable(CategoryTag tag) {
    const auto found = std::ranges::find(kTables, tag, [](const CategoryTable& table) { return table.category.tag; });
    // The pointer refers into kTables, which has static storage; nullptr is returned for a tag
    // that no table carries.
    return found == kTables.end() ? nullptr : &*found;
}

}  // namespace

// The span views static storage, so callers may keep it; an unknown tag yields a span of size
// zero.
std::span<const ConversionEntry> TableOfCategory(CategoryTag tag) {
    const CategoryTable* table = FindTable(tag);
    return table == nullptr ? std::span<const ConversionEntry>{} : table->entries;
}

// Only the input tag selects the table; the output row is measured against the same category, so a
// row from another category falls outside the positions and gives 0.
float ConvertByTable(CategoryTag inputTag, UnitRow inputRow, UnitRow outputRow, float value) {
    const CategoryTable* table = FindTable(inputTag);
    if (table == nullptr) {
        return 0.0F;
    }
    // Positions count from the category's first row: with rows 4 through 11, row 6 is position 2.
    const int input = inputRow - table->category.firstRow;
    const int output = outputRow - table->category.firstRow;
    // A position is valid in 0 through units() - 1, the range the keys cover.
    const auto isPosition = [table](int position) { return position >= 0 && position < table->units(); };
    // Converting a unit to itself also returns 0, not the value, because no entry exists for that
    // pair.
    if (!isPosition(input) || !isPosition(output) || input == output) {
        return 0.0F;  // no key of the table names this pair
    }
    // The float widens to double exactly, so all rounding happens in the steps and in the final
    // narrowing.
    double result = value;
    // Always runs both steps of the entry; None steps leave the value as it is.
    for (const Step step : table->entries[IndexOfPair(input, output, table->units())].steps) {
        result = Apply(step, result);
    }
    // This is the only rounding to single precision; results beyond the float range become
    // infinities, as the header states.
    return RoundToSingle(result);
}

}  // namespace ploxen
