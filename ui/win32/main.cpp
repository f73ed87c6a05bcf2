/*
 * Starts the program: registers the standard control classes, builds the main window, and pumps
 * messages until the window's destruction posts the quit message.
 */
#include <windows.h>

#include <commctrl.h>

#include "platform/win32/accessible_annotations.h"
#include "platform/win32/win32_services.h"
#include "ui/win32/main_window/frm_main.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
    const INITCOMMONCONTROLSEX controls{.dwSize = sizeof(INITCOMMONCONTROLSEX),
                                        .dwICC = ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    ploxen::platform::Win32Services services;
    ploxen::platform::OleaccAnnotations annotations;
    ploxen::win32::frmMain window(services, annotations);
    window.Show();

    MSG message{};
    // GetMessageW returns 0 for WM_QUIT and -1 on error, and both end the loop. The quit message's
    // code becomes the exit code.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!window.TranslateKeyboard(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
