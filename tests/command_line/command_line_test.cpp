/*
 * Tests how the command line is read and answered. Read puts a program path before the given
 * arguments, as argv holds them. AnswerTo runs AnswerCommandLine into string streams and gathers
 * the status and both outputs into an Answer, which compares as a whole. A refusal is expected to
 * give status 2, nothing on standard output, and the complaint plus a hint to help on standard
 * error. A window to show gives status 0 with both outputs empty.
 */
#include "ui/qt/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/program_version.h"

namespace ploxen {
namespace {

struct Answer {
    // The status starts at -1, so an answer that was never filled in cannot pass for status 0.
    int status = -1;
    std::string out;
    std::string err;

    bool operator==(const Answer&) const = default;
    // Lets a failing EXPECT_EQ print both answers in full.
    friend std::ostream& operator<<(std::ostream& stream, const Answer& answer) {
        return stream << "status " << answer.status << ", out \"" << answer.out << "\", err \""
                      << answer.err << '"';
    }
};

CommandLine Read(const std::vector<const char*>& arguments) {
    // The first element stands for the program's own path, so the given arguments follow from
    // index 1 on, as in a real argv.
    std::vector<const char*> argv{"/usr/bin/ploxen"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return ReadCommandLine(argv);
}

// What the program answers to `ploxen arguments...`; a window to show answers nothing.
Answer AnswerTo(const std::vector<const char*>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    Answer answer;
    answer.status = AnswerCommandLine(Read(arguments), out, err);
    answer.out = out.str();
    answer.err = err.str();
    return answer;
}

const Answer kShowsWindow{.status = 0, .out = "", .err = ""};

Answer Refused(const std::string& complaint) {
    return {.status = 2,
            .out = "",
            .err = "ploxen: " + complaint + "\nTry 'ploxen --help' for more information.\n"};
}

TEST(CommandLine, HelpPrintsTheUsageOnStandardOutput) {
    const Answer help = AnswerTo({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: ploxen [OPTION]...\n")) << help.out;
    // Each part must appear somewhere in the usage text, in any order.
    for (const char* part :
         {"-h, --help", "-v, --version", "-platform NAME", "-style NAME", "man ploxen"}) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(help.err, "");
    // The short option must answer exactly as the long one does, output included.
    EXPECT_EQ(AnswerTo({"-h"}), help);
}

TEST(CommandLine, VersionPrintsTheNameAndAllFourNumbers) {
    const Answer version = AnswerTo({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version has four numbers, but only the first three come from program_version.h, so the
    // fourth is checked only as digits.
    EXPECT_TRUE(std::regex_match(version.out, std::regex(R"(ploxen \d+\.\d+\.\d+\.\d+\n)")))
        << version.out;
    const std::string threeNumbers = "ploxen " + std::to_string(platform::kVersionMajor) + '.' +
                                     std::to_string(platform::kVersionMinor) + '.' +
                                     std::to_string(platform::kVersionRevision) + '.';
    EXPECT_TRUE(version.out.starts_with(threeNumbers)) << version.out;
    EXPECT_EQ(version.err, "");
    EXPECT_EQ(AnswerTo({"-v"}), version);
}

TEST(CommandLine, TheFirstOptionThatDecidesWins) {
    // Help decides before the unknown option is reached. In the reverse order, the unknown option
    // refuses first.
    EXPECT_EQ(AnswerTo({"--help", "--frobnicate"}).status, 0);
    EXPECT_EQ(AnswerTo({"--frobnicate", "--help"}), Refused("unrecognized option '--frobnicate'"));
    // Qt's option and its value are passed over, so -v still decides alone.
    EXPECT_EQ(AnswerTo({"-platform", "offscreen", "-v"}), AnswerTo({"-v"}));
}

TEST(CommandLine, QtOptionsAndTheirValuesAreLeftForQt) {
    const std::vector<std::vector<const char*>> accepted{
        {},
        {"-platform", "offscreen"},
        {"--platform", "wayland"},
        {"-style", "Fusion"},
        {"-style=Fusion"},
        {"--style=Fusion"},
        {"-stylesheet", "look.qss"},
        {"-stylesheet=look.qss"},
        {"-display", ":0", "-geometry", "300x200+10+10", "-title", "Units"},
        {"-reverse", "--widgetcount", "-nograb", "-testability"},
        {"-qwindowgeometry", "300x200", "-qwindowtitle", "Units", "-qwindowicon", "a.png"},
        {"-session", "1234_5", "-platformtheme", "gtk3", "-plugin", "evdevkeyboard"},
        {"-platformpluginpath", "/opt/plugins", "-name", "ploxen", "-visual", "0x21"},
        {"-qmljsdebugger=port:1234", "-dograb"},
        // A value is the next argument whatever it looks like.
        {"-qwindowtitle", "--help"},
        {"-platform", "offscreen", "--"},
    };
    // Only the request is checked here; the complaint is printed only to explain a failure.
    for (const std::vector<const char*>& arguments : accepted) {
        const CommandLine commandLine = Read(arguments);
        EXPECT_EQ(commandLine.request, CommandLineRequest::ShowWindow)
            << "refused: " << commandLine.complaint;
    }
    // One full answer confirms that showing the window prints nothing and returns 0.
    EXPECT_EQ(AnswerTo({"-platform", "offscreen"}), kShowsWindow);
}

TEST(CommandLine, AnythingElseIsRefusedWithAHintToHelp) {
    struct Case {
        std::vector<const char*> arguments;
        std::string complaint;
    };
    const std::vector<Case> cases{
        {{"--frobnicate"}, "unrecognized option '--frobnicate'"},
        {{"-x"}, "unrecognized option '-x'"},
        {{"-hv"}, "unrecognized option '-hv'"},
        {{"-help"}, "unrecognized option '-help'"},
        {{"---platform", "xcb"}, "unrecognized option '---platform'"},
        // Qt takes the value of these as the next argument only.
        {{"-platform=offscreen"}, "unrecognized option '-platform=offscreen'"},
        {{"--help=all"}, "unrecognized option '--help=all'"},
        {{"notes.txt"}, "extra operand 'notes.txt'"},
        {{"-"}, "extra operand '-'"},
        {{""}, "extra operand ''"},
        {{"-platform", "offscreen", "1234.5"}, "extra operand '1234.5'"},
        {{"--", "-v"}, "extra operand '-v'"},
        {{"-platform"}, "option '-platform' requires an argument"},
        {{"-reverse", "--style"}, "option '--style' requires an argument"},
    };
    // Both the request and the exact complaint text are checked: an unknown option, a stray
    // operand and a missing value each have their own wording.
    for (const Case& refused : cases) {
        const CommandLine commandLine = Read(refused.arguments);
        EXPECT_EQ(commandLine.request, CommandLineRequest::Refuse) << refused.complaint;
        EXPECT_EQ(commandLine.complaint, refused.complaint);
    }
    // The full answer adds status 2 and the hint line to the complaint.
    EXPECT_EQ(AnswerTo({"stray"}), Refused("extra operand 'stray'"));
}

}  // namespace
}  // namespace ploxen
