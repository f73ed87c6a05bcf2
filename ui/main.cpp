#include <QApplication>

#include "platform/qt_services.h"
#include "resources/program_icon.h"
#include "ui/main_window/frm_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ploxen::platform::Services::ProgramName());
    // Message boxes and the About box carry the program icon too.
    QApplication::setWindowIcon(ploxen::ProgramIcon());

    ploxen::platform::QtServices services;
    ploxen::frmMain window(services);
    window.show();
    return QApplication::exec();
}
