#pragma once

#include "platform/services.h"

namespace ploxen::platform {

// The services as the real program gets them, through Qt.
class QtServices final : public Services {
public:
    void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) override;
    void CopySelection(QLineEdit& box) override;
    void PasteInto(QLineEdit& box) override;
    [[nodiscard]] QString ClipboardText() const override;
    bool OpenAddress(QWidget* owner, const QString& address) override;
    void ShowModal(QDialog& window) override;
    [[nodiscard]] VersionNumbers ProgramVersion() const override;
};

}  // namespace ploxen::platform
