/*
 * Carries out the platform services with Win32 calls that block until done. The message box, the
 * clipboard read and a modal window each finish before the call returns, so a clipboard reader
 * gets its text at once. Copy and paste go through the text box's own requests.
 */
#include "platform/win32/win32_services.h"

#include <windows.h>

#include "platform/program_version.h"
#include "platform/win32/edit_box.h"
#include "platform/win32/system_function.h"
#include "platform/win32/wide_text.h"

namespace ploxen::platform {

namespace {

HWND Handle(OwnerWindow owner) { return static_cast<HWND>(owner.handle); }

// ShellExecute reports success with a value above 32 and failure with 32 or less.
constexpr INT_PTR kLargestShellFailure = 32;

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

}  // namespace

void Win32Services::ShowMessage(OwnerWindow owner, std::string_view text, MessageIcon icon) {
    // Every icon other than Error shows the warning icon, and the box's title is the program name.
    const UINT style = MB_OK | (icon == MessageIcon::Error ? MB_ICONERROR : MB_ICONWARNING);
    MessageBoxW(Handle(owner), ToWide(text).c_str(), ToWide(kProgramName).c_str(), style);
}

void Win32Services::CopySelection(TextBox& box) { box.SendCopyRequest(); }

void Win32Services::PasteInto(TextBox& box) { box.SendPasteRequest(); }

void Win32Services::ReadClipboardText(ClipboardTextReader then) { then(ToUtf8(ClipboardWideText())); }

bool Win32Services::OpenAddress(OwnerWindow owner, std::string_view address) {
    // Most runs never open the home page.
    static const auto shellExecute =
        LoadSystemFunction<ShellExecuteFunction>(L"shell32.dll", "ShellExecuteW");
    // The function is loaded only on the first call. If shell32 or the function cannot be had,
    // this call and every later one return false.
    if (shellExecute == nullptr) {
        return false;
    }
    // No verb means the address's default action, as an empty one does.
    const HINSTANCE result = shellExecute(Handle(owner), nullptr, ToWide(address).c_str(),
                                          nullptr, nullptr, SW_SHOWMAXIMIZED);
    // The HINSTANCE is only a status code here, so it is read as an integer: 42 means the address
    // was opened, and 2 means it failed.
    return reinterpret_cast<INT_PTR>(result) > kLargestShellFailure;
}

void Win32Services::ShowModal(ModalWindow& window) { window.RunModal(); }

VersionNumbers Win32Services::ProgramVersion() const {
    return {.major = kVersionMajor, .minor = kVersionMinor, .revision = kVersionRevision};
}

}  // namespace ploxen::platform
