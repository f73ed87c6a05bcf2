#pragma once

#include <windows.h>

#include <array>

#include "platform/services.h"
#include "platform/win32/accessible_annotations.h"
#include "platform/win32/edit_box.h"
#include "ui/common/main_window/main_window_commands.h"
#include "ui/win32/program_icon.h"
#include "ui/win32/screen_reader_texts.h"

namespace ploxen::win32 {

// The program's main window on Win32: the shared design's controls, the shared commands
// behind its events. One window procedure dispatches each event to its named handler.
class frmMain final : public main_window::MainWindowControls {
public:
    // The annotations tell a screen reader what the Linux program's controls tell it.
    frmMain(platform::Services& services, platform::AccessibleAnnotations& annotations);
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;
    ~frmMain() override;

    // Shows the window where it was centred, active, with the focus in txtInput.
    void Show();

    [[nodiscard]] HWND handle() const { return window_; }

    // Gives one queued message to the window's keyboard interface: the menu shortcuts
    // first, then Tab, Enter for the default button and the access keys. False when the
    // message is the caller's to translate and dispatch.
    bool TranslateKeyboard(MSG& message);

    // The category tag of lstUnits(list), as that list's Click last set it.
    [[nodiscard]] CategoryTag Tag(int list) const override;

    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // What the shared commands do to the controls.
    platform::TextBox& txtInput() override { return txtInputBox_; }
    platform::TextBox& txtCopy() override { return txtCopyBox_; }
    [[nodiscard]] std::string OutputCaption() const override;
    void SetOutputCaption(std::string_view caption) override;
    [[nodiscard]] UnitRow ListIndex(int list) const override;
    void SetListIndex(int list, UnitRow row) override;
    void SetTag(int list, CategoryTag tag) override;
    void MoveFocus(FocusTarget target) override;
    [[nodiscard]] platform::OwnerWindow Owner() override { return {.handle = window_}; }

    // One handler per control event.
    void OnCommand(int id, int notification);
    void lstUnits_Click(int index);
    void cmdConvert_Click();
    void cmdClear_Click();
    void cmdExit_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();

    [[nodiscard]] HWND Control(int id) const { return GetDlgItem(window_, id); }

    platform::Services& services_;
    platform::AccessibleAnnotations& annotations_;
    ScreenReaderTexts speech_;
    // Freed after the destructor has destroyed the window that shows them.
    WindowIcons icons_;
    HWND window_ = nullptr;
    HACCEL shortcuts_ = nullptr;
    HFONT font_ = nullptr;
    // The control that had the focus when the window was last deactivated, so that
    // closing a message box hands the focus back to it.
    HWND focusWhenInactive_ = nullptr;
    std::array<CategoryTag, 2> tags_{texts::kInvalid, texts::kInvalid};
    platform::EditBox txtInputBox_;
    platform::EditBox txtCopyBox_;
};

}  // namespace ploxen::win32
