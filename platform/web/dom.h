#pragma once

#include <string>
#include <string_view>

// The DOM operations the page's C++ asks of its JavaScript (ui/web/site/ploxen.js), which
// performs them and decides nothing. Each names its element by its id; text crosses as
// UTF-8.
namespace ploxen::dom {

// The element's text content, exactly as given.
void SetText(std::string_view id, std::string_view text);

// A text box's value, whole selection and selected text; ReplaceSelection puts the caret
// after what it inserted.
[[nodiscard]] std::string Value(std::string_view id);
void SetValue(std::string_view id, std::string_view value);
void SelectAll(std::string_view id);
[[nodiscard]] std::string SelectedText(std::string_view id);
void ReplaceSelection(std::string_view id, std::string_view text);
// Replaces the text just typed, which ends at the caret, by another; nothing when the text
// before the caret is not the one typed.
void ReplaceBeforeCaret(std::string_view id, std::string_view typed, std::string_view text);

void Focus(std::string_view id);
void SetAttribute(std::string_view id, std::string_view name, std::string_view value);
void RemoveAttribute(std::string_view id, std::string_view name);
void SetHidden(std::string_view id, bool hidden);
// Scrolls the element's scrolling box just enough to show it.
void ScrollIntoView(std::string_view id);

// A <dialog> shown modally (the page beneath inert), and closed again.
void ShowModal(std::string_view id);
void Close(std::string_view id);

// The asynchronous clipboard, its requests carried out in the order asked. A read is
// answered later through the module's export ploxen_clipboard_read.
void WriteClipboard(std::string_view text);
void ReadClipboard();

// Opens the address in a new tab that cannot reach back to this page; false when the
// browser blocked it.
[[nodiscard]] bool OpenInNewTab(std::string_view address);
// Asks the browser to close the page's tab; false when it may not.
[[nodiscard]] bool CloseWindow();

// The buffer through which JavaScript hands text to the module: it asks for room with the
// module's export ploxen_buffer, writes there, and the operation returns the length.
[[nodiscard]] std::string TakeBuffer(std::size_t length);

}  // namespace ploxen::dom
