#pragma once

#include <array>

#include "ui/common/twips.h"

// Where frmMain's controls stand, in the twips of its design. A frame's controls are
// placed from the frame's own top-left corner, the rest from the window's inside,
// below the menu bar.
namespace ploxen::main_window_design {

inline constexpr TwipsSize kInsideSize{.width = 6015, .height = 3255};

// clang-format off
inline constexpr Twips kFraInput   { 120,  120, 2775, 2415};
inline constexpr Twips kTxtInput   { 240,  360, 2295,  375};
inline constexpr Twips kLstUnits0  { 240,  960, 2295, 1230};
inline constexpr Twips kFraOutput  {3120,  120, 2775, 2415};
inline constexpr Twips kLblOutput  { 240,  360, 2295,  375};
inline constexpr Twips kLstUnits1  { 240,  960, 2295, 1230};
inline constexpr Twips kCmdClear   {1320, 2760,  975,  375};
inline constexpr Twips kCmdConvert {2520, 2760,  975,  375};
inline constexpr Twips kCmdExit    {3720, 2760,  975,  375};
inline constexpr Twips kTxtCopy    {4920, 2760,  975,  285};
// clang-format on

// The controls that the Tab key visits, in order. Frames, the output label and the
// hidden txtCopy never take the focus.
enum class TabStop { txtInput, cmdClear, cmdConvert, cmdExit, lstUnits0, lstUnits1 };
inline constexpr std::array kTabOrder{TabStop::txtInput,   TabStop::cmdClear,
                                     TabStop::cmdConvert, TabStop::cmdExit,
                                     TabStop::lstUnits0,  TabStop::lstUnits1};

}  // namespace ploxen::main_window_design
