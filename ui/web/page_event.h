#pragma once

#include <string_view>

namespace ploxen::web {

// The modifier keys held during an event, as ploxen.js reports them.
enum Modifier : unsigned { kCtrl = 1U, kAlt = 2U, kShift = 4U, kMeta = 8U };

// What the page handles of an event: bit 0 asks the browser to skip its own handling.
enum EventAnswer : int { kLetBrowserHandle = 0, kPreventDefault = 1 };

// One DOM event as ploxen.js forwards it: its type, the id of the element it happened on
// (or the nearest ancestor with one), the key event's `key` and `code` as the browser
// reported them, the input type of an input event, the id of the element that had the
// focus, and the text an input event inserts.
//
// Engines differ in what they report: WebKitGTK names Shift+Tab's key "Unidentified"
// (its code is "Tab"), and a phone's keyboard sends keydowns with no key at all. Keys are
// therefore read through Key() and Letter(), never from domKey.
struct PageEvent {
    std::string_view type;
    std::string_view target;
    std::string_view domKey;
    std::string_view domCode;
    std::string_view inputType;
    std::string_view focused;
    std::string_view data;
    unsigned modifiers = 0;

    [[nodiscard]] bool Held(unsigned mask) const { return (modifiers & mask) != 0; }
    // Ctrl without Alt (Ctrl+Alt is AltGr, which types) or the Meta key.
    [[nodiscard]] bool CtrlChord() const { return Held(kCtrl) && !Held(kAlt | kMeta); }
    // Alt without Ctrl or Meta: an access key.
    [[nodiscard]] bool AltChord() const { return Held(kAlt) && !Held(kCtrl | kMeta); }
    [[nodiscard]] bool NoChord() const { return !Held(kCtrl | kAlt | kMeta); }

    // The key as the DOM names it ("Tab", "Enter", "a"): the reported key, or where the
    // engine left it unidentified, the key whose place the code names, if it is one whose
    // name no layout changes; empty when neither tells.
    [[nodiscard]] std::string_view Key() const;

    // The letter of a key event as a lower-case ASCII letter, 0 for any other key: from
    // the key's text where it is a letter, else from the key's place ("KeyP"), since Alt
    // makes some layouts type another character and others type no Latin letters.
    [[nodiscard]] char Letter() const;
};

// Reads the event's fields from the text ploxen.js packs them into, in the order of
// PageEvent, each but the last followed by a NUL character; the inserted text, which may
// hold anything, comes last.
PageEvent ReadPageEvent(std::string_view packed, unsigned modifiers);

}  // namespace ploxen::web
