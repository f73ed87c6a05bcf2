// Every key press recorded in Chromium, Firefox and WebKitGTK (recorded_keys.tsv), replayed
// into the page as the browser fired it, in each place where the key means something:
// what a user then sees must be what the key means there, whatever the engine, layout or
// driver made of it.
#include "tests/web/front_end/recorded_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/web/message_box.h"
#include "tests/web/front_end/front_end_fixture.h"
#include "ui/web/about_box/frm_about_page.h"
#include "ui/web/page_event.h"

namespace ploxen::web::testing {
namespace {

using ploxen::testing::RowOf;
using Answers = std::vector<std::optional<bool>>;

// Namespace-scope constexpr so MenuOn can take it as a reference template argument; compared with
// Window::OpenMenu().
constexpr std::string_view kProgramItems = "mnuProgramItems";
constexpr std::string_view kEditItems = "mnuEditItems";
// Index of the last unit row: with N rows it is N-1.
constexpr auto kLastRow = static_cast<UnitRow>(kUnitRowTexts.size() - 1);

// Events that never fired have no answer and count as not prevented.
bool AnyPrevented(const Answers& answers) {
    return std::ranges::any_of(
        answers, [](const std::optional<bool>& answer) { return answer.value_or(false); });
}

// Where a press happens: the window made ready by a user's steps.
struct Place {
    // Shown in the scoped trace when a check fails.
    std::string_view name;
    // Runs on a fresh browser and window before the recorded events are replayed.
    void (*prepare)(BrowserDouble&, Window&);
};

// What a user sees after a press: the page, the window, each event's answer (prevented
// or not, none for an event that never fired) and, for a typing press, what it typed.
struct Outcome {
    // References only: an Outcome is built in place for a single check call and must not outlive
    // it.
    const FakeDom& dom;
    const Window& window;
    const Answers& answers;
    std::string_view typed;
};
using Check = void (*)(const Outcome& outcome);

// A check runs for every recorded press whose reading matches reads.
struct Scenario {
    std::string_view reads;
    Place place;
    Check check;
};

// The places.
const Place kInInputBox{"in the input box",
                        [](BrowserDouble&, Window& window) { window.FocusOn(page::kTxtInput); }};
// Enters 12 and then puts focus back on the input box, so refused keys can be seen to leave 12 in
// place.
const Place kInInputBoxHolding12{"in the input box holding 12", [](BrowserDouble&, Window& window) {
                                     window.Enter("12");
                                     window.FocusOn(page::kTxtInput);
                                 }};
// The "Enter" and "Alt+C" scenarios expect kConvertedFeet after a press from here.
const Place kReadyToConvert{"in the input box, ready to convert",
                            [](BrowserDouble&, Window& window) { window.ReadyToConvert(); }};
const Place kInOutputListReady{"in the output unit list, ready to convert",
                               [](BrowserDouble&, Window& window) {
                                   window.ReadyToConvert();
                                   window.FocusOn(page::kLstUnits[1]);
                               }};
// Converts first with Enter, so Alt+L has something to clear and Ctrl+C has a result to copy.
const Place kAfterConverting{"in the input box after converting",
                             [](BrowserDouble& browser, Window& window) {
                                 window.ReadyToConvert();
                                 browser.Press("Enter");
                             }};
// Picks Meters so the list checks can measure a move from that row.
const Place kAtInputListMeters{"in the input unit list on Meters",
                               [](BrowserDouble&, Window& window) { window.Pick(0, "Meters"); }};
const Place kAtInputListTop{
    "in the input unit list on its first row",
    [](BrowserDouble&, Window& window) { window.Pick(0, kUnitRowTexts.front()); }};
const Place kAtInputListBottom{
    "in the input unit list on its last row",
    [](BrowserDouble&, Window& window) { window.Pick(0, kUnitRowTexts.back()); }};
// The output unit list is the last Tab stop; the "Tab" scenario expects focus to leave the page
// from here.
const Place kAtLastTabStop{"on the last stop of the Tab order", [](BrowserDouble&, Window& window) {
                               window.FocusOn(page::kLstUnits[1]);
                           }};
// Alt+P opens the Program menu on About, as the "Alt+P" scenario checks.
const Place kInProgramMenu{"in the open Program menu", [](BrowserDouble& browser, Window& window) {
                               window.FocusOn(page::kTxtInput);
                               browser.Press("p", kAlt);
                           }};
// ArrowDown moves from About to Exit, so Home has a row to go back from.
const Place kOnProgramMenuExit{"on Exit in the open Program menu",
                               [](BrowserDouble& browser, Window& window) {
                                   window.FocusOn(page::kTxtInput);
                                   browser.Press("p", kAlt);
                                   browser.Press("ArrowDown");
                               }};
// Relies on Enter in the empty input box raising the message box.
const Place kUnderMessage{"under a message", [](BrowserDouble& browser, Window& window) {
                              window.FocusOn(page::kTxtInput);
                              browser.Press("Enter");
                          }};
// Enter on About in the open Program menu opens the About box, as the "Enter" scenario in the
// Program menu checks.
const Place kInAboutBox{"in the About box", [](BrowserDouble& browser, Window& window) {
                            window.FocusOn(page::kTxtInput);
                            browser.Press("p", kAlt);
                            browser.Press("Enter");
                        }};

// The checks.
void LeftToTheBrowser(const Outcome& outcome) {
    // No event was prevented and no menu was left open.
    EXPECT_FALSE(AnyPrevented(outcome.answers));
    EXPECT_EQ(outcome.window.OpenMenu(), "");
}

void FocusOnCmdClear(const Outcome& outcome) {
    EXPECT_EQ(outcome.dom.Focused(), page::kCmdClear);
}

void FocusOnCmdExit(const Outcome& outcome) {
    EXPECT_EQ(outcome.dom.Focused(), page::kCmdExit);
}

// On failure the message names the element that still has focus.
void FocusLeavesThePage(const Outcome& outcome) {
    EXPECT_FALSE(AnyPrevented(outcome.answers));
    EXPECT_TRUE(outcome.dom.FocusLeftPage()) << "focus on " << outcome.dom.Focused();
}

// Also checks that no message box came up, so a conversion that failed and reported an error does
// not pass.
void Converted(const Outcome& outcome) {
    EXPECT_EQ(outcome.window.Output(), kConvertedFeet);
    EXPECT_FALSE(outcome.window.MessageShown());
}

// Alt+C must convert through the button and leave focus on it.
void ConvertedFromButton(const Outcome& outcome) {
    Converted(outcome);
    EXPECT_EQ(outcome.dom.Focused(), page::kCmdConvert);
}

void DialogsClosed(const Outcome& outcome) {
    EXPECT_TRUE(outcome.dom.OpenDialogs().empty());
}

void AboutBoxOpened(const Outcome& outcome) {
    EXPECT_EQ(outcome.dom.OpenDialogs(),
              std::vector<std::string>{std::string(about_box_page::kBox)});
    EXPECT_EQ(outcome.window.OpenMenu(), "");
}

// Tab and Escape close the menu and return focus to the input box it was opened from.
void MenuClosedFocusBack(const Outcome& outcome) {
    EXPECT_EQ(outcome.window.OpenMenu(), "");
    EXPECT_EQ(outcome.dom.Focused(), page::kTxtInput);
}

// Some event was prevented, the box still holds 12 and nothing in it is selected, so Ctrl+A
// selecting everything would fail here.
void KeyRefused(const Outcome& outcome) {
    EXPECT_TRUE(AnyPrevented(outcome.answers));
    EXPECT_EQ(outcome.window.Input(), "12");
    EXPECT_EQ(outcome.dom.SelectedText(page::kTxtInput), "");
}

// Expects the row kStep away from Meters: ListMoved<1> is the next row down, ListMoved<-1> the one
// above.
template <int kStep>
void ListMoved(const Outcome& outcome) {
    EXPECT_EQ(outcome.window.Picked(0), RowOf("Meters") + kStep);
}

// Left and right arrows must not move the list and must be left to the browser.
void ListUnmoved(const Outcome& outcome) {
    LeftToTheBrowser(outcome);
    EXPECT_EQ(outcome.window.Picked(0), RowOf("Meters"));
}

void ListAtTop(const Outcome& outcome) {
    EXPECT_EQ(outcome.window.Picked(0), 0);
}

void ListAtBottom(const Outcome& outcome) {
    EXPECT_EQ(outcome.window.Picked(0), kLastRow);
}

// From row 0, PageDown must move more than one row.
void ListPagedDown(const Outcome& outcome) {
    EXPECT_GT(outcome.window.Picked(0), 1);
}

// From the last row, PageUp must land above the row before it: with 10 rows, kLastRow is 9, so it
// must end below 8.
void ListPagedUp(const Outcome& outcome) {
    EXPECT_LT(outcome.window.Picked(0), kLastRow - 1);
}

constexpr std::string_view kMnuAbout = "mnuAbout";
constexpr std::string_view kMnuExit = "mnuExit";
constexpr std::string_view kMnuCopy = "mnuCopy";

// The key must be prevented, kItems must be the open menu and focus must be on kItem.
template <const std::string_view& kItems, const std::string_view& kItem>
void MenuOn(const Outcome& outcome) {
    EXPECT_TRUE(AnyPrevented(outcome.answers));
    EXPECT_EQ(outcome.window.OpenMenu(), kItems);
    EXPECT_EQ(outcome.dom.Focused(), kItem);
}

// Alt+L empties both boxes, picks nothing in either list and returns focus to the input box.
void Cleared(const Outcome& outcome) {
    EXPECT_EQ(outcome.window.Input(), "");
    EXPECT_EQ(outcome.window.Output(), "");
    EXPECT_EQ(outcome.window.Picked(0), kNoRow);
    EXPECT_EQ(outcome.window.Picked(1), kNoRow);
    EXPECT_EQ(outcome.dom.Focused(), page::kTxtInput);
}

// Alt+X hides the window, shows the ended view and focuses the Start again button.
void Ended(const Outcome& outcome) {
    EXPECT_FALSE(outcome.dom.Shown(page::kWindow));
    EXPECT_TRUE(outcome.dom.Shown(page::kEnded));
    EXPECT_EQ(outcome.dom.Focused(), page::kCmdStartAgain);
}

// For Alt letters that no caption uses: no effect, focus stays in the input box and no dialog
// opens.
void NothingHappens(const Outcome& outcome) {
    LeftToTheBrowser(outcome);
    EXPECT_EQ(outcome.dom.Focused(), page::kTxtInput);
    EXPECT_TRUE(outcome.dom.OpenDialogs().empty());
}

// Exactly one clipboard write, holding the converted result.
void ResultCopied(const Outcome& outcome) {
    EXPECT_EQ(outcome.dom.clipboardWrites, std::vector<std::string>{std::string(kConvertedFeet)});
}

// The paste is prevented and left as one clipboard read still waiting, so the box is still empty.
void PasteAsked(const Outcome& outcome) {
    EXPECT_TRUE(AnyPrevented(outcome.answers));
    EXPECT_EQ(outcome.dom.clipboardReadsWaiting, 1);
    EXPECT_EQ(outcome.window.Input(), "");
}

// For "type X", typed is X; for "refuse" it is empty, so the box must stay empty.
void Typed(const Outcome& outcome) {
    EXPECT_EQ(outcome.window.Input(), outcome.typed);
}

// Built once on first use. A reading may appear in several places, and each recorded press with
// that reading runs in all of them. A reading found in the table but absent here fails the test.
const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> scenarios{
        {"Tab", kInInputBox, FocusOnCmdClear},
        {"Tab", kAtLastTabStop, FocusLeavesThePage},
        {"Tab", kInProgramMenu, MenuClosedFocusBack},
        {"Shift+Tab", kAtInputListMeters, FocusOnCmdExit},
        {"Shift+Tab", kInInputBox, FocusLeavesThePage},
        {"Enter", kReadyToConvert, Converted},
        {"Enter", kInOutputListReady, Converted},
        {"Enter", kUnderMessage, DialogsClosed},
        {"Enter", kInAboutBox, DialogsClosed},
        {"Enter", kInProgramMenu, AboutBoxOpened},
        {"Escape", kUnderMessage, DialogsClosed},
        {"Escape", kInAboutBox, DialogsClosed},
        {"Escape", kInProgramMenu, MenuClosedFocusBack},
        {"Escape", kInInputBoxHolding12, KeyRefused},
        {"ArrowDown", kAtInputListMeters, ListMoved<1>},
        {"ArrowDown", kInProgramMenu, MenuOn<kProgramItems, kMnuExit>},
        {"ArrowUp", kAtInputListMeters, ListMoved<-1>},
        {"ArrowUp", kInProgramMenu, MenuOn<kProgramItems, kMnuExit>},
        {"ArrowLeft", kAtInputListMeters, ListUnmoved},
        {"ArrowLeft", kInProgramMenu, MenuOn<kEditItems, kMnuCopy>},
        {"ArrowRight", kAtInputListMeters, ListUnmoved},
        {"ArrowRight", kInProgramMenu, MenuOn<kEditItems, kMnuCopy>},
        {"Home", kAtInputListMeters, ListAtTop},
        {"Home", kOnProgramMenuExit, MenuOn<kProgramItems, kMnuAbout>},
        {"End", kAtInputListMeters, ListAtBottom},
        {"End", kInProgramMenu, MenuOn<kProgramItems, kMnuExit>},
        {"PageDown", kAtInputListTop, ListPagedDown},
        {"PageUp", kAtInputListBottom, ListPagedUp},
        {"Backspace", kInInputBoxHolding12, LeftToTheBrowser},
        {"Delete", kInInputBoxHolding12, LeftToTheBrowser},
        {"Ctrl+Backspace", kInInputBoxHolding12, KeyRefused},
        {"Alt+P", kInInputBox, MenuOn<kProgramItems, kMnuAbout>},
        {"Alt+E", kInInputBox, MenuOn<kEditItems, kMnuCopy>},
        {"Alt+L", kAfterConverting, Cleared},
        {"Alt+C", kReadyToConvert, ConvertedFromButton},
        {"Alt+X", kInInputBox, Ended},
        {"Alt+Q", kInInputBox, NothingHappens},
        {"Alt+7", kInInputBox, NothingHappens},
        {"Ctrl+C", kAfterConverting, ResultCopied},
        {"Ctrl+V", kInInputBox, PasteAsked},
        {"Ctrl+A", kInInputBoxHolding12, KeyRefused},
        {"Ctrl+X", kInInputBoxHolding12, KeyRefused},
        {"Ctrl+Y", kInInputBoxHolding12, KeyRefused},
        {"Ctrl+Z", kInInputBoxHolding12, KeyRefused},
        {"type", kInInputBox, Typed},
        {"refuse", kInInputBox, Typed},
    };
    return scenarios;
}

// Trace text such as "label (engine, layout, sent): type[key|code|inputType|data|modifiers]" for
// each event, with the modifier bits printed as a decimal number.
std::string Describe(const RecordedPress& press) {
    std::string described =
        press.label + " (" + press.engine + ", " + press.layout + ", " + press.sent + "):";
    for (const DomEvent& event : press.events) {
        described += " " + event.type + "[" + event.key + "|" + event.code + "|" + event.inputType +
                     "|" + event.data + "|" + std::to_string(event.modifiers) + "]";
    }
    return described;
}

// One test per Recording, named by NameOf.
class RecordedKeys : public ::testing::TestWithParam<Recording> {};

TEST_P(RecordedKeys, EachPressDoesWhatItsKeyMeansWhereverItIsPressed) {
    for (const RecordedPress& press : GetParam().presses) {
        SCOPED_TRACE(Describe(press));
        // "type 12" types 12, "refuse" types nothing.
        const std::string_view reads = press.reads;
        // "type 12" gives kind "type" and text "12"; "refuse" gives kind "refuse" and empty text.
        const bool typing = reads.starts_with("type ");
        const std::string_view kind = typing ? "type" : reads;
        // Skips the five characters of "type ".
        const std::string_view text = typing ? reads.substr(5) : "";
        // Counts the scenarios run for this press, so a reading with no scenario is reported.
        int run = 0;
        for (const Scenario& scenario : Scenarios()) {
            if (scenario.reads != kind) {
                continue;
            }
            SCOPED_TRACE(scenario.place.name);
            // A fresh page for each scenario, so nothing from an earlier place or press carries
            // over.
            BrowserDouble browser(GeneratedPage());
            Window window(browser);
            scenario.place.prepare(browser, window);
            // One answer per replayed event, empty for an event that never fired.
            const Answers answers = browser.Replay(press.events);
            scenario.check(
                {.dom = browser.dom(), .window = window, .answers = answers, .typed = text});
            ++run;
        }
        EXPECT_GT(run, 0) << "nothing tells what " << reads << " must do";
    }
}

// Test parameter names may hold only letters, digits and underscores; "chromium us cdp-ime"
// becomes "chromium_us_cdp_ime".
std::string NameOf(const ::testing::TestParamInfo<Recording>& info) {
    std::string name = info.param.engine + "_" + info.param.layout + "_" + info.param.sent;
    std::ranges::replace_if(
        name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordedKeys, ::testing::ValuesIn(LoadRecordings()), NameOf);

// The recordings hold every engine, each with real keys under three layouts and with its
// driver's keys: a recording run that lost one fails here rather than passing unnoticed.
TEST(RecordedKeysTable, HoldsEveryEngineLayoutAndDriver) {
    // Each recording as "engine layout sent", the same form as the expected list.
    std::vector<std::string> held;
    for (const Recording& recording : LoadRecordings()) {
        held.push_back(recording.engine + " " + recording.layout + " " + recording.sent);
    }
    for (const std::string_view expected :
         {"chromium us xdotool", "chromium de xdotool", "chromium ru xdotool",
          "chromium us puppeteer", "chromium us cdp-ime", "firefox us xdotool",
          "firefox de xdotool", "firefox ru xdotool", "firefox us puppeteer", "webkit us xdotool",
          "webkit de xdotool", "webkit ru xdotool", "webkit us selenium"}) {
        // Each expected combination must be present; recordings beyond these do not fail the test.
        EXPECT_NE(std::ranges::find(held, expected), held.end()) << expected;
    }
}

}  // namespace
}  // namespace ploxen::web::testing
