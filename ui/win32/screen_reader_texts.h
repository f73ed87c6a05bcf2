#pragma once

#include <windows.h>

#include <span>
#include <string_view>

#include "platform/win32/accessible_annotations.h"

namespace ploxen::win32 {

// What a screen reader hears of one control beyond what Windows works out by itself: the
// texts the Linux program gives the same control. An empty text, or role 0, leaves
// Windows' own.
struct ControlSpeech {
    int id = 0;
    std::string_view name{};
    std::string_view description{};
    LONG role = 0;
    // The control's own text is its value (a result read out after its name).
    bool textIsValue = false;
};

// Tells a screen reader the names and descriptions of a window's controls, the first time
// an accessibility client asks anything of the window or of one of those controls
// (WM_GETOBJECT): a run without one never loads COM or oleacc. What was told is taken
// back when the window is destroyed.
class ScreenReaderTexts {
public:
    ScreenReaderTexts(platform::AccessibleAnnotations& annotations,
                      std::span<const ControlSpeech> controls)
        : annotations_(annotations), controls_(controls) {}
    ScreenReaderTexts(const ScreenReaderTexts&) = delete;
    ScreenReaderTexts& operator=(const ScreenReaderTexts&) = delete;
    ~ScreenReaderTexts() = default;

    // Watches the window and its controls for the first question; once they all exist.
    void Watch(HWND window);

    // The control's text, its value, has changed: the reader is told so.
    void TextChanged(int id);

private:
    static LRESULT CALLBACK Watcher(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self);
    void Annotate();
    void AnnotateValue(HWND control);
    void Clear();

    platform::AccessibleAnnotations& annotations_;
    std::span<const ControlSpeech> controls_;
    HWND window_ = nullptr;
    bool annotated_ = false;
};

}  // namespace ploxen::win32
