/*
 * Keeps the menu bar's state and mirrors it into the page: Handle passes keydown to KeyDown only
 * while a menu is open, and handles every click and pointerdown; Open and Close flip aria-expanded
 * on a menu's title and hidden on its popup, and Highlight moves the focus onto an item. KeyDown,
 * Choose, Close, Highlight and Step dereference open_, so each runs only while a menu is open.
 * returnFocusTo_ is recorded only when a menu opens with none open, so moving between menus keeps
 * the control to go back to.
 */
#include "ui/web/main_window/menu_bar.h"

#include "platform/web/dom.h"
#include "ui/web/caption.h"

namespace ploxen::web {

namespace page = main_window_page;
using page::kMenus;
using page::MenuCommand;

namespace {

bool IsSeparator(const page::MenuItem& item) { return item.command == MenuCommand::None; }

std::optional<std::size_t> MenuOfAccessKey(char letter) {
    for (std::size_t menu = 0; menu < kMenus.size(); ++menu) {
        // A '\0' letter matches no menu; otherwise the first menu whose caption has that access
        // key wins.
        if (letter != '\0' && AccessKey(kMenus[menu].caption) == letter) {
            return menu;
        }
    }
    return std::nullopt;
}

// Whether the id is one of the menus' own elements: the bar, a menu's title, a popup or
// an item.
bool IsMenuElement(std::string_view id) {
    if (id == page::kMenuBar) {
        return true;
    }
    for (const page::Menu& menu : kMenus) {
        if (id == menu.id || id == menu.popupId) {
            return true;
        }
        for (const page::MenuItem& item : menu.items) {
            if (id == item.id) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool MenuBar::OpenByAccessKey(char letter, std::string_view focused) {
    const std::optional<std::size_t> menu = MenuOfAccessKey(letter);
    if (menu) {
        Open(*menu, focused);
    }
    return menu.has_value();
}

MenuBar::Outcome MenuBar::Handle(const PageEvent& event) {
    if (event.type == "keydown" && IsOpen()) {
        return KeyDown(event);
    }
    if (event.type == "click") {
        return Click(event);
    }
    if (event.type == "pointerdown") {
        // The menus take no focus from the mouse, as a desktop's do not; a press anywhere
        // else closes an open menu.
        if (IsMenuElement(event.target)) {
            return {.answer = kPreventDefault};
        }
        if (IsOpen()) {
            Close();
        }
    }
    return {};
}

MenuBar::Outcome MenuBar::Click(const PageEvent& event) {
    for (std::size_t menu = 0; menu < kMenus.size(); ++menu) {
        if (event.target == kMenus[menu].id) {
            // Clicking the open menu's title closes it; clicking another title opens that menu,
            // and Open hides the one shown.
            if (open_ == menu) {
                Close();
            } else {
                Open(menu, event.focused);
            }
            return {};
        }
        // Item ids are tested only in the open menu, and a click on the separator chooses nothing.
        if (open_ != menu) {
            continue;
        }
        const auto& items = kMenus[menu].items;
        for (std::size_t item = 0; item < items.size(); ++item) {
            if (event.target == items[item].id && !IsSeparator(items[item])) {
                return Choose(item);
            }
        }
    }
    return {};
}

MenuBar::Outcome MenuBar::KeyDown(const PageEvent& event) {
    const std::size_t menu = *open_;
    const auto& items = kMenus[menu].items;
    const std::string_view key = event.Key();
    if (key == "Escape" || key == "Tab") {
        Close();
    } else if (key == "ArrowDown") {
        Highlight(Step(highlighted_, 1));
    } else if (key == "ArrowUp") {
        Highlight(Step(highlighted_, -1));
    } else if (key == "Home") {
        // Home steps forward from the last index, wrapping to the first item that is not the
        // separator, and End steps back from 0; in the Program menu (About, separator, Exit) Home
        // gives 0 and End gives 2.
        Highlight(Step(items.size() - 1, 1));
    } else if (key == "End") {
        Highlight(Step(0, -1));
    } else if (key == "ArrowRight" || key == "ArrowLeft") {
        // Adding size - 1 rather than subtracting 1 keeps the unsigned index from going below
        // zero; with two menus either arrow moves from menu 0 to 1 and from 1 to 0.
        const std::size_t next = (menu + (key == "ArrowRight" ? 1 : kMenus.size() - 1)) % kMenus.size();
        Open(next, returnFocusTo_);
    } else if (key == "Enter" || key == " ") {
        return Choose(highlighted_);
    } else if (const char letter = event.Letter(); letter != '\0') {
        // Alt with another menu's access key switches to that menu; otherwise the letter chooses
        // the first item whose caption has that access key, and a letter matching nothing is still
        // swallowed.
        if (const std::optional<std::size_t> other = MenuOfAccessKey(letter); other && event.AltChord()) {
            Open(*other, returnFocusTo_);
        } else {
            for (std::size_t item = 0; item < items.size(); ++item) {
                if (!IsSeparator(items[item]) && AccessKey(items[item].caption) == letter) {
                    return Choose(item);
                }
            }
        }
    }
    // While a menu is open, no key reaches the window beneath.
    return {.answer = kPreventDefault};
}

MenuBar::Outcome MenuBar::Choose(std::size_t item) {
    // The command is read before Close resets open_, which this lookup needs.
    const MenuCommand command = kMenus[*open_].items[item].command;
    Close();
    return {.answer = kPreventDefault, .command = command};
}

void MenuBar::Open(std::size_t menu, std::string_view focused) {
    if (open_) {
        const page::Menu& shown = kMenus[*open_];
        dom::SetAttribute(shown.id, "aria-expanded", "false");
        dom::SetHidden(shown.popupId, true);
    } else {
        returnFocusTo_ = focused;
    }
    open_ = menu;
    dom::SetAttribute(kMenus[menu].id, "aria-expanded", "true");
    dom::SetHidden(kMenus[menu].popupId, false);
    Highlight(Step(kMenus[menu].items.size() - 1, 1));
}

void MenuBar::Close() {
    const page::Menu& shown = kMenus[*open_];
    dom::SetAttribute(shown.id, "aria-expanded", "false");
    dom::SetHidden(shown.popupId, true);
    open_.reset();
    // An empty id records no control, and the focus is then left where it is.
    if (!returnFocusTo_.empty()) {
        dom::Focus(returnFocusTo_);
    }
}

void MenuBar::Highlight(std::size_t item) {
    highlighted_ = item;
    dom::Focus(kMenus[*open_].items[item].id);
}

std::size_t MenuBar::Step(std::size_t from, int direction) const {
    const auto& items = kMenus[*open_].items;
    std::size_t item = from;
    do {
        // Stepping back adds size - 1 so the unsigned sum wraps modulo the size; from About (0) in
        // (About, separator, Exit), stepping forward passes the separator at 1 and stops at 2, and
        // the loop also stops on reaching from again.
        item = (item + (direction > 0 ? 1 : items.size() - 1)) % items.size();
    } while (IsSeparator(items[item]) && item != from);
    return item;
}

}  // namespace ploxen::web
