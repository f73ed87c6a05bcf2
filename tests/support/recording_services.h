#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace ploxen::testing {

// Services that record what the windows asked and never block: a message "closes" as
// soon as it is shown, the shell gives the answer the test chose, and the clipboard is
// a value the test can read and set. Free of any toolkit, so the shared commands' tests
// and both front ends' window tests use the same double.
class RecordingServices final : public platform::Services {
public:
    struct Message {
        platform::OwnerWindow owner;
        std::string text;
        platform::MessageIcon icon = platform::MessageIcon::Error;
    };

    void ShowMessage(platform::OwnerWindow owner, std::string_view text,
                     platform::MessageIcon icon) override;
    void CopySelection(platform::TextBox& box) override;
    void PasteInto(platform::TextBox& box) override;
    void ReadClipboardText(ClipboardTextReader then) override;
    bool OpenAddress(platform::OwnerWindow owner, std::string_view address) override;
    void ShowModal(platform::ModalWindow& window) override;
    [[nodiscard]] platform::VersionNumbers ProgramVersion() const override { return version; }

    // The one message shown so far; no value when none or more than one was shown, so a
    // test checks that precondition instead of reading past the end.
    [[nodiscard]] std::optional<Message> OnlyMessage() const;

    // Answers the reads held back while clipboardAnswersLater, in the order asked.
    void AnswerClipboardReads();

    // What was asked.
    std::vector<Message> messages;
    std::vector<std::string> openedAddresses;
    std::vector<platform::OwnerWindow> shellOwners;
    std::vector<platform::ModalWindow*> modalWindows;
    int copyRequests = 0;
    int pasteRequests = 0;
    int clipboardReads = 0;

    // What the test chooses.
    std::optional<std::string> clipboard;  // no value: the clipboard holds no text
    bool clipboardRefusesCopies = false;
    // Reads are answered when the test calls AnswerClipboardReads, as a browser's are
    // once their promise settles; otherwise at once, as the desktop's are.
    bool clipboardAnswersLater = false;
    bool shellOpensAddresses = true;
    platform::VersionNumbers version{.major = 2, .minor = 7, .revision = 0};

    // Run while a message or a modal window is on show, before the call returns: a test
    // looks at the windows, or works the modal window, from here.
    std::function<void(const Message&)> whileMessageShown;
    std::function<void(platform::ModalWindow&)> whileModal;

private:
    std::vector<ClipboardTextReader> heldReads_;
};

}  // namespace ploxen::testing
