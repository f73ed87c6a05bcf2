/*
 * Runs the main window's events through the shared main_window commands. The constructor builds
 * and furnishes the window, attaches the two edit boxes to their TextBox wrappers, filters
 * txtInput's keys through a subclass, and lets the screen reader texts watch the window.
 * WindowProc sends each WM_COMMAND through OnCommand to one handler. Each handler calls a shared
 * command, which reads and changes the controls back through this class's MainWindowControls
 * overrides. The message loop must hand each message to TranslateKeyboard first.
 */
#include "ui/win32/main_window/frm_main.h"

#include <commctrl.h>

#include "platform/win32/wide_text.h"
#include "ui/common/main_window/frm_main_texts.h"
#include "ui/win32/about_box/frm_about.h"
#include "ui/win32/main_window/frm_main_ids.h"
#include "ui/win32/main_window/frm_main_layout.h"

namespace ploxen::win32 {

namespace ids = frm_main_ids;

namespace {

// What a screen reader hears of each control, as on Linux. The input box and the lists
// also follow a hidden label with their name (frm_main_layout), for a reader that ignores
// annotations and for Wine, which makes none.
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

// The key filter sees every character typed into txtInput before the box inserts it.
LRESULT CALLBACK txtInput_KeyPress(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    if (message == WM_CHAR) {
        auto keyAscii = static_cast<KeyCode>(wParam);
        // FilterKey may change keyAscii, and zero drops the character: returning without
        // DefSubclassProc keeps it from the edit box.
        main_window::FilterKey(keyAscii);
        if (keyAscii == 0) {
            return 0;
        }
        // Only the low 16 bits, one UTF-16 unit, go on in wParam, so the code never sign-extends.
        wParam = static_cast<WPARAM>(static_cast<std::uint16_t>(keyAscii));
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

// List 0 is the first list; any other value names the second.
int ListIdOf(int list) { return list == 0 ? ids::kLstUnits0 : ids::kLstUnits1; }

// Ctrl+C and Ctrl+V reach the Edit menu's items from whichever control has the focus.
HACCEL CreateShortcuts() {
    std::array<ACCEL, 2> keys{{
        {.fVirt = FCONTROL | FVIRTKEY, .key = 'C', .cmd = ids::kMnuCopy},
        {.fVirt = FCONTROL | FVIRTKEY, .key = 'V', .cmd = ids::kMnuPaste},
    }};
    // The destructor frees the table. TranslateAcceleratorW turns each key into a WM_COMMAND that
    // carries the menu item's id.
    return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

}  // namespace

frmMain::frmMain(platform::Services& services, platform::AccessibleAnnotations& annotations)
    : services_(services),
      annotations_(annotations),
      speech_(annotations, kSpeech) {
    // The window and its controls must exist before the edit boxes attach, the subclass goes on
    // and the texts are watched.
    window_ = frm_main_layout::CreateMainWindow(*this, icons_);
    font_ = frm_main_layout::Furnish(window_);
    shortcuts_ = CreateShortcuts();
    txtInputBox_.Attach(Control(ids::kTxtInput));
    txtCopyBox_.Attach(Control(ids::kTxtCopy));
    SetWindowSubclass(Control(ids::kTxtInput), &txtInput_KeyPress, 0, 0);
    speech_.Watch(window_);
}

frmMain::~frmMain() {
    // The Exit button, the Exit menu item and WM_CLOSE all destroy the window before the message
    // loop ends, so it may already be gone.
    if (IsWindow(window_) != FALSE) {
        DestroyWindow(window_);
    }
    DestroyAcceleratorTable(shortcuts_);
    // Deleted only now, after the controls that drew with it are gone.
    DeleteObject(font_);
}

void frmMain::Show() { frm_main_layout::Show(window_); }

bool frmMain::TranslateKeyboard(MSG& message) {
    if (IsWindow(window_) == FALSE) {
        return false;
    }
    // Accelerators come first, because otherwise IsDialogMessageW would hand Ctrl+C and Ctrl+V to
    // the focused edit box.
    if (TranslateAcceleratorW(window_, shortcuts_, &message) != 0) {
        return true;
    }
    // True means IsDialogMessageW has already dispatched the message, so the loop must not
    // translate it again.
    return IsDialogMessageW(window_, &message) != FALSE;
}

LRESULT frmMain::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
        // IsDialogMessageW asks for this when Enter is pressed, so Enter presses Convert as the
        // default button.
        case DM_GETDEFID: return MAKELRESULT(ids::kCmdConvert, DC_HASDEFID);
        case WM_CTLCOLORSTATIC:
            // Null for every control but lblOutput, which leaves the others to DefWindowProcW's
            // colours.
            if (HBRUSH ground = frm_main_layout::ColourStatic(hwnd, reinterpret_cast<HDC>(wParam),
                                                              reinterpret_cast<HWND>(lParam))) {
                return reinterpret_cast<LRESULT>(ground);
            }
            break;
        case WM_ACTIVATE:
            // Returning 0 after restoring the focus keeps DefWindowProcW from moving it. The
            // IsChild test skips a saved handle that is not, or is no longer, one of this window's
            // controls.
            if (LOWORD(wParam) == WA_INACTIVE) {
                focusWhenInactive_ = GetFocus();
            } else if (focusWhenInactive_ != nullptr && IsChild(hwnd, focusWhenInactive_) != FALSE) {
                SetFocus(focusWhenInactive_);
                return 0;
            }
            break;
        case WM_DPICHANGED: {
            // The old font is deleted only after LayOut has given every child the new one. LayOut
            // has already sized the window from the design at the new density, so the suggested
            // rectangle supplies only the position.
            HFONT previous = font_;
            font_ = frm_main_layout::LayOut(hwnd, HIWORD(wParam));
            DeleteObject(previous);
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        // Closing destroys the window, and its destruction posts quit code 0, which ends the
        // message loop.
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
            // Other list notifications are ignored.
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
    // LB_ERR means no row is selected.
    return row == LB_ERR ? kNoRow : static_cast<UnitRow>(row);
}

void frmMain::SetListIndex(int list, UnitRow row) {
    // A selection made from code sends no notification; the list's Click runs as it does
    // for a user's pick.
    SendMessageW(Control(ListIdOf(list)), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    lstUnits_Click(list);
}

// at throws std::out_of_range for any list but 0 or 1.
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

// The button and the menu item both destroy the window, as closing it does, which ends the
// program.
void frmMain::cmdExit_Click() { DestroyWindow(window_); }

void frmMain::mnuExit_Click() { DestroyWindow(window_); }

void frmMain::mnuAbout_Click() {
    // The box lives only for this call: a new one is built for each showing and destroyed when
    // ShowModal returns.
    frmAbout box(services_, window_, annotations_);
    services_.ShowModal(box);
}

void frmMain::mnuCopy_Click() { main_window::Copy(*this, services_); }

void frmMain::mnuPaste_Click() { main_window::Paste(*this, services_); }

}  // namespace ploxen::win32
