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

// The program icon at the two sizes a window class shows: big for Alt+Tab, small for the
// caption and the taskbar. They live as long as this, which outlives the window.
class WindowIcons {
public:
    WindowIcons()
        : big_(LoadProgramIcon(GetSystemMetrics(SM_CXICON))),
          small_(LoadProgramIcon(GetSystemMetrics(SM_CXSMICON))) {}
    WindowIcons(const WindowIcons&) = delete;
    WindowIcons& operator=(const WindowIcons&) = delete;
    ~WindowIcons() {
        DestroyIcon(big_);
        DestroyIcon(small_);
    }

    [[nodiscard]] HICON Big() const { return big_; }
    [[nodiscard]] HICON Small() const { return small_; }

private:
    HICON big_;
    HICON small_;
};

}  // namespace ploxen::win32
