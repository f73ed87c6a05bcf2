/*
 * Subclasses the window and each listed control with one shared watcher; the first WM_GETOBJECT on
 * any of them hands every control's name, description, role and current value to the annotations
 * object, and only once. The window's own WM_DESTROY takes those annotations back. Each handle
 * drops the watcher at WM_NCDESTROY. Watch resolves ids with GetDlgItem, so it must come after the
 * controls are created.
 */
#include "ui/win32/screen_reader_texts.h"

#include <commctrl.h>

#include "platform/win32/edit_box.h"
#include "platform/win32/wide_text.h"

namespace ploxen::win32 {

namespace {

constexpr UINT_PTR kWatcherId = 0x5052;  // "PR": ours among a control's subclasses

}  // namespace

void ScreenReaderTexts::Watch(HWND window) {
    window_ = window;
    const auto self = reinterpret_cast<DWORD_PTR>(this);
    SetWindowSubclass(window, &Watcher, kWatcherId, self);
    for (const ControlSpeech& control : controls_) {
        SetWindowSubclass(GetDlgItem(window, control.id), &Watcher, kWatcherId, self);
    }
}

LRESULT CALLBACK ScreenReaderTexts::Watcher(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR /*id*/, DWORD_PTR self) {
    auto& texts = *reinterpret_cast<ScreenReaderTexts*>(self);
    switch (message) {
        // Annotated before the system answers, so that its answer already carries them.
        case WM_GETOBJECT: texts.Annotate(); break;
        // The window goes before its controls, which are all still there.
        case WM_DESTROY:
            // Controls also reach this case through the same watcher; only the top window clears,
            // and it does so while its children still exist.
            if (window == texts.window_) {
                texts.Clear();
            }
            break;
        // WM_NCDESTROY is a window's last message, so the subclass is removed before the handle
        // goes away.
        case WM_NCDESTROY: RemoveWindowSubclass(window, &Watcher, kWatcherId); break;
        default: break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void ScreenReaderTexts::Annotate() {
    // A later question from any watched handle finds the annotations already set.
    if (annotated_) {
        return;
    }
    annotated_ = true;
    for (const ControlSpeech& control : controls_) {
        HWND handle = GetDlgItem(window_, control.id);
        if (!control.name.empty()) {
            annotations_.SetText(handle, platform::AnnotatedText::Name, control.name);
        }
        if (!control.description.empty()) {
            annotations_.SetText(handle, platform::AnnotatedText::Description, control.description);
        }
        if (control.role != 0) {
            annotations_.SetRole(handle, control.role);
        }
        if (control.textIsValue) {
            AnnotateValue(handle);
        }
    }
}

void ScreenReaderTexts::AnnotateValue(HWND control) {
    annotations_.SetText(control, platform::AnnotatedText::Value,
                         platform::ToUtf8(platform::WindowText(control)));
}

void ScreenReaderTexts::TextChanged(int id) {
    HWND handle = GetDlgItem(window_, id);
    // Before the first question no value is stored; Annotate later reads the text as it is then,
    // so no stale value is left.
    if (annotated_) {
        AnnotateValue(handle);
    }
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, handle, OBJID_CLIENT, CHILDID_SELF);
}

void ScreenReaderTexts::Clear() {
    // Nothing was set, so there is nothing to take back.
    if (!annotated_) {
        return;
    }
    for (const ControlSpeech& control : controls_) {
        annotations_.Clear(GetDlgItem(window_, control.id));
    }
}

}  // namespace ploxen::win32
