/*
 * Builds frmMain's controls and sets up the window, then connects each control's Qt signal or menu
 * action to one handler that forwards to the shared commands. The members are initialised in
 * declaration order: ui_ is built before the two LineEditBox wrappers bind to its line edits.
 * Events are wired only once every control exists.
 */
#include "ui/qt/main_window/frm_main.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "ui/qt/main_window/default_button.h"
#include "ui/qt/main_window/key_filter.h"
#include "ui/qt/main_window/menu_shortcuts_first.h"
#include "ui/qt/main_window/unit_list.h"

namespace ploxen {

frmMain::frmMain(platform::Services& services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      ui_(BuildControls(*this)),
      txtInputBox_(*ui_.txtInput),
      txtCopyBox_(*ui_.txtCopy) {
    setObjectName(QStringLiteral("frmMain"));
    SetUpMainWindow(*this);
    WireEvents();
    ui_.txtInput->setFocus();
}

void frmMain::WireEvents() {
    // The filter's parent is txtInput; it passes each typed character code to
    // main_window::FilterKey and eats the key press when the code is 0 afterwards.
    new KeyPressFilter(*ui_.txtInput, &main_window::FilterKey);
    // The index is captured by value, so each list's selection change calls lstUnits_Click with
    // its own number, 0 or 1.
    for (const int index : {0, 1}) {
        connect(ui_.lstUnits.at(static_cast<std::size_t>(index)),
                &QListWidget::itemSelectionChanged, this, [this, index] { lstUnits_Click(index); });
    }
    connect(ui_.cmdConvert, &QPushButton::clicked, this, &frmMain::cmdConvert_Click);
    connect(ui_.cmdClear, &QPushButton::clicked, this, &frmMain::cmdClear_Click);
    connect(ui_.cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    connect(ui_.mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(ui_.mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(ui_.mnuCopy, &QAction::triggered, this, &frmMain::mnuCopy_Click);
    connect(ui_.mnuPaste, &QAction::triggered, this, &frmMain::mnuPaste_Click);

    // Enter and the Copy and Paste shortcuts are taken over only in the text box and both lists.
    // The buttons are left out, so a focused button still takes Enter for itself.
    const std::initializer_list<QWidget*> focusable{ui_.txtInput, ui_.lstUnits[0], ui_.lstUnits[1]};
    new DefaultButton(*ui_.cmdConvert, focusable);
    new MenuShortcutsFirst(this, {ui_.mnuCopy->shortcut(), ui_.mnuPaste->shortcut()}, focusable);
}

}  // namespace ploxen
