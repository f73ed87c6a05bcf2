#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ui/web/main_window/frm_main_page.h"
#include "ui/web/page_event.h"

namespace ploxen::web {

// frmMain's menu bar as an ARIA menu bar, worked as a desktop's is: Alt with a menu's
// access key opens it, then an item's letter, Enter or a click chooses the item; the
// arrows move among items and menus, Esc or a click elsewhere closes it. The focus goes to
// the open menu's items and back to the control that had it when the menu closes.
class MenuBar {
public:
    [[nodiscard]] bool IsOpen() const { return open_.has_value(); }

    // Alt with a letter while no menu is open: opens the menu of that access key.
    [[nodiscard]] bool OpenByAccessKey(char letter, std::string_view focused);

    // An event while a menu is open or aimed at the menus; the command an item chose, if
    // one did, with the menu already closed.
    struct Outcome {
        EventAnswer answer = kLetBrowserHandle;
        main_window_page::MenuCommand command = main_window_page::MenuCommand::None;
    };
    [[nodiscard]] Outcome Handle(const PageEvent& event);

private:
    [[nodiscard]] Outcome KeyDown(const PageEvent& event);
    [[nodiscard]] Outcome Click(const PageEvent& event);
    [[nodiscard]] Outcome Choose(std::size_t item);

    void Open(std::size_t menu, std::string_view focused);
    void Close();
    void Highlight(std::size_t item);
    // The next item in that direction that is not the separator, wrapping round.
    [[nodiscard]] std::size_t Step(std::size_t from, int direction) const;

    std::optional<std::size_t> open_;
    std::size_t highlighted_ = 0;
    // The control that had the focus before the menu opened.
    std::string returnFocusTo_;
};

}  // namespace ploxen::web
