#pragma once

#include <string_view>

namespace ploxen::web {

// A caption as the designs write it, "&" before its access key: the text around the key,
// and the key itself as a lower-case letter (0 when the caption has none).
struct Caption {
    std::string_view before;
    std::string_view key;
    std::string_view after;
};

constexpr Caption SplitCaption(std::string_view caption) {
    const std::size_t mark = caption.find('&');
    if (mark == std::string_view::npos || mark + 1 >= caption.size()) {
        return {.before = caption, .key = {}, .after = {}};
    }
    return {.before = caption.substr(0, mark),
            .key = caption.substr(mark + 1, 1),
            .after = caption.substr(mark + 2)};
}

constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr char AccessKey(std::string_view caption) {
    const Caption parts = SplitCaption(caption);
    return parts.key.empty() ? '\0' : ToLower(parts.key.front());
}

static_assert(AccessKey("C&lear") == 'l' && AccessKey("&Program") == 'p' && AccessKey("Input") == '\0');

}  // namespace ploxen::web
