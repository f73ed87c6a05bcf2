// What Ploxen.exe tells a screen reader beyond what Windows works out itself: each
// control's annotations, through a recording double, the first time a reader asks; the
// hidden labels that Windows' own naming rule reads; and each new result, announced as a
// value change that a reader's WinEvent hook sees. Wine shows neither of the first two
// (it makes no annotation and names no list box), so they are checked here, where the
// program makes them; screen_reader_test.cpp reads what Wine can show from another process.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/core/catalogue_rows.h"
#include "tests/support/recording_services.h"
#include "tests/ui/win32/recording_annotations.h"
#include "tests/ui/win32/window_driver.h"
#include "ui/win32/about_box/frm_about.h"
#include "ui/win32/about_box/frm_about_ids.h"
#include "ui/win32/main_window/frm_main_ids.h"

namespace ploxen::testing {
namespace {

namespace ids = win32::frm_main_ids;
namespace box_ids = win32::frm_about_ids;
using Said = RecordingAnnotations::Said;

// What the Linux program's controls tell a screen reader; the result label's value is
// its text, empty at the start.
const std::vector<Said> kMainWindowSpeech{
    {ids::kTxtInput, "name", "Input value"},
    {ids::kTxtInput, "description", "The number to convert"},
    {ids::kLstUnits0, "name", "Input unit"},
    {ids::kLstUnits0, "description", "The unit the input value is given in"},
    {ids::kLblOutput, "name", "Result"},
    {ids::kLblOutput, "value", ""},
    {ids::kLstUnits1, "name", "Output unit"},
    {ids::kLstUnits1, "description", "The unit to convert the value to"},
    {ids::kCmdClear, "name", "Clear"},
    {ids::kCmdClear, "description", "Empties the input and the result and unselects both units"},
    {ids::kCmdConvert, "name", "Convert"},
    {ids::kCmdConvert, "description", "Converts the input value to the output unit"},
    {ids::kCmdExit, "name", "Exit"},
    {ids::kCmdExit, "description", "Ends the program"},
};

std::vector<Said> Sorted(std::vector<Said> said) {
    std::sort(said.begin(), said.end());
    return said;
}

// What a screen reader's first request does: AccessibleObjectFromWindow sends this.
void Ask(HWND window) {
    SendMessageW(window, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
}

// Everything a user could see of a window's controls: which exist, their texts, styles
// and places.
struct SeenControl {
    int id;
    std::wstring text;
    LONG_PTR style;
    RECT place;
    friend bool operator==(const SeenControl& a, const SeenControl& b) {
        return a.id == b.id && a.text == b.text && a.style == b.style &&
               EqualRect(&a.place, &b.place);
    }
};
std::vector<SeenControl> Controls(HWND window) {
    std::vector<SeenControl> seen;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        SeenControl control{.id = GetDlgCtrlID(child),
                            .text = Win32MainWindowDriver::WindowText(child),
                            .style = GetWindowLongPtrW(child, GWL_STYLE),
                            .place = {}};
        GetWindowRect(child, &control.place);
        seen.push_back(control);
    }
    return seen;
}

// The value changes this process announces while it lives, as a screen reader's WinEvent
// hook gets them: out of context, so on this thread while its messages are handled.
class ValueChanges {
public:
    // What the event names: the window, idObject and idChild.
    using Announced = std::tuple<HWND, LONG, LONG>;

    ValueChanges()
        : hook_(SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, &Seen,
                                GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT)) {
        current_ = this;
    }
    ValueChanges(const ValueChanges&) = delete;
    ValueChanges& operator=(const ValueChanges&) = delete;
    ~ValueChanges() {
        UnhookWinEvent(hook_);
        current_ = nullptr;
    }

    [[nodiscard]] bool Hooked() const { return hook_ != nullptr; }
    // Those that name the window, taken from what was seen.
    std::vector<Announced> TakeFor(HWND window) {
        std::vector<Announced> taken;
        for (const Announced& event : seen_) {
            if (std::get<0>(event) == window) {
                taken.push_back(event);
            }
        }
        seen_.clear();
        return taken;
    }

private:
    static void CALLBACK Seen(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG object,
                              LONG child, DWORD /*thread*/, DWORD /*time*/) {
        if (current_ != nullptr && event == EVENT_OBJECT_VALUECHANGE) {
            current_->seen_.emplace_back(window, object, child);
        }
    }

    static inline ValueChanges* current_ = nullptr;
    HWINEVENTHOOK hook_;
    std::vector<Announced> seen_;
};

// A screen reader hears the result when it changes: a new result, another one, and the
// empty one Clear leaves, each announced once as the value of the result label's client
// object. A message leaves the result as it was, and announcing it then would have the
// reader read the old result again as if it were the answer.
TEST(Win32ScreenReaderTexts, EachChangedResultIsAnnouncedAsTheResultLabelsValue) {
    RecordingServices services;
    Win32MainWindowDriver main(services);
    ASSERT_TRUE(main.Show()) << "the window did not become active";
    ValueChanges changes;
    ASSERT_TRUE(changes.Hooked());
    HWND result = main.Control(ids::kLblOutput);
    const ValueChanges::Announced asValue{result, OBJID_CLIENT, CHILDID_SELF};

    const struct {
        const char* step;
        std::function<void()> take;
        const wchar_t* shown;
        bool announced;
    } steps[] = {
        {"a first result",
         [&] {
             main.Type(L"25");
             main.PickRow(0, RowOf("Millimeters"));
             main.PickRow(1, RowOf("Millimeters"));
             main.Press(VK_RETURN);
         },
         L"25", true},
        // The output list, which keeps the focus, moves by keys from here: a row clicked
        // where the last click fell would be a double click, which Wine's list box ignores.
        {"a new result, in Centimeters",
         [&] {
             main.Press(VK_DOWN);
             main.Press(VK_RETURN);
         },
         L"2.5", true},
        {"a message, for Millibars",
         [&] {
             main.Press(VK_END);
             main.Press(VK_RETURN);
         },
         L"2.5", false},
        {"Clear", [&] { main.Press('L', {VK_MENU}); }, L"", true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.take();
        EXPECT_EQ(main.TextOf(ids::kLblOutput), step.shown);
        EXPECT_EQ(changes.TakeFor(result),
                  step.announced ? std::vector{asValue} : std::vector<ValueChanges::Announced>{});
    }
    EXPECT_EQ(services.messages.size(), 1U) << "the message step showed no message";
}

// Whether the system takes the annotations (Windows) or refuses each (Wine), the first
// request annotates every control once with the Linux texts, and changes nothing a user
// sees; the result's value follows each conversion; all is taken back when the window
// closes.
TEST(Win32ScreenReaderTexts, TheFirstRequestAnnotatesEachControlOnceWithTheLinuxTexts) {
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "the system takes them" : "the system refuses them");
        RecordingAnnotations annotations;
        annotations.taken = taken;
        std::vector<HWND> annotated;
        {
            RecordingServices services;
            Win32MainWindowDriver main(services, annotations);
            ASSERT_TRUE(main.Show()) << "the window did not become active";
            EXPECT_TRUE(annotations.said.empty()) << "annotated before any screen reader asked";
            const std::vector<SeenControl> before = Controls(main.window.handle());

            Ask(main.Control(ids::kLstUnits1));
            EXPECT_EQ(Sorted(annotations.said), Sorted(kMainWindowSpeech));
            EXPECT_EQ(Controls(main.window.handle()), before);
            Ask(main.window.handle());
            Ask(main.Control(ids::kTxtInput));
            EXPECT_EQ(annotations.said.size(), kMainWindowSpeech.size()) << "annotated twice";

            annotations.said.clear();
            main.Type(L"25");
            main.PickRow(0, RowOf("Millimeters"));
            main.PickRow(1, RowOf("Millimeters"));
            main.Press(VK_RETURN);
            EXPECT_EQ(main.TextOf(ids::kLblOutput), L"25");
            EXPECT_EQ(annotations.said, (std::vector<Said>{{ids::kLblOutput, "value", "25"}}));
            for (const auto& [id, property, text] : kMainWindowSpeech) {
                annotated.push_back(main.Control(id));
            }
        }
        std::sort(annotated.begin(), annotated.end());
        annotated.erase(std::unique(annotated.begin(), annotated.end()), annotated.end());
        std::sort(annotations.cleared.begin(), annotations.cleared.end());
        EXPECT_EQ(annotations.cleared, annotated);
    }
}

TEST(Win32ScreenReaderTexts, NothingIsAnnotatedOrClearedWhenNoReaderAsked) {
    RecordingAnnotations annotations;
    {
        RecordingServices services;
        Win32MainWindowDriver main(services, annotations);
        ASSERT_TRUE(main.Show()) << "the window did not become active";
        main.Type(L"25");
        main.PickRow(0, RowOf("Millimeters"));
        main.PickRow(1, RowOf("Millimeters"));
        main.Press(VK_RETURN);
        EXPECT_EQ(main.TextOf(ids::kLblOutput), L"25");
    }
    EXPECT_TRUE(annotations.said.empty());
    EXPECT_TRUE(annotations.cleared.empty());
}

// Windows names an input box or a list by the label just before it in the window order:
// the label must be that control's immediate predecessor, never shown, and take no focus.
TEST(Win32ScreenReaderTexts, TheInputBoxAndBothListsFollowAHiddenLabelWithTheirName) {
    RecordingServices services;
    Win32MainWindowDriver main(services);
    const struct {
        int id;
        const wchar_t* name;
    } named[] = {{ids::kTxtInput, L"Input value"},
                 {ids::kLstUnits0, L"Input unit"},
                 {ids::kLstUnits1, L"Output unit"}};
    for (const auto& control : named) {
        SCOPED_TRACE(control.id);
        HWND label = GetWindow(main.Control(control.id), GW_HWNDPREV);
        ASSERT_NE(label, nullptr);
        std::array<wchar_t, 64> kind{};
        GetClassNameW(label, kind.data(), static_cast<int>(kind.size()));
        EXPECT_EQ(std::wstring(kind.data()), L"Static");
        EXPECT_EQ(Win32MainWindowDriver::WindowText(label), control.name);
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(label, GWL_STYLE));
        EXPECT_FALSE(style & WS_VISIBLE);
        EXPECT_FALSE(style & WS_TABSTOP);
        EXPECT_TRUE(style & SS_NOPREFIX) << "its name would make an access key";
    }
}

TEST(Win32ScreenReaderTexts, TheAboutBoxNamesItsIconAndDescribesItsLinkAndOk) {
    RecordingAnnotations annotations;
    RecordingServices services;
    Win32MainWindowDriver main(services, annotations);
    std::vector<HWND> annotated;
    {
        win32::frmAbout box(services, main.window.handle(), annotations);
        EXPECT_TRUE(annotations.said.empty()) << "annotated before any screen reader asked";
        Ask(box.handle());
        const std::vector<Said> expected{
            {box_ids::kPicIcon, "name", "Ploxen program icon"},
            {box_ids::kPicIcon, "role", std::to_string(ROLE_SYSTEM_GRAPHIC)},
            {box_ids::kLblLink, "description",
             "The author's home page; a mouse click opens it in your web browser."},
            {box_ids::kCmdOK, "description", "Closes the About box."},
        };
        EXPECT_EQ(Sorted(annotations.said), Sorted(expected));
        // Its own text names the picture where annotations are not read; it draws none.
        EXPECT_EQ(Win32MainWindowDriver::WindowText(GetDlgItem(box.handle(), box_ids::kPicIcon)),
                  L"Ploxen program icon");
        for (const int id : {box_ids::kPicIcon, box_ids::kLblLink, box_ids::kCmdOK}) {
            annotated.push_back(GetDlgItem(box.handle(), id));
        }
    }
    std::sort(annotated.begin(), annotated.end());
    std::sort(annotations.cleared.begin(), annotations.cleared.end());
    EXPECT_EQ(annotations.cleared, annotated);
}

}  // namespace
}  // namespace ploxen::testing
