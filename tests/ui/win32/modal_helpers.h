#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace ploxen::testing {

// Runs an action on this thread's timer while a modal loop (a message box, the About
// box) holds the thread: the loop dispatches the timer, so the action can look at the
// modal window and close it. The action runs until it returns true.
class WhileModal {
public:
    explicit WhileModal(std::function<bool()> action);
    WhileModal(const WhileModal&) = delete;
    WhileModal& operator=(const WhileModal&) = delete;
    ~WhileModal();

private:
    static void CALLBACK Tick(HWND window, UINT message, UINT_PTR id, DWORD time);
    UINT_PTR timer_ = 0;
};

// A visible message box of this thread (dialog class "#32770"), or null.
HWND FindMessageBox();

// The texts of a window's static children, in order: a message box's text among them.
std::vector<std::wstring> StaticTexts(HWND window);

// The icon a message box shows (the icon of its SS_ICON static), or null.
HICON MessageBoxIcon(HWND box);

}  // namespace ploxen::testing
