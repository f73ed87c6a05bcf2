#include <QApplication>

#include "platform/qt/font_warm_up.h"
#include "platform/qt/qt_services.h"
#include "ui/qt/main_window/frm_main.h"

int main(int argc, char* argv[]) {
    const ploxen::platform::FontConfigurationWarmUp fontWarmUp;
    QApplication app(argc, argv);
    QApplication::setApplicationName(ploxen::platform::Services::ProgramName());

    ploxen::platform::QtServices services;
    ploxen::frmMain window(services);
    // Message boxes and the About box carry the program icon too.
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    return QApplication::exec();
}
