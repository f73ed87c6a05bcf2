#pragma once

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"
#include "platform/win32/accessible_annotations.h"
#include "ui/win32/main_window/frm_main.h"

namespace ploxen::testing {

// frmMain on the given services, driven the way a user drives it: SendInput types keys
// into whatever holds the focus and clicks the mouse on the screen, and the window's own
// message handling (shortcuts, dialog keys, dispatch) runs as in the program's loop.
// What the window shows is read back through window messages.
// The density a suite was started for by run_at_dpi.sh, so that it can check it really
// runs at it; none when it runs at the prefix's own.
std::optional<UINT> ExpectedDpi();

// The annotations the program itself makes, through oleacc (which Wine answers with
// E_NOTIMPL): what every window test has unless it watches the annotations.
platform::AccessibleAnnotations& ProgramAnnotations();

class Win32MainWindowDriver {
public:
    explicit Win32MainWindowDriver(platform::Services& services,
                                   platform::AccessibleAnnotations& annotations = ProgramAnnotations());

    // Shows the window as the program does at start; false when it did not become the
    // active window with the focus in txtInput.
    [[nodiscard]] bool Show();

    // Hands every queued message to the window until the queue stays empty.
    void Pump();

    void Type(std::wstring_view text);
    void Press(WORD virtualKey, std::initializer_list<WORD> modifiers = {});
    // Queues the key or the click without handling it: for a modal loop that handles
    // its own messages, such as the About box's.
    static void QueuePress(WORD virtualKey, std::initializer_list<WORD> modifiers = {});
    static void QueueClickAt(HWND window, POINT point);
    // Scrolls the row into view and clicks it, which also gives the list the focus.
    void PickRow(int list, int row);
    void Click(int controlId);
    // Clicks at a point inside a window, in its own client coordinates.
    void ClickAt(HWND window, POINT point);

    [[nodiscard]] HWND Control(int id) const { return GetDlgItem(window.handle(), id); }
    [[nodiscard]] std::wstring TextOf(int id) const { return WindowText(Control(id)); }
    [[nodiscard]] int SelectedRow(int list) const;
    [[nodiscard]] int FocusId() const;
    // The selection of txtInput as [start, end).
    [[nodiscard]] std::pair<DWORD, DWORD> InputSelection() const;
    [[nodiscard]] bool Closed() const { return IsWindow(window.handle()) == FALSE; }

    static std::wstring WindowText(HWND control);

    platform::AccessibleAnnotations& annotations;
    win32::frmMain window;

};

}  // namespace ploxen::testing
