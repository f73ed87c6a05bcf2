/*
 * Builds the main window's menu bar and controls, then places them from the shared design, in
 * twips, at the window's density. Every control is created at zero size. LayOut moves each one,
 * gives all children a fresh message font and sizes the window, and it runs again when the density
 * changes. The font it returns belongs to the caller, who deletes it once a newer one has replaced
 * it.
 */
#include "ui/win32/main_window/frm_main_layout.h"

#include <commctrl.h>

#include <string>
#include <string_view>

#include "core/unit_catalogue.h"
#include "platform/services.h"
#include "platform/win32/wide_text.h"
#include "ui/common/main_window/frm_main_design.h"
#include "ui/common/main_window/frm_main_texts.h"
#include "ui/win32/dpi_layout.h"

namespace ploxen::win32::frm_main_layout {

namespace ids = frm_main_ids;
namespace design = main_window_design;
namespace captions = main_window_texts;

namespace {

// A label that is never shown, just before the control it names in the window order:
// Windows names an input box or a list by the label before it. A label takes no focus, so
// the Tab key never stops between the two.
void CreateHiddenLabel(HWND window, int id, std::string_view name) {
    // No WS_VISIBLE and an empty rectangle, and LayOut never moves these labels, so they stay
    // hidden.
    CreateControl(window, WC_STATICW, platform::ToWide(name).c_str(), SS_NOPREFIX, 0, id, {});
}

void BuildControls(HWND window) {
    // Places are left to LayOut, so building needs no density.
    const PixelRect nowhere{};
    // Created in the order of the Tab key; the frames last, beneath what they hold.
    CreateHiddenLabel(window, ids::kTxtInputLabel, captions::kTxtInputName);
    CreateControl(window, WC_EDITW, L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                  WS_EX_CLIENTEDGE, ids::kTxtInput, nowhere);
    const auto button = [window, &nowhere](int id, std::string_view caption, DWORD kind) {
        CreateControl(window, WC_BUTTONW, platform::ToWide(caption).c_str(),
                      WS_VISIBLE | WS_TABSTOP | kind, 0, id, nowhere);
    };
    button(ids::kCmdClear, captions::kCmdClear, BS_PUSHBUTTON);
    // Drawn as the default button, matching the DM_GETDEFID answer in frmMain.
    button(ids::kCmdConvert, captions::kCmdConvert, BS_DEFPUSHBUTTON);
    button(ids::kCmdExit, captions::kCmdExit, BS_PUSHBUTTON);
    const struct {
        int labelId;
        std::string_view name;
        int id;
    } lists[] = {
        {ids::kLstUnits0Label, captions::kLstUnits0Name, ids::kLstUnits0},
        {ids::kLstUnits1Label, captions::kLstUnits1Name, ids::kLstUnits1},
    };
    for (const auto& list : lists) {
        CreateHiddenLabel(window, list.labelId, list.name);
        // LBS_NOTIFY sends the LBN_SELCHANGE that frmMain's handler waits for.
        // LBS_NOINTEGRALHEIGHT keeps the design height instead of shrinking it to whole rows.
        HWND box = CreateControl(window, WC_LISTBOXW, L"",
                                 WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY |
                                     LBS_NOINTEGRALHEIGHT,
                                 WS_EX_CLIENTEDGE, list.id, nowhere);
        // There is no LBS_SORT, so each row's index matches its place in kUnitRowTexts. The list
        // copies each text, so the temporary wide string may end after the call.
        for (const std::string_view row : kUnitRowTexts) {
            SendMessageW(box, LB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(platform::ToWide(row).c_str()));
        }
    }
    // SS_CENTERIMAGE centres the single line vertically in the label's height.
    CreateControl(window, WC_STATICW, L"",
                  WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_CENTERIMAGE,
                  WS_EX_CLIENTEDGE, ids::kLblOutput, nowhere);
    // Created without WS_VISIBLE, so txtCopy is never shown.
    CreateControl(window, WC_EDITW, L"", ES_AUTOHSCROLL, 0, ids::kTxtCopy, nowhere);
    CreateControl(window, WC_BUTTONW, platform::ToWide(captions::kFraInput).c_str(),
                  WS_VISIBLE | BS_GROUPBOX, 0, ids::kFraInput, nowhere);
    CreateControl(window, WC_BUTTONW, platform::ToWide(captions::kFraOutput).c_str(),
                  WS_VISIBLE | BS_GROUPBOX, 0, ids::kFraOutput, nowhere);
    // The input box has no length limit of its own.
    SendMessageW(GetDlgItem(window, ids::kTxtInput), EM_SETLIMITTEXT, 0, 0);
    // A limit of zero sets the largest one the edit control allows.
    SendMessageW(GetDlgItem(window, ids::kTxtCopy), EM_SETLIMITTEXT, 0, 0);
}

void BuildMenus(HWND window) {
    // Text after a tab is drawn right-aligned as the shortcut. It is only a label: the keys work
    // through frmMain's accelerator table.
    const auto item = [](HMENU menu, int id, std::string_view caption, const wchar_t* shortcut) {
        std::wstring text = platform::ToWide(caption);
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
                platform::ToWide(captions::kMnuProgram).c_str());
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit),
                platform::ToWide(captions::kMnuEdit).c_str());
    // A window destroys its menu bar and popups along with itself.
    SetMenu(window, bar);
}

}  // namespace

HWND CreateOfRegisteredClass(void* owner) {
    const std::wstring caption = platform::ToWide(platform::kProgramName);
    // The class must already be registered under kClassName, or this returns null. The owner
    // reaches the window's creation messages as lpCreateParams. The CW_USEDEFAULT size is replaced
    // when Furnish lays the window out.
    return CreateWindowExW(kWindowExStyle, ids::kClassName, caption.c_str(), kWindowStyle,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                           nullptr, GetModuleHandleW(nullptr), owner);
}

HFONT Furnish(HWND window) {
    // Menus come first so the window has its bar when LayOut sizes it. Controls come before
    // LayOut, which finds them by id. Centring comes last, once the size is known.
    BuildMenus(window);
    BuildControls(window);
    HFONT font = LayOut(window, GetDpiForWindow(window));
    CentreOnScreen(window);
    return font;
}

HFONT LayOut(HWND window, UINT dpi) {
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
    // An empty container means the place counts from the window's inside corner.
    for (const auto& control : places) {
        MoveControl(window, control.id, ToPixels(control.place, dpi, control.container));
    }
    HFONT font = CreateMessageFont(dpi);
    SetFontOfChildren(window, font);

    // True because BuildMenus has given the window a menu bar.
    const SIZE outer = OuterSize(design::kInsideSize, kWindowStyle, kWindowExStyle, true, dpi);
    SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return font;
}

HBRUSH ColourStatic(HWND window, HDC drawing, HWND control) {
    if (control != GetDlgItem(window, ids::kLblOutput)) {
        return nullptr;
    }
    // lblOutput takes the colours of an input field. The system brush is shared and must not be
    // deleted.
    SetBkColor(drawing, GetSysColor(COLOR_WINDOW));
    SetTextColor(drawing, GetSysColor(COLOR_WINDOWTEXT));
    return GetSysColorBrush(COLOR_WINDOW);
}

void Show(HWND window) {
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    SetFocus(GetDlgItem(window, ids::kTxtInput));
}

}  // namespace ploxen::win32::frm_main_layout
