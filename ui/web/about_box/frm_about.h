#pragma once

#include "platform/services.h"
#include "platform/web/text_boxes.h"
#include "platform/web/web_services.h"
#include "ui/common/about_box/about_commands.h"
#include "ui/web/page_event.h"

namespace ploxen::web {

// The About box as a modal <dialog> of the page. It lives as long as the page; showing it
// runs its load step afresh, as loading the desktop's box does.
class frmAbout final : public platform::ModalWindow, private about_box::AboutBoxControls {
public:
    frmAbout(platform::WebServices& services, platform::OwnerWindow mainWindow);

    // Shows the box and returns at once; the page reports its closing to Closed, which
    // changes nothing when the box has already closed itself.
    void RunModal() override;
    void Closed();

    // Its events while it is the topmost modal window.
    [[nodiscard]] EventAnswer Handle(const PageEvent& event);

private:
    void Form_Load();
    void lblLink_Click();
    void cmdOK_Click();

    platform::TextBox& txtCopy() override { return txtCopyBox_; }
    platform::OwnerWindow Box() override { return {.handle = this}; }
    platform::OwnerWindow MainWindow() override { return mainWindow_; }

    platform::WebServices& services_;
    platform::OwnerWindow mainWindow_;
    platform::HiddenTextBox txtCopyBox_;
    bool shown_ = false;
};

}  // namespace ploxen::web
