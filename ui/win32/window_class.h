#pragma once

#include <windows.h>

namespace ploxen::win32 {

// Registers a window class whose window procedure hands every message to the C++ object
// passed as CreateWindowExW's last argument: Window::WindowProc(HWND, UINT, WPARAM,
// LPARAM). The object lives as long as its window.
template <typename Window>
LRESULT CALLBACK RoutingWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (window == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return window->WindowProc(hwnd, message, wParam, lParam);
}

template <typename Window>
void RegisterRoutingClass(const wchar_t* className, HICON bigIcon, HICON smallIcon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &RoutingWindowProc<Window>;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = bigIcon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = className;
    // Registering twice (a second window of the class) fails harmlessly.
    RegisterClassExW(&windowClass);
}

}  // namespace ploxen::win32
