#include "ui/web/main_window/frm_main.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/web/dom.h"
#include "ui/web/caption.h"
#include "ui/web/main_window/frm_main_page.h"

namespace ploxen::web {

namespace page = main_window_page;
using page::MenuCommand;

namespace {

constexpr KeyCode kCtrlBackspace = 127;
constexpr KeyCode kEscape = 27;

// Keys with which a browser's text box edits without typing a character, as the
// character codes a desktop text box is given for them, so that the key filter judges
// them as it does there: Ctrl with A, X, Y or Z, Ctrl+Backspace, Esc.
std::optional<KeyCode> EditingKeyCode(const PageEvent& event) {
    if (event.Key() == "Escape" && event.NoChord()) {
        return kEscape;
    }
    if (!event.CtrlChord()) {
        return std::nullopt;
    }
    if (event.Key() == "Backspace") {
        return kCtrlBackspace;
    }
    const char letter = event.Letter();
    if (letter == 'a' || letter == 'x' || letter == 'y' || letter == 'z') {
        return static_cast<KeyCode>(letter - 'a' + 1);
    }
    return std::nullopt;
}

// The typed text's characters, each with the code a desktop's key press reports for it
// (its UTF-16 unit; the lead surrogate beyond the first plane) and its own bytes.
struct TypedCharacter {
    KeyCode code;
    std::string_view bytes;
};

TypedCharacter NextCharacter(std::string_view text) {
    if (text.empty()) {
        return {.code = 0, .bytes = {}};
    }
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    std::uint32_t point = lead;
    if (lead >= 0xF0) {
        length = 4;
        point = lead & 0x07U;
    } else if (lead >= 0xE0) {
        length = 3;
        point = lead & 0x0FU;
    } else if (lead >= 0xC0) {
        length = 2;
        point = lead & 0x1FU;
    }
    length = std::min(length, text.size());
    for (std::size_t at = 1; at < length; ++at) {
        point = (point << 6U) | (static_cast<unsigned char>(text[at]) & 0x3FU);
    }
    constexpr std::uint32_t kLeadSurrogate = 0xD800;
    const std::uint32_t unit = point > 0xFFFF ? kLeadSurrogate : point;
    return {.code = static_cast<KeyCode>(static_cast<std::uint16_t>(unit)), .bytes = text.substr(0, length)};
}

// The desktop window's Tab order, which differs from the page's order of elements. The
// first and last stops stand first and last in the page too, so that Tab leaves the page
// from there as the browser's own Tab would.
bool MoveAlongTabOrder(std::string_view from, bool backwards) {
    const auto& order = main_window_design::kTabOrder;
    for (std::size_t stop = 0; stop < order.size(); ++stop) {
        if (page::TabStopId(order[stop]) != from) {
            continue;
        }
        if (backwards ? stop == 0 : stop + 1 == order.size()) {
            return false;
        }
        dom::Focus(page::TabStopId(order[backwards ? stop - 1 : stop + 1]));
        return true;
    }
    return false;
}

// The key filter of the input box, for each character typed into it.
void txtInput_KeyPress(KeyCode& keyAscii) { main_window::FilterKey(keyAscii); }

// Typed text through the key filter, one character at a time: the characters it let
// through, and whether it cancelled any.
struct FilteredText {
    std::string kept;
    bool cancelled = false;
};

FilteredText FilterTyped(std::string_view text) {
    FilteredText filtered;
    for (std::string_view rest = text; !rest.empty();) {
        const TypedCharacter typed = NextCharacter(rest);
        rest.remove_prefix(typed.bytes.size());
        KeyCode keyAscii = typed.code;
        txtInput_KeyPress(keyAscii);
        if (keyAscii == 0) {
            filtered.cancelled = true;
        } else {
            filtered.kept += typed.bytes;
        }
    }
    return filtered;
}

// Text composed with an input method, as a phone's keyboard composes words, reaches the
// box before any script may refuse it; the filter judges it once it is there, and what
// it cancels is taken out again.
void CompositionEnd(const PageEvent& event) {
    const FilteredText filtered = FilterTyped(event.data);
    if (filtered.cancelled) {
        dom::ReplaceBeforeCaret(page::kTxtInput, event.data, filtered.kept);
    }
}

}  // namespace

frmMain::frmMain(platform::WebServices& services)
    : services_(services),
      txtInputBox_(page::kTxtInput, services.clipboard(), services.modality()),
      txtCopyBox_(services.clipboard()),
      about_(services, {.handle = this}) {}

void frmMain::Start() { dom::RemoveAttribute(page::kTxtInput, "readonly"); }

EventAnswer frmMain::Handle(const PageEvent& event) {
    if (ended_) {
        if (event.type == "click" && event.target == page::kCmdStartAgain) {
            cmdStartAgain_Click();
        }
        return kLetBrowserHandle;
    }
    if (menus_.IsOpen() || event.type == "click" || event.type == "pointerdown") {
        const MenuBar::Outcome menu = menus_.Handle(event);
        if (menu.command != MenuCommand::None) {
            RunMenuCommand(menu.command);
        }
        if (menu.answer == kPreventDefault || event.type == "keydown") {
            return menu.answer;
        }
    }
    if (event.type == "click") {
        return Click(event);
    }
    if (event.type == "keydown") {
        return KeyDown(event);
    }
    if (event.type == "beforeinput" && event.target == page::kTxtInput) {
        return BeforeInput(event);
    }
    if (event.type == "compositionend" && event.target == page::kTxtInput) {
        CompositionEnd(event);
    }
    return kLetBrowserHandle;
}

EventAnswer frmMain::Click(const PageEvent& event) {
    if (event.target == page::kCmdConvert) {
        cmdConvert_Click();
    } else if (event.target == page::kCmdClear) {
        cmdClear_Click();
    } else if (event.target == page::kCmdExit) {
        cmdExit_Click();
    } else if (const std::optional<page::ListRow> picked = page::ReadRowId(event.target)) {
        ShowListIndex(picked->list, picked->row);
        lstUnits_Click(picked->list);
    }
    return kLetBrowserHandle;
}

EventAnswer frmMain::KeyDown(const PageEvent& event) {
    const std::string_view target = event.target;
    if (event.AltChord()) {
        const char letter = event.Letter();
        const bool pressed = letter != '\0' && (menus_.OpenByAccessKey(letter, event.focused) ||
                                                PressAccessKey(letter));
        return pressed ? kPreventDefault : kLetBrowserHandle;
    }
    // Ctrl+C and Ctrl+V belong to the Edit menu wherever the focus is.
    if (event.CtrlChord() && !event.Held(kShift) && (event.Letter() == 'c' || event.Letter() == 'v')) {
        if (event.Letter() == 'c') {
            mnuCopy_Click();
        } else {
            mnuPaste_Click();
        }
        return kPreventDefault;
    }
    if (event.Key() == "Tab" && event.NoChord()) {
        return MoveAlongTabOrder(target, event.Held(kShift)) ? kPreventDefault : kLetBrowserHandle;
    }
    const std::optional<int> list = page::ListOfId(target);
    // Convert is the default button: Enter presses it from the input box and the lists; a
    // focused button takes Enter itself.
    if (event.Key() == "Enter" && !event.Held(kAlt) && (target == page::kTxtInput || list)) {
        cmdConvert_Click();
        return kPreventDefault;
    }
    if (target == page::kTxtInput) {
        if (const std::optional<KeyCode> typed = EditingKeyCode(event)) {
            KeyCode keyAscii = *typed;
            txtInput_KeyPress(keyAscii);
            return keyAscii == 0 ? kPreventDefault : kLetBrowserHandle;
        }
    }
    if (list && event.NoChord()) {
        return MoveInList(*list, event) ? kPreventDefault : kLetBrowserHandle;
    }
    return kLetBrowserHandle;
}

// Characters reach the box through the key filter one at a time, as typed keys do on the
// desktop; a drop, which would bypass it there, is refused. A phone's keyboard may insert
// several at once (a suggestion taken), of which those the filter lets through go in;
// when it replaces a word instead, which only the browser knows the bounds of, the new
// word goes in whole or not at all.
EventAnswer frmMain::BeforeInput(const PageEvent& event) {
    if (event.inputType == "insertFromDrop") {
        return kPreventDefault;
    }
    if (event.inputType == "insertReplacementText") {
        const bool whole = !event.data.empty() && !FilterTyped(event.data).cancelled;
        return whole ? kLetBrowserHandle : kPreventDefault;
    }
    if (event.inputType != "insertText") {
        return kLetBrowserHandle;
    }
    const FilteredText filtered = FilterTyped(event.data);
    if (!filtered.cancelled) {
        return kLetBrowserHandle;
    }
    if (!filtered.kept.empty()) {
        txtInputBox_.ReplaceSelection(filtered.kept);
    }
    return kPreventDefault;
}

// Alt with a button's access key presses it, and the button takes the focus first, as a
// desktop's does.
bool frmMain::PressAccessKey(char letter) {
    const auto pressed = std::ranges::find_if(
        page::kButtons, [letter](const page::Button& button) { return AccessKey(button.caption) == letter; });
    if (pressed == page::kButtons.end()) {
        return false;
    }
    dom::Focus(pressed->id);
    if (pressed->id == page::kCmdClear) {
        cmdClear_Click();
    } else if (pressed->id == page::kCmdConvert) {
        cmdConvert_Click();
    } else {
        cmdExit_Click();
    }
    return true;
}

// A list box's own keys: the arrows, Home, End, the page keys, and a character, which
// picks the next row that begins with it.
bool frmMain::MoveInList(int list, const PageEvent& event) {
    constexpr auto kLastRow = static_cast<UnitRow>(kUnitRowTexts.size() - 1);
    const int listHeight = TwipsToPixels(main_window_design::kLstUnits0.height);
    const int pageStep = std::max(1, listHeight / page::kListRowPixels - 1);
    const UnitRow current = ListIndex(list);
    const std::string_view key = event.Key();
    int row = current;
    if (key == "ArrowDown") {
        row = current + 1;
    } else if (key == "ArrowUp") {
        row = current == kNoRow ? 0 : current - 1;
    } else if (key == "PageDown") {
        row = current == kNoRow ? 0 : current + pageStep;
    } else if (key == "PageUp") {
        row = current - pageStep;
    } else if (key == "Home") {
        row = 0;
    } else if (key == "End") {
        row = kLastRow;
    } else if (key.size() == 1 && key != " ") {
        const char wanted = ToLower(key.front());
        for (int step = 1; step <= kLastRow + 1; ++step) {
            const int candidate = (current + step + kLastRow + 1) % (kLastRow + 1);
            if (ToLower(kUnitRowTexts[static_cast<std::size_t>(candidate)].front()) == wanted) {
                row = candidate;
                break;
            }
        }
    } else {
        return false;
    }
    row = std::clamp(row, 0, static_cast<int>(kLastRow));
    if (row != current) {
        ShowListIndex(list, static_cast<UnitRow>(row));
        lstUnits_Click(list);
    }
    return true;
}

void frmMain::RunMenuCommand(MenuCommand command) {
    switch (command) {
        case MenuCommand::About: mnuAbout_Click(); break;
        case MenuCommand::Exit: mnuExit_Click(); break;
        case MenuCommand::Copy: mnuCopy_Click(); break;
        case MenuCommand::Paste: mnuPaste_Click(); break;
        case MenuCommand::None: break;
    }
}

void frmMain::SetOutputCaption(std::string_view caption) {
    output_ = caption;
    dom::SetText(page::kLblOutput, caption);
}

UnitRow frmMain::ListIndex(int list) const { return rows_.at(static_cast<std::size_t>(list)); }

void frmMain::SetListIndex(int list, UnitRow row) {
    ShowListIndex(list, row);
    lstUnits_Click(list);
}

void frmMain::ShowListIndex(int list, UnitRow row) {
    UnitRow& shown = rows_.at(static_cast<std::size_t>(list));
    const std::string_view listId = page::kLstUnits.at(static_cast<std::size_t>(list));
    if (shown != kNoRow) {
        dom::SetAttribute(page::RowId(list, shown), "aria-selected", "false");
    }
    shown = row;
    if (row == kNoRow) {
        dom::RemoveAttribute(listId, "aria-activedescendant");
        return;
    }
    const std::string rowId = page::RowId(list, row);
    dom::SetAttribute(rowId, "aria-selected", "true");
    dom::SetAttribute(listId, "aria-activedescendant", rowId);
    dom::ScrollIntoView(rowId);
}

CategoryTag frmMain::Tag(int list) const { return tags_.at(static_cast<std::size_t>(list)); }

void frmMain::SetTag(int list, CategoryTag tag) { tags_.at(static_cast<std::size_t>(list)) = tag; }

void frmMain::MoveFocus(FocusTarget target) {
    std::string_view id;
    switch (target) {
        case FocusTarget::InputField: id = page::kTxtInput; break;
        case FocusTarget::InputUnitList: id = page::kLstUnits[0]; break;
        case FocusTarget::OutputUnitList: id = page::kLstUnits[1]; break;
        case FocusTarget::None: return;
    }
    services_.modality().WhenNoneOpen([id] { dom::Focus(id); });
}

void frmMain::lstUnits_Click(int index) { main_window::UpdateTag(*this, index); }

void frmMain::cmdConvert_Click() { main_window::Convert(*this, services_); }

void frmMain::cmdClear_Click() { main_window::Clear(*this); }

void frmMain::cmdExit_Click() { Unload(); }

void frmMain::mnuExit_Click() { Unload(); }

void frmMain::mnuAbout_Click() { services_.ShowModal(about_); }

void frmMain::mnuCopy_Click() { main_window::Copy(*this, services_); }

void frmMain::mnuPaste_Click() { main_window::Paste(*this, services_); }

void frmMain::cmdStartAgain_Click() {
    ended_ = false;
    dom::SetHidden(page::kEnded, true);
    dom::SetHidden(page::kWindow, false);
    // Clear leaves the window as it starts: nothing typed, nothing picked, the caret in
    // the input box.
    main_window::Clear(*this);
}

void frmMain::Unload() {
    if (dom::CloseWindow()) {
        return;
    }
    ended_ = true;
    dom::SetHidden(page::kWindow, true);
    dom::SetHidden(page::kEnded, false);
    dom::Focus(page::kCmdStartAgain);
}

}  // namespace ploxen::web
