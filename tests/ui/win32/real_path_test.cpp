// The Win32 frmMain on the real services: a real MessageBoxW that the test reads and
// closes like a user, and real clipboard round trips. A message box that appears where
// none is expected fails the test within a second instead of hanging it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/fixed_texts.h"
#include "platform/win32/edit_box.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_services.h"
#include "tests/core/catalogue_rows.h"
#include "tests/ui/win32/modal_helpers.h"
#include "tests/ui/win32/window_driver.h"
#include "ui/win32/about_box/frm_about.h"
#include "ui/win32/about_box/frm_about_ids.h"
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
    HICON icon = nullptr;
    HWND owner = nullptr;
    bool inputSelectedWhileShown = true;
    WhileModal closeIt([&] {
        HWND box = FindMessageBox();
        if (box == nullptr) {
            return false;
        }
        texts = StaticTexts(box);
        caption = Win32MainWindowDriver::WindowText(box);
        icon = MessageBoxIcon(box);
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
    // The system's own icons are shared: a box shows the very handle LoadIcon gives.
    EXPECT_EQ(icon, LoadIconW(nullptr, IDI_ERROR));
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

// The real services, but for a shell that opens nothing: the About link's fallback then
// runs on the real clipboard and the real MessageBoxW, and no browser starts.
class ServicesWithoutAShell final : public platform::Services {
public:
    void ShowMessage(platform::OwnerWindow owner, std::string_view text,
                     platform::MessageIcon icon) override {
        real_.ShowMessage(owner, text, icon);
    }
    void CopySelection(platform::TextBox& box) override { real_.CopySelection(box); }
    void PasteInto(platform::TextBox& box) override { real_.PasteInto(box); }
    void ReadClipboardText(ClipboardTextReader then) override {
        real_.ReadClipboardText(std::move(then));
    }
    bool OpenAddress(platform::OwnerWindow /*owner*/, std::string_view /*address*/) override {
        return false;
    }
    void ShowModal(platform::ModalWindow& window) override { real_.ShowModal(window); }
    [[nodiscard]] platform::VersionNumbers ProgramVersion() const override {
        return real_.ProgramVersion();
    }

private:
    platform::Win32Services real_;
};

TEST(Win32RealPathOfTheAboutBox, TheLinksFallbackWarnsInARealBoxWithTheWarningIcon) {
    ServicesWithoutAShell services;
    Win32MainWindowDriver main{services};
    ASSERT_TRUE(main.Show()) << "the window did not become active";
    const std::wstring before = L"held before";
    SetClipboard(&before);
    win32::frmAbout box(services, main.window.handle(), main.annotations);
    bool clicked = false;
    std::vector<std::wstring> texts;
    HICON icon = nullptr;
    HWND owner = nullptr;
    WhileModal clickThenCloseBoth([&] {
        if (IsWindowVisible(box.handle()) == FALSE) {
            return false;
        }
        if (!clicked) {
            HWND link = GetDlgItem(box.handle(), win32::frm_about_ids::kLblLink);
            RECT inside{};
            GetClientRect(link, &inside);
            Win32MainWindowDriver::QueueClickAt(link, {inside.right / 2, inside.bottom / 2});
            clicked = true;
            return false;
        }
        HWND message = FindMessageBox();
        if (message == nullptr) {
            return false;
        }
        texts = StaticTexts(message);
        icon = MessageBoxIcon(message);
        owner = GetWindow(message, GW_OWNER);
        PostMessageW(message, WM_COMMAND, IDOK, 0);
        PostMessageW(box.handle(), WM_CLOSE, 0, 0);
        return true;
    });
    box.RunModal();

    EXPECT_EQ(icon, LoadIconW(nullptr, IDI_WARNING));
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        L"Error launching default web browser!\r\nURL copied to clipboard."),
              texts.end());
    EXPECT_EQ(owner, box.handle());
    EXPECT_EQ(platform::ClipboardWideText(), L"http://www.example.com/");
}

// The shell is asked for real, and a result of 32 or less (here: no such file) is failure.
TEST(Win32Shell, AnAddressTheShellCannotOpenReportsFailure) {
    platform::Win32Services services;
    EXPECT_FALSE(services.OpenAddress({}, "Z:\\no such folder\\no such file.ploxen"));
}

}  // namespace
}  // namespace ploxen::testing
