/*
 * Plays the browser for the page module in tests. Each simulated user action is packed into the
 * form the page reads and handed to page_.Handle. Unless the answer carries kPreventDefault, the
 * browser's own default then runs on the FakeDom. Forward is the single path to the page, and
 * after each event it also forwards the dialog "close" events the FakeDom queued. KeyDown,
 * BeforeInput and Click build on Forward, and Press, Type and Replay build on them.
 */
#include "tests/web/front_end/browser_double.h"

#include <gtest/gtest.h>

#include <array>

#include "ui/web/page_event.h"

namespace ploxen::web::testing {

namespace {

// A key's place on a US keyboard, as a driver names it when pressing the key.
std::string CodeOfKey(std::string_view key) {
    // A named key such as "Tab" or "Enter" is its own code.
    if (key.size() != 1) {
        return std::string(key);
    }
    const char c = key.front();
    // Letters map without regard to case, so 'q' and 'Q' both give "KeyQ"; '7' gives "Digit7".
    if (c >= 'a' && c <= 'z') {
        return std::string("Key") + static_cast<char>(c - 'a' + 'A');
    }
    if (c >= 'A' && c <= 'Z') {
        return std::string("Key") + c;
    }
    if (c >= '0' && c <= '9') {
        return std::string("Digit") + c;
    }
    struct Place {
        char key;
        std::string_view code;
    };
    constexpr std::array kPlaces{Place{'.', "Period"}, Place{'-', "Minus"}, Place{' ', "Space"}};
    for (const Place& place : kPlaces) {
        if (place.key == c) {
            return std::string(place.code);
        }
    }
    // Any other single character has no code here and is sent with an empty one.
    return {};
}

bool IsCharacter(std::string_view key, unsigned modifiers) {
    // Shift still types ("Q"), but Ctrl, Alt or Meta make the press a shortcut that types nothing.
    return key.size() == 1 && (modifiers & (kCtrl | kAlt | kMeta)) == 0;
}

}  // namespace

BrowserDouble::BrowserDouble(std::string_view html) : dom_(html) {
    // dom_ is declared before page_ and so is built first; its constructor makes it
    // FakeDom::Current(), which the DOM imports reach while Start runs.
    Page::Start();
}

bool BrowserDouble::Forward(std::string_view type, std::string_view target, const DomEvent& event) {
    const std::array fields{type,
                            target,
                            std::string_view(event.key),
                            std::string_view(event.code),
                            std::string_view(event.inputType),
                            std::string_view(dom_.Focused())};
    // Six fields, each ended by a NUL, in this order: type, target, key, code, input type, focused
    // id; the data goes last with no terminator.
    std::string packed;
    for (const std::string_view field : fields) {
        packed += field;
        packed += '\0';
    }
    packed += event.data;
    const bool prevented =
        (page_.Handle(ReadPageEvent(packed, event.modifiers)) & kPreventDefault) != 0;
    // Drained after the page answers, so dialogs it closed while handling this event report their
    // "close" too; the result is still this event's own.
    ForwardFiredEvents();
    return prevented;
}

void BrowserDouble::ForwardFiredEvents() {
    // Forward drains again after each one, so closes fired while handling a close are forwarded in
    // turn until none remain.
    for (const FakeDom::FiredEvent& fired : dom_.TakeFiredEvents()) {
        Forward(fired.type, fired.target, {.type = fired.type});
    }
}

bool BrowserDouble::KeyDown(std::string_view key, std::string_view code, unsigned modifiers) {
    const DomEvent event{.type = "keydown",
                         .key = std::string(key),
                         .code = std::string(code),
                         .modifiers = modifiers};
    // The focus is read before the page sees the key, so the default acts where the key was
    // pressed even if the handler moved the focus.
    const std::string target = dom_.Focused();
    if (Forward("keydown", target, event)) {
        return true;
    }
    const bool chord = (modifiers & (kCtrl | kAlt | kMeta)) != 0;
    const bool onButton = !target.empty() && dom_.Tag(target) == "button";
    const bool inTextBox = !target.empty() && dom_.Tag(target) == "input";
    // Tab matches by key or by code; Shift reverses the order.
    if ((key == "Tab" || code == "Tab") && !chord) {
        dom_.MoveFocusInPageOrder((modifiers & kShift) != 0);
    } else if ((key == "Enter" || key == " ") && !chord && onButton) {
        Click(target);
    } else if (key == "Escape" && !chord) {
        dom_.CancelTopDialog();
        ForwardFiredEvents();
    } else if ((modifiers & kCtrl) != 0 && code == "KeyA" && inTextBox) {
        dom_.SelectAll(target);
    }
    // Also false when a default ran: the answer tells only whether the page prevented it.
    return false;
}

void BrowserDouble::Press(std::string_view key, unsigned modifiers) {
    // "a" becomes a keydown (a, KeyA) followed by beforeinput insertText "a"; a prevented keydown
    // types nothing.
    if (!KeyDown(key, CodeOfKey(key), modifiers) && IsCharacter(key, modifiers)) {
        BeforeInput("insertText", key);
    }
}

void BrowserDouble::Type(std::string_view text) {
    // One byte per press, with no modifiers.
    for (std::size_t at = 0; at < text.size(); ++at) {
        Press(text.substr(at, 1));
    }
}

bool BrowserDouble::BeforeInput(std::string_view inputType, std::string_view data) {
    const DomEvent event{
        .type = "beforeinput", .inputType = std::string(inputType), .data = std::string(data)};
    if (Forward("beforeinput", dom_.Focused(), event)) {
        return true;
    }
    dom_.Edit(inputType, data);
    return false;
}

void BrowserDouble::CompositionEnd(std::string_view data) {
    // The composition ends before the page hears of it, so the page reads the box as committed.
    dom_.EndComposition();
    Forward("compositionend", dom_.Focused(),
            {.type = "compositionend", .data = std::string(data)});
}

std::vector<std::optional<bool>> BrowserDouble::Replay(const std::vector<DomEvent>& events) {
    std::vector<std::optional<bool>> answers;
    bool keyPrevented = false;
    // Input events go where the key was pressed; an input method's, with no key, to the
    // focused box.
    std::optional<bool> keyInTextBox;
    for (const DomEvent& event : events) {
        // Decided by earlier events: keyPrevented and keyInTextBox hold from one keydown until the
        // next. E.g. a prevented keydown then a beforeinput answers {true, none}.
        const bool inTextBox =
            keyInTextBox.value_or(!dom_.Focused().empty() && dom_.Tag(dom_.Focused()) == "input");
        const bool fires = !keyPrevented && inTextBox;
        if (event.type == "keydown") {
            keyInTextBox = !dom_.Focused().empty() && dom_.Tag(dom_.Focused()) == "input";
            keyPrevented = KeyDown(event.key, event.code, event.modifiers);
            answers.emplace_back(keyPrevented);
        } else if (fires && event.type == "beforeinput") {
            answers.emplace_back(BeforeInput(event.inputType, event.data));
        } else if (fires && event.type == "compositionend") {
            CompositionEnd(event.data);
            answers.emplace_back(false);
        } else {
            // An event that never fires, or one the page does not listen to
            // (compositionstart, compositionupdate).
            answers.emplace_back(std::nullopt);
        }
    }
    return answers;
}

void BrowserDouble::Click(std::string_view id) {
    // Hidden elements and those beneath the top modal dialog cannot be clicked; the test fails and
    // no event is sent.
    if (!dom_.Reachable(id)) {
        ADD_FAILURE() << "a user cannot click " << id
                      << ", which is not shown or is beneath a modal dialog";
        return;
    }
    // Preventing pointerdown keeps the focus where it was; the click is sent either way.
    if (!Forward("pointerdown", id, {.type = "pointerdown"})) {
        dom_.FocusByMouse(id);
    }
    Forward("click", id, {.type = "click"});
}

void BrowserDouble::AnswerClipboard(std::string_view text) {
    // On failure the ASSERT returns at once, leaving the count and the page untouched.
    ASSERT_GT(dom_.clipboardReadsWaiting, 0) << "no clipboard read waits for an answer";
    --dom_.clipboardReadsWaiting;
    // The count drops before the page answers; any close its handling fires is forwarded
    // afterwards.
    page_.ClipboardRead(text);
    ForwardFiredEvents();
}

}  // namespace ploxen::web::testing
