#include "platform/qt/line_edit_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "platform/qt/qt_text.h"

namespace ploxen::platform {

std::string LineEditBox::Text() const { return ToUtf8(edit_.text()); }

void LineEditBox::SetText(std::string_view text) { edit_.setText(ToQString(text)); }

void LineEditBox::SelectAll() { edit_.setSelection(0, static_cast<int>(edit_.text().size())); }

std::string LineEditBox::SelectedText() const { return ToUtf8(edit_.selectedText()); }

void LineEditBox::ReplaceSelection(std::string_view text) { edit_.insert(ToQString(text)); }

void LineEditBox::SendCopyRequest() { edit_.copy(); }

void LineEditBox::SendPasteRequest() {
    // Qt's own paste deletes the selection even when the clipboard holds no text; the
    // text box's paste request leaves the box alone then.
    if (QGuiApplication::clipboard()->text().isEmpty()) {
        return;
    }
    edit_.paste();
}

}  // namespace ploxen::platform
