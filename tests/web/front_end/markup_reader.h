#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The generated page read back into a tree, by a reader that accepts only what the page
// generator should write: every element closed in the order opened (but for the void
// elements and an SVG's self-closed ones), attribute values in double quotes, and no
// entities but &amp; &lt; &gt; &quot;. Anything else is an error, so that a slip in the
// generator's markup shows here rather than being repaired as a browser would.
namespace ploxen::web::testing {

struct Node {
    // Empty for a text node.
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    // A text node's text, its entities read.
    std::string text;
    std::vector<std::unique_ptr<Node>> children;
    Node* parent = nullptr;

    [[nodiscard]] bool IsElement() const { return !tag.empty(); }
    [[nodiscard]] std::optional<std::string> Attribute(std::string_view name) const;
    [[nodiscard]] bool Has(std::string_view name) const { return Attribute(name).has_value(); }
    void SetAttribute(std::string_view name, std::string_view value);
    void RemoveAttribute(std::string_view name);
    // The elements among the children, in order.
    [[nodiscard]] std::vector<const Node*> ChildElements() const;
};

// The document: a root node (tag "#document") holding the <html> element. Throws
// std::runtime_error naming the offset where the markup breaks the rules above.
std::unique_ptr<Node> ReadMarkup(std::string_view html);

// The text of the node and everything inside it, in order.
std::string TextContent(const Node& node);

// Every element of the tree in document order, the node itself first.
std::vector<const Node*> Elements(const Node& root);

}  // namespace ploxen::web::testing
