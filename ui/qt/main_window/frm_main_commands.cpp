#include <QLabel>
#include <QLineEdit>
#include <string>

#include "core/conversion_request.h"
#include "ui/qt/about_box/frm_about.h"
#include "ui/qt/main_window/frm_main.h"
#include "ui/qt/main_window/unit_list.h"

namespace ploxen {

namespace {

platform::MessageIcon ShownIcon(MessageIcon icon) {
    return icon == MessageIcon::Warning ? platform::MessageIcon::Warning
                                        : platform::MessageIcon::Error;
}

QWidget* FocusTargetWidget(FocusTarget target, const frmMainControls& ui) {
    switch (target) {
        case FocusTarget::InputField: return ui.txtInput;
        case FocusTarget::InputUnitList: return ui.lstUnits.front();
        case FocusTarget::OutputUnitList: return ui.lstUnits.back();
        case FocusTarget::None: break;
    }
    return nullptr;
}

// A screen reader names the label "Result"; the number itself reaches it as the
// label's description, since the accessible name replaces the label's text.
void SetOutputCaption(QLabel& lblOutput, const QString& caption) {
    lblOutput.setText(caption);
    lblOutput.setAccessibleDescription(caption);
}

}  // namespace

void frmMain::txtInput_KeyPress(KeyCode& keyAscii) {
    if (!KeyFilterPasses(keyAscii)) {
        keyAscii = 0;
    }
}

void frmMain::lstUnits_Click(int index) {
    UnitList* list = ui_.lstUnits.at(static_cast<std::size_t>(index));
    list->SetTag(CategoryOfRow(list->ListIndex()));
}

void frmMain::cmdConvert_Click() {
    const ConversionOutcome outcome = RequestConversion(ui_.txtInput->text().toStdString(),
                                                        ListIndex(0), Tag(0), ListIndex(1), Tag(1));
    if (outcome.kind == OutcomeKind::Output) {
        SetOutputCaption(*ui_.lblOutput, QString::fromStdString(outcome.text));
        return;
    }
    services_.ShowMessage(this, QString::fromStdString(outcome.text), ShownIcon(outcome.icon));
    if (outcome.selectInputText) {
        ui_.txtInput->selectAll();
    }
    if (QWidget* target = FocusTargetWidget(outcome.focus, ui_)) {
        target->setFocus();
    }
}

void frmMain::cmdClear_Click() {
    ui_.txtInput->setText(QString());
    SetOutputCaption(*ui_.lblOutput, QString());
    // Row 0 first brings the top of the list into view; the list's Click runs for both.
    for (UnitList* list : ui_.lstUnits) {
        list->SetListIndex(0);
        list->SetListIndex(kNoRow);
    }
    ui_.txtInput->setFocus();
}

void frmMain::cmdExit_Click() {
    close();
}

void frmMain::mnuExit_Click() {
    close();
}

void frmMain::mnuAbout_Click() {
    frmAbout box(services_, this);
    services_.ShowModal(box);
}

}  // namespace ploxen
