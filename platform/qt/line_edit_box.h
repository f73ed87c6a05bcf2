#pragma once

#include "platform/services.h"

class QLineEdit;

namespace ploxen::platform {

// A QLineEdit as the shared commands and the services see a text box.
class LineEditBox final : public TextBox {
public:
    explicit LineEditBox(QLineEdit& edit) : edit_(edit) {}

    [[nodiscard]] std::string Text() const override;
    void SetText(std::string_view text) override;
    void SelectAll() override;
    [[nodiscard]] std::string SelectedText() const override;
    void ReplaceSelection(std::string_view text) override;
    void SendCopyRequest() override;
    void SendPasteRequest() override;

    [[nodiscard]] QLineEdit& widget() const { return edit_; }

private:
    QLineEdit& edit_;
};

}  // namespace ploxen::platform
