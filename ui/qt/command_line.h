#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace ploxen {

// What the program's arguments ask for. They are read before Qt starts, so that --help,
// --version and a mistyped option are answered without a display; Qt's own options
// (-platform NAME, -style NAME, ...) are left in place for QApplication to take.
enum class CommandLineRequest { ShowWindow, PrintUsage, PrintVersion, Refuse };

struct CommandLine {
    CommandLineRequest request = CommandLineRequest::ShowWindow;
    // Why a refused command line is refused, as one line without the program's name.
    std::string complaint;
};

// The arguments as main receives them; the first, the program's own path, is skipped.
// The first argument that decides ends the reading: `--help --frobnicate` prints the usage.
[[nodiscard]] CommandLine ReadCommandLine(std::span<const char* const> arguments);

// Prints what the command line asks for, the usage or the version on `out`, a complaint
// with a hint to --help on `err`, and returns the exit status: 0, or 2 when refused.
// Has nothing to print for ShowWindow.
int AnswerCommandLine(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace ploxen
