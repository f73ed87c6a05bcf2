// The Win32 frmMain driven by real input (SendInput) and read back through window
// messages: its design, the key filter, Convert with its messages, Clear, the default
// button and the access keys, Copy and Paste, Exit.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "core/fixed_texts.h"
#include "core/unit_catalogue.h"
#include "platform/win32/wide_text.h"
#include "tests/core/catalogue_rows.h"
#include "tests/support/recording_services.h"
#include "tests/ui/win32/window_driver.h"
#include "ui/common/main_window/frm_main_design.h"
#include "ui/win32/dpi_layout.h"
#include "ui/win32/main_window/frm_main_ids.h"

namespace ploxen::testing {
namespace {

namespace ids = win32::frm_main_ids;
namespace design = main_window_design;

// Each test gets fresh recording services and a fresh main window; SetUp stops the test when the
// window never becomes active, since SendInput goes to the active window.
class Win32MainWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(main.Show()) << "the window did not become active"; }

    // The input typed, both rows picked, Convert pressed by Enter.
    void ConvertTyped(std::wstring_view text, int inputRow, int outputRow) {
        main.Type(text);
        if (inputRow >= 0) {
            main.PickRow(0, inputRow);
        }
        if (outputRow >= 0) {
            main.PickRow(1, outputRow);
        }
        main.Press(VK_RETURN);
    }

    // services is declared before main, so it is built first and outlives the window that uses it.
    RecordingServices services;
    Win32MainWindowDriver main{services};
};

// The client area and every control's rectangle derive from the design's twips at the window's own
// DPI; controls inside a frame pass that frame's design rectangle to ToPixels, the rest an empty
// one.
TEST_F(Win32MainWindow, StandsInTheDesignsPlacesAtTheMonitorsDensity) {
    const UINT dpi = GetDpiForWindow(main.window.handle());
    // The DPI is pinned only when ExpectedDpi gives a value.
    if (const auto expected = ExpectedDpi()) {
        EXPECT_EQ(dpi, *expected);
    }
    RECT inside{};
    GetClientRect(main.window.handle(), &inside);
    EXPECT_EQ(inside.right, TwipsToPixels(design::kInsideSize.width, static_cast<int>(dpi)));
    EXPECT_EQ(inside.bottom, TwipsToPixels(design::kInsideSize.height, static_cast<int>(dpi)));

    const struct {
        int id;
        Twips place;
        Twips frame;
    } controls[] = {
        {ids::kFraInput, design::kFraInput, {}},        {ids::kTxtInput, design::kTxtInput, design::kFraInput},
        {ids::kLstUnits0, design::kLstUnits0, design::kFraInput},
        {ids::kFraOutput, design::kFraOutput, {}},
        {ids::kLblOutput, design::kLblOutput, design::kFraOutput},
        {ids::kLstUnits1, design::kLstUnits1, design::kFraOutput},
        {ids::kCmdClear, design::kCmdClear, {}},        {ids::kCmdConvert, design::kCmdConvert, {}},
        {ids::kCmdExit, design::kCmdExit, {}},          {ids::kTxtCopy, design::kTxtCopy, {}},
    };
    for (const auto& control : controls) {
        RECT placed{};
        GetWindowRect(main.Control(control.id), &placed);
        // Converts screen coordinates to the main window's client coordinates, the RECT passed as
        // its two corner POINTs.
        MapWindowPoints(nullptr, main.window.handle(), reinterpret_cast<POINT*>(&placed), 2);
        const win32::PixelRect expected = win32::ToPixels(control.place, dpi, control.frame);
        EXPECT_EQ(placed.left, expected.left) << "control " << control.id;
        EXPECT_EQ(placed.top, expected.top) << "control " << control.id;
        EXPECT_EQ(placed.right - placed.left, expected.width) << "control " << control.id;
        EXPECT_EQ(placed.bottom - placed.top, expected.height) << "control " << control.id;
    }
    // The copy box has its design place but stays hidden.
    EXPECT_FALSE(IsWindowVisible(main.Control(ids::kTxtCopy)));

    // A minimize box without maximize box or sizing frame keeps the designed size fixed; Convert
    // must be the BS_DEFPUSHBUTTON that Enter presses.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(main.window.handle(), GWL_STYLE));
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    const auto convertStyle = static_cast<DWORD>(GetWindowLongPtrW(main.Control(ids::kCmdConvert), GWL_STYLE));
    EXPECT_EQ(convertStyle & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
}

TEST_F(Win32MainWindow, OpensCentredWithBothListsFullAndNothingPicked) {
    RECT outer{};
    GetWindowRect(main.window.handle(), &outer);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(main.window.handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    // Compares edge sums, twice the centres, so odd sizes need no halving and one pixel of
    // rounding is allowed.
    EXPECT_LE(std::abs((outer.left + outer.right) - (monitor.rcWork.left + monitor.rcWork.right)), 1);
    EXPECT_LE(std::abs((outer.top + outer.bottom) - (monitor.rcWork.top + monitor.rcWork.bottom)), 1);

    for (const int id : {ids::kLstUnits0, ids::kLstUnits1}) {
        HWND list = main.Control(id);
        // Both lists hold every catalogue row in order, with none selected and the first row at
        // the top.
        ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(kUnitRowTexts.size()));
        for (std::size_t row = 0; row < kUnitRowTexts.size(); ++row) {
            std::array<wchar_t, 64> text{};
            SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
            EXPECT_EQ(platform::ToUtf8(text.data()), kUnitRowTexts[row]) << "row " << row;
        }
        EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
        EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);
    }
    // With nothing picked, both tags start as kInvalid.
    EXPECT_EQ(main.window.Tag(0), texts::kInvalid);
    EXPECT_EQ(main.window.Tag(1), texts::kInvalid);
    EXPECT_EQ(main.TextOf(ids::kTxtInput), L"");
    EXPECT_EQ(main.TextOf(ids::kLblOutput), L"");
}

TEST_F(Win32MainWindow, MenusAndCaptionsCarryTheirAccessKeysAndShortcuts) {
    const auto text = [](HMENU menu, UINT position) {
        std::array<wchar_t, 64> caption{};
        // MF_BYPOSITION reads items by place; text after a tab is the shortcut shown in the menu
        // and & marks the access key.
        GetMenuStringW(menu, position, caption.data(), static_cast<int>(caption.size()), MF_BYPOSITION);
        return std::wstring(caption.data());
    };
    HMENU bar = GetMenu(main.window.handle());
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(text(bar, 0), L"&Program");
    EXPECT_EQ(text(bar, 1), L"&Edit");
    HMENU program = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(program), 3);
    EXPECT_EQ(text(program, 0), L"&About...");
    // Position 1 of the Program menu is a separator, between About... and Exit.
    EXPECT_EQ(GetMenuState(program, 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(text(program, 2), L"E&xit");
    HMENU edit = GetSubMenu(bar, 1);
    EXPECT_EQ(text(edit, 0), L"Cop&y\tCtrl+C");
    EXPECT_EQ(text(edit, 1), L"&Paste\tCtrl+V");
    EXPECT_EQ(main.TextOf(ids::kCmdClear), L"C&lear");
    EXPECT_EQ(main.TextOf(ids::kCmdConvert), L"&Convert");
    EXPECT_EQ(main.TextOf(ids::kCmdExit), L"E&xit");
    EXPECT_EQ(main.TextOf(ids::kFraInput), L"Input");
    EXPECT_EQ(main.TextOf(ids::kFraOutput), L"Output");
}

// The focus is read after every Tab, so a wrong stop is reported at the press that reached it.
TEST_F(Win32MainWindow, TabVisitsTheControlsInTheDesignsOrder) {
    const std::array<int, 6> order{ids::kCmdClear, ids::kCmdConvert, ids::kCmdExit,
                                   ids::kLstUnits0, ids::kLstUnits1, ids::kTxtInput};
    for (const int expected : order) {
        main.Press(VK_TAB);
        EXPECT_EQ(main.FocusId(), expected);
    }
}

TEST_F(Win32MainWindow, TheKeyFilterLetsThroughOnlyWhatANumberNeeds) {
    // Worked through: plus, comma, space and x are dropped while minus and E pass, leaving
    // 12.5e-3E; the backspace then removes the E.
    main.Type(L"12.5e-3+, xE");
    EXPECT_EQ(main.TextOf(ids::kTxtInput), L"12.5e-3E");
    main.Type(L"\b");
    EXPECT_EQ(main.TextOf(ids::kTxtInput), L"12.5e-3");

    // Cut and undo come as the control characters 24 and 26, which the filter cancels.
    services.clipboard = "held before";
    main.Press('A', {VK_CONTROL});
    // Selects the first two characters, 12, so a cut that got through would change both the text
    // and the clipboard.
    SendMessageW(main.Control(ids::kTxtInput), EM_SETSEL, 0, 2);
    main.Press('X', {VK_CONTROL});
    main.Press('Z', {VK_CONTROL});
    EXPECT_EQ(main.TextOf(ids::kTxtInput), L"12.5e-3");
    // Text, selection and clipboard all unchanged show both keys were cancelled.
    EXPECT_EQ(main.InputSelection(), (std::pair<DWORD, DWORD>{0, 2}));
    EXPECT_EQ(services.clipboard, "held before");
}

TEST_F(Win32MainWindow, EnterConvertsFromTheInputBoxAndFromEitherList) {
    // 1234.5 meters is 4050.197 feet; the next steps keep the number and change one unit at a
    // time, giving 4050197 feet from kilometers and then 1234500 meters.
    ConvertTyped(L"1234.5", RowOf("Meters"), RowOf("Feet"));  // Enter in lstUnits(1)
    EXPECT_EQ(main.TextOf(ids::kLblOutput), L"4050.197");

    // This Enter comes from list 0, the list just picked.
    main.PickRow(0, RowOf("Kilometers"));
    main.Press(VK_RETURN);
    EXPECT_EQ(main.TextOf(ids::kLblOutput), L"4050197");

    main.PickRow(1, RowOf("Meters"));
    // Clicking the input box puts the focus there for the third Enter.
    main.Click(ids::kTxtInput);
    main.Press(VK_RETURN);
    EXPECT_EQ(main.TextOf(ids::kLblOutput), L"1234500");
    EXPECT_TRUE(services.messages.empty());
    // After a length conversion the input tag is kLength.
    EXPECT_EQ(main.window.Tag(0), texts::kLength);
}

TEST_F(Win32MainWindow, EachMessageIsFollowedByItsSelectionAndFocus) {
    // Rows 8 and 14 are picked by number; in the Qt fixture's numbering they are kFirstSeparator
    // and kMassSeparator.
    const struct {
        const wchar_t* typed;
        int inputRow;
        int outputRow;
        std::string_view message;
        bool selectsInput;
        int focus;
    } cases[] = {
        {L"", -1, -1, texts::kEnterInputValue, false, ids::kTxtInput},
        {L"5", 8, RowOf("Feet"), texts::kSelectInputUnit, false, ids::kLstUnits0},
        {L"-5", RowOf("Meters"), -1, texts::kEnterValidInputValue, true, ids::kTxtInput},
        {L"5", RowOf("Meters"), 14, texts::kSelectOutputUnit, false, ids::kLstUnits1},
        {L"5", RowOf("Meters"), RowOf("Grams"), texts::kUnitsMismatched, false, ids::kLstUnits1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message));
        // Clear resets input, rows and output, and emptying messages lets OnlyMessage see just
        // this case's message.
        main.Click(ids::kCmdClear);
        services.messages.clear();
        ConvertTyped(c.typed, c.inputRow, c.outputRow);

        const auto shown = services.OnlyMessage();
        ASSERT_TRUE(shown.has_value()) << services.messages.size() << " messages";
        EXPECT_EQ(shown->text, c.message);
        EXPECT_EQ(shown->icon, platform::MessageIcon::Error);
        EXPECT_EQ(shown->owner.handle, main.window.handle());
        // The focus goes to the control the message is about.
        EXPECT_EQ(main.FocusId(), c.focus);
        const auto [start, end] = main.InputSelection();
        // The input counts as selected only when the selection runs from 0 to the end of a
        // non-empty typed text, as for -5 with 0 to 2.
        EXPECT_EQ(start == 0 && end == std::wcslen(c.typed) && end > 0, c.selectsInput);
        // A refused conversion leaves the output empty.
        EXPECT_EQ(main.TextOf(ids::kLblOutput), L"");
    }
}

TEST_F(Win32MainWindow, ClearReturnsToTheStartWithBothListsAtTheirTop) {
    // 7 millibars is 0.007 bars.
    ConvertTyped(L"7", RowOf("Millibars"), RowOf("Bars"));
    ASSERT_EQ(main.TextOf(ids::kLblOutput), L"0.007");

    // Alt+L is the access key of C&lear.
    main.Press('L', {VK_MENU});

    EXPECT_EQ(main.TextOf(ids::kTxtInput), L"");
    EXPECT_EQ(main.TextOf(ids::kLblOutput), L"");
    for (const int list : {0, 1}) {
        EXPECT_EQ(main.SelectedRow(list), LB_ERR);
        EXPECT_EQ(main.window.Tag(list), texts::kInvalid);
    }
    EXPECT_EQ(SendMessageW(main.Control(ids::kLstUnits0), LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(SendMessageW(main.Control(ids::kLstUnits1), LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(main.FocusId(), ids::kTxtInput);

    // Alt+C then converts 5 with no rows picked, and the message shows that Clear really dropped
    // the input row.
    main.Type(L"5");
    main.Press('C', {VK_MENU});
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages.back().text, texts::kSelectInputUnit);
}

TEST_F(Win32MainWindow, EscapeDoesNothingAndExitClosesTheWindow) {
    main.Type(L"12");
    // Escape neither closes the window nor clears the input.
    main.Press(VK_ESCAPE);
    EXPECT_FALSE(main.Closed());
    EXPECT_EQ(main.TextOf(ids::kTxtInput), L"12");

    // Alt+X is the access key of E&xit.
    main.Press('X', {VK_MENU});
    EXPECT_TRUE(main.Closed());
}

TEST_F(Win32MainWindow, CopyTakesTheOutputWhateverIsSelectedInTheInput) {
    services.clipboard = "held before";
    main.Press('C', {VK_CONTROL});
    EXPECT_EQ(services.clipboard, "held before");  // nothing to copy yet

    ConvertTyped(L"1234.5", RowOf("Meters"), RowOf("Feet"));
    main.Click(ids::kTxtInput);
    // Selects characters 1 to 3 of the input, so the test shows Ctrl+C copies the output rather
    // than this selection and leaves the selection in place.
    SendMessageW(main.Control(ids::kTxtInput), EM_SETSEL, 1, 3);
    main.Press('C', {VK_CONTROL});

    EXPECT_EQ(services.clipboard, "4050.197");
    EXPECT_EQ(main.InputSelection(), (std::pair<DWORD, DWORD>{1, 3}));
    EXPECT_EQ(main.FocusId(), ids::kTxtInput);
}

TEST_F(Win32MainWindow, PasteGoesIntoTheInputFromAnywhereUnfiltered) {
    main.Type(L"123");
    SendMessageW(main.Control(ids::kTxtInput), EM_SETSEL, 1, 2);
    main.PickRow(1, RowOf("Feet"));
    services.clipboard = "x 9";

    // Replacing the selected 2 of 123 with x 9 gives 1x 93: pasted text skips the key filter, and
    // the focus stays on list 1.
    main.Press('V', {VK_CONTROL});

    EXPECT_EQ(main.TextOf(ids::kTxtInput), L"1x 93");
    EXPECT_EQ(main.FocusId(), ids::kLstUnits1);

    services.clipboard.reset();
    // With no clipboard text the input is unchanged, yet the request is still counted, so
    // pasteRequests reaches 2.
    main.Press('V', {VK_CONTROL});
    EXPECT_EQ(main.TextOf(ids::kTxtInput), L"1x 93");
    EXPECT_EQ(services.pasteRequests, 2);
}

}  // namespace
}  // namespace ploxen::testing
