/*
 * Turns the NUL-separated text that ploxen.js sends for each DOM event into a PageEvent, and reads
 * a key's name and letter from that event. Every field is a view into the packed text, so that
 * text must outlive the event. Where the engine leaves the key unreported, the key is found from
 * its place on the keyboard through a fixed table.
 */
#include "ui/web/page_event.h"

#include <array>

#include "ui/web/caption.h"

namespace ploxen::web {

namespace {

// The name the DOM gives a key it cannot identify; Key() treats it like an empty key.
constexpr std::string_view kUnidentified = "Unidentified";

// The keys the page reads by name, by the place on the keyboard that KeyboardEvent.code
// names: only keys that every layout leaves where they are.
struct KeyOfPlace {
    std::string_view code;
    std::string_view key;
};
// clang-format off
constexpr std::array kKeysOfPlaces{
    KeyOfPlace{.code = "Tab",         .key = "Tab"},
    KeyOfPlace{.code = "Enter",       .key = "Enter"},
    KeyOfPlace{.code = "NumpadEnter", .key = "Enter"},
    KeyOfPlace{.code = "Escape",      .key = "Escape"},
    KeyOfPlace{.code = "Space",       .key = " "},
    KeyOfPlace{.code = "Backspace",   .key = "Backspace"},
    KeyOfPlace{.code = "Delete",      .key = "Delete"},
    KeyOfPlace{.code = "ArrowUp",     .key = "ArrowUp"},
    KeyOfPlace{.code = "ArrowDown",   .key = "ArrowDown"},
    KeyOfPlace{.code = "ArrowLeft",   .key = "ArrowLeft"},
    KeyOfPlace{.code = "ArrowRight",  .key = "ArrowRight"},
    KeyOfPlace{.code = "Home",        .key = "Home"},
    KeyOfPlace{.code = "End",         .key = "End"},
    KeyOfPlace{.code = "PageUp",      .key = "PageUp"},
    KeyOfPlace{.code = "PageDown",    .key = "PageDown"},
};
// clang-format on

}  // namespace

// For example, WebKitGTK's Shift+Tab has domKey "Unidentified" and domCode "Tab", so the table
// returns "Tab"; a code that is not in the table gives an empty view.
std::string_view PageEvent::Key() const {
    if (!domKey.empty() && domKey != kUnidentified) {
        return domKey;
    }
    for (const KeyOfPlace& place : kKeysOfPlaces) {
        if (place.code == domCode) {
            return place.key;
        }
    }
    return {};
}

// The key "P" gives 'p'. A key whose text is several bytes, such as a non-Latin character, falls
// through to the code: "KeyP" is four characters long and begins with "Key", so its last character
// is lowered. Any other code, such as "Digit1", gives 0.
char PageEvent::Letter() const {
    const std::string_view key = Key();
    if (key.size() == 1) {
        const char lower = ToLower(key.front());
        if (lower >= 'a' && lower <= 'z') {
            return lower;
        }
    }
    constexpr std::string_view kLetterPlace = "Key";
    if (domCode.size() == kLetterPlace.size() + 1 && domCode.starts_with(kLetterPlace)) {
        return ToLower(domCode.back());
    }
    return '\0';
}

// Each of the six fields ends at the next NUL. If a NUL is missing, that field takes the rest of
// the text and the fields after it are empty. Whatever follows the sixth NUL is data, NULs
// included.
PageEvent ReadPageEvent(std::string_view packed, unsigned modifiers) {
    std::array<std::string_view, 6> fields{};
    for (std::string_view& field : fields) {
        const std::size_t end = packed.find('\0');
        field = packed.substr(0, end);
        packed.remove_prefix(end == std::string_view::npos ? packed.size() : end + 1);
    }
    return {.type = fields[0],
            .target = fields[1],
            .domKey = fields[2],
            .domCode = fields[3],
            .inputType = fields[4],
            .focused = fields[5],
            .data = packed,
            .modifiers = modifiers};
}

}  // namespace ploxen::web
