/*
 * Carries out frmMain's part of the shared main-window commands. The accessors read and write the
 * Qt controls. Each handler calls the matching main_window command, passing the window as its
 * MainWindowControls. A list number indexes ui_.lstUnits with at(), so any number other than 0 or
 * 1 throws std::out_of_range.
 */
#include <QLabel>
#include <QLineEdit>

#include "platform/qt/qt_text.h"
#include "ui/qt/about_box/frm_about.h"
#include "ui/qt/main_window/frm_main.h"
#include "ui/qt/main_window/unit_list.h"

namespace ploxen {

std::string frmMain::OutputCaption() const { return platform::ToUtf8(ui_.lblOutput->text()); }

// A screen reader names the label "Result"; the number itself reaches it as the label's
// description, since the accessible name replaces the label's text.
void frmMain::SetOutputCaption(std::string_view caption) {
    const QString text = platform::ToQString(caption);
    ui_.lblOutput->setText(text);
    ui_.lblOutput->setAccessibleDescription(text);
}

CategoryTag frmMain::Tag(int list) const {
    return ui_.lstUnits.at(static_cast<std::size_t>(list))->Tag();
}

void frmMain::SetTag(int list, CategoryTag tag) {
    ui_.lstUnits.at(static_cast<std::size_t>(list))->SetTag(tag);
}

UnitRow frmMain::ListIndex(int list) const {
    return ui_.lstUnits.at(static_cast<std::size_t>(list))->ListIndex();
}

void frmMain::SetListIndex(int list, UnitRow row) {
    ui_.lstUnits.at(static_cast<std::size_t>(list))->SetListIndex(row);
}

void frmMain::MoveFocus(FocusTarget target) {
    switch (target) {
        case FocusTarget::InputField: ui_.txtInput->setFocus(); break;
        case FocusTarget::InputUnitList: ui_.lstUnits.front()->setFocus(); break;
        case FocusTarget::OutputUnitList: ui_.lstUnits.back()->setFocus(); break;
        // None leaves the focus where it is.
        case FocusTarget::None: break;
    }
}

platform::OwnerWindow frmMain::Owner() { return {.handle = static_cast<QWidget*>(this)}; }

void frmMain::lstUnits_Click(int index) { main_window::UpdateTag(*this, index); }

void frmMain::cmdConvert_Click() { main_window::Convert(*this, services_); }

void frmMain::cmdClear_Click() { main_window::Clear(*this); }

// Both Exit routes close the window. As the last window, closing it ends QApplication::exec in
// main.
void frmMain::cmdExit_Click() { close(); }

void frmMain::mnuExit_Click() { close(); }

// The About box lives on this handler's stack and is destroyed as soon as ShowModal returns.
void frmMain::mnuAbout_Click() {
    frmAbout box(services_, this);
    services_.ShowModal(box);
}

void frmMain::mnuCopy_Click() { main_window::Copy(*this, services_); }

void frmMain::mnuPaste_Click() { main_window::Paste(*this, services_); }

}  // namespace ploxen
