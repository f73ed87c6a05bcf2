/*
 * Keeps the category names, the separator row and the messages as inline constexpr views, so every
 * translation unit shares one definition of each text.
 */
#pragma once

#include <string_view>

// Texts the user sees or the windows compare, each written once.
namespace ploxen::texts {

// Category tags: kLength and kPressure are checked at compile time against the first and last
// conversion tables.
inline constexpr std::string_view kLength = "Length";
inline constexpr std::string_view kMass = "Mass";
inline constexpr std::string_view kVolume = "Volume";
inline constexpr std::string_view kTemperature = "Temperature";
inline constexpr std::string_view kTime = "Time";
inline constexpr std::string_view kPressure = "Pressure";
inline constexpr std::string_view kInvalid = "Invalid";

// Ten hyphens, written once so every user shows and compares the same row.
inline constexpr std::string_view kSeparatorRow = "----------";

// Prompt and error messages, one per problem with the input value or the unit choice.
inline constexpr std::string_view kEnterInputValue = "Enter an input value!";
inline constexpr std::string_view kSelectInputUnit = "Select an input unit!";
inline constexpr std::string_view kEnterValidInputValue = "Enter a valid input value!";
inline constexpr std::string_view kSelectOutputUnit = "Select an output unit!";
inline constexpr std::string_view kUnitsMismatched = "The units are mismatched!";

}  // namespace ploxen::texts
