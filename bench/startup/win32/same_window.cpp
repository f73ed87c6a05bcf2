// The floor for Ploxen.exe's start-up: frmMain's very window (the same class, styles,
// controls, rows, menus, font, icon and manifest), created from the shared design with
// the program's own Win32 layout helpers, shown as the program shows it, and served by a
// plain message loop: no handler, no keyboard interface, no commands, no conversion core.
// What Ploxen.exe costs beyond this is the cost of its own code. startup_bench checks
// that both show the same window.
//
// The steps that create and place the controls follow frmMain's one for one: frmMain
// keeps them as its own members for now, so they are written out here.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <string_view>

#include "core/unit_catalogue.h"
#include "platform/services.h"
#include "platform/win32/wide_text.h"
#include "ui/common/main_window/frm_main_design.h"
#include "ui/common/main_window/frm_main_texts.h"
#include "ui/win32/dpi_layout.h"
#include "ui/win32/main_window/frm_main_ids.h"
#include "ui/win32/program_icon.h"
#include "ui/win32/window_class.h"

namespace ploxen::win32 {
namespace {

namespace ids = frm_main_ids;
namespace design = main_window_design;
namespace captions = main_window_texts;
using platform::ToWide;

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;

class SameWindow {
public:
    SameWindow()
        : bigIcon_(LoadProgramIcon(GetSystemMetrics(SM_CXICON))),
          smallIcon_(LoadProgramIcon(GetSystemMetrics(SM_CXSMICON))) {
        RegisterRoutingClass<SameWindow>(ids::kClassName, bigIcon_, smallIcon_);
        const std::wstring caption = ToWide(platform::kProgramName);
        window_ = CreateWindowExW(kWindowExStyle, ids::kClassName, caption.c_str(), kWindowStyle,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
        BuildMenus();
        BuildControls();
        LayOut(GetDpiForWindow(window_));
        CentreOnScreen(window_);
    }
    SameWindow(const SameWindow&) = delete;
    SameWindow& operator=(const SameWindow&) = delete;
    ~SameWindow() {
        DeleteObject(font_);
        DestroyIcon(bigIcon_);
        DestroyIcon(smallIcon_);
    }

    void Show() {
        ShowWindow(window_, SW_SHOWNORMAL);
        SetForegroundWindow(window_);
        SetFocus(GetDlgItem(window_, ids::kTxtInput));
    }

    // Only what the window needs to look and close like frmMain.
    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case DM_GETDEFID: return MAKELRESULT(ids::kCmdConvert, DC_HASDEFID);
            case WM_CTLCOLORSTATIC:
                if (reinterpret_cast<HWND>(lParam) == GetDlgItem(hwnd, ids::kLblOutput)) {
                    SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
                    SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
                    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
                }
                break;
            case WM_CLOSE: DestroyWindow(hwnd); return 0;
            case WM_DESTROY: PostQuitMessage(0); return 0;
            default: break;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

private:
    void BuildControls() {
        const PixelRect nowhere{};
        CreateControl(window_, WC_EDITW, L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                      WS_EX_CLIENTEDGE, ids::kTxtInput, nowhere);
        const auto button = [this, &nowhere](int id, std::string_view caption, DWORD kind) {
            CreateControl(window_, WC_BUTTONW, ToWide(caption).c_str(),
                          WS_VISIBLE | WS_TABSTOP | kind, 0, id, nowhere);
        };
        button(ids::kCmdClear, captions::kCmdClear, BS_PUSHBUTTON);
        button(ids::kCmdConvert, captions::kCmdConvert, BS_DEFPUSHBUTTON);
        button(ids::kCmdExit, captions::kCmdExit, BS_PUSHBUTTON);
        for (const int id : {ids::kLstUnits0, ids::kLstUnits1}) {
            HWND box = CreateControl(window_, WC_LISTBOXW, L"",
                                     WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY |
                                         LBS_NOINTEGRALHEIGHT,
                                     WS_EX_CLIENTEDGE, id, nowhere);
            for (const std::string_view row : kUnitRowTexts) {
                SendMessageW(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(row).c_str()));
            }
        }
        CreateControl(window_, WC_STATICW, L"",
                      WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_CENTERIMAGE,
                      WS_EX_CLIENTEDGE, ids::kLblOutput, nowhere);
        CreateControl(window_, WC_EDITW, L"", ES_AUTOHSCROLL, 0, ids::kTxtCopy, nowhere);
        CreateControl(window_, WC_BUTTONW, ToWide(captions::kFraInput).c_str(),
                      WS_VISIBLE | BS_GROUPBOX, 0, ids::kFraInput, nowhere);
        CreateControl(window_, WC_BUTTONW, ToWide(captions::kFraOutput).c_str(),
                      WS_VISIBLE | BS_GROUPBOX, 0, ids::kFraOutput, nowhere);
        SendMessageW(GetDlgItem(window_, ids::kTxtInput), EM_SETLIMITTEXT, 0, 0);
        SendMessageW(GetDlgItem(window_, ids::kTxtCopy), EM_SETLIMITTEXT, 0, 0);
    }

    void BuildMenus() {
        const auto item = [](HMENU menu, int id, std::string_view caption, const wchar_t* shortcut) {
            std::wstring text = ToWide(caption);
            if (shortcut != nullptr) {
                text += L'\t';
                text += shortcut;
            }
            AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), text.c_str());
        };
        HMENU program = CreatePopupMenu();
        item(program, ids::kMnuAbout, captions::kMnuAbout, nullptr);
        AppendMenuW(program, MF_SEPARATOR, 0, nullptr);
        item(program, ids::kMnuExit, captions::kMnuExit, nullptr);
        HMENU edit = CreatePopupMenu();
        item(edit, ids::kMnuCopy, captions::kMnuCopy, L"Ctrl+C");
        item(edit, ids::kMnuPaste, captions::kMnuPaste, L"Ctrl+V");
        HMENU bar = CreateMenu();
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(program),
                    ToWide(captions::kMnuProgram).c_str());
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit),
                    ToWide(captions::kMnuEdit).c_str());
        SetMenu(window_, bar);
    }

    void LayOut(UINT dpi) {
        const struct {
            int id;
            Twips place;
            Twips container;
        } places[] = {
            {ids::kFraInput, design::kFraInput, {}},
            {ids::kTxtInput, design::kTxtInput, design::kFraInput},
            {ids::kLstUnits0, design::kLstUnits0, design::kFraInput},
            {ids::kFraOutput, design::kFraOutput, {}},
            {ids::kLblOutput, design::kLblOutput, design::kFraOutput},
            {ids::kLstUnits1, design::kLstUnits1, design::kFraOutput},
            {ids::kCmdClear, design::kCmdClear, {}},
            {ids::kCmdConvert, design::kCmdConvert, {}},
            {ids::kCmdExit, design::kCmdExit, {}},
            {ids::kTxtCopy, design::kTxtCopy, {}},
        };
        for (const auto& control : places) {
            MoveControl(window_, control.id, ToPixels(control.place, dpi, control.container));
        }
        font_ = CreateMessageFont(dpi);
        SetFontOfChildren(window_, font_);
        const SIZE outer = OuterSize(design::kInsideSize, kWindowStyle, kWindowExStyle, true, dpi);
        SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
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
