// The floor for Ploxen.exe's start-up: frmMain's very window (the same class, styles,
// controls, hidden labels, rows, menus, font, icon and manifest), built by the program's
// own window-building code (frm_main_layout), shown as the program shows it, and served by
// a plain message loop: no handler beyond what the window needs to look and close the
// same, no keyboard interface, no screen-reader texts, no commands, no conversion core.
// What Ploxen.exe costs beyond this is the cost of its own code. startup_bench checks
// that both show the same window.
#include <windows.h>

#include <commctrl.h>

#include "ui/win32/main_window/frm_main_ids.h"
#include "ui/win32/main_window/frm_main_layout.h"
#include "ui/win32/program_icon.h"

namespace ploxen::win32 {
namespace {

class SameWindow {
public:
    SameWindow() {
        window_ = frm_main_layout::CreateMainWindow(*this, icons_);
        font_ = frm_main_layout::Furnish(window_);
    }
    SameWindow(const SameWindow&) = delete;
    SameWindow& operator=(const SameWindow&) = delete;
    ~SameWindow() { DeleteObject(font_); }

    void Show() { frm_main_layout::Show(window_); }

    // Only what the window needs to look and close like frmMain.
    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case DM_GETDEFID: return MAKELRESULT(frm_main_ids::kCmdConvert, DC_HASDEFID);
            case WM_CTLCOLORSTATIC:
                if (HBRUSH ground = frm_main_layout::ColourStatic(
                        hwnd, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
                    return reinterpret_cast<LRESULT>(ground);
                }
                break;
            case WM_CLOSE: DestroyWindow(hwnd); return 0;
            case WM_DESTROY: PostQuitMessage(0); return 0;
            default: break;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

private:
    WindowIcons icons_;
    HWND window_ = nullptr;
    HFONT font_ = nullptr;
};

}  // namespace
}  // namespace ploxen::win32

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
    const INITCOMMONCONTROLSEX controls{.dwSize = sizeof(INITCOMMONCONTROLSEX),
                                        .dwICC = ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    ploxen::win32::SameWindow window;
    window.Show();
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
