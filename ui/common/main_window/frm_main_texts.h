/*
 * Holds frmMain's fixed texts as compile-time string views: first the captions of its frames,
 * buttons and menus, then the names and descriptions that a screen reader announces for each
 * control.
 */
#pragma once

#include <string_view>

// The texts of frmMain's controls and menus, and what a screen reader says of them. The
// window's caption is the program's name (platform::kProgramName).
namespace ploxen::main_window_texts {

inline constexpr std::string_view kFraInput = "Input";
inline constexpr std::string_view kFraOutput = "Output";
// The letter after '&' is the control's access key, so "C&lear" is underlined and pressed as L,
// and "&Convert" as C.
inline constexpr std::string_view kCmdClear = "C&lear";
inline constexpr std::string_view kCmdConvert = "&Convert";
inline constexpr std::string_view kCmdExit = "E&xit";

// Menu captions use the same '&' rule; the Exit button and the Exit menu item both take X, but one
// is on a button and the other is inside a menu.
inline constexpr std::string_view kMnuProgram = "&Program";
inline constexpr std::string_view kMnuAbout = "&About...";
inline constexpr std::string_view kMnuExit = "E&xit";
inline constexpr std::string_view kMnuEdit = "&Edit";
inline constexpr std::string_view kMnuCopy = "Cop&y";
inline constexpr std::string_view kMnuPaste = "&Paste";

// Names and descriptions for screen readers. The result label has a name but no description, and
// the frames have neither.
inline constexpr std::string_view kTxtInputName = "Input value";
inline constexpr std::string_view kTxtInputDescription = "The number to convert";
inline constexpr std::string_view kLstUnits0Name = "Input unit";
inline constexpr std::string_view kLstUnits0Description = "The unit the input value is given in";
inline constexpr std::string_view kLblOutputName = "Result";
inline constexpr std::string_view kLstUnits1Name = "Output unit";
inline constexpr std::string_view kLstUnits1Description = "The unit to convert the value to";
inline constexpr std::string_view kCmdClearName = "Clear";
// This wording has to stay true to main_window::Clear, which empties txtInput and lblOutput and
// clears both list selections.
inline constexpr std::string_view kCmdClearDescription{
    "Empties the input and the result and unselects both units"};
inline constexpr std::string_view kCmdConvertName = "Convert";
inline constexpr std::string_view kCmdConvertDescription{
    "Converts the input value to the output unit"};
inline constexpr std::string_view kCmdExitName = "Exit";
inline constexpr std::string_view kCmdExitDescription = "Ends the program";

}  // namespace ploxen::main_window_texts
