/*
 * Unit tests for the main window's toolkit-independent commands, run against a FakeMainWindow that
 * records text, picked rows, focus and rows set from code, and a RecordingServices object that
 * records messages and clipboard use. Each test arranges the fake window, calls one of FilterKey,
 * Convert, Clear, Copy or Paste, and then inspects what was recorded.
 */
#include "ui/common/main_window/main_window_commands.h"

#include <gtest/gtest.h>

#include "tests/core/catalogue_rows.h"
#include "tests/support/recording_services.h"
#include "tests/ui/common/fake_controls.h"

namespace ploxen::main_window {
namespace {

using testing::FakeMainWindow;
using testing::RecordingServices;
using testing::RowOf;

// Both objects are built afresh for each test, so a hook set on services can read window while a
// message is up.
class MainWindowCommands : public ::testing::Test {
protected:
    FakeMainWindow window;
    RecordingServices services;
};

TEST_F(MainWindowCommands, KeyFilterPassesExactlyWhatANumberNeeds) {
    // Walks every 16-bit code, checking that FilterKey sets each rejected key to 0 and leaves each
    // accepted one as it was; for example 'x' becomes 0 while '7' stays '7'.
    for (int code = -32768; code <= 32767; ++code) {
        auto key = static_cast<KeyCode>(code);
        FilterKey(key);
        // Only the digits, code 8, the decimal point, both cases of e and the minus sign are kept.
        const bool passes = (code >= '0' && code <= '9') || code == 8 || code == '.' ||
                            code == 'e' || code == 'E' || code == '-';
        EXPECT_EQ(key, passes ? code : 0) << "code " << code;
    }
}

TEST_F(MainWindowCommands, ConvertShowsTheResultAndMovesNothing) {
    window.input.SetText("1234.5");
    window.Pick(0, RowOf("Meters"));
    window.Pick(1, RowOf("Feet"));

    Convert(window, services);

    // A successful Convert writes the result, shows no message and leaves the focus at None.
    EXPECT_EQ(window.output, "4050.197");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(window.focus, FocusTarget::None);
}

// The message comes first; only once it is closed are the input selected and the focus
// moved, and the last good result stays on show.
TEST_F(MainWindowCommands, ConvertShowsAMessageThenItsFollowUp) {
    // A result already on show, which the rejected input must leave untouched.
    window.output = "16.4042";
    window.input.SetText("-5");
    window.Pick(0, RowOf("Meters"));
    // Runs while the message is up, so the selection and focus can only change once it closes.
    services.whileMessageShown = [this](const RecordingServices::Message&) {
        EXPECT_EQ(window.input.selectionLength, 0U);
        EXPECT_EQ(window.focus, FocusTarget::None);
    };

    Convert(window, services);

    const auto shown = services.OnlyMessage();
    ASSERT_TRUE(shown.has_value()) << services.messages.size() << " messages";
    EXPECT_EQ(shown->text, texts::kEnterValidInputValue);
    EXPECT_EQ(shown->icon, platform::MessageIcon::Error);
    EXPECT_EQ(shown->owner, window.Owner());
    EXPECT_EQ(window.input.SelectedText(), "-5");
    EXPECT_EQ(window.focus, FocusTarget::InputField);
    EXPECT_EQ(window.output, "16.4042");
}

TEST_F(MainWindowCommands, ConvertMovesTheFocusToTheListAMessageNames) {
    window.input.SetText("5");
    // With no unit picked in either list, the focus goes to the input unit list and the input is
    // not selected.
    Convert(window, services);
    EXPECT_EQ(window.focus, FocusTarget::InputUnitList);
    EXPECT_EQ(window.input.selectionLength, 0U);

    window.Pick(0, RowOf("Meters"));
    Convert(window, services);
    EXPECT_EQ(window.focus, FocusTarget::OutputUnitList);
    // Two messages in all, one for each Convert; the second names the missing output unit.
    ASSERT_EQ(services.messages.size(), 2U);
    EXPECT_EQ(services.messages.back().text, texts::kSelectOutputUnit);
}

TEST_F(MainWindowCommands, ClearSetsEachListToTheTopThenToNoRow) {
    window.input.SetText("12");
    window.output = "39.37";
    window.Pick(0, RowOf("Millibars"));
    window.Pick(1, RowOf("Bars"));
    services.clipboard = "kept";

    Clear(window);

    // Each pair is a list index and a row: each list is set to row 0 before kNoRow, and list 0
    // before list 1.
    const std::vector<std::pair<int, UnitRow>> expected{{0, 0}, {0, kNoRow}, {1, 0}, {1, kNoRow}};
    EXPECT_EQ(window.rowsSetFromCode, expected);
    EXPECT_EQ(window.input.text, "");
    EXPECT_EQ(window.output, "");
    EXPECT_EQ(window.tags[0], texts::kInvalid);
    EXPECT_EQ(window.tags[1], texts::kInvalid);
    EXPECT_EQ(window.focus, FocusTarget::InputField);
    // Clear does not touch the clipboard, so the preset text survives.
    EXPECT_EQ(services.clipboard, "kept");
}

TEST_F(MainWindowCommands, CopyPutsExactlyTheOutputOnTheClipboard) {
    window.output = "4050.197";
    window.input.SetText("1234.5");
    window.input.selectionStart = 1;
    window.input.selectionLength = 2;

    Copy(window, services);

    EXPECT_EQ(services.clipboard, "4050.197");
    EXPECT_EQ(window.copyBox.text, "4050.197");
    // The input's own selection, characters 1 and 2 of "1234.5", stays as it was.
    EXPECT_EQ(window.input.SelectedText(), "23");
}

TEST_F(MainWindowCommands, CopyOfAnEmptyOutputLeavesTheClipboardAlone) {
    services.clipboard = "held before";
    Copy(window, services);
    // The request is counted once even though nothing is placed on the clipboard.
    EXPECT_EQ(services.copyRequests, 1);
    EXPECT_EQ(services.clipboard, "held before");
}

TEST_F(MainWindowCommands, PasteReplacesTheInputsSelectionUnfiltered) {
    window.input.SetText("123");
    window.input.selectionStart = 1;
    window.input.selectionLength = 1;
    services.clipboard = "x 9";

    Paste(window, services);
    // The selected "2" becomes "x 9", with its space and letter kept: "1" + "x 9" + "3".
    EXPECT_EQ(window.input.text, "1x 93");

    // An empty clipboard makes Paste leave the input as it is.
    services.clipboard.reset();
    Paste(window, services);
    EXPECT_EQ(window.input.text, "1x 93");
}

}  // namespace
}  // namespace ploxen::main_window
