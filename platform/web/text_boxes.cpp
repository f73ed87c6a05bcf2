/*
 * Gives the page's text boxes their copy and paste through Clipboard: DomTextBox works its <input>
 * through the DOM calls, and HiddenTextBox keeps its text and a byte selection itself.
 */
#include "platform/web/text_boxes.h"

#include "platform/web/dom.h"

namespace ploxen::platform {

void ClipboardTextBox::SendCopyRequest() {
    const std::string selected = SelectedText();
    if (!selected.empty()) {
        Clipboard::Write(selected);
    }
}

void ClipboardTextBox::SendPasteRequest() {
    // The lambda captures this, so the box must outlive the clipboard's answer.
    clipboard_.Read([this](std::string_view text) {
        if (!text.empty()) {
            ReplaceSelection(text);
        }
    });
}

std::string DomTextBox::Text() const { return dom::Value(id_); }

void DomTextBox::SetText(std::string_view text) { dom::SetValue(id_, text); }

void DomTextBox::SelectAll() {
    modality_.WhenNoneOpen([id = id_] { dom::SelectAll(id); });
}

std::string DomTextBox::SelectedText() const { return dom::SelectedText(id_); }

void DomTextBox::ReplaceSelection(std::string_view text) { dom::ReplaceSelection(id_, text); }

void HiddenTextBox::SetText(std::string_view text) {
    text_ = text;
    // Setting the text leaves the caret at its end: "12" gives start 2, length 0.
    selectionStart_ = text_.size();
    selectionLength_ = 0;
}

void HiddenTextBox::SelectAll() {
    selectionStart_ = 0;
    selectionLength_ = text_.size();
}

std::string HiddenTextBox::SelectedText() const {
    return text_.substr(selectionStart_, selectionLength_);
}

void HiddenTextBox::ReplaceSelection(std::string_view text) {
    text_.replace(selectionStart_, selectionLength_, text);
    // The caret moves past the inserted text: from start 2, length 0, inserting "abc" gives start
    // 5.
    selectionStart_ += text.size();
    selectionLength_ = 0;
}

}  // namespace ploxen::platform
