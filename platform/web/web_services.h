#pragma once

#include "platform/services.h"
#include "platform/web/clipboard.h"
#include "platform/web/modality.h"

namespace ploxen::platform {

// The services as the web page gets them: its own <dialog> message box, the browser's
// asynchronous clipboard, a new tab for an address. A message or modal window is shown
// and the call returns at once; the page reports its closing back here.
class WebServices final : public Services {
public:
    void ShowMessage(OwnerWindow owner, std::string_view text, MessageIcon icon) override;
    void CopySelection(TextBox& box) override { box.SendCopyRequest(); }
    void PasteInto(TextBox& box) override { box.SendPasteRequest(); }
    void ReadClipboardText(ClipboardTextReader then) override;
    bool OpenAddress(OwnerWindow owner, std::string_view address) override;
    void ShowModal(ModalWindow& window) override;
    [[nodiscard]] VersionNumbers ProgramVersion() const override;

    // Closes the message box (OK, Enter, Esc) and carries out at once what waited for it.
    void CloseMessageBox();
    // What the page reports: the message box or a modal window has closed, whoever closed
    // it. Closing a box already closed changes nothing.
    void MessageBoxClosed();
    void ModalWindowClosed() { modality_.Closed(); }

    [[nodiscard]] bool MessageBoxOpen() const { return messageBoxOpen_; }
    [[nodiscard]] Modality& modality() { return modality_; }
    [[nodiscard]] Clipboard& clipboard() { return clipboard_; }

private:
    Modality modality_;
    Clipboard clipboard_;
    bool messageBoxOpen_ = false;
};

}  // namespace ploxen::platform
