/*
 * Builds HTML by appending to one string; each call returns the Markup so calls chain, Open and
 * Close write bare tags, and text and attribute values pass through Escaped. Nothing checks that
 * Opens and Closes pair up, so callers must close elements in order.
 */
#include "ui/web/page/markup.h"

#include "ui/web/caption.h"

namespace ploxen::web {

Markup& Markup::Open(std::string_view tag, std::initializer_list<Attribute> attributes) {
    html_ += '<';
    html_ += tag;
    for (const Attribute& attribute : attributes) {
        html_ += ' ';
        html_ += attribute.name;
        // An empty value writes the name bare, so {"hidden"} becomes hidden and {"alt"} an empty
        // alt.
        if (!attribute.value.empty()) {
            html_ += "=\"";
            Escaped(attribute.value, true);
            html_ += '"';
        }
    }
    html_ += '>';
    return *this;
}

Markup& Markup::Close(std::string_view tag) {
    html_ += "</";
    html_ += tag;
    html_ += '>';
    return *this;
}

Markup& Markup::Element(std::string_view tag, std::initializer_list<Attribute> attributes,
                        std::string_view text) {
    return Open(tag, attributes).Text(text).Close(tag);
}

Markup& Markup::Empty(std::string_view tag, std::initializer_list<Attribute> attributes) {
    return Open(tag, attributes);
}

Markup& Markup::Text(std::string_view text) {
    Escaped(text, false);
    return *this;
}

Markup& Markup::Caption(std::string_view caption) {
    const web::Caption parts = SplitCaption(caption);
    Text(parts.before);
    if (!parts.key.empty()) {
        Element("u", {}, parts.key);
    }
    return Text(parts.after);
}

Markup& Markup::Raw(std::string_view html) {
    html_ += html;
    return *this;
}

void Markup::Escaped(std::string_view text, bool inAttribute) {
    for (const char c : text) {
        switch (c) {
            case '&': html_ += "&amp;"; break;
            case '<': html_ += "&lt;"; break;
            case '>': html_ += "&gt;"; break;
            // A double quote could end a quoted attribute value, so it is escaped there only; text
            // keeps it as is.
            case '"': html_ += inAttribute ? "&quot;" : "\""; break;
            default: html_ += c;
        }
    }
}

}  // namespace ploxen::web
