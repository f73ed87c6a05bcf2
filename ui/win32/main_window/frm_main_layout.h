#pragma once

#include <windows.h>

#include "ui/win32/main_window/frm_main_ids.h"
#include "ui/win32/program_icon.h"
#include "ui/win32/window_class.h"

// frmMain's window as the user sees it before any event: its class, caption, border, menu
// bar, controls with their rows (the hidden labels a screen reader hears included), font,
// size and place. Nothing here acts on the window: frmMain adds its handlers and the
// commands, and the start-up benchmark's same-window floor builds on it alone.
namespace ploxen::win32::frm_main_layout {

// A fixed single border with a minimise button and no maximise button: the size cannot
// change.
inline constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// Tab and the access keys move among the controls as in a dialog.
inline constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;

// Creates frmMain's window once its class is registered: its caption and border, hidden
// and still empty. `owner` is the object the class's window procedure hands messages to.
HWND CreateOfRegisteredClass(void* owner);

// Registers frmMain's class with the program icon for windows whose messages go to
// `Window::WindowProc`, and creates the window, which hands every message to `owner` from
// the first. The icons must outlive the window.
template <typename Window>
HWND CreateMainWindow(Window& owner, const WindowIcons& icons) {
    RegisterRoutingClass<Window>(frm_main_ids::kClassName, icons.Big(), icons.Small());
    return CreateOfRegisteredClass(&owner);
}

// Gives the empty window its menu bar and its controls in the order of the Tab key, the
// lists filled, lays them out at the window's density and centres the window on its
// monitor. Returns the font the controls are drawn in: the caller's, to delete after the
// window.
[[nodiscard]] HFONT Furnish(HWND window);

// Places the controls and sizes the window for this density, in the message font at that
// density, which it returns: the caller's, who deletes the font it replaces once this has
// returned.
[[nodiscard]] HFONT LayOut(HWND window, UINT dpi);

// What a static control of the window is drawn with, for WM_CTLCOLORSTATIC: lblOutput reads
// as a field, on the text box's ground rather than the window's. Null for any other
// control, which the window's own default draws.
HBRUSH ColourStatic(HWND window, HDC drawing, HWND control);

// Shows the window where it was centred, active, with the focus in txtInput.
void Show(HWND window);

}  // namespace ploxen::win32::frm_main_layout
