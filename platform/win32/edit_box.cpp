/*
 * Wraps a Win32 edit control in the shared text box interface, converting the control's UTF-16
 * text to and from UTF-8 through ToWide and ToUtf8. It also reads the clipboard's Unicode text
 * directly, so a paste request can be dropped when there is nothing to paste.
 */
#include "platform/win32/edit_box.h"

#include "platform/win32/wide_text.h"

namespace ploxen::platform {

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // The buffer has room for one extra character, the terminating zero that GetWindowTextW
    // writes, and the resize below cuts the string to what was actually copied.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::string EditBox::Text() const { return ToUtf8(WindowText(edit_)); }

void EditBox::SetText(std::string_view text) { SetWindowTextW(edit_, ToWide(text).c_str()); }

void EditBox::SelectAll() {
    SendMessageW(edit_, EM_SETSEL, 0, GetWindowTextLengthW(edit_));
}

std::string EditBox::SelectedText() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring text = WindowText(edit_);
    // The selection's positions count UTF-16 units of this same text. An empty selection, or one
    // that reaches past the text just read, gives an empty string.
    if (start >= end || end > text.size()) {
        return {};
    }
    return ToUtf8(std::wstring_view(text).substr(start, end - start));
}

void EditBox::ReplaceSelection(std::string_view text) {
    const std::wstring wide = ToWide(text);
    SendMessageW(edit_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
}

void EditBox::SendCopyRequest() { SendMessageW(edit_, WM_COPY, 0, 0); }

void EditBox::SendPasteRequest() {
    // An empty text on the clipboard would delete the selection; the paste request is
    // meant to change nothing when there is nothing to paste.
    if (ClipboardWideText().empty()) {
        return;
    }
    SendMessageW(edit_, WM_PASTE, 0, 0);
}

std::wstring ClipboardWideText() {
    if (OpenClipboard(nullptr) == FALSE) {
        return {};
    }
    std::wstring text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data)); chars != nullptr) {
            // The data's size bounds the text, should the clipboard's owner have left
            // out the terminating zero.
            const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
            std::size_t length = 0;
            while (length < capacity && chars[length] != L'\0') {
                ++length;
            }
            text.assign(chars, length);
            GlobalUnlock(data);
        }
    }
    // This call is reached on every path that opened the clipboard, so the clipboard is never left
    // held.
    CloseClipboard();
    return text;
}

}  // namespace ploxen::platform
