#pragma once

// The ids of frmMain's controls and menu items: how its handlers tell the controls apart,
// and how a test finds one (GetDlgItem).
namespace ploxen::win32::frm_main_ids {

enum : int {
    kTxtInput = 101,
    kLstUnits0,
    kLstUnits1,
    kLblOutput,
    kCmdClear,
    kCmdConvert,
    kCmdExit,
    kTxtCopy,
    kFraInput,
    kFraOutput,
    // Never shown: each names the control that follows it, by Windows' own rule.
    kTxtInputLabel,
    kLstUnits0Label,
    kLstUnits1Label,

    kMnuAbout = 201,
    kMnuExit,
    kMnuCopy,
    kMnuPaste,
};

inline constexpr wchar_t kClassName[] = L"PloxenMainWindow";

}  // namespace ploxen::win32::frm_main_ids
