/*
 * The visible captions of frmMain's controls and menus and its screen-reader texts, as Latin-1
 * literals that frm_main_layout.cpp converts when it builds the window.
 */
#pragma once

#include <QLatin1String>

// The texts of frmMain's controls and menus, and what a screen reader says of them. The
// window's caption is the program's name (platform::Services::ProgramName()).
namespace ploxen::main_window_texts {

inline constexpr QLatin1String kFraInput{"Input"};
inline constexpr QLatin1String kFraOutput{"Output"};
// An & underlines the next letter as the access key reached with Alt: Alt+L for Clear, Alt+C for
// Convert, Alt+X for Exit.
inline constexpr QLatin1String kCmdClear{"C&lear"};
inline constexpr QLatin1String kCmdConvert{"&Convert"};
inline constexpr QLatin1String kCmdExit{"E&xit"};

// The menu titles take P and E, apart from the buttons' L, C and X. Item letters act only inside
// their open menu, so Exit can use X both here and on the button.
inline constexpr QLatin1String kMnuProgram{"&Program"};
// The three dots mark the item that opens a dialog, the About box.
inline constexpr QLatin1String kMnuAbout{"&About..."};
inline constexpr QLatin1String kMnuExit{"E&xit"};
inline constexpr QLatin1String kMnuEdit{"&Edit"};
inline constexpr QLatin1String kMnuCopy{"Cop&y"};
inline constexpr QLatin1String kMnuPaste{"&Paste"};

// The names carry no &: they are what a screen reader announces for each control, and the
// descriptions give the longer help.
inline constexpr QLatin1String kTxtInputName{"Input value"};
inline constexpr QLatin1String kTxtInputDescription{"The number to convert"};
inline constexpr QLatin1String kLstUnits0Name{"Input unit"};
inline constexpr QLatin1String kLstUnits0Description{"The unit the input value is given in"};
// Result has no description here: SetOutputCaption in frm_main_commands.cpp puts the number itself
// into the label's description.
inline constexpr QLatin1String kLblOutputName{"Result"};
inline constexpr QLatin1String kLstUnits1Name{"Output unit"};
inline constexpr QLatin1String kLstUnits1Description{"The unit to convert the value to"};
inline constexpr QLatin1String kCmdClearName{"Clear"};
inline constexpr QLatin1String kCmdClearDescription{
    "Empties the input and the result and unselects both units"};
inline constexpr QLatin1String kCmdConvertName{"Convert"};
inline constexpr QLatin1String kCmdConvertDescription{
    "Converts the input value to the output unit"};
inline constexpr QLatin1String kCmdExitName{"Exit"};
inline constexpr QLatin1String kCmdExitDescription{"Ends the program"};

}  // namespace ploxen::main_window_texts
