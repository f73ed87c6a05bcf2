// Ploxen.exe as a screen reader reads it: started as its own process, typed at with real
// keys, and read from this one through Microsoft Active Accessibility
// (AccessibleObjectFromWindow, OBJID_CLIENT), every name, value and description the
// system reports. Where the system takes annotations (Windows), every control reads as on
// Linux; where it refuses them (Wine 8), what its own rules give: the input box named by
// its hidden label, the buttons and the icon by their texts, the result label by the
// result itself; Wine names no list box and describes nothing.
#include <gtest/gtest.h>
#include <initguid.h>
#include <oleacc.h>

#include <array>
#include <string>
#include <vector>

#include "ui/win32/about_box/frm_about_ids.h"
#include "ui/win32/main_window/frm_main_ids.h"

namespace {

namespace ids = ploxen::win32::frm_main_ids;
namespace box_ids = ploxen::win32::frm_about_ids;

constexpr DWORD kPatienceMs = 10000;

// What the system reports of a control's client object; S_FALSE and errors read as empty.
struct Read {
    std::wstring name;
    std::wstring value;
    std::wstring description;
    LONG role = 0;
};

// One of the IAccessible text properties of the object itself.
using TextProperty = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
std::wstring TextOf(IAccessible& accessible, TextProperty property) {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    const HRESULT result = (accessible.*property)(self, &text);
    std::wstring read;
    if (result == S_OK && text != nullptr) {
        read.assign(text, SysStringLen(text));
    }
    SysFreeString(text);
    return read;
}

Read ReadAccessible(HWND control) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible)))) {
        ADD_FAILURE() << "no accessible object for control " << GetDlgCtrlID(control);
        return {};
    }
    Read read{.name = TextOf(*accessible, &IAccessible::get_accName),
              .value = TextOf(*accessible, &IAccessible::get_accValue),
              .description = TextOf(*accessible, &IAccessible::get_accDescription)};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role{};
    if (accessible->get_accRole(self, &role) == S_OK && role.vt == VT_I4) {
        read.role = role.lVal;
    }
    accessible->Release();
    return read;
}

// Whether this system takes annotations at all: Wine 8 refuses every one (E_NOTIMPL).
bool SystemTakesAnnotations() {
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
        return false;
    }
    HWND probe =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    const bool taken = SUCCEEDED(services->SetHwndPropStr(probe, static_cast<DWORD>(OBJID_CLIENT),
                                                          CHILDID_SELF, PROPID_ACC_NAME, L"probe"));
    services->ClearHwndProps(probe, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             &PROPID_ACC_NAME, 1);
    DestroyWindow(probe);
    services->Release();
    return taken;
}

void Keys(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> inputs;
    for (const auto& [key, unicode] : keys) {
        for (const bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            if (unicode) {
                input.ki.wScan = key;
                input.ki.dwFlags = KEYEVENTF_UNICODE;
            } else {
                input.ki.wVk = key;
            }
            input.ki.dwFlags |= up ? KEYEVENTF_KEYUP : 0;
            inputs.push_back(input);
        }
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void PressWith(WORD modifier, WORD key) {
    std::array<INPUT, 4> inputs{};
    const WORD order[] = {modifier, key, key, modifier};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = order[i];
        inputs[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A window of the process with the class, once it is shown; null after the patience.
HWND AwaitWindow(DWORD process, const wchar_t* className) {
    for (DWORD waited = 0; waited < kPatienceMs; waited += 50) {
        for (HWND window = FindWindowW(className, nullptr); window != nullptr;
             window = FindWindowExW(nullptr, window, className, nullptr)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == process && IsWindowVisible(window) != FALSE) {
                return window;
            }
        }
        Sleep(50);
    }
    return nullptr;
}

// Waits until what the system reports of the control satisfies the test, or the patience ends.
template <typename Test>
Read AwaitRead(HWND control, Test test) {
    Read read = ReadAccessible(control);
    for (DWORD waited = 0; !test(read) && waited < kPatienceMs; waited += 50) {
        Sleep(50);
        read = ReadAccessible(control);
    }
    return read;
}

// Ploxen.exe, beside this test in the build: started, and closed by its window's close
// request at the end.
class PloxenExe {
public:
    PloxenExe() {
        std::array<wchar_t, MAX_PATH> path{};
        GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        std::wstring program(path.data());
        program.erase(program.find_last_of(L"\\/") + 1);
        program += PLOXEN_EXE_FROM_TEST;
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        if (CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &process_) == FALSE) {
            ADD_FAILURE() << "could not start Ploxen.exe, error " << GetLastError();
            return;
        }
        WaitForInputIdle(process_.hProcess, kPatienceMs);
        window = AwaitWindow(process_.dwProcessId, ids::kClassName);
    }
    PloxenExe(const PloxenExe&) = delete;
    PloxenExe& operator=(const PloxenExe&) = delete;
    ~PloxenExe() {
        if (process_.hProcess == nullptr) {
            return;
        }
        if (window != nullptr) {
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
        if (WaitForSingleObject(process_.hProcess, kPatienceMs) != WAIT_OBJECT_0) {
            ADD_FAILURE() << "Ploxen.exe did not end on its close request";
            TerminateProcess(process_.hProcess, 1);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }

    [[nodiscard]] DWORD id() const { return process_.dwProcessId; }
    [[nodiscard]] HWND Control(int id) const { return GetDlgItem(window, id); }

    HWND window = nullptr;

private:
    PROCESS_INFORMATION process_{};
};

class Win32ScreenReader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    }
    void TearDown() override { CoUninitialize(); }
};

TEST_F(Win32ScreenReader, ReadsTheMainWindowAndTheAboutBoxFromAnotherProcess) {
    const bool annotated = SystemTakesAnnotations();
    PloxenExe ploxen;
    ASSERT_NE(ploxen.window, nullptr) << "Ploxen.exe showed no window";

    const Read input = ReadAccessible(ploxen.Control(ids::kTxtInput));
    EXPECT_EQ(input.name, L"Input value");
    EXPECT_EQ(input.role, ROLE_SYSTEM_TEXT);
    EXPECT_EQ(input.value, L"");
    const struct {
        int id;
        const wchar_t* name;
        const wchar_t* description;
    } buttons[] = {
        {ids::kCmdClear, L"Clear", L"Empties the input and the result and unselects both units"},
        {ids::kCmdConvert, L"Convert", L"Converts the input value to the output unit"},
        {ids::kCmdExit, L"Exit", L"Ends the program"},
    };
    for (const auto& button : buttons) {
        const Read read = ReadAccessible(ploxen.Control(button.id));
        EXPECT_EQ(read.name, button.name);
        if (annotated) {
            EXPECT_EQ(read.description, button.description);
        }
    }
    if (annotated) {
        EXPECT_EQ(input.description, L"The number to convert");
        EXPECT_EQ(ReadAccessible(ploxen.Control(ids::kLstUnits0)).name, L"Input unit");
        EXPECT_EQ(ReadAccessible(ploxen.Control(ids::kLstUnits1)).name, L"Output unit");
        EXPECT_EQ(ReadAccessible(ploxen.Control(ids::kLblOutput)).name, L"Result");
    }

    // 25 millimetres in millimetres: the first row of each list, reached by Tab.
    Keys({{L'2', true},
          {L'5', true},
          {VK_TAB, false},
          {VK_TAB, false},
          {VK_TAB, false},
          {VK_TAB, false},
          {VK_DOWN, false},
          {VK_TAB, false},
          {VK_DOWN, false},
          {VK_RETURN, false}});
    const Read result = AwaitRead(ploxen.Control(ids::kLblOutput), [annotated](const Read& read) {
        return (annotated ? read.value : read.name) == L"25";
    });
    if (annotated) {
        EXPECT_EQ(result.name, L"Result");
        EXPECT_EQ(result.value, L"25");
    } else {
        EXPECT_EQ(result.name, L"25");  // a static control is named by its own text
    }
    EXPECT_EQ(ReadAccessible(ploxen.Control(ids::kTxtInput)).value, L"25");

    PressWith(VK_MENU, 'P');
    Keys({{'A', false}});
    HWND box = AwaitWindow(ploxen.id(), box_ids::kClassName);
    ASSERT_NE(box, nullptr) << "the About box did not open";
    const Read icon = ReadAccessible(GetDlgItem(box, box_ids::kPicIcon));
    const Read link = ReadAccessible(GetDlgItem(box, box_ids::kLblLink));
    const Read ok = ReadAccessible(GetDlgItem(box, box_ids::kCmdOK));
    EXPECT_EQ(icon.name, L"Ploxen program icon");
    EXPECT_EQ(link.name, L"http://www.example.com");
    EXPECT_EQ(ok.name, L"OK");
    if (annotated) {
        EXPECT_EQ(icon.role, ROLE_SYSTEM_GRAPHIC);
        EXPECT_EQ(link.description,
                  L"The author's home page; a mouse click opens it in your web browser.");
        EXPECT_EQ(ok.description, L"Closes the About box.");
    }
    Keys({{VK_ESCAPE, false}});
    for (DWORD waited = 0; IsWindow(box) != FALSE && waited < kPatienceMs; waited += 50) {
        Sleep(50);
    }
    EXPECT_FALSE(IsWindow(box)) << "Esc did not close the About box";
}

}  // namespace
