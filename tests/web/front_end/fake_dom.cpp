/*
 * Models the parts of a document the page module touches. It holds a parsed element tree indexed
 * by id, a caret and selection for each input that has an id, the focused id, and a stack of open
 * modal dialogs. Visibility, inertness and focusability are computed from attributes, ancestors
 * and that stack each time they are asked, so every focus move rechecks them. Closing a dialog
 * queues a "close" event, which TakeFiredEvents hands over. The extern "C" functions at the end
 * stand in for the module's DOM imports and send each call to the FakeDom alive.
 */
#include "tests/web/front_end/fake_dom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace ploxen::web::testing {

namespace {

// The FakeDom alive: set by its constructor and cleared by any FakeDom's destructor, so only one
// works at a time.
FakeDom* current = nullptr;

bool IsTextBox(const Node& node) {
    return node.tag == "input";
}

// Where the character before (or after) `at` starts in UTF-8 text.
std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx). E.g. "aé" is 61 C3 A9: from 3 it tries
    // 2 (A9, a continuation byte), then 1 (C3), and returns 1.
    std::size_t start = at == 0 ? 0 : at - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0U) == 0x80U) {
        --start;
    }
    return start;
}

std::size_t NextCharacter(std::string_view text, std::size_t at) {
    // Moves past the next lead byte and its continuation bytes, never beyond the end; at the end
    // it stays put.
    std::size_t end = std::min(at + 1, text.size());
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
        ++end;
    }
    return end;
}

void Replace(TextBoxState& box, std::size_t start, std::size_t end, std::string_view text) {
    box.value.replace(start, end - start, text);
    // The caret collapses right after the inserted text; start must not exceed the value's length.
    box.selectionStart = box.selectionEnd = start + text.size();
}

}  // namespace

FakeDom::FakeDom(std::string_view html) : document_(ReadMarkup(html)) {
    // Only inputs with an id get a caret state; other inputs cannot be edited through this double.
    Reindex();
    for (const auto& [id, node] : byId_) {
        if (IsTextBox(*node)) {
            textBoxes_[id] = {};
        }
    }
    current = this;
    // The first element in document order that has an id and autofocus and can take focus gets the
    // focus; elements without an id are skipped.
    for (const Node* element : Elements(*document_)) {
        const std::optional<std::string> id = element->Attribute("id");
        if (id && element->Has("autofocus") && CanFocus(*element)) {
            focused_ = *id;
            break;
        }
    }
}

FakeDom::~FakeDom() {
    current = nullptr;
}

FakeDom& FakeDom::Current() {
    if (current == nullptr) {
        // Reached when a DOM import runs with no FakeDom alive.
        throw std::logic_error("a DOM operation with no page loaded");
    }
    return *current;
}

void FakeDom::Reindex() {
    // Rebuilt in full after any change to the tree, because removed nodes are destroyed and their
    // pointers must not remain. A duplicate id records a failure, and the first element keeps the
    // id.
    byId_.clear();
    for (const Node* element : Elements(*document_)) {
        if (const std::optional<std::string> id = element->Attribute("id")) {
            EXPECT_TRUE(byId_.emplace(*id, const_cast<Node*>(element)).second)
                << "two elements with id " << *id;
        }
    }
}

Node* FakeDom::Find(std::string_view id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

const Node& FakeDom::Get(std::string_view id) const {
    const Node* node = Find(id);
    if (node == nullptr) {
        // Records a test failure, then throws so the caller does not go on with no element.
        ADD_FAILURE() << "the page holds no element with id \"" << id << "\"";
        throw std::invalid_argument("no such element");
    }
    return *node;
}

Node& FakeDom::Get(std::string_view id) {
    return const_cast<Node&>(std::as_const(*this).Get(id));
}

bool FakeDom::Rendered(const Node& node) const {
    // Walks up to the root: a hidden attribute on any ancestor, or an enclosing dialog that is not
    // on the open stack, hides the node.
    for (const Node* at = &node; at != nullptr; at = at->parent) {
        if (at->Has("hidden")) {
            return false;
        }
        if (at->tag == "dialog" && std::ranges::find(openDialogs_, at->Attribute("id").value_or(
                                                                       "")) == openDialogs_.end()) {
            return false;
        }
    }
    return true;
}

bool FakeDom::Inert(const Node& node) const {
    // With no modal open nothing is inert; otherwise only the topmost dialog and its contents stay
    // live, so an earlier open dialog becomes inert too.
    if (openDialogs_.empty()) {
        return false;
    }
    const Node& top = Get(openDialogs_.back());
    for (const Node* at = &node; at != nullptr; at = at->parent) {
        if (at == &top) {
            return false;
        }
    }
    return true;
}

bool FakeDom::CanFocus(const Node& node) const {
    // Any tabindex makes an element focusable, -1 included; MoveFocusInPageOrder leaves -1 out of
    // the Tab order only.
    const bool focusable = node.tag == "input" || node.tag == "button" ||
                           (node.tag == "a" && node.Has("href")) || node.Has("tabindex");
    return focusable && !node.Has("disabled") && Rendered(node) && !Inert(node);
}

bool FakeDom::CanFocus(std::string_view id) const {
    return CanFocus(Get(id));
}

bool FakeDom::Shown(std::string_view id) const {
    return Rendered(Get(id));
}

std::optional<std::string> FakeDom::Attribute(std::string_view id, std::string_view name) const {
    return Get(id).Attribute(name);
}

std::string FakeDom::Text(std::string_view id) const {
    return TextContent(Get(id));
}

const TextBoxState& FakeDom::TextBox(std::string_view id) const {
    const auto found = textBoxes_.find(id);
    if (found == textBoxes_.end()) {
        ADD_FAILURE() << id << " is no text box";
        throw std::invalid_argument("no such text box");
    }
    return found->second;
}

std::string FakeDom::SelectedText(std::string_view id) const {
    const TextBoxState& box = TextBox(id);
    // Selection offsets are byte positions in the UTF-8 value.
    return box.value.substr(box.selectionStart, box.selectionEnd - box.selectionStart);
}

bool FakeDom::Reachable(std::string_view id) const {
    const Node& node = Get(id);
    // Unlike CanFocus, any shown element outside inert content qualifies, so plain text can be
    // clicked.
    return Rendered(node) && !Inert(node);
}

void FakeDom::FocusByMouse(std::string_view id) {
    // The click focuses the nearest focusable element among the target and its ancestors; if there
    // is none, the focus is dropped.
    for (const Node* at = &Get(id); at != nullptr; at = at->parent) {
        if (at->IsElement() && CanFocus(*at)) {
            focused_ = at->Attribute("id").value_or("");
            return;
        }
    }
    focused_.clear();
}

bool FakeDom::FocusByUser(std::string_view id) {
    // Returns false and keeps the focus when the element cannot take it; on success the focus is
    // back in the page.
    if (!CanFocus(id)) {
        return false;
    }
    focused_ = id;
    focusLeftPage_ = false;
    return true;
}

void FakeDom::MoveFocusInPageOrder(bool backwards) {
    std::vector<std::string> stops;
    // Tab stops are elements with an id that can take focus and whose tabindex is not -1, in
    // document order, reversed for Shift+Tab.
    for (const Node* element : Elements(*document_)) {
        const std::optional<std::string> id = element->Attribute("id");
        if (id && element->Attribute("tabindex") != "-1" && CanFocus(*element)) {
            stops.push_back(*id);
        }
    }
    if (backwards) {
        std::ranges::reverse(stops);
    }
    const auto at = std::ranges::find(stops, focused_);
    // With no focus, or a focus not in the list, the first stop comes next. E.g. with stops a, b,
    // c, Tab from c makes the focus leave the page, and the Tab after that goes to a.
    const auto next = at == stops.end() ? stops.begin() : at + 1;
    if (next == stops.end()) {
        focused_.clear();
        focusLeftPage_ = true;
        return;
    }
    focused_ = *next;
}

void FakeDom::SetTextBox(std::string_view id, std::string_view value, std::size_t selectionStart,
                         std::size_t selectionEnd) {
    // at() throws std::out_of_range for an id with no text box; the offsets are stored unchecked.
    TextBoxState& box = textBoxes_.at(std::string(id));
    box.value = value;
    box.selectionStart = selectionStart;
    box.selectionEnd = selectionEnd;
}

void FakeDom::Edit(std::string_view inputType, std::string_view data) {
    const auto found = textBoxes_.find(focused_);
    // Edits go to the focused box only. With nothing focused, a focus that is not a text box, or a
    // readonly box, nothing changes; unknown input types are ignored too.
    if (found == textBoxes_.end() || Get(focused_).Has("readonly")) {
        return;
    }
    TextBoxState& box = found->second;
    const std::size_t start = box.selectionStart;
    const std::size_t end = box.selectionEnd;
    if (inputType == "insertCompositionText") {
        Compose(data);
    } else if (inputType == "insertText" || inputType == "insertReplacementText" ||
               inputType == "insertFromDrop" || inputType == "insertFromPaste") {
        // Insertions replace the selection, or insert at the caret when it is collapsed.
        Replace(box, start, end, data);
    } else if (inputType == "deleteContentBackward") {
        // With a collapsed caret, the one UTF-8 character before it goes; otherwise only the
        // selection goes.
        Replace(box, start == end ? PreviousCharacter(box.value, start) : start, end, {});
    } else if (inputType == "deleteContentForward") {
        Replace(box, start, start == end ? NextCharacter(box.value, end) : end, {});
    } else if (inputType == "deleteWordBackward") {
        // Deletes back to just after the last blank before the caret. E.g. in "ab cd" with the
        // caret at 5, the blank at 2 is found, so bytes 3 to 5 go, leaving "ab ".
        const std::size_t word = box.value.find_last_of(' ', start == 0 ? 0 : start - 1);
        Replace(box, start == end ? (word == std::string::npos ? 0 : word + 1) : start, end, {});
    }
}

void FakeDom::Compose(std::string_view text) {
    TextBoxState& box = textBoxes_.at(focused_);
    // The composition's start is taken from its first text; each later text replaces from there to
    // the caret. E.g. "ab" with the caret at 2: "k" gives "abk", then "ka" gives "abka".
    if (!composition_) {
        composition_ = box.selectionStart;
    }
    Replace(box, *composition_, box.selectionEnd, text);
}

void FakeDom::CancelTopDialog() {
    if (!openDialogs_.empty()) {
        // Escape closes only the topmost dialog.
        Close(openDialogs_.back());
    }
}

std::vector<FakeDom::FiredEvent> FakeDom::TakeFiredEvents() {
    // Hands over the queued events and leaves the queue empty.
    return std::exchange(fired_, {});
}

void FakeDom::SetText(std::string_view id, std::string_view text) {
    Node& node = Get(id);
    // All children give way to one text node; Reindex then drops any ids that were inside them.
    node.children.clear();
    auto child = std::make_unique<Node>();
    child->text = text;
    child->parent = &node;
    node.children.push_back(std::move(child));
    Reindex();
}

void FakeDom::SetValue(std::string_view id, std::string_view value) {
    (void)TextBox(id);
    SetTextBox(id, value, value.size(), value.size());
}

void FakeDom::SelectAll(std::string_view id) {
    const std::size_t length = TextBox(id).value.size();
    SetTextBox(id, TextBox(id).value, 0, length);
}

void FakeDom::ReplaceSelection(std::string_view id, std::string_view text) {
    (void)TextBox(id);
    TextBoxState& box = textBoxes_.at(std::string(id));
    Replace(box, box.selectionStart, box.selectionEnd, text);
}

void FakeDom::ReplaceBeforeCaret(std::string_view id, std::string_view typed,
                                 std::string_view text) {
    (void)TextBox(id);
    TextBoxState& box = textBoxes_.at(std::string(id));
    const std::size_t end = box.selectionEnd;
    // Replaces only when the text just before the caret matches typed; otherwise nothing changes.
    // E.g. "1," with the caret at 2, typed ",", text "." gives "1." with the caret at 2.
    if (end >= typed.size() &&
        std::string_view(box.value).substr(end - typed.size(), typed.size()) == typed) {
        Replace(box, end - typed.size(), end, text);
    }
}

void FakeDom::Focus(std::string_view id) {
    // Unlike FocusByUser, this refuses silently.
    if (CanFocus(id)) {
        focused_ = id;
        focusLeftPage_ = false;
    }
}

void FakeDom::SetAttribute(std::string_view id, std::string_view name, std::string_view value) {
    Get(id).SetAttribute(name, value);
}

void FakeDom::RemoveAttribute(std::string_view id, std::string_view name) {
    Get(id).RemoveAttribute(name);
}

void FakeDom::SetHidden(std::string_view id, bool hidden) {
    Node& node = Get(id);
    // Showing only removes the attribute and leaves the focus alone.
    if (!hidden) {
        node.RemoveAttribute("hidden");
        return;
    }
    node.SetAttribute("hidden", {});
    // Hiding the focused element, or one of its ancestors, drops the focus.
    if (!focused_.empty() && !Rendered(Get(focused_))) {
        focused_.clear();
    }
}

void FakeDom::ScrollIntoView(std::string_view id) {
    (void)Get(id);
    // The call is only recorded, after checking that the id exists.
    scrolledIntoView_.emplace_back(id);
}

void FakeDom::ShowModal(std::string_view id) {
    const Node& dialog = Get(id);
    // Both expectations record a failure but let the dialog open anyway.
    EXPECT_EQ(dialog.tag, "dialog") << id << " shown as a modal dialog";
    EXPECT_EQ(std::ranges::find(openDialogs_, id), openDialogs_.end()) << id << " shown while open";
    focusBeforeDialog_[std::string(id)] = focused_;
    // Pushed before the focus search, because CanFocus asks Rendered and Inert. These treat a
    // dialog that is not on the stack as hidden, and anything outside the top dialog as inert.
    openDialogs_.emplace_back(id);
    const std::vector<const Node*> inside = Elements(dialog);
    const auto autofocus = std::ranges::find_if(
        inside, [this](const Node* node) { return node->Has("autofocus") && CanFocus(*node); });
    const auto first =
        std::ranges::find_if(inside, [this](const Node* node) { return CanFocus(*node); });
    // An autofocus element inside wins over the first focusable one; with neither, the focus stays
    // where it was.
    const auto chosen = autofocus != inside.end() ? autofocus : first;
    if (chosen != inside.end()) {
        focused_ = (*chosen)->Attribute("id").value_or("");
    }
}

void FakeDom::Close(std::string_view id) {
    (void)Get(id);
    // Any open dialog can be closed, not only the top one; a dialog that is not open is ignored
    // and fires no event.
    const auto open = std::ranges::find(openDialogs_, id);
    if (open == openDialogs_.end()) {
        return;
    }
    openDialogs_.erase(open);
    const std::string before = focusBeforeDialog_[std::string(id)];
    // The focus returns to where it was before the dialog, if that element can still take it;
    // otherwise a focus that can no longer hold is dropped.
    if (!before.empty() && CanFocus(before)) {
        focused_ = before;
    } else if (!focused_.empty() && !CanFocus(focused_)) {
        focused_.clear();
    }
    // Queued for the browser double, which forwards it as the dialog's "close" event.
    fired_.push_back({.type = "close", .target = std::string(id)});
}

bool FakeDom::OpenInNewTab(std::string_view address) {
    // The address is recorded only when opening is allowed; the answer is that permission.
    if (mayOpenTab) {
        openedAddresses.emplace_back(address);
    }
    return mayOpenTab;
}

bool FakeDom::CloseWindow() {
    // Every request is counted, whether or not it is granted.
    ++closeWindowAsked;
    return mayCloseWindow;
}

}  // namespace ploxen::web::testing

// The module's imports (platform/web/dom.cpp), over the FakeDom alive; a text for the
// module goes through its buffer as ploxen.js hands it over.
extern "C" char* ploxen_buffer(std::size_t length);

namespace {

using ploxen::web::testing::FakeDom;

// Ids and texts arrive as a pointer and a length, with no terminator.
std::string_view Text(const char* text, std::size_t length) {
    return {text, length};
}

std::size_t Give(std::string_view text) {
    // A text for the module is copied into the buffer the module hands out for that length, and
    // the length is returned for the module to read it back.
    std::memcpy(ploxen_buffer(text.size()), text.data(), text.size());
    return text.size();
}

}  // namespace

extern "C" {
// Every import goes through FakeDom::Current(), so calling one with no FakeDom alive throws.
void dom_set_text(const char* id, std::size_t idLength, const char* text, std::size_t length) {
    FakeDom::Current().SetText(Text(id, idLength), Text(text, length));
}
std::size_t dom_value(const char* id, std::size_t idLength) {
    return Give(FakeDom::Current().Value(Text(id, idLength)));
}
void dom_set_value(const char* id, std::size_t idLength, const char* value, std::size_t length) {
    FakeDom::Current().SetValue(Text(id, idLength), Text(value, length));
}
void dom_select_all(const char* id, std::size_t idLength) {
    FakeDom::Current().SelectAll(Text(id, idLength));
}
std::size_t dom_selected_text(const char* id, std::size_t idLength) {
    return Give(FakeDom::Current().SelectedText(Text(id, idLength)));
}
void dom_replace_selection(const char* id, std::size_t idLength, const char* text,
                           std::size_t length) {
    FakeDom::Current().ReplaceSelection(Text(id, idLength), Text(text, length));
}
void dom_replace_before_caret(const char* id, std::size_t idLength, const char* typed,
                              std::size_t typedLength, const char* text, std::size_t length) {
    FakeDom::Current().ReplaceBeforeCaret(Text(id, idLength), Text(typed, typedLength),
                                          Text(text, length));
}
void dom_focus(const char* id, std::size_t idLength) {
    FakeDom::Current().Focus(Text(id, idLength));
}
void dom_set_attribute(const char* id, std::size_t idLength, const char* name,
                       std::size_t nameLength, const char* value, std::size_t length) {
    FakeDom::Current().SetAttribute(Text(id, idLength), Text(name, nameLength),
                                    Text(value, length));
}
void dom_remove_attribute(const char* id, std::size_t idLength, const char* name,
                          std::size_t nameLength) {
    FakeDom::Current().RemoveAttribute(Text(id, idLength), Text(name, nameLength));
}
void dom_set_hidden(const char* id, std::size_t idLength, int hidden) {
    // Any nonzero flag hides the element.
    FakeDom::Current().SetHidden(Text(id, idLength), hidden != 0);
}
void dom_scroll_into_view(const char* id, std::size_t idLength) {
    FakeDom::Current().ScrollIntoView(Text(id, idLength));
}
void dom_show_modal(const char* id, std::size_t idLength) {
    FakeDom::Current().ShowModal(Text(id, idLength));
}
void dom_close(const char* id, std::size_t idLength) {
    FakeDom::Current().Close(Text(id, idLength));
}
void dom_write_clipboard(const char* text, std::size_t length) {
    FakeDom::Current().clipboardWrites.emplace_back(Text(text, length));
}
void dom_read_clipboard() {
    // A read is only counted as waiting here; BrowserDouble::AnswerClipboard gives the answer
    // later.
    ++FakeDom::Current().clipboardReadsWaiting;
}
int dom_open_in_new_tab(const char* address, std::size_t length) {
    return FakeDom::Current().OpenInNewTab(Text(address, length)) ? 1 : 0;
}
int dom_close_window() {
    return FakeDom::Current().CloseWindow() ? 1 : 0;
}
}
