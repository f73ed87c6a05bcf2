#pragma once

#include <string>
#include <string_view>

#include "core/conversion_request.h"
#include "core/unit_catalogue.h"
#include "platform/services.h"
#include "ui/common/main_window/key_filter_rule.h"

// frmMain's commands, written once for every toolkit. Each front end implements
// MainWindowControls over its own controls and calls these from its event handlers.
namespace ploxen::main_window {

// What the commands do to frmMain's controls.
class MainWindowControls {
public:
    MainWindowControls() = default;
    MainWindowControls(const MainWindowControls&) = delete;
    MainWindowControls& operator=(const MainWindowControls&) = delete;
    virtual ~MainWindowControls() = default;

    virtual platform::TextBox& txtInput() = 0;
    virtual platform::TextBox& txtCopy() = 0;

    [[nodiscard]] virtual std::string OutputCaption() const = 0;
    virtual void SetOutputCaption(std::string_view caption) = 0;

    // lstUnits(list), 0 the input unit and 1 the output unit: the selected row (kNoRow
    // for none) and the tag beside it.
    [[nodiscard]] virtual UnitRow ListIndex(int list) const = 0;
    // Selects the row from code and brings it into view; the list's Click runs as it
    // does for a user's pick.
    virtual void SetListIndex(int list, UnitRow row) = 0;
    [[nodiscard]] virtual CategoryTag Tag(int list) const = 0;
    virtual void SetTag(int list, CategoryTag tag) = 0;

    virtual void MoveFocus(FocusTarget target) = 0;

    // The window itself, as the owner of its message boxes.
    [[nodiscard]] virtual platform::OwnerWindow Owner() = 0;
};

// The key filter of txtInput: a character that no number needs is cancelled (set to 0).
void FilterKey(KeyCode& keyAscii);

// A list's Click: its tag becomes the category of its selected row.
void UpdateTag(MainWindowControls& controls, int list);

// Runs the conversion request on the input and both lists and shows its outcome: the
// result in lblOutput, or the message followed by its selection and focus.
void Convert(MainWindowControls& controls, platform::Services& services);

// Empties the input and the output, unselects both lists (each scrolled to its top, its
// tag "Invalid") and puts the focus in the input box.
void Clear(MainWindowControls& controls);

// The output goes to the clipboard through the hidden txtCopy, exactly as a text box's
// own copy would put it there: nothing at all when the output is empty.
void Copy(MainWindowControls& controls, platform::Services& services);

// The clipboard's text goes into txtInput at its caret, whatever holds the focus.
void Paste(MainWindowControls& controls, platform::Services& services);

}  // namespace ploxen::main_window
