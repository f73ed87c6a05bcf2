#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ploxen::web {

// An attribute of an element; one with no value is written bare ("hidden").
struct Attribute {
    std::string_view name;
    std::string_view value = {};
};

// HTML written element by element, with text and attribute values escaped.
class Markup {
public:
    Markup& Open(std::string_view tag, std::initializer_list<Attribute> attributes = {});
    Markup& Close(std::string_view tag);
    // An element with only text inside.
    Markup& Element(std::string_view tag, std::initializer_list<Attribute> attributes, std::string_view text);
    // An element that has no end tag, as <input>.
    Markup& Empty(std::string_view tag, std::initializer_list<Attribute> attributes);
    Markup& Text(std::string_view text);
    // A design's caption with its access key underlined: "C&lear" as C<u>l</u>ear.
    Markup& Caption(std::string_view caption);
    // Markup written by hand, as the inline pictures.
    Markup& Raw(std::string_view html);

    [[nodiscard]] const std::string& html() const { return html_; }

private:
    void Escaped(std::string_view text, bool inAttribute);

    std::string html_;
};

}  // namespace ploxen::web
