/*
 * Records each window request in a public vector or counter, then answers from fields the test
 * set, running an optional hook before a message or modal call returns.
 */
#include "tests/ui/qt/support/recording_services.h"

#include <QDialog>
#include <QLineEdit>

namespace ploxen::testing {

void RecordingServices::ShowMessage(QWidget* owner, const QString& text, platform::MessageIcon icon) {
    messages.push_back({.owner = owner, .text = text, .icon = icon});
    if (whileMessageShown) {
        whileMessageShown(messages.back());
    }
}

void RecordingServices::CopySelection(QLineEdit& box) {
    ++copyRequests;
    // The request is counted even when nothing is selected or copies are refused, and the
    // clipboard is then left alone.
    if (box.hasSelectedText() && !clipboardRefusesCopies) {
        clipboard = box.selectedText();
    }
}

void RecordingServices::PasteInto(QLineEdit& box) {
    ++pasteRequests;
    // An absent or empty clipboard inserts nothing.
    if (clipboard.has_value() && !clipboard->isEmpty()) {
        box.insert(*clipboard);
    }
}

bool RecordingServices::OpenAddress(QWidget* /*owner*/, const QString& address) {
    openedAddresses.push_back(address);
    return shellOpensAddresses;
}

void RecordingServices::ShowModal(QDialog& window) {
    modalWindows.push_back(&window);
    if (whileModal) {
        whileModal(window);
    }
}

}  // namespace ploxen::testing
