#pragma once

#include <string_view>

#include "platform/web/web_services.h"
#include "ui/web/main_window/frm_main.h"
#include "ui/web/page_event.h"

namespace ploxen::web {

// The whole page: its services and its main window, which owns the About box. Events go
// to the topmost modal box or window while one is open, else to the main window.
class Page {
public:
    Page() = default;

    static void Start() { frmMain::Start(); }
    [[nodiscard]] EventAnswer Handle(const PageEvent& event);
    void ClipboardRead(std::string_view text) { services_.clipboard().Answer(text); }

private:
    [[nodiscard]] EventAnswer HandleMessageBox(const PageEvent& event);

    platform::WebServices services_;
    frmMain frmMain_{services_};
};

}  // namespace ploxen::web
