#pragma once

#include <QMainWindow>

#include "core/unit_catalogue.h"
#include "platform/services.h"
#include "ui/qt/main_window/frm_main_controls.h"
#include "ui/qt/main_window/key_filter.h"

namespace ploxen {

// The program's main window: an input box and unit list on the left, the result and
// unit list on the right, Clear, Convert and Exit below, a Program and an Edit menu.
//
// Tests reach the controls by object name: fraInput, txtInput, lstUnits0, fraOutput,
// lblOutput, lstUnits1, cmdClear, cmdConvert, cmdExit, txtCopy (QWidgets); mnuProgram,
// mnuEdit (QMenus); mnuAbout, mnusep, mnuExit, mnuCopy, mnuPaste (QActions).
class frmMain final : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(platform::Services& services, QWidget* parent = nullptr);

    // The category tag of lstUnits(listIndex), 0 or 1, as that list's Click last set it.
    [[nodiscard]] CategoryTag Tag(int listIndex) const;

private:
    void SetUpWindow();
    void WireEvents();
    [[nodiscard]] UnitRow ListIndex(int listIndex) const;

    // One handler per control event (frm_main_commands.cpp, frm_main_clipboard.cpp).
    static void txtInput_KeyPress(KeyCode& keyAscii);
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
};

}  // namespace ploxen
