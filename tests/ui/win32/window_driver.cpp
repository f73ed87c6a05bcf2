/*
 * Drives a main window in this process the way a user would: input is synthesized with SendInput,
 * and Pump then hands the queued messages to the window until the queue goes quiet. Type, Press,
 * ClickAt, Click and PickRow each queue input and then pump. QueuePress and QueueClickAt only
 * queue, leaving the messages to a modal loop. Pump offers each message to the window's
 * TranslateKeyboard before the usual translate and dispatch. What the window shows is read back
 * through window messages and the focus.
 */
#include "tests/ui/win32/window_driver.h"

#include <cstdlib>
#include <vector>

#include "platform/win32/edit_box.h"
#include "ui/win32/main_window/frm_main_ids.h"

namespace ploxen::testing {

namespace {

INPUT Key(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT Character(wchar_t character, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = character;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

INPUT Mouse(DWORD flags, POINT screen = {}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    constexpr LONG kAbsoluteRange = 65535;
    // Absolute mouse coordinates run from 0 to 65535 across the screen, and dividing by the width
    // minus one maps the last pixel to 65535; for example, x 959 on a 1920-wide screen gives
    // MulDiv(959, 65535, 1919) = 32750.
    input.mi.dx = MulDiv(screen.x, kAbsoluteRange, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, kAbsoluteRange, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags;
    return input;
}

void Send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Timers keep coming for as long as a window lives (the caret's blink, and Wine's tracking
// of the mouse over the control it rests on), so they are handled but do not count as
// something still going on.
bool IsTimer(const MSG& message) {
    constexpr UINT kSystemTimer = 0x0118;
    return message.message == WM_TIMER || message.message == kSystemTimer;
}

}  // namespace

platform::AccessibleAnnotations& ProgramAnnotations() {
    // A function-local static, so it is created on the first call and shared by every driver that
    // takes the default.
    static platform::OleaccAnnotations annotations;
    return annotations;
}

Win32MainWindowDriver::Win32MainWindowDriver(platform::Services& services,
                                             platform::AccessibleAnnotations& annotations)
    : annotations(annotations), window(services, annotations) {}

bool Win32MainWindowDriver::Show() {
    window.Show();
    Pump();
    return GetForegroundWindow() == window.handle() && FocusId() == win32::frm_main_ids::kTxtInput;
}

void Win32MainWindowDriver::Pump() {
    constexpr int kQuietRounds = 3;
    // Only a round that removes no non-timer message counts as quiet, and any other round resets
    // the count to zero. Pump returns after three quiet rounds in a row, each followed by a 5 ms
    // sleep.
    for (int quiet = 0; quiet < kQuietRounds;) {
        MSG message{};
        bool any = false;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            any = any || !IsTimer(message);
            if (message.message == WM_QUIT) {
                // WM_QUIT is removed but not dispatched, and it still counts as activity in this
                // round.
                continue;  // the window has closed; the test looks at that itself
            }
            // A true result means the window handled the message, so it is neither translated nor
            // dispatched.
            if (!window.TranslateKeyboard(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        quiet = any ? 0 : quiet + 1;
        if (!any) {
            Sleep(5);
        }
    }
}


void Win32MainWindowDriver::Type(std::wstring_view text) {
    for (const wchar_t character : text) {
        if (character == L'\b') {
            // A backspace is sent as the VK_BACK key rather than as a Unicode character.
            Press(VK_BACK);
        } else {
            // With KEYEVENTF_UNICODE, the UTF-16 unit in wScan is sent as a down/up pair. The
            // queue is pumped after each character.
            Send({Character(character, false), Character(character, true)});
            Pump();
        }
    }
}

void Win32MainWindowDriver::Press(WORD virtualKey, std::initializer_list<WORD> modifiers) {
    QueuePress(virtualKey, modifiers);
    Pump();
}

void Win32MainWindowDriver::QueuePress(WORD virtualKey, std::initializer_list<WORD> modifiers) {
    std::vector<INPUT> inputs;
    // Modifiers go down in the given order and come up in reverse. For example, {VK_CONTROL,
    // VK_SHIFT} gives Ctrl down, Shift down, key down, key up, Shift up, Ctrl up.
    for (const WORD modifier : modifiers) {
        inputs.push_back(Key(modifier, false));
    }
    inputs.push_back(Key(virtualKey, false));
    inputs.push_back(Key(virtualKey, true));
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier) {
        inputs.push_back(Key(*modifier, true));
    }
    Send(std::move(inputs));
}

void Win32MainWindowDriver::ClickAt(HWND target, POINT point) {
    QueueClickAt(target, point);
    Pump();
}

void Win32MainWindowDriver::QueueClickAt(HWND target, POINT point) {
    ClientToScreen(target, &point);
    // The move comes first so that the press and release land at the point.
    Send({Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, point),
          Mouse(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE, point),
          Mouse(MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE, point)});
}

void Win32MainWindowDriver::Click(int controlId) {
    HWND control = Control(controlId);
    RECT inside{};
    GetClientRect(control, &inside);
    // This is the centre of the client area; for example, a client area 80 by 24 gives the point
    // (40, 12).
    ClickAt(control, {(inside.left + inside.right) / 2, (inside.top + inside.bottom) / 2});
}

void Win32MainWindowDriver::PickRow(int list, int row) {
    HWND box = Control(list == 0 ? win32::frm_main_ids::kLstUnits0 : win32::frm_main_ids::kLstUnits1);
    // The row is scrolled to the top and the scroll is pumped before LB_GETITEMRECT is read, so
    // the rectangle is the row's current place in the client area.
    SendMessageW(box, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
    Pump();
    RECT item{};
    SendMessageW(box, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    ClickAt(box, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
}

int Win32MainWindowDriver::SelectedRow(int list) const {
    HWND box = Control(list == 0 ? win32::frm_main_ids::kLstUnits0 : win32::frm_main_ids::kLstUnits1);
    // This is LB_ERR (-1) when the list has no selection.
    return static_cast<int>(SendMessageW(box, LB_GETCURSEL, 0, 0));
}

int Win32MainWindowDriver::FocusId() const {
    HWND focus = GetFocus();
    // Gives 0 when this thread has no focus window.
    return focus == nullptr ? 0 : GetDlgCtrlID(focus);
}

std::pair<DWORD, DWORD> Win32MainWindowDriver::InputSelection() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Control(win32::frm_main_ids::kTxtInput), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

std::optional<UINT> ExpectedDpi() {
    // When the variable is unset the result is nullopt. Otherwise it is parsed as decimal, and
    // text that does not start with digits gives 0.
    const char* expected = std::getenv("PLOXEN_EXPECTED_DPI");
    if (expected == nullptr) {
        return std::nullopt;
    }
    return static_cast<UINT>(std::strtoul(expected, nullptr, 10));
}

std::wstring Win32MainWindowDriver::WindowText(HWND control) { return platform::WindowText(control); }

}  // namespace ploxen::testing
