#include "ui/win32/main_window/frm_main.h"

#include <commctrl.h>

#include "platform/win32/wide_text.h"
#include "ui/common/main_window/frm_main_design.h"
#include "ui/common/main_window/frm_main_texts.h"
#include "ui/win32/about_box/frm_about.h"
#include "ui/win32/dpi_layout.h"
#include "ui/win32/main_window/frm_main_ids.h"
#include "ui/win32/program_icon.h"
#include "ui/win32/window_class.h"

namespace ploxen::win32 {

namespace ids = frm_main_ids;

namespace {

// What a screen reader hears of each control, as on Linux. Windows names an input box or
// a list by the label just before it, so those three also follow a hidden label with
// their name, for a reader that ignores annotations and for Wine, which makes none.
constexpr std::array kSpeech{
    ControlSpeech{.id = ids::kTxtInput,
                  .name = main_window_texts::kTxtInputName,
                  .description = main_window_texts::kTxtInputDescription},
    ControlSpeech{.id = ids::kLstUnits0,
                  .name = main_window_texts::kLstUnits0Name,
                  .description = main_window_texts::kLstUnits0Description},
    ControlSpeech{.id = ids::kLblOutput,
                  .name = main_window_texts::kLblOutputName,
                  .textIsValue = true},
    ControlSpeech{.id = ids::kLstUnits1,
                  .name = main_window_texts::kLstUnits1Name,
                  .description = main_window_texts::kLstUnits1Description},
    ControlSpeech{.id = ids::kCmdClear,
                  .name = main_window_texts::kCmdClearName,
                  .description = main_window_texts::kCmdClearDescription},
    ControlSpeech{.id = ids::kCmdConvert,
                  .name = main_window_texts::kCmdConvertName,
                  .description = main_window_texts::kCmdConvertDescription},
    ControlSpeech{.id = ids::kCmdExit,
                  .name = main_window_texts::kCmdExitName,
                  .description = main_window_texts::kCmdExitDescription},
};

// A fixed single border with a minimise button and no maximise button: the size cannot
// change.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// Tab and the access keys move among the controls as in a dialog.
constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;

// The key filter sees every character typed into txtInput before the box inserts it.
LRESULT CALLBACK txtInput_KeyPress(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    if (message == WM_CHAR) {
        auto keyAscii = static_cast<KeyCode>(wParam);
        main_window::FilterKey(keyAscii);
        if (keyAscii == 0) {
            return 0;
        }
        wParam = static_cast<WPARAM>(static_cast<std::uint16_t>(keyAscii));
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

int ListIdOf(int list) { return list == 0 ? ids::kLstUnits0 : ids::kLstUnits1; }

// A label that is never shown, just before the control it names in the window order; a
// label takes no focus, so the Tab key never stops between the two.
void CreateHiddenLabel(HWND window, int id, std::string_view name) {
    CreateControl(window, WC_STATICW, platform::ToWide(name).c_str(), SS_NOPREFIX, 0, id, {});
}

}  // namespace

frmMain::frmMain(platform::Services& services, platform::AccessibleAnnotations& annotations)
    : services_(services),
      annotations_(annotations),
      speech_(annotations, kSpeech),
      bigIcon_(LoadProgramIcon(GetSystemMetrics(SM_CXICON))),
      smallIcon_(LoadProgramIcon(GetSystemMetrics(SM_CXSMICON))) {
    RegisterRoutingClass<frmMain>(ids::kClassName, bigIcon_, smallIcon_);
    const std::wstring caption = platform::ToWide(platform::kProgramName);
    window_ = CreateWindowExW(kWindowExStyle, ids::kClassName, caption.c_str(), kWindowStyle,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                              nullptr, GetModuleHandleW(nullptr), this);
    BuildMenus();
    BuildControls();
    LayOut(GetDpiForWindow(window_));
    CentreOnScreen(window_);
    txtInputBox_.Attach(Control(ids::kTxtInput));
    txtCopyBox_.Attach(Control(ids::kTxtCopy));
    SetWindowSubclass(Control(ids::kTxtInput), &txtInput_KeyPress, 0, 0);
    speech_.Watch(window_);
}

frmMain::~frmMain() {
    if (IsWindow(window_) != FALSE) {
        DestroyWindow(window_);
    }
    DestroyAcceleratorTable(shortcuts_);
    DeleteObject(font_);
    DestroyIcon(bigIcon_);
    DestroyIcon(smallIcon_);
}

void frmMain::Show() {
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    SetFocus(Control(ids::kTxtInput));
}

void frmMain::BuildControls() {
    const PixelRect nowhere{};
    // Created in the order of the Tab key; the frames last, beneath what they hold.
    CreateHiddenLabel(window_, ids::kTxtInputLabel, main_window_texts::kTxtInputName);
    CreateControl(window_, WC_EDITW, L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                  WS_EX_CLIENTEDGE, ids::kTxtInput, nowhere);
    const auto button = [this, &nowhere](int id, std::string_view caption, DWORD kind) {
        CreateControl(window_, WC_BUTTONW, platform::ToWide(caption).c_str(),
                      WS_VISIBLE | WS_TABSTOP | kind, 0, id, nowhere);
    };
    button(ids::kCmdClear, main_window_texts::kCmdClear, BS_PUSHBUTTON);
    button(ids::kCmdConvert, main_window_texts::kCmdConvert, BS_DEFPUSHBUTTON);
    button(ids::kCmdExit, main_window_texts::kCmdExit, BS_PUSHBUTTON);
    for (const int list : {0, 1}) {
        CreateHiddenLabel(
            window_, list == 0 ? ids::kLstUnits0Label : ids::kLstUnits1Label,
            list == 0 ? main_window_texts::kLstUnits0Name : main_window_texts::kLstUnits1Name);
        HWND box = CreateControl(window_, WC_LISTBOXW, L"",
                                 WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY |
                                     LBS_NOINTEGRALHEIGHT,
                                 WS_EX_CLIENTEDGE, ListIdOf(list), nowhere);
        for (const std::string_view row : kUnitRowTexts) {
            SendMessageW(box, LB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(platform::ToWide(row).c_str()));
        }
    }
    CreateControl(window_, WC_STATICW, L"",
                  WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_CENTERIMAGE,
                  WS_EX_CLIENTEDGE, ids::kLblOutput, nowhere);
    CreateControl(window_, WC_EDITW, L"", ES_AUTOHSCROLL, 0, ids::kTxtCopy, nowhere);
    CreateControl(window_, WC_BUTTONW, platform::ToWide(main_window_texts::kFraInput).c_str(),
                  WS_VISIBLE | BS_GROUPBOX, 0, ids::kFraInput, nowhere);
    CreateControl(window_, WC_BUTTONW, platform::ToWide(main_window_texts::kFraOutput).c_str(),
                  WS_VISIBLE | BS_GROUPBOX, 0, ids::kFraOutput, nowhere);
    // The input box has no length limit of its own.
    SendMessageW(Control(ids::kTxtInput), EM_SETLIMITTEXT, 0, 0);
    SendMessageW(Control(ids::kTxtCopy), EM_SETLIMITTEXT, 0, 0);
}

void frmMain::BuildMenus() {
    const auto item = [](HMENU menu, int id, std::string_view caption, const wchar_t* shortcut) {
        std::wstring text = platform::ToWide(caption);
        if (shortcut != nullptr) {
            text += L'\t';
            text += shortcut;
        }
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), text.c_str());
    };
    HMENU program = CreatePopupMenu();
    item(program, ids::kMnuAbout, main_window_texts::kMnuAbout, nullptr);
    AppendMenuW(program, MF_SEPARATOR, 0, nullptr);
    item(program, ids::kMnuExit, main_window_texts::kMnuExit, nullptr);
    HMENU edit = CreatePopupMenu();
    item(edit, ids::kMnuCopy, main_window_texts::kMnuCopy, L"Ctrl+C");
    item(edit, ids::kMnuPaste, main_window_texts::kMnuPaste, L"Ctrl+V");
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(program),
                platform::ToWide(main_window_texts::kMnuProgram).c_str());
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit),
                platform::ToWide(main_window_texts::kMnuEdit).c_str());
    SetMenu(window_, bar);

    std::array<ACCEL, 2> keys{{
        {.fVirt = FCONTROL | FVIRTKEY, .key = 'C', .cmd = ids::kMnuCopy},
        {.fVirt = FCONTROL | FVIRTKEY, .key = 'V', .cmd = ids::kMnuPaste},
    }};
    shortcuts_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

void frmMain::LayOut(UINT dpi) {
    namespace design = main_window_design;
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
    HFONT previous = font_;
    font_ = CreateMessageFont(dpi);
    SetFontOfChildren(window_, font_);
    DeleteObject(previous);

    const SIZE outer = OuterSize(design::kInsideSize, kWindowStyle, kWindowExStyle, true, dpi);
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool frmMain::TranslateKeyboard(MSG& message) {
    if (IsWindow(window_) == FALSE) {
        return false;
    }
    if (TranslateAcceleratorW(window_, shortcuts_, &message) != 0) {
        return true;
    }
    return IsDialogMessageW(window_, &message) != FALSE;
}

LRESULT frmMain::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
        case DM_GETDEFID: return MAKELRESULT(ids::kCmdConvert, DC_HASDEFID);
        case WM_CTLCOLORSTATIC:
            // The result reads as a field: the text box's ground, not the window's.
            if (reinterpret_cast<HWND>(lParam) == Control(ids::kLblOutput)) {
                SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
                SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                focusWhenInactive_ = GetFocus();
            } else if (focusWhenInactive_ != nullptr && IsChild(hwnd, focusWhenInactive_) != FALSE) {
                SetFocus(focusWhenInactive_);
                return 0;
            }
            break;
        case WM_DPICHANGED: {
            LayOut(HIWORD(wParam));
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_CLOSE: DestroyWindow(hwnd); return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void frmMain::OnCommand(int id, int notification) {
    switch (id) {
        case ids::kLstUnits0:
        case ids::kLstUnits1:
            if (notification == LBN_SELCHANGE) {
                lstUnits_Click(id == ids::kLstUnits0 ? 0 : 1);
            }
            break;
        case ids::kCmdConvert: cmdConvert_Click(); break;
        case ids::kCmdClear: cmdClear_Click(); break;
        case ids::kCmdExit: cmdExit_Click(); break;
        case ids::kMnuExit: mnuExit_Click(); break;
        case ids::kMnuAbout: mnuAbout_Click(); break;
        case ids::kMnuCopy: mnuCopy_Click(); break;
        case ids::kMnuPaste: mnuPaste_Click(); break;
        default: break;  // Esc's IDCANCEL among them: the window has no cancel button.
    }
}

std::string frmMain::OutputCaption() const {
    return platform::ToUtf8(platform::WindowText(Control(ids::kLblOutput)));
}

void frmMain::SetOutputCaption(std::string_view caption) {
    SetWindowTextW(Control(ids::kLblOutput), platform::ToWide(caption).c_str());
    speech_.TextChanged(ids::kLblOutput);
}

UnitRow frmMain::ListIndex(int list) const {
    const LRESULT row = SendMessageW(Control(ListIdOf(list)), LB_GETCURSEL, 0, 0);
    return row == LB_ERR ? kNoRow : static_cast<UnitRow>(row);
}

void frmMain::SetListIndex(int list, UnitRow row) {
    // A selection made from code sends no notification; the list's Click runs as it does
    // for a user's pick.
    SendMessageW(Control(ListIdOf(list)), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    lstUnits_Click(list);
}

CategoryTag frmMain::Tag(int list) const { return tags_.at(static_cast<std::size_t>(list)); }

void frmMain::SetTag(int list, CategoryTag tag) { tags_.at(static_cast<std::size_t>(list)) = tag; }

void frmMain::MoveFocus(FocusTarget target) {
    switch (target) {
        case FocusTarget::InputField: SetFocus(Control(ids::kTxtInput)); break;
        case FocusTarget::InputUnitList: SetFocus(Control(ids::kLstUnits0)); break;
        case FocusTarget::OutputUnitList: SetFocus(Control(ids::kLstUnits1)); break;
        case FocusTarget::None: break;
    }
}

void frmMain::lstUnits_Click(int index) { main_window::UpdateTag(*this, index); }

void frmMain::cmdConvert_Click() { main_window::Convert(*this, services_); }

void frmMain::cmdClear_Click() { main_window::Clear(*this); }

void frmMain::cmdExit_Click() { DestroyWindow(window_); }

void frmMain::mnuExit_Click() { DestroyWindow(window_); }

void frmMain::mnuAbout_Click() {
    frmAbout box(services_, window_, annotations_);
    services_.ShowModal(box);
}

void frmMain::mnuCopy_Click() { main_window::Copy(*this, services_); }

void frmMain::mnuPaste_Click() { main_window::Paste(*this, services_); }

}  // namespace ploxen::win32
