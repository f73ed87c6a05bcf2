#pragma once

#include "platform/services.h"

namespace ploxen::platform {

// The services as the Linux program gets them, through Qt.
class QtServices final : public Services {
public:
    void ShowMessage(OwnerWindow owner, std::string_view text, MessageIcon icon) override;
    void CopySelection(TextBox& box) override;
    void PasteInto(TextBox& box) override;
    void ReadClipboardText(ClipboardTextReader then) override;
    bool OpenAddress(OwnerWindow owner, std::string_view address) override;
    void ShowModal(ModalWindow& window) override;
    [[nodiscard]] VersionNumbers ProgramVersion() const override;
};

}  // namespace ploxen::platform
