// The page's front end fed events as a browser fires them, checked by what a user then
// sees: the input box's text and selection, the focus, the lists, the dialogs.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixed_texts.h"
#include "platform/web/message_box.h"
#include "tests/web/front_end/front_end_fixture.h"
#include "ui/web/page_event.h"

namespace ploxen::web::testing {
namespace {

namespace message_box = platform::message_box;

// Text a keyboard inserts without a key per character, a phone's above all.
struct Inserted {
    std::string_view what;
    std::string_view inputType;
    std::string_view data;
    std::string_view before;
    std::string_view after;
};

void PrintTo(const Inserted& inserted, std::ostream* out) {
    *out << inserted.what;
}

class InsertedText : public FrontEnd, public ::testing::WithParamInterface<Inserted> {};

TEST_P(InsertedText, KeepsWhatTheKeyFilterLetsThrough) {
    const Inserted& inserted = GetParam();
    window.Enter(inserted.before);
    window.FocusOn(page::kTxtInput);

    browser.BeforeInput(inserted.inputType, inserted.data);

    EXPECT_EQ(window.Input(), inserted.after);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboards, InsertedText,
    ::testing::Values(
        Inserted{"a suggestion taken, one character refused", "insertText", "1x2", "", "12"},
        Inserted{"a suggestion taken after text", "insertText", "5e-3", "1", "15e-3"},
        Inserted{"a suggestion with nothing to keep", "insertText", "abc", "7", "7"},
        Inserted{"a drop of digits, which the desktop refuses too", "insertFromDrop", "12", "", ""},
        Inserted{"a drop of letters", "insertFromDrop", "abc", "7", "7"},
        Inserted{"a word replaced by one that passes", "insertReplacementText", "12", "", "12"},
        Inserted{"a word replaced by one that does not", "insertReplacementText", "1x2", "5", "5"}),
    [](const ::testing::TestParamInfo<Inserted>& info) {
        std::string name(info.param.what);
        std::ranges::replace_if(
            name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
        return name;
    });

// A composition ends with its text already in the box; the filter takes out what it
// refuses, and leaves what was there before.
TEST_F(FrontEnd, ComposedTextLosesOnlyWhatTheKeyFilterRefuses) {
    window.Enter("7");
    window.FocusOn(page::kTxtInput);

    for (const std::string_view composed : {"1", "1x", "1x2"}) {
        browser.BeforeInput("insertCompositionText", composed);
    }
    EXPECT_EQ(window.Input(), "71x2");
    browser.CompositionEnd("1x2");

    EXPECT_EQ(window.Input(), "712");
}

// A phone's keyboard sends keydowns with no key ("Unidentified", no code) before its
// text: none is taken for a key, and the text still comes.
TEST_F(FrontEnd, AKeyWithNoNameIsNoKeyAnywhere) {
    window.Pick(0, "Meters");
    EXPECT_FALSE(browser.KeyDown("Unidentified", ""));
    EXPECT_EQ(window.Picked(0), ploxen::testing::RowOf("Meters"));

    window.FocusOn(page::kTxtInput);
    EXPECT_FALSE(browser.KeyDown("Unidentified", ""));
    browser.BeforeInput("insertText", "5");
    EXPECT_EQ(window.Input(), "5");

    browser.Press("p", kAlt);
    ASSERT_EQ(window.OpenMenu(), "mnuProgramItems");
    EXPECT_TRUE(browser.KeyDown("Unidentified", ""));
    EXPECT_EQ(window.OpenMenu(), "mnuProgramItems");
    EXPECT_EQ(dom.Focused(), "mnuAbout");
}

// Every other front end refuses Ctrl+A in the input box, through the key filter.
TEST_F(FrontEnd, CtrlASelectsNothingInTheInputBox) {
    window.Enter("125");
    window.FocusOn(page::kTxtInput);

    EXPECT_TRUE(browser.KeyDown("a", "KeyA", kCtrl));

    EXPECT_EQ(dom.SelectedText(page::kTxtInput), "");
    EXPECT_EQ(window.Input(), "125");
}

// Tab follows the desktop's order, and from the last stop (or Shift+Tab from the first)
// leaves the page as the browser's own Tab does; Shift+Tab as WebKitGTK reports it (no
// key, the Tab key's code) goes back the same way.
TEST_F(FrontEnd, TabFollowsTheDesktopOrderAndLeavesThePageAtItsEnds) {
    const std::vector<std::string_view> order{page::kTxtInput,    page::kCmdClear,
                                              page::kCmdConvert,  page::kCmdExit,
                                              page::kLstUnits[0], page::kLstUnits[1]};
    window.FocusOn(order.front());
    for (std::size_t stop = 1; stop < order.size(); ++stop) {
        browser.Press("Tab");
        EXPECT_EQ(dom.Focused(), order[stop]);
    }
    browser.Press("Tab");
    EXPECT_TRUE(dom.FocusLeftPage()) << "Tab went on to " << dom.Focused();

    window.FocusOn(order.back());
    for (std::size_t stop = order.size() - 1; stop-- > 0;) {
        browser.KeyDown("Unidentified", "Tab", kShift);
        EXPECT_EQ(dom.Focused(), order[stop]);
    }
    browser.KeyDown("Unidentified", "Tab", kShift);
    EXPECT_TRUE(dom.FocusLeftPage()) << "Shift+Tab went on to " << dom.Focused();
}

// An empty clipboard, or one the browser refused to read, changes nothing; a text
// replaces the selection.
TEST_F(FrontEnd, PasteOfNothingKeepsTheSelection) {
    window.Enter("123");
    window.FocusOn(page::kTxtInput);
    dom.SelectAll(page::kTxtInput);

    browser.Press("v", kCtrl);
    browser.AnswerClipboard("");
    EXPECT_EQ(window.Input(), "123");
    EXPECT_EQ(dom.SelectedText(page::kTxtInput), "123");

    browser.Press("v", kCtrl);
    browser.AnswerClipboard("45");
    EXPECT_EQ(window.Input(), "45");
}

// Once Exit has hidden the window, only Start again does anything.
TEST_F(FrontEnd, AnEndedWindowTakesNoKeysUntilStartedAgain) {
    window.FocusOn(page::kTxtInput);
    browser.Press("x", kAlt);
    ASSERT_FALSE(dom.Shown(page::kWindow));
    ASSERT_EQ(dom.Focused(), page::kCmdStartAgain);

    for (const std::string_view key : {"c", "l", "p", "e"}) {
        browser.Press(key, kAlt);
    }
    browser.Press("v", kCtrl);
    EXPECT_TRUE(dom.OpenDialogs().empty());
    EXPECT_EQ(window.OpenMenu(), "");
    EXPECT_EQ(dom.clipboardReadsWaiting, 0);
    EXPECT_EQ(dom.Focused(), page::kCmdStartAgain);

    browser.Click(page::kCmdStartAgain);
    EXPECT_TRUE(dom.Shown(page::kWindow));
    EXPECT_FALSE(dom.Shown(page::kEnded));
    EXPECT_EQ(dom.Focused(), page::kTxtInput);
}

// A list with no row picked names none as active to a screen reader.
TEST_F(FrontEnd, ClearLeavesNoRowActive) {
    window.Pick(0, "Meters");
    window.Pick(1, "Feet");

    browser.Click(page::kCmdClear);

    EXPECT_EQ(window.Picked(0), kNoRow);
    EXPECT_EQ(window.Picked(1), kNoRow);
}

// The selection and the focus a message asks for come once it has closed, as on the
// desktop, where they follow the message box's return.
TEST_F(FrontEnd, AMessageComesFirstThenItsSelectionAndFocus) {
    window.ReadyToConvert();
    window.Enter("-");
    window.FocusOn(page::kLstUnits[1]);

    browser.Press("Enter");
    ASSERT_TRUE(window.MessageShown());
    EXPECT_EQ(dom.Text(message_box::kText), texts::kEnterValidInputValue);
    EXPECT_EQ(dom.Focused(), message_box::kOk);
    EXPECT_EQ(dom.SelectedText(page::kTxtInput), "");

    browser.Press("Enter");
    EXPECT_FALSE(window.MessageShown());
    EXPECT_EQ(dom.SelectedText(page::kTxtInput), "-");
    EXPECT_EQ(dom.Focused(), page::kTxtInput);
}

}  // namespace
}  // namespace ploxen::web::testing
