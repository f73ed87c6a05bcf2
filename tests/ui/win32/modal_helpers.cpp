/*
 * Lets a test act while a modal loop holds its thread. WhileModal keeps its action in one shared
 * static slot and starts a thread timer. The modal loop dispatches that timer to Tick, which runs
 * the action on each tick until it returns true. The destructor kills the timer and empties the
 * slot, so a second live WhileModal would replace the first's action. The finders enumerate this
 * thread's windows, or a window's children, by class name to read a message box's texts and icon.
 */
#include "tests/ui/win32/modal_helpers.h"

#include <array>

#include "tests/ui/win32/window_driver.h"

namespace ploxen::testing {

namespace {

// One action at a time: a modal loop in a test never nests another.
std::function<bool()>& PendingAction() {
    // Tick receives no object pointer, so the action has to live in this static slot.
    static std::function<bool()> action;
    return action;
}

std::wstring ClassOf(HWND window) {
    // Zero-filled so the buffer stays terminated even if GetClassNameW fails; longer class names
    // are cut to 63 characters.
    std::array<wchar_t, 64> name{};
    GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return name.data();
}

}  // namespace

WhileModal::WhileModal(std::function<bool()> action) {
    PendingAction() = std::move(action);
    // With no window and id 0, the system picks the timer id and returns it. It then fires every
    // 50 ms through this thread's message loop.
    timer_ = SetTimer(nullptr, 0, 50, &WhileModal::Tick);
}

WhileModal::~WhileModal() {
    KillTimer(nullptr, timer_);
    PendingAction() = nullptr;
}

void CALLBACK WhileModal::Tick(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
    std::function<bool()>& action = PendingAction();
    if (action && action()) {
        // Emptying the slot stops further runs, though the timer keeps ticking until destruction.
        action = nullptr;
    }
}

HWND FindMessageBox() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            if (IsWindowVisible(window) != FALSE && ClassOf(window) == L"#32770") {
                *reinterpret_cast<HWND*>(result) = window;
                // Returning FALSE ends enumeration at the first visible dialog found.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::vector<std::wstring> StaticTexts(HWND window) {
    std::vector<std::wstring> texts;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM result) -> BOOL {
            if (ClassOf(child) == L"Static") {
                reinterpret_cast<std::vector<std::wstring>*>(result)->push_back(
                    Win32MainWindowDriver::WindowText(child));
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

HICON MessageBoxIcon(HWND box) {
    HICON icon = nullptr;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM result) -> BOOL {
            const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
            if (ClassOf(child) != L"Static" || (style & SS_TYPEMASK) != SS_ICON) {
                return TRUE;
            }
            *reinterpret_cast<HICON*>(result) =
                reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
            // Stops at the first icon static.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&icon));
    return icon;
}

}  // namespace ploxen::testing
