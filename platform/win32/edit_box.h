#pragma once

#include <windows.h>

#include "platform/services.h"

namespace ploxen::platform {

// A Win32 edit control as the shared commands and the services see a text box; its
// clipboard requests are the control's own WM_COPY and WM_PASTE.
class EditBox final : public TextBox {
public:
    // Made before its control exists; the window attaches the control once created.
    void Attach(HWND edit) { edit_ = edit; }

    [[nodiscard]] std::string Text() const override;
    void SetText(std::string_view text) override;
    void SelectAll() override;
    [[nodiscard]] std::string SelectedText() const override;
    void ReplaceSelection(std::string_view text) override;
    void SendCopyRequest() override;
    void SendPasteRequest() override;

    [[nodiscard]] HWND handle() const { return edit_; }

private:
    HWND edit_ = nullptr;
};

// A window's text: a control's caption, or what a text box holds.
std::wstring WindowText(HWND window);

// The clipboard's Unicode text, empty when it holds none or cannot be opened.
std::wstring ClipboardWideText();

}  // namespace ploxen::platform
