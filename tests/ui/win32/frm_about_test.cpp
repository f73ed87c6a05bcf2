// The Win32 About box, opened from the real main window's Program menu by keys: loaded
// afresh each time, modal over the main window, closed by Enter, Esc or its close
// button, and its address's Click with the clipboard fallback.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/recording_services.h"
#include "tests/ui/win32/modal_helpers.h"
#include "tests/ui/win32/window_driver.h"
#include "ui/win32/about_box/frm_about.h"
#include "ui/common/about_box/frm_about_design.h"
#include "ui/win32/about_box/frm_about_ids.h"
#include "ui/win32/dpi_layout.h"
#include "ui/win32/main_window/frm_main_ids.h"

namespace ploxen::testing {
namespace {

namespace box_ids = win32::frm_about_ids;

// What a test saw of the About box while it was open.
struct SeenBox {
    bool seen = false;
    std::wstring caption;
    std::wstring version;
    std::wstring link;
    HWND owner = nullptr;
    bool mainWindowTakesInput = true;
    bool okHasFocus = false;
    bool copyBoxShown = true;
    std::wstring copyBoxText;
};

// The first and last columns of a control that its text inks, painted as on the screen
// into a bitmap of the control's size; -1 for none.
std::pair<int, int> InkColumns(HWND control) {
    RECT inside{};
    GetClientRect(control, &inside);
    HDC screen = GetDC(nullptr);
    HDC canvas = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, inside.right, inside.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(canvas, bitmap);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas), PRF_CLIENT | PRF_ERASEBKGND);
    // The About box paints its labels on the face colour.
    const COLORREF ground = GetSysColor(COLOR_BTNFACE);
    std::pair<int, int> ink{-1, -1};
    for (int x = 0; x < inside.right; ++x) {
        for (int y = 0; y < inside.bottom; ++y) {
            if (GetPixel(canvas, x, y) != ground) {
                ink = {ink.first < 0 ? x : ink.first, x};
                break;
            }
        }
    }
    SelectObject(canvas, previous);
    DeleteObject(bitmap);
    DeleteDC(canvas);
    return ink;
}

void ClickTheAddressThenEscape(HWND box) {
    HWND link = GetDlgItem(box, box_ids::kLblLink);
    RECT inside{};
    GetClientRect(link, &inside);
    Win32MainWindowDriver::QueueClickAt(link, {inside.right / 2, inside.bottom / 2});
    Win32MainWindowDriver::QueuePress(VK_ESCAPE);
}

class Win32AboutBox : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(main.Show()) << "the window did not become active"; }

    // Program menu, About..., by keys; then, while the box runs modally, notes what it
    // shows and does `work` to it, which must close it.
    SeenBox OpenAbout(const std::function<void(HWND)>& work) {
        SeenBox seen;
        services.whileModal = [&](platform::ModalWindow& modal) {
            auto* box = dynamic_cast<win32::frmAbout*>(&modal);
            ASSERT_NE(box, nullptr);
            const HWND handle = box->handle();
            WhileModal during([&, handle] {
                if (IsWindowVisible(handle) == FALSE) {
                    return false;
                }
                seen = {.seen = true,
                        .caption = Win32MainWindowDriver::WindowText(handle),
                        .version = Win32MainWindowDriver::WindowText(GetDlgItem(handle, box_ids::kLblVersion)),
                        .link = Win32MainWindowDriver::WindowText(GetDlgItem(handle, box_ids::kLblLink)),
                        .owner = GetWindow(handle, GW_OWNER),
                        .mainWindowTakesInput = IsWindowEnabled(main.window.handle()) != FALSE,
                        .okHasFocus = GetFocus() == GetDlgItem(handle, box_ids::kCmdOK),
                        .copyBoxShown = IsWindowVisible(GetDlgItem(handle, box_ids::kTxtCopy)) != FALSE,
                        .copyBoxText = Win32MainWindowDriver::WindowText(GetDlgItem(handle, box_ids::kTxtCopy))};
                work(handle);
                return true;
            });
            box->RunModal();
        };
        INPUT keys[6]{};
        const WORD sequence[][2] = {{VK_MENU, 0}, {'P', 0}, {'P', KEYEVENTF_KEYUP},
                                    {VK_MENU, KEYEVENTF_KEYUP}, {'A', 0}, {'A', KEYEVENTF_KEYUP}};
        for (int i = 0; i < 6; ++i) {
            keys[i].type = INPUT_KEYBOARD;
            keys[i].ki.wVk = sequence[i][0];
            keys[i].ki.dwFlags = sequence[i][1];
        }
        SendInput(6, keys, sizeof(INPUT));
        main.Pump();
        return seen;
    }

    RecordingServices services;
    Win32MainWindowDriver main{services};
};

TEST_F(Win32AboutBox, EveryOpeningIsModalFreshAndClosesByEnterEscOrItsCloseButton) {
    const std::function<void(HWND)> closers[] = {
        [](HWND) { Win32MainWindowDriver::QueuePress(VK_RETURN); },
        [](HWND) { Win32MainWindowDriver::QueuePress(VK_ESCAPE); },
        [](HWND box) { PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); },
    };
    for (const auto& close : closers) {
        const SeenBox seen = OpenAbout(close);
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.caption, L"About Ploxen");
        EXPECT_EQ(seen.version, L"Version 2.07");
        EXPECT_EQ(seen.link, L"http://www.example.com");
        EXPECT_EQ(seen.owner, main.window.handle());
        EXPECT_FALSE(seen.mainWindowTakesInput);
        EXPECT_TRUE(seen.okHasFocus);
        EXPECT_FALSE(seen.copyBoxShown);
        EXPECT_EQ(seen.copyBoxText, L"");
        EXPECT_TRUE(IsWindowEnabled(main.window.handle()));
    }
    EXPECT_EQ(services.modalWindows.size(), 3U);
    EXPECT_TRUE(services.openedAddresses.empty());
}

// The face that stands in for the design's may be wider than it, and may draw a line a
// few pixels wider than it measures it (Wine's does): the label takes the width of its
// address as measured, its ink clear of both edges, centred on the box, at whatever
// density the box is on (the suite runs again at 144 dots per inch).
TEST_F(Win32AboutBox, TheLinkShowsItsWholeAddressCentredAtTheMonitorsDensity) {
    win32::frmAbout box(services, main.window.handle(), main.annotations);
    const UINT dpi = GetDpiForWindow(box.handle());
    if (const auto expected = ExpectedDpi()) {
        EXPECT_EQ(dpi, *expected);
    }
    HWND link = GetDlgItem(box.handle(), box_ids::kLblLink);
    const std::wstring address = Win32MainWindowDriver::WindowText(link);
    ASSERT_EQ(address, L"http://www.example.com");
    HDC dc = GetDC(link);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0)));
    SIZE measured{};
    GetTextExtentPoint32W(dc, address.c_str(), static_cast<int>(address.size()), &measured);
    SelectObject(dc, previous);
    ReleaseDC(link, dc);

    RECT placed{};
    GetWindowRect(link, &placed);
    MapWindowPoints(nullptr, box.handle(), reinterpret_cast<POINT*>(&placed), 2);
    RECT inside{};
    GetClientRect(box.handle(), &inside);
    EXPECT_GE(placed.right - placed.left, measured.cx);
    EXPECT_GE(placed.bottom - placed.top, measured.cy);
    EXPECT_LE(std::abs(placed.left + placed.right - inside.right), 1)
        << "the link spans " << placed.left << " to " << placed.right << " of " << inside.right;
    EXPECT_EQ(placed.top, win32::ToPixels(about_box_design::kLblLink, dpi).top);

    const auto [firstInk, lastInk] = InkColumns(link);
    EXPECT_GT(firstInk, 0);
    EXPECT_LT(lastInk, placed.right - placed.left - 1);
    EXPECT_GT(lastInk - firstInk, measured.cx / 2) << "too little of the address is drawn";
}

TEST_F(Win32AboutBox, TheAddressOpensWithTheMainWindowAsOwner) {
    services.clipboard = "held before";
    const SeenBox seen = OpenAbout(ClickTheAddressThenEscape);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(services.openedAddresses, std::vector<std::string>{"http://www.example.com/"});
    ASSERT_EQ(services.shellOwners.size(), 1U);
    EXPECT_EQ(services.shellOwners.front().handle, main.window.handle());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.clipboard, "held before");
}

TEST_F(Win32AboutBox, WhenTheShellFailsTheAddressGoesToTheClipboardWithAWarning) {
    services.shellOpensAddresses = false;
    HWND boxSeen = nullptr;
    const SeenBox seen = OpenAbout([&boxSeen](HWND box) {
        boxSeen = box;
        ClickTheAddressThenEscape(box);
    });
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(services.clipboard, "http://www.example.com/");
    const auto shown = services.OnlyMessage();
    ASSERT_TRUE(shown.has_value()) << services.messages.size() << " messages";
    EXPECT_EQ(shown->text, "Error launching default web browser!\r\nURL copied to clipboard.");
    EXPECT_EQ(shown->icon, platform::MessageIcon::Warning);
    EXPECT_EQ(shown->owner.handle, boxSeen);
}

}  // namespace
}  // namespace ploxen::testing
