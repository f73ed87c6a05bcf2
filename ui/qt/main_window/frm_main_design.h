#pragma once

#include <QRect>
#include <QSize>

#include "ui/qt/twips.h"

// Where frmMain's controls stand, in the twips of its design. A frame's controls are
// placed from the frame's own top-left corner, the rest from the window's inside,
// below the menu bar.
namespace ploxen::main_window_design {

inline constexpr QSize kInsideSize = TwipsSize(6015, 3255);

// clang-format off
inline constexpr QRect kFraInput   = TwipsRect( 120,  120, 2775, 2415);
inline constexpr QRect kTxtInput   = TwipsRect( 240,  360, 2295,  375);
inline constexpr QRect kLstUnits0  = TwipsRect( 240,  960, 2295, 1230);
inline constexpr QRect kFraOutput  = TwipsRect(3120,  120, 2775, 2415);
inline constexpr QRect kLblOutput  = TwipsRect( 240,  360, 2295,  375);
inline constexpr QRect kLstUnits1  = TwipsRect( 240,  960, 2295, 1230);
inline constexpr QRect kCmdClear   = TwipsRect(1320, 2760,  975,  375);
inline constexpr QRect kCmdConvert = TwipsRect(2520, 2760,  975,  375);
inline constexpr QRect kCmdExit    = TwipsRect(3720, 2760,  975,  375);
inline constexpr QRect kTxtCopy    = TwipsRect(4920, 2760,  975,  285);
// clang-format on

}  // namespace ploxen::main_window_design
