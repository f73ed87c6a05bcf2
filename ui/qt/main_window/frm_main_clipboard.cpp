#include <QLabel>
#include <QLineEdit>

#include "ui/qt/main_window/frm_main.h"

namespace ploxen {

// Copy goes through the hidden txtCopy so that the clipboard gets exactly what a text
// box's own copy would give, and nothing at all when the output is empty.
void frmMain::mnuCopy_Click() {
    ui_.txtCopy->setText(ui_.lblOutput->text());
    ui_.txtCopy->selectAll();
    services_.CopySelection(*ui_.txtCopy);
}

void frmMain::mnuPaste_Click() {
    services_.PasteInto(*ui_.txtInput);
}

}  // namespace ploxen
