#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/services.h"
#include "platform/web/clipboard.h"
#include "platform/web/modality.h"

namespace ploxen::platform {

// A text box whose own copy and paste requests go through the browser's clipboard: copy
// sends the selection, paste replaces the selection with the clipboard's text once the
// browser has read it. An empty selection or clipboard changes nothing.
class ClipboardTextBox : public TextBox {
public:
    explicit ClipboardTextBox(Clipboard& clipboard) : clipboard_(clipboard) {}

    void SendCopyRequest() final;
    void SendPasteRequest() final;

private:
    Clipboard& clipboard_;
};

// An <input> of the page. Selecting all of it waits while a modal box is open, as the
// desktop's would by running only after the box has closed.
class DomTextBox final : public ClipboardTextBox {
public:
    DomTextBox(std::string_view id, Clipboard& clipboard, Modality& modality)
        : ClipboardTextBox(clipboard), id_(id), modality_(modality) {}

    [[nodiscard]] std::string Text() const override;
    void SetText(std::string_view text) override;
    void SelectAll() override;
    [[nodiscard]] std::string SelectedText() const override;
    void ReplaceSelection(std::string_view text) override;

private:
    std::string_view id_;
    Modality& modality_;
};

// A text box that is never shown, so it needs no element: the go-between of a window's
// clipboard requests. Its selection counts bytes.
class HiddenTextBox final : public ClipboardTextBox {
public:
    using ClipboardTextBox::ClipboardTextBox;

    [[nodiscard]] std::string Text() const override { return text_; }
    void SetText(std::string_view text) override;
    void SelectAll() override;
    [[nodiscard]] std::string SelectedText() const override;
    void ReplaceSelection(std::string_view text) override;

private:
    std::string text_;
    std::size_t selectionStart_ = 0;
    std::size_t selectionLength_ = 0;
};

}  // namespace ploxen::platform
