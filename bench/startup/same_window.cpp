// The floor for the program's start-up: frmMain's very window, built by the program's own
// layout code and started the way the program starts (the font configuration read ahead,
// the same caption, icon and focus), and nothing else: no event is wired to a command,
// and neither the commands nor the conversion core are linked in. What the program costs
// beyond this is the cost of its own code.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>

#include "platform/qt/font_warm_up.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"
#include "ui/qt/main_window/frm_main_controls.h"

int main(int argc, char** argv) {
    ploxen::platform::FontConfigurationWarmUp fontWarmUp;
    QApplication application(argc, argv);
    QApplication::setApplicationName(ploxen::platform::ToQString(ploxen::platform::kProgramName));
    fontWarmUp.Finish();

    QMainWindow window;
    const ploxen::frmMainControls controls = ploxen::BuildControls(window);
    ploxen::SetUpMainWindow(window);
    controls.txtInput->setFocus();
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    return QApplication::exec();
}
