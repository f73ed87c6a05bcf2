// The Win32 frmMain on the real services: a real MessageBoxW that the test reads and
// closes like a user, and real clipboard round trips. A message box that appears where
// none is expected fails the test within a second instead of hanging it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/fixed_texts.h"
#include "platform/win32/edit_box.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_services.h"
#include "tests/core/catalogue_rows.h"
#include "tests/ui/win32/modal_helpers.h"
#include "tests/ui/win32/window_driver.h"
#include "ui/win32/main_window/frm_main_ids.h"

namespace ploxen::testing {
namespace {

namespace ids = win32::frm_main_ids;

void SetClipboard(const std::wstring* text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    if (text != nullptr) {
        const std::size_t bytes = (text->size() + 1) * sizeof(wchar_t);
        HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(data), text->c_str(), bytes);
        GlobalUnlock(data);
        SetClipboardData(CF_UNICODETEXT, data);
    }
    CloseClipboard();
}

class Win32RealPath : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(main.Show()) << "the window did not become active"; }

    platform::Win32Services services;
    Win32MainWindowDriver main{services};
};

TEST_F(Win32RealPath, AMessageIsARealModalBoxAndItsFollowUpRunsAfterItCloses) {
    std::vector<std::wstring> texts;
    std::wstring caption;
    HWND owner = nullptr;
    bool inputSelectedWhileShown = true;
    WhileModal closeIt([&] {
        HWND box = FindMessageBox();
        if (box == nullptr) {
            return false;
        }
        texts = StaticTexts(box);
        caption = Win32MainWindowDriver::WindowText(box);
        owner = GetWindow(box, GW_OWNER);
        const auto [start, end] = main.InputSelection();
        inputSelectedWhileShown = end > start;
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return true;
    });

    main.Type(L"-5");
    main.PickRow(0, RowOf("Meters"));
    main.Press(VK_RETURN);

    EXPECT_EQ(caption, L"Ploxen");
    EXPECT_NE(std::find(texts.begin(), texts.end(), platform::ToWide(texts::kEnterValidInputValue)),
              texts.end());
    EXPECT_EQ(owner, main.window.handle());
    EXPECT_FALSE(inputSelectedWhileShown);
    EXPECT_EQ(main.InputSelection(), (std::pair<DWORD, DWORD>{0, 2}));
    EXPECT_EQ(main.FocusId(), ids::kTxtInput);
}

TEST_F(Win32RealPath, CopyAndPasteGoThroughTheSystemClipboard) {
    // Should a message box come up here, close it and fail rather than wait forever.
    WhileModal noMessageExpected([] {
        HWND box = FindMessageBox();
        if (box == nullptr) {
            return false;
        }
        ADD_FAILURE() << "an unexpected message box appeared";
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return true;
    });
    const std::wstring before = L"held before";
    SetClipboard(&before);
    main.Press('C', {VK_CONTROL});
    EXPECT_EQ(platform::ClipboardWideText(), before);

    main.Type(L"5");
    main.PickRow(0, RowOf("Meters"));
    main.PickRow(1, RowOf("Feet"));
    main.Press(VK_RETURN);
    main.Press('C', {VK_CONTROL});
    EXPECT_EQ(platform::ClipboardWideText(), L"16.4042");

    const std::wstring pasted = L"2.5e1 x";
    SetClipboard(&pasted);
    main.Press('V', {VK_CONTROL});
    EXPECT_EQ(main.TextOf(ids::kTxtInput), L"52.5e1 x");
    EXPECT_EQ(main.FocusId(), ids::kLstUnits1);

    SetClipboard(nullptr);
    SendMessageW(main.Control(ids::kTxtInput), EM_SETSEL, 0, 1);
    main.Press('V', {VK_CONTROL});
    EXPECT_EQ(main.TextOf(ids::kTxtInput), L"52.5e1 x");
}

// A paste may bring anything: a lone surrogate, control characters, a long text (Wine's
// edit control slows down past a few thousand characters; the core itself is tested on
// texts of megabytes).
// The result is one of the five messages or a number, never a crash.
TEST_F(Win32RealPath, AnyPastedTextEndsInAMessageOrANumber) {
    WhileModal closeEach([&] {
        if (HWND box = FindMessageBox(); box != nullptr) {
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
        return false;
    });
    main.PickRow(0, RowOf("Meters"));
    main.PickRow(1, RowOf("Feet"));
    const std::wstring pastes[] = {std::wstring(1, wchar_t{0xD800}) + L"12",
                                   L"\x01\x02\x1b 7", std::wstring(5000, L'9'), L"3\xDFFF"};
    for (const std::wstring& text : pastes) {
        main.Click(ids::kCmdClear);
        main.PickRow(0, RowOf("Meters"));
        main.PickRow(1, RowOf("Feet"));
        SetClipboard(&text);
        main.Press('V', {VK_CONTROL});
        main.Press(VK_RETURN);
        // Let the timer close a message box that came up.
        for (int i = 0; i < 10 && FindMessageBox() != nullptr; ++i) {
            main.Pump();
        }
    }
    EXPECT_EQ(main.TextOf(ids::kLblOutput), L"9.84252");
    EXPECT_FALSE(main.Closed());
}

}  // namespace
}  // namespace ploxen::testing

namespace ploxen::testing {
namespace {

// The shell is asked for real, and a result of 32 or less (here: no such file) is failure.
TEST(Win32Shell, AnAddressTheShellCannotOpenReportsFailure) {
    platform::Win32Services services;
    EXPECT_FALSE(services.OpenAddress({}, "Z:\\no such folder\\no such file.ploxen"));
}

}  // namespace
}  // namespace ploxen::testing
