#include <QApplication>
#include <cstddef>
#include <iostream>
#include <span>

#include "platform/qt/font_warm_up.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"
#include "ui/qt/command_line.h"
#include "ui/qt/main_window/frm_main.h"
#include "ui/qt/platform_start_watch.h"

int main(int argc, char* argv[]) {
    // --help, --version and mistakes are answered before Qt loads anything: they need
    // no display.
    const ploxen::CommandLine commandLine =
        ploxen::ReadCommandLine(std::span(argv, static_cast<std::size_t>(argc)));
    if (commandLine.request != ploxen::CommandLineRequest::ShowWindow) {
        return ploxen::AnswerCommandLine(commandLine, std::cout, std::cerr);
    }

    const ploxen::platform::FontConfigurationWarmUp fontWarmUp;
    ploxen::PlatformStartWatch platformStart;
    QApplication app(argc, argv);
    platformStart.Passed();
    QApplication::setApplicationName(ploxen::platform::ToQString(ploxen::platform::kProgramName));

    ploxen::platform::QtServices services;
    ploxen::frmMain window(services);
    // Message boxes and the About box carry the program icon too.
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    return QApplication::exec();
}
