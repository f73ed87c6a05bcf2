#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "platform/services.h"

namespace ploxen::testing {

// Services that record what the windows asked and never block: a message "closes" as
// soon as it is shown, the shell gives the answer the test chose, and the clipboard is
// a value the test can read and set.
class RecordingServices final : public platform::Services {
public:
    struct Message {
        QWidget* owner = nullptr;
        QString text;
        platform::MessageIcon icon = platform::MessageIcon::Error;
    };

    void ShowMessage(QWidget* owner, const QString& text, platform::MessageIcon icon) override;
    void CopySelection(QLineEdit& box) override;
    void PasteInto(QLineEdit& box) override;
    [[nodiscard]] QString ClipboardText() const override { return clipboard.value_or(QString()); }
    bool OpenAddress(QWidget* owner, const QString& address) override;
    void ShowModal(QDialog& window) override;
    [[nodiscard]] platform::VersionNumbers ProgramVersion() const override { return version; }

    // What was asked.
    std::vector<Message> messages;
    std::vector<QString> openedAddresses;
    std::vector<QDialog*> modalWindows;
    int copyRequests = 0;
    int pasteRequests = 0;

    // What the test chooses.
    std::optional<QString> clipboard;  // no value: the clipboard holds no text
    bool clipboardRefusesCopies = false;
    bool shellOpensAddresses = true;
    platform::VersionNumbers version{.major = 2, .minor = 7, .revision = 0};

    // Run while a message or a modal window is on show, before the call returns: a test
    // looks at the windows, or works the modal window, from here.
    std::function<void(const Message&)> whileMessageShown;
    std::function<void(QDialog&)> whileModal;
};

}  // namespace ploxen::testing
