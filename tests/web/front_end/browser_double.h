#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/web/front_end/fake_dom.h"
#include "ui/web/page.h"

// The browser around the page's module, as far as its front end meets it: the generated
// page loaded into a FakeDom, the module's Page started on it, and the page's events
// forwarded as ploxen.js forwards them (its fields packed in its order, the modifiers
// as its bits). What the browser does by itself unless the page prevents it follows each
// event: Tab moves the focus in the page's order, Enter or Space presses a focused
// button, Esc closes a modal dialog, Ctrl+A selects a text box's text, an input event
// edits the focused box; a dialog's closing is reported afterwards, as its "close" event.
namespace ploxen::web::testing {

// One event as a browser reports it: a keydown, an input event or a composition's end.
struct DomEvent {
    std::string type;
    std::string key = {};
    std::string code = {};
    std::string inputType = {};
    std::string data = {};
    unsigned modifiers = 0;
};

class BrowserDouble {
public:
    explicit BrowserDouble(std::string_view html);

    [[nodiscard]] FakeDom& dom() { return dom_; }
    [[nodiscard]] const FakeDom& dom() const { return dom_; }

    // A key pressed: its keydown at the focused element, then the browser's own action.
    // True when the page prevented that.
    bool KeyDown(std::string_view key, std::string_view code, unsigned modifiers = 0);
    // A key as a driver presses it, its code found from the key; a character's key types
    // it, its beforeinput following unless the keydown was prevented.
    void Press(std::string_view key, unsigned modifiers = 0);
    void Type(std::string_view text);
    // An input event at the focused text box, then the browser's editing unless the page
    // prevented it; true when it did.
    bool BeforeInput(std::string_view inputType, std::string_view data);
    void CompositionEnd(std::string_view data);
    // A press's events in order, as the browser fires them: no input event follows a
    // keydown the page prevented, and none reaches anything but a text box. Each event's
    // answer, none for the events that never fire.
    std::vector<std::optional<bool>> Replay(const std::vector<DomEvent>& events);
    // A click by the mouse on a shown element: pointerdown, the focus to what takes it,
    // click.
    void Click(std::string_view id);
    // The browser's answer to the oldest clipboard read: the text, empty when it holds
    // none or the page may not read it.
    void AnswerClipboard(std::string_view text);

private:
    // Forwards one event as ploxen.js does; true when the page prevents its default.
    bool Forward(std::string_view type, std::string_view target, const DomEvent& event);
    void ForwardFiredEvents();

    FakeDom dom_;
    Page page_;
};

}  // namespace ploxen::web::testing
