#include "ui/qt/command_line.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

#include "platform/program_version.h"

namespace ploxen {

namespace {

using namespace std::string_view_literals;

// The name the program is started by, which its messages begin with.
constexpr std::string_view kCommandName = "ploxen";

constexpr std::string_view kUsage =
    "Usage: ploxen [OPTION]...\n"
    "Converts a value between units of length, mass, volume, temperature, time and\n"
    "pressure in a small window.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n"
    "\n"
    "Qt's standard options are accepted too, such as -platform NAME or -style NAME.\n"
    "\n"
    "Full documentation: man ploxen\n";

constexpr std::string_view kHelpHint = "Try 'ploxen --help' for more information.";

struct OwnOption {
    std::string_view shortForm;
    std::string_view longForm;
    CommandLineRequest request;
};

// clang-format off
constexpr std::array kOwnOptions{
    OwnOption{.shortForm = "-h", .longForm = "--help",    .request = CommandLineRequest::PrintUsage},
    OwnOption{.shortForm = "-v", .longForm = "--version", .request = CommandLineRequest::PrintVersion},
};
// clang-format on

// How a Qt option takes its value: not at all, as the next argument, or also joined to
// the name with '=' (-style=fusion).
enum class QtValue { None, Next, NextOrJoined };

struct QtOption {
    std::string_view name;
    QtValue value;
};

// The options Qt 6 takes out of the arguments on Linux, by name without the dash; Qt
// accepts each with one dash or two. The X11 ones are taken by the xcb plugin alone, and
// the other plugins leave them unused: harmless there, so they pass everywhere.
// clang-format off
constexpr std::array kQtOptions{
    // QGuiApplication
    QtOption{.name = "platform",           .value = QtValue::Next},
    QtOption{.name = "platformpluginpath", .value = QtValue::Next},
    QtOption{.name = "platformtheme",      .value = QtValue::Next},
    QtOption{.name = "plugin",             .value = QtValue::Next},
    QtOption{.name = "qwindowgeometry",    .value = QtValue::Next},
    QtOption{.name = "qwindowicon",        .value = QtValue::Next},
    QtOption{.name = "qwindowtitle",       .value = QtValue::Next},
    QtOption{.name = "reverse",            .value = QtValue::None},
    QtOption{.name = "session",            .value = QtValue::Next},
    QtOption{.name = "testability",        .value = QtValue::None},
    // QApplication and QCoreApplication
    QtOption{.name = "style",              .value = QtValue::NextOrJoined},
    QtOption{.name = "stylesheet",         .value = QtValue::NextOrJoined},
    QtOption{.name = "widgetcount",        .value = QtValue::None},
    QtOption{.name = "qmljsdebugger",      .value = QtValue::NextOrJoined},
    // X11
    QtOption{.name = "display",            .value = QtValue::Next},
    QtOption{.name = "geometry",           .value = QtValue::Next},
    QtOption{.name = "title",              .value = QtValue::Next},
    QtOption{.name = "icon",               .value = QtValue::Next},
    QtOption{.name = "name",               .value = QtValue::Next},
    QtOption{.name = "visual",             .value = QtValue::Next},
    QtOption{.name = "nograb",             .value = QtValue::None},
    QtOption{.name = "dograb",             .value = QtValue::None},
};
// clang-format on

constexpr bool NamesAreUnique() {
    for (auto first = kQtOptions.begin(); first != kQtOptions.end(); ++first) {
        for (auto second = first + 1; second != kQtOptions.end(); ++second) {
            if (first->name == second->name) {
                return false;
            }
        }
    }
    return true;
}
static_assert(kQtOptions.size() == 22);
static_assert(NamesAreUnique());

const OwnOption* FindOwnOption(std::string_view argument) {
    const auto* found = std::ranges::find_if(kOwnOptions, [argument](const OwnOption& option) {
        return argument == option.shortForm || argument == option.longForm;
    });
    return found == kOwnOptions.end() ? nullptr : found;
}

const QtOption* FindQtOption(std::string_view name) {
    const auto* found = std::ranges::find(kQtOptions, name, &QtOption::name);
    return found == kQtOptions.end() ? nullptr : found;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    quoted.append(text);
    quoted += '\'';
    return quoted;
}

CommandLine Refusal(std::string_view what, std::string_view argument, std::string_view after) {
    std::string complaint(what);
    complaint += Quoted(argument);
    complaint.append(after);
    return {.request = CommandLineRequest::Refuse, .complaint = complaint};
}

}  // namespace

CommandLine ReadCommandLine(std::span<const char* const> arguments) {
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "--"sv) {
            // The end of the options: whatever follows would be an operand, and the
            // program takes none.
            if (index + 1 < arguments.size()) {
                return Refusal("extra operand ", arguments[index + 1], "");
            }
            break;
        }
        if (const OwnOption* own = FindOwnOption(argument)) {
            return {.request = own->request, .complaint = {}};
        }
        if (argument.size() < 2 || !argument.starts_with('-')) {
            return Refusal("extra operand ", argument, "");
        }

        std::string_view name = argument.substr(argument.starts_with("--"sv) ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool joined = equals != std::string_view::npos;
        name = name.substr(0, equals);
        const QtOption* qt = FindQtOption(name);
        if (qt == nullptr || (joined && qt->value != QtValue::NextOrJoined)) {
            return Refusal("unrecognized option ", argument, "");
        }
        if (!joined && qt->value != QtValue::None) {
            if (index + 1 == arguments.size()) {
                return Refusal("option ", argument, " requires an argument");
            }
            ++index;  // the value, which Qt takes as it stands, even when it begins with '-'
        }
    }
    return {};
}

int AnswerCommandLine(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    switch (commandLine.request) {
        case CommandLineRequest::ShowWindow: return 0;
        case CommandLineRequest::PrintUsage: out << kUsage; return 0;
        case CommandLineRequest::PrintVersion:
            out << kCommandName << ' ' << platform::kVersionText << '\n';
            return 0;
        case CommandLineRequest::Refuse:
            err << kCommandName << ": " << commandLine.complaint << '\n' << kHelpHint << '\n';
            return 2;
    }
    return 2;
}

}  // namespace ploxen
