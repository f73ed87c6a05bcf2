/*
 * Wraps the imports of the JavaScript module "dom" as functions taking string views, each passing
 * its element id and texts as a pointer and a byte length. Text coming back arrives through one
 * shared buffer: JavaScript calls ploxen_buffer for room, writes the bytes there, and the import
 * returns the length, which TakeBuffer copies out before clearing the buffer. Imports that report
 * success return an int, and a nonzero value counts as true.
 */
#include "platform/web/dom.h"

#include <cstddef>

#include "platform/web/wasm_interface.h"

// The operations as ploxen.js provides them, module "dom". Text goes as a pointer into the
// module's memory and a length in bytes.
extern "C" {
PLOXEN_IMPORT("dom", "set_text") void dom_set_text(const char*, std::size_t, const char*, std::size_t);
PLOXEN_IMPORT("dom", "value") std::size_t dom_value(const char*, std::size_t);
PLOXEN_IMPORT("dom", "set_value") void dom_set_value(const char*, std::size_t, const char*, std::size_t);
PLOXEN_IMPORT("dom", "select_all") void dom_select_all(const char*, std::size_t);
PLOXEN_IMPORT("dom", "selected_text") std::size_t dom_selected_text(const char*, std::size_t);
PLOXEN_IMPORT("dom", "replace_selection")
void dom_replace_selection(const char*, std::size_t, const char*, std::size_t);
PLOXEN_IMPORT("dom", "replace_before_caret")
void dom_replace_before_caret(const char*, std::size_t, const char*, std::size_t, const char*, std::size_t);
PLOXEN_IMPORT("dom", "focus") void dom_focus(const char*, std::size_t);
PLOXEN_IMPORT("dom", "set_attribute")
void dom_set_attribute(const char*, std::size_t, const char*, std::size_t, const char*, std::size_t);
PLOXEN_IMPORT("dom", "remove_attribute")
void dom_remove_attribute(const char*, std::size_t, const char*, std::size_t);
PLOXEN_IMPORT("dom", "set_hidden") void dom_set_hidden(const char*, std::size_t, int);
PLOXEN_IMPORT("dom", "scroll_into_view") void dom_scroll_into_view(const char*, std::size_t);
PLOXEN_IMPORT("dom", "show_modal") void dom_show_modal(const char*, std::size_t);
PLOXEN_IMPORT("dom", "close") void dom_close(const char*, std::size_t);
PLOXEN_IMPORT("dom", "write_clipboard") void dom_write_clipboard(const char*, std::size_t);
PLOXEN_IMPORT("dom", "read_clipboard") void dom_read_clipboard();
PLOXEN_IMPORT("dom", "open_in_new_tab") int dom_open_in_new_tab(const char*, std::size_t);
PLOXEN_IMPORT("dom", "close_window") int dom_close_window();
}

namespace ploxen::dom {

namespace {

// A function-local static is created on first use, so ploxen_buffer and TakeBuffer share one
// string whatever the order of static initialisation.
std::string& ExchangeBuffer() {
    static std::string buffer;
    return buffer;
}

}  // namespace

// substr clamps the count to the buffer's size, so a length of 0 gives an empty string, and
// clearing afterwards keeps an import that writes nothing from handing back the previous text.
std::string TakeBuffer(std::size_t length) {
    std::string& buffer = ExchangeBuffer();
    std::string text = buffer.substr(0, length);
    buffer.clear();
    return text;
}

void SetText(std::string_view id, std::string_view text) {
    dom_set_text(id.data(), id.size(), text.data(), text.size());
}

// The import runs as TakeBuffer's argument, so it has filled the buffer and returned its length
// before TakeBuffer reads.
std::string Value(std::string_view id) { return TakeBuffer(dom_value(id.data(), id.size())); }

void SetValue(std::string_view id, std::string_view value) {
    dom_set_value(id.data(), id.size(), value.data(), value.size());
}

void SelectAll(std::string_view id) { dom_select_all(id.data(), id.size()); }

std::string SelectedText(std::string_view id) {
    return TakeBuffer(dom_selected_text(id.data(), id.size()));
}

void ReplaceSelection(std::string_view id, std::string_view text) {
    dom_replace_selection(id.data(), id.size(), text.data(), text.size());
}

// Three texts cross here: the id, the text expected to end at the caret, and its replacement, each
// as a pointer and a length.
void ReplaceBeforeCaret(std::string_view id, std::string_view typed, std::string_view text) {
    dom_replace_before_caret(id.data(), id.size(), typed.data(), typed.size(), text.data(), text.size());
}

void Focus(std::string_view id) { dom_focus(id.data(), id.size()); }

void SetAttribute(std::string_view id, std::string_view name, std::string_view value) {
    dom_set_attribute(id.data(), id.size(), name.data(), name.size(), value.data(), value.size());
}

void RemoveAttribute(std::string_view id, std::string_view name) {
    dom_remove_attribute(id.data(), id.size(), name.data(), name.size());
}

// The import takes an int, so the bool crosses as 1 or 0.
void SetHidden(std::string_view id, bool hidden) { dom_set_hidden(id.data(), id.size(), hidden ? 1 : 0); }

void ScrollIntoView(std::string_view id) { dom_scroll_into_view(id.data(), id.size()); }

void ShowModal(std::string_view id) { dom_show_modal(id.data(), id.size()); }

void Close(std::string_view id) { dom_close(id.data(), id.size()); }

void WriteClipboard(std::string_view text) { dom_write_clipboard(text.data(), text.size()); }

void ReadClipboard() { dom_read_clipboard(); }

bool OpenInNewTab(std::string_view address) {
    // Nonzero from the script means the tab opened.
    return dom_open_in_new_tab(address.data(), address.size()) != 0;
}

bool CloseWindow() { return dom_close_window() != 0; }

}  // namespace ploxen::dom

// JavaScript asks for room for a text of `length` bytes, writes it there, and then calls
// the export that reads it.
PLOXEN_EXPORT("ploxen_buffer") char* ploxen_buffer(std::size_t length) {
    // assign drops any earlier text and zero-fills the room asked for. The pointer holds only
    // until the buffer next changes, so the script must write there before any other call into the
    // module touches it.
    std::string& buffer = ploxen::dom::ExchangeBuffer();
    buffer.assign(length, '\0');
    return buffer.data();
}
