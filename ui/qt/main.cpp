#include <QApplication>
#include <cstddef>
#include <cstdio>
#include <span>
#include <sstream>
#include <string>

#include "platform/qt/font_warm_up.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"
#include "ui/qt/command_line.h"
#include "ui/qt/main_window/frm_main.h"
#include "ui/qt/platform_start_watch.h"

namespace {

// The answers go out through C's streams, not std::cout: a program that includes
// <iostream> builds the standard streams and their locale on every start, some 300 KiB of
// the C++ library paged in for a window that never prints.
void Print(const std::ostringstream& text, std::FILE* stream) {
    const std::string bytes = text.str();
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

}  // namespace

int main(int argc, char* argv[]) {
    // --help, --version and mistakes are answered before Qt loads anything: they need
    // no display.
    const ploxen::CommandLine commandLine =
        ploxen::ReadCommandLine(std::span(argv, static_cast<std::size_t>(argc)));
    if (commandLine.request != ploxen::CommandLineRequest::ShowWindow) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = ploxen::AnswerCommandLine(commandLine, out, err);
        Print(out, stdout);
        Print(err, stderr);
        return status;
    }

    ploxen::platform::FontConfigurationWarmUp fontWarmUp;
    ploxen::PlatformStartWatch platformStart;
    QApplication app(argc, argv);
    platformStart.Passed();
    QApplication::setApplicationName(ploxen::platform::ToQString(ploxen::platform::kProgramName));
    // The window's first caption asks for fonts.
    fontWarmUp.Finish();

    ploxen::platform::QtServices services;
    ploxen::frmMain window(services);
    // Message boxes and the About box carry the program icon too.
    QApplication::setWindowIcon(window.windowIcon());
    window.show();
    return QApplication::exec();
}
