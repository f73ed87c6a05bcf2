#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/web/front_end/markup_reader.h"

// The page's DOM as the module's DOM operations (platform/web/dom.cpp) meet it in a
// browser: the generated page's elements, with what a browser keeps beside them (the
// focus, each text box's value and selection, the open <dialog>s, the clipboard's
// requests), and the operations' own rules (a hidden or inert element takes no focus; a
// modal dialog focuses its autofocus control and gives the focus back when it closes).
// The test program defines the module's imported dom_* functions over the one FakeDom
// alive at the time; an operation on an id the page does not hold fails the test, as it
// would throw in ploxen.js.
namespace ploxen::web::testing {

struct TextBoxState {
    std::string value;
    std::size_t selectionStart = 0;
    std::size_t selectionEnd = 0;
};

class FakeDom {
public:
    // The page as the browser has loaded it: its autofocus control outside any dialog
    // has the focus.
    explicit FakeDom(std::string_view html);
    ~FakeDom();
    FakeDom(const FakeDom&) = delete;
    FakeDom& operator=(const FakeDom&) = delete;

    // What a user sees and a screen reader reads.
    // The id of the focused element; empty when the focus is on the page's body or has
    // left the page.
    [[nodiscard]] const std::string& Focused() const { return focused_; }
    [[nodiscard]] bool FocusLeftPage() const { return focusLeftPage_; }
    // Rendered: neither it nor anything around it hidden, and a dialog around it open.
    [[nodiscard]] bool Shown(std::string_view id) const;
    [[nodiscard]] std::string Tag(std::string_view id) const { return Get(id).tag; }
    [[nodiscard]] std::optional<std::string> Attribute(std::string_view id,
                                                       std::string_view name) const;
    [[nodiscard]] std::string Text(std::string_view id) const;
    [[nodiscard]] const TextBoxState& TextBox(std::string_view id) const;
    [[nodiscard]] std::string SelectedText(std::string_view id) const;
    // The modal dialogs open, the topmost last.
    [[nodiscard]] const std::vector<std::string>& OpenDialogs() const { return openDialogs_; }
    [[nodiscard]] std::vector<std::string> ScrolledIntoView() const { return scrolledIntoView_; }

    // The clipboard's requests: the texts written, in order, and the reads not yet
    // answered.
    std::vector<std::string> clipboardWrites;
    int clipboardReadsWaiting = 0;
    // The addresses opened in a new tab, and whether the browser lets the page open one
    // or close its own tab.
    std::vector<std::string> openedAddresses;
    bool mayOpenTab = true;
    bool mayCloseWindow = false;
    int closeWindowAsked = 0;

    // What the browser does by itself.
    // Whether the element can take the focus now: focusable, shown, not inert.
    [[nodiscard]] bool CanFocus(std::string_view id) const;
    // Whether a user can reach the element with the mouse: shown, and not beneath a modal
    // dialog.
    [[nodiscard]] bool Reachable(std::string_view id) const;
    // Moves the focus as the user would with Tab; false if the element cannot take it.
    bool FocusByUser(std::string_view id);
    // A press of the mouse focuses the nearest control around the element that takes the
    // focus, or takes it from any.
    void FocusByMouse(std::string_view id);
    // Tab and Shift+Tab through the elements in the page's order; from the last (or
    // first), the focus leaves the page.
    void MoveFocusInPageOrder(bool backwards);
    // A text box's value and selection, as typing or a selection by the mouse leaves them.
    void SetTextBox(std::string_view id, std::string_view value, std::size_t selectionStart,
                    std::size_t selectionEnd);
    // The browser's own editing of the focused text box, for an input event it was let do.
    void Edit(std::string_view inputType, std::string_view data);
    // The composition's text, which the browser keeps in the box while it is composed.
    void Compose(std::string_view text);
    void EndComposition() { composition_.reset(); }
    // Closes the topmost modal dialog as Esc does.
    void CancelTopDialog();
    // The events the browser fires by itself (a dialog's "close"), oldest first: their
    // types and targets.
    struct FiredEvent {
        std::string type;
        std::string target;
    };
    std::vector<FiredEvent> TakeFiredEvents();

    // The DOM operations, as ploxen.js performs them.
    void SetText(std::string_view id, std::string_view text);
    [[nodiscard]] std::string Value(std::string_view id) const { return TextBox(id).value; }
    void SetValue(std::string_view id, std::string_view value);
    void SelectAll(std::string_view id);
    void ReplaceSelection(std::string_view id, std::string_view text);
    void ReplaceBeforeCaret(std::string_view id, std::string_view typed, std::string_view text);
    void Focus(std::string_view id);
    void SetAttribute(std::string_view id, std::string_view name, std::string_view value);
    void RemoveAttribute(std::string_view id, std::string_view name);
    void SetHidden(std::string_view id, bool hidden);
    void ScrollIntoView(std::string_view id);
    void ShowModal(std::string_view id);
    void Close(std::string_view id);
    bool OpenInNewTab(std::string_view address);
    bool CloseWindow();

    // The one FakeDom the dom_* functions act on.
    static FakeDom& Current();

private:
    [[nodiscard]] Node* Find(std::string_view id) const;
    [[nodiscard]] const Node& Get(std::string_view id) const;
    [[nodiscard]] Node& Get(std::string_view id);
    [[nodiscard]] bool Rendered(const Node& node) const;
    [[nodiscard]] bool Inert(const Node& node) const;
    [[nodiscard]] bool CanFocus(const Node& node) const;
    void Reindex();

    std::unique_ptr<Node> document_;
    std::map<std::string, Node*, std::less<>> byId_;
    std::map<std::string, TextBoxState, std::less<>> textBoxes_;
    std::string focused_;
    bool focusLeftPage_ = false;
    std::vector<std::string> openDialogs_;
    // The control each open dialog took the focus from.
    std::map<std::string, std::string, std::less<>> focusBeforeDialog_;
    std::vector<std::string> scrolledIntoView_;
    std::vector<FiredEvent> fired_;
    // Where the text being composed starts in the focused box.
    std::optional<std::size_t> composition_;
};

}  // namespace ploxen::web::testing
