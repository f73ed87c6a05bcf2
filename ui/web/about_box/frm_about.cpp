#include "ui/web/about_box/frm_about.h"

#include "platform/web/dom.h"
#include "ui/web/about_box/frm_about_page.h"

namespace ploxen::web {

namespace page = about_box_page;

frmAbout::frmAbout(platform::WebServices& services, platform::OwnerWindow mainWindow)
    : services_(services), mainWindow_(mainWindow), txtCopyBox_(services.clipboard()) {}

void frmAbout::RunModal() {
    Form_Load();
    shown_ = true;
    dom::ShowModal(page::kBox);
}

void frmAbout::Closed() {
    if (!shown_) {
        return;
    }
    shown_ = false;
    services_.ModalWindowClosed();
}

void frmAbout::Form_Load() {
    // Nothing of an earlier showing survives: the go-between box starts empty again.
    txtCopyBox_.SetText({});
    dom::SetText(page::kLblVersion, about_box::VersionText(services_.ProgramVersion()));
}

EventAnswer frmAbout::Handle(const PageEvent& event) {
    // A label takes no focus, not even from the mouse: OK keeps it.
    if (event.type == "pointerdown" && event.target == page::kLblLink) {
        return kPreventDefault;
    }
    if (event.type == "click" && event.target == page::kLblLink) {
        lblLink_Click();
        return kPreventDefault;  // the link's own navigation
    }
    if (event.type == "click" && event.target == page::kCmdOK) {
        cmdOK_Click();
        return kLetBrowserHandle;
    }
    // OK is both the default and the cancel button; a focused OK takes Enter itself.
    const bool enter = event.Key() == "Enter" && event.target != page::kCmdOK;
    if (event.type == "keydown" && event.NoChord() && (enter || event.Key() == "Escape")) {
        cmdOK_Click();
        return kPreventDefault;
    }
    return kLetBrowserHandle;
}

void frmAbout::lblLink_Click() { about_box::OpenHomePage(*this, services_); }

void frmAbout::cmdOK_Click() {
    dom::Close(page::kBox);
    Closed();
}

}  // namespace ploxen::web
