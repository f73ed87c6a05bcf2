#pragma once

#include <QMainWindow>

#include "platform/qt/line_edit_box.h"
#include "platform/services.h"
#include "ui/common/main_window/main_window_commands.h"
#include "ui/qt/main_window/frm_main_controls.h"

namespace ploxen {

// The program's main window: an input box and unit list on the left, the result and
// unit list on the right, Clear, Convert and Exit below, a Program and an Edit menu.
// Its commands are the shared ones; this class turns Qt's events into them and gives
// them its controls.
//
// Tests reach the controls by object name: fraInput, txtInput, lstUnits0, fraOutput,
// lblOutput, lstUnits1, cmdClear, cmdConvert, cmdExit, txtCopy (QWidgets); mnuProgram,
// mnuEdit (QMenus); mnuAbout, mnusep, mnuExit, mnuCopy, mnuPaste (QActions).
class frmMain final : public QMainWindow, public main_window::MainWindowControls {
    Q_OBJECT

public:
    explicit frmMain(platform::Services& services, QWidget* parent = nullptr);

    // The category tag of lstUnits(list), 0 or 1, as that list's Click last set it.
    [[nodiscard]] CategoryTag Tag(int list) const override;

private:
    void WireEvents();

    // What the shared commands do to the controls.
    platform::TextBox& txtInput() override { return txtInputBox_; }
    platform::TextBox& txtCopy() override { return txtCopyBox_; }
    [[nodiscard]] std::string OutputCaption() const override;
    void SetOutputCaption(std::string_view caption) override;
    [[nodiscard]] UnitRow ListIndex(int list) const override;
    void SetListIndex(int list, UnitRow row) override;
    void SetTag(int list, CategoryTag tag) override;
    void MoveFocus(FocusTarget target) override;
    [[nodiscard]] platform::OwnerWindow Owner() override;

    // One handler per control event.
    void lstUnits_Click(int index);
    void cmdConvert_Click();
    void cmdClear_Click();
    void cmdExit_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();

    platform::Services& services_;
    frmMainControls ui_;
    platform::LineEditBox txtInputBox_;
    platform::LineEditBox txtCopyBox_;
};

}  // namespace ploxen
