#pragma once

#include <windows.h>

// The ids of frmAbout's controls: how its handlers tell them apart, and how a test finds
// one (GetDlgItem).
namespace ploxen::win32::frm_about_ids {

enum : int {
    // OK is the box's default and cancel button, so Enter and Esc press it.
    kCmdOK = IDOK,
    kLblTitle = 301,
    kLblVersion,
    kLblDescription,
    kLblLink,
    kLine1_1,
    kLine1_0,
    kPicIcon,
    kTxtCopy,
};

inline constexpr wchar_t kClassName[] = L"PloxenAboutBox";

}  // namespace ploxen::win32::frm_about_ids
