#include "ui/web/page.h"

#include "platform/web/message_box.h"
#include "ui/web/about_box/frm_about_page.h"

namespace ploxen::web {

namespace message_box = platform::message_box;

EventAnswer Page::Handle(const PageEvent& event) {
    if (event.type == "close") {
        if (event.target == message_box::kBox) {
            services_.MessageBoxClosed();
        } else if (event.target == about_box_page::kBox) {
            frmMain_.AboutBox().Closed();
        }
        return kLetBrowserHandle;
    }
    // The browser keeps the page beneath a modal <dialog> from pointer and focus; its keys
    // still pass by here, and go no further.
    if (services_.MessageBoxOpen()) {
        return HandleMessageBox(event);
    }
    if (services_.modality().IsOpen()) {
        return frmMain_.AboutBox().Handle(event);
    }
    return frmMain_.Handle(event);
}

// OK, Enter and Esc close the message box; a focused OK takes Enter itself.
EventAnswer Page::HandleMessageBox(const PageEvent& event) {
    if (event.type == "click" && event.target == message_box::kOk) {
        services_.CloseMessageBox();
        return kLetBrowserHandle;
    }
    const bool enter = event.Key() == "Enter" && event.target != message_box::kOk;
    if (event.type == "keydown" && event.NoChord() && (enter || event.Key() == "Escape")) {
        services_.CloseMessageBox();
        return kPreventDefault;
    }
    return kLetBrowserHandle;
}

}  // namespace ploxen::web
