/*
 * Reads the generator's page into a Node tree with a hand-written scanner. Document walks the text
 * and hands each "</", "<" or other character to CloseElement, OpenElement or Text. Each of these
 * advances the shared offset and returns the element now left open, so the tree grows depth-first.
 * Any departure from the expected markup throws through Fail with the offset reached. Node's
 * helpers keep attributes in their written order, and TextContent and Elements walk the finished
 * tree in document order.
 */
#include "tests/web/front_end/markup_reader.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace ploxen::web::testing {

namespace {

// These elements never take a closing tag, so OpenElement leaves their parent open after them.
constexpr std::array<std::string_view, 6> kVoidElements{"meta", "link", "input", "img", "br", "hr"};

struct Entity {
    std::string_view name;
    char character;
};
// Only these four entities are accepted; any other '&' sequence fails.
constexpr std::array kEntities{Entity{"&amp;", '&'}, Entity{"&lt;", '<'}, Entity{"&gt;", '>'},
                               Entity{"&quot;", '"'}};

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':';
}

class Reader {
public:
    explicit Reader(std::string_view html) : html_(html) {}

    std::unique_ptr<Node> Document() {
        auto document = std::make_unique<Node>();
        document->tag = "#document";
        // The doctype must match exactly, case included. Otherwise reading starts at 0, and "<!"
        // fails as a name because '!' is not a name character.
        if (html_.starts_with("<!DOCTYPE html>")) {
            at_ = std::string_view("<!DOCTYPE html>").size();
        }
        Node* open = document.get();
        // `open` is always the innermost unclosed element. Each branch consumes input or throws,
        // so the loop ends.
        while (at_ < html_.size()) {
            if (html_.substr(at_).starts_with("</")) {
                open = CloseElement(*open);
            } else if (html_[at_] == '<') {
                open = OpenElement(*open);
            } else {
                Text(*open);
            }
        }
        // At end of input every element must have been closed back to the document node.
        if (open != document.get()) {
            Fail("<" + open->tag + "> is never closed");
        }
        return document;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("markup at offset " + std::to_string(at_) + ": " + what);
    }

    void Expect(char c) {
        if (at_ >= html_.size() || html_[at_] != c) {
            Fail(std::string("expected '") + c + "'");
        }
        ++at_;
    }

    std::string Name() {
        const std::size_t start = at_;
        while (at_ < html_.size() && IsNameCharacter(html_[at_])) {
            ++at_;
        }
        if (at_ == start) {
            Fail("expected a name");
        }
        return std::string(html_.substr(start, at_ - start));
    }

    // Text up to the first character of `stops`, its entities read.
    std::string Escaped(std::string_view stops) {
        std::string text;
        // Stops before the stop character and leaves it unconsumed. For example, a&amp;b" read
        // with stops "\"<" gives a&b, with the offset left on the quote for Expect.
        while (at_ < html_.size() && stops.find(html_[at_]) == std::string_view::npos) {
            if (html_[at_] != '&') {
                text += html_[at_++];
                continue;
            }
            const std::string_view rest = html_.substr(at_);
            // Takes the first entity whose name starts the rest. No entity name is a prefix of
            // another, so the order does not matter.
            const auto* entity = std::ranges::find_if(
                kEntities, [rest](const Entity& known) { return rest.starts_with(known.name); });
            if (entity == kEntities.end()) {
                Fail("an entity the generator does not write");
            }
            text += entity->character;
            at_ += entity->name.size();
        }
        return text;
    }

    Node* OpenElement(Node& parent) {
        Expect('<');
        auto element = std::make_unique<Node>();
        element->tag = Name();
        element->parent = &parent;
        bool selfClosed = false;
        // Each attribute must follow exactly one space. A name with no '=' gets an empty value,
        // and a repeated name fails.
        while (true) {
            if (html_.substr(at_).starts_with("/>")) {
                at_ += 2;
                selfClosed = true;
                break;
            }
            if (html_.substr(at_).starts_with(">")) {
                ++at_;
                break;
            }
            Expect(' ');
            std::string name = Name();
            if (element->Has(name)) {
                Fail("attribute " + name + " written twice");
            }
            std::string value;
            if (at_ < html_.size() && html_[at_] == '=') {
                ++at_;
                Expect('"');
                // The value also stops at '<', so a raw '<' inside it fails at the closing-quote
                // Expect.
                value = Escaped("\"<");
                Expect('"');
            }
            element->attributes.emplace_back(std::move(name), std::move(value));
        }
        Node* opened = element.get();
        // The element joins its parent before the open-or-not choice, so void and self-closed
        // elements are still children.
        parent.children.push_back(std::move(element));
        const bool isVoid = std::ranges::find(kVoidElements, opened->tag) != kVoidElements.end();
        // After a self-closed or void element the parent stays open, making what follows its
        // sibling.
        return selfClosed || isVoid ? &parent : opened;
    }

    Node* CloseElement(Node& open) {
        // Skips "</". A closing tag at document level always fails, since "#document" contains
        // '#', which no name can.
        at_ += 2;
        const std::string name = Name();
        Expect('>');
        if (name != open.tag) {
            Fail("</" + name + "> closes <" + open.tag + ">");
        }
        return open.parent;
    }

    void Text(Node& parent) {
        auto text = std::make_unique<Node>();
        // The tag is left empty, which is what makes IsElement false for text nodes.
        text->text = Escaped("<>");
        if (at_ < html_.size() && html_[at_] == '>') {
            Fail("a bare '>' in text");
        }
        text->parent = &parent;
        parent.children.push_back(std::move(text));
    }

    std::string_view html_;
    std::size_t at_ = 0;
};

void CollectElements(const Node& node, std::vector<const Node*>& into) {
    // Pre-order: a node comes before its children. The document node counts as an element here,
    // because its tag "#document" is not empty.
    if (node.IsElement()) {
        into.push_back(&node);
    }
    for (const auto& child : node.children) {
        CollectElements(*child, into);
    }
}

}  // namespace

// Returns the first match. The reader rejects duplicates, so there is at most one.
std::optional<std::string> Node::Attribute(std::string_view name) const {
    for (const auto& [attribute, value] : attributes) {
        if (attribute == name) {
            return value;
        }
    }
    return std::nullopt;
}

// An existing attribute keeps its position and gets the new value; a new one is appended last.
void Node::SetAttribute(std::string_view name, std::string_view value) {
    for (auto& [attribute, current] : attributes) {
        if (attribute == name) {
            current = value;
            return;
        }
    }
    attributes.emplace_back(name, value);
}

// Removes every attribute of that name, and does nothing when there is none.
void Node::RemoveAttribute(std::string_view name) {
    std::erase_if(attributes, [name](const auto& attribute) { return attribute.first == name; });
}

std::vector<const Node*> Node::ChildElements() const {
    std::vector<const Node*> elements;
    for (const auto& child : children) {
        if (child->IsElement()) {
            elements.push_back(child.get());
        }
    }
    return elements;
}

std::unique_ptr<Node> ReadMarkup(std::string_view html) {
    return Reader(html).Document();
}

// Elements built by the reader hold no text of their own, so only text nodes contribute, in
// depth-first order.
std::string TextContent(const Node& node) {
    std::string text = node.text;
    for (const auto& child : node.children) {
        text += TextContent(*child);
    }
    return text;
}

std::vector<const Node*> Elements(const Node& root) {
    std::vector<const Node*> elements;
    CollectElements(root, elements);
    return elements;
}

}  // namespace ploxen::web::testing
