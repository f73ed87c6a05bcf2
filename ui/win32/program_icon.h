#pragma once

#include <windows.h>

namespace ploxen::win32 {

// The id of the program icon in the program file's resources (resources/ploxen.rc.in).
inline constexpr int kProgramIconId = 1;

// The program icon's image nearest the size asked for, scaled to it; null when the
// program file carries no icon.
inline HICON LoadProgramIcon(int side) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIconId),
                                         IMAGE_ICON, side, side, LR_DEFAULTCOLOR));
}

}  // namespace ploxen::win32
