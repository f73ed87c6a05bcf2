#pragma once

#include <windows.h>

#include <array>

#include "platform/services.h"
#include "platform/win32/accessible_annotations.h"
#include "platform/win32/edit_box.h"
#include "ui/common/about_box/about_commands.h"
#include "ui/win32/screen_reader_texts.h"

namespace ploxen::win32 {

// The About box on Win32. Built afresh for every showing: the constructor is its load
// step (icon from the main window, version text from the program's version numbers).
// Run modally, it disables the main window until it closes.
class frmAbout final : public platform::ModalWindow, private about_box::AboutBoxControls {
public:
    frmAbout(platform::Services& services, HWND mainWindow,
             platform::AccessibleAnnotations& annotations);
    frmAbout(const frmAbout&) = delete;
    frmAbout& operator=(const frmAbout&) = delete;
    ~frmAbout() override;

    void RunModal() override;

    [[nodiscard]] HWND handle() const { return window_; }

    LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void BuildDesign(UINT dpi);
    // The link as wide as its address in the face that stands in for the design's,
    // centred on the box's width.
    void FitLinkToItsText(UINT dpi);
    void Form_Load();
    void lblLink_Click();
    void cmdOK_Click();
    LRESULT ColourOf(HWND control, HDC dc);
    void DrawIcon(const DRAWITEMSTRUCT& item) const;

    platform::TextBox& txtCopy() override { return txtCopyBox_; }
    platform::OwnerWindow Box() override { return {.handle = window_}; }
    platform::OwnerWindow MainWindow() override { return {.handle = mainWindow_}; }

    [[nodiscard]] HWND Control(int id) const { return GetDlgItem(window_, id); }

    platform::Services& services_;
    HWND mainWindow_;
    ScreenReaderTexts speech_;
    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    // Title, version, description and link fonts.
    std::array<HFONT, 4> fonts_{};
    HFONT buttonFont_ = nullptr;
    HBRUSH whiteBrush_ = nullptr;
    HBRUSH greyBrush_ = nullptr;
    platform::EditBox txtCopyBox_;
};

}  // namespace ploxen::win32
