/*
 * Stands in for the platform services: each request is recorded in a public field and answered
 * from values the test set beforehand. Messages and modal windows call the test's hook before
 * returning. Clipboard reads are answered at once, or held until AnswerClipboardReads when
 * clipboardAnswersLater is set.
 */
#include "tests/support/recording_services.h"

namespace ploxen::testing {

void RecordingServices::ShowMessage(platform::OwnerWindow owner, std::string_view text,
                                    platform::MessageIcon icon) {
    // The message is recorded before the hook runs, so the hook finds it as messages.back().
    messages.push_back({.owner = owner, .text = std::string{text}, .icon = icon});
    if (whileMessageShown) {
        whileMessageShown(messages.back());
    }
}

void RecordingServices::CopySelection(platform::TextBox& box) {
    ++copyRequests;
    std::string selected = box.SelectedText();
    // With an empty selection or a refused copy, whatever the clipboard held before stays.
    if (!selected.empty() && !clipboardRefusesCopies) {
        clipboard = std::move(selected);
    }
}

void RecordingServices::PasteInto(platform::TextBox& box) {
    ++pasteRequests;
    if (clipboard.has_value() && !clipboard->empty()) {
        box.ReplaceSelection(*clipboard);
    }
}

void RecordingServices::ReadClipboardText(ClipboardTextReader then) {
    ++clipboardReads;
    if (clipboardAnswersLater) {
        heldReads_.push_back(std::move(then));
        return;
    }
    then(clipboard.value_or(""));
}

void RecordingServices::AnswerClipboardReads() {
    std::vector<ClipboardTextReader> reads;
    // Swapping first means a read queued by one of these answers waits for the next call.
    reads.swap(heldReads_);
    for (const ClipboardTextReader& then : reads) {
        then(clipboard.value_or(""));
    }
}

bool RecordingServices::OpenAddress(platform::OwnerWindow owner, std::string_view address) {
    openedAddresses.emplace_back(address);
    shellOwners.push_back(owner);
    // The address is recorded even when the shell is set to refuse it.
    return shellOpensAddresses;
}

void RecordingServices::ShowModal(platform::ModalWindow& window) {
    modalWindows.push_back(&window);
    if (whileModal) {
        whileModal(window);
    }
}

std::optional<RecordingServices::Message> RecordingServices::OnlyMessage() const {
    if (messages.size() != 1) {
        return std::nullopt;
    }
    return messages.front();
}

}  // namespace ploxen::testing
