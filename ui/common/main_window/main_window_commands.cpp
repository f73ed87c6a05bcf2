/*
 * Carries out frmMain's commands through the MainWindowControls interface, so each front end only
 * has to supply its controls and the platform services. Convert passes the input text and both
 * lists' rows and tags to RequestConversion. It then either sets the output caption, or shows a
 * message and applies the outcome's selection and focus. Clear, Copy and Paste work only on the
 * input, the output and the hidden txtCopy.
 */
#include "ui/common/main_window/main_window_commands.h"

namespace ploxen::main_window {

namespace {

// Any outcome icon other than Warning is shown with the Error icon.
platform::MessageIcon ShownIcon(MessageIcon icon) {
    return icon == MessageIcon::Warning ? platform::MessageIcon::Warning
                                        : platform::MessageIcon::Error;
}

}  // namespace

// Digits and kKeysBesideDigits pass. Any other key, such as 'a', is set to 0, which cancels it.
void FilterKey(KeyCode& keyAscii) {
    if (!KeyFilterPasses(keyAscii)) {
        keyAscii = 0;
    }
}

void UpdateTag(MainWindowControls& controls, int list) {
    // The tag comes from the row that is selected now, so this must run after a selection change,
    // as the list's Click does.
    controls.SetTag(list, CategoryOfRow(controls.ListIndex(list)));
}

void Convert(MainWindowControls& controls, platform::Services& services) {
    const ConversionOutcome outcome =
        RequestConversion(controls.txtInput().Text(), controls.ListIndex(0), controls.Tag(0),
                          controls.ListIndex(1), controls.Tag(1));
    // A result ends the command here: no message is shown and the focus stays where it was.
    if (outcome.kind == OutcomeKind::Output) {
        controls.SetOutputCaption(outcome.text);
        return;
    }
    // The window owns the message box. Selection and focus are applied only after it returns.
    services.ShowMessage(controls.Owner(), outcome.text, ShownIcon(outcome.icon));
    if (outcome.selectInputText) {
        controls.txtInput().SelectAll();
    }
    if (outcome.focus != FocusTarget::None) {
        controls.MoveFocus(outcome.focus);
    }
}

void Clear(MainWindowControls& controls) {
    controls.txtInput().SetText({});
    controls.SetOutputCaption({});
    // Row 0 first brings the top of the list into view; the list's Click runs for both.
    for (const int list : {0, 1}) {
        controls.SetListIndex(list, 0);
        // Because each SetListIndex fires the list's Click, the tag ends up matching this final
        // empty selection, not row 0.
        controls.SetListIndex(list, kNoRow);
    }
    controls.MoveFocus(FocusTarget::InputField);
}

void Copy(MainWindowControls& controls, platform::Services& services) {
    platform::TextBox& txtCopy = controls.txtCopy();
    // The copy goes through a text box, so an empty caption puts nothing on the clipboard, the
    // same as a text box copying an empty selection.
    txtCopy.SetText(controls.OutputCaption());
    txtCopy.SelectAll();
    services.CopySelection(txtCopy);
}

void Paste(MainWindowControls& controls, platform::Services& services) {
    services.PasteInto(controls.txtInput());
}

}  // namespace ploxen::main_window
