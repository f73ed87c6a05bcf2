/*
 * Shows messages and modal windows in the page without waiting: each call returns at once, and the
 * page later reports the closing back here. Every Opened on the shared modality is meant to be
 * matched by one Closed, either from MessageBoxClosed or from ModalWindowClosed.
 */
#include "platform/web/web_services.h"

#include <utility>

#include "platform/program_version.h"
#include "platform/web/dom.h"
#include "platform/web/message_box.h"

namespace ploxen::platform {

void WebServices::ShowMessage(OwnerWindow /*owner*/, std::string_view text, MessageIcon icon) {
    // The text stays as given, CR LF included; the style sheet breaks the line there.
    dom::SetText(message_box::kText, text);
    // Only the icon that matches the kind stays visible; a kind that matches neither icon hides
    // both.
    dom::SetHidden(message_box::kErrorIcon, icon != MessageIcon::Error);
    dom::SetHidden(message_box::kWarningIcon, icon != MessageIcon::Warning);
    modality_.Opened();
    messageBoxOpen_ = true;
    dom::ShowModal(message_box::kBox);
}

void WebServices::CloseMessageBox() {
    dom::Close(message_box::kBox);
    MessageBoxClosed();
}

void WebServices::MessageBoxClosed() {
    // The flag makes a second report harmless, so a box closed through CloseMessageBox and also
    // reported by the page calls Closed only once.
    if (!messageBoxOpen_) {
        return;
    }
    messageBoxOpen_ = false;
    modality_.Closed();
}

void WebServices::ReadClipboardText(ClipboardTextReader then) { clipboard_.Read(std::move(then)); }

bool WebServices::OpenAddress(OwnerWindow /*owner*/, std::string_view address) {
    return dom::OpenInNewTab(address);
}

void WebServices::ShowModal(ModalWindow& window) {
    modality_.Opened();
    window.RunModal();
}

VersionNumbers WebServices::ProgramVersion() const {
    return {.major = kVersionMajor, .minor = kVersionMinor, .revision = kVersionRevision};
}

}  // namespace ploxen::platform
