// installer_probe.exe: the steps of check_windows_installer.sh that only a Windows program
// can take.
//
//   installer_probe uninstall PRODUCT SECONDS
//       Runs the QuietUninstallString that Apps & features holds for PRODUCT, as Windows
//       runs it, and waits until that process and every process it started have ended. An
//       NSIS uninstaller hands its work to a copy of itself in %TEMP% and returns at once,
//       so waiting for the first process alone would check the folder too early.
//   installer_probe close-window TITLE PROGRAM SECONDS
//       Waits for a visible top-level window titled TITLE whose process runs the program
//       file PROGRAM, closes it as its close button would, and waits for the program to
//       end with status 0. Other windows of the same title (the window tests running
//       alongside) do not count.
//
// Exits with 0 when all went as described, otherwise with 1 and the reason on stderr.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

constexpr DWORD kPollMilliseconds = 50;

int Fail(const wchar_t* reason, std::wstring_view detail = {}) {
    std::fwprintf(stderr, L"installer_probe: %ls%.*ls\n", reason, static_cast<int>(detail.size()),
                  detail.data());
    return 1;
}

class Deadline {
public:
    explicit Deadline(const wchar_t* seconds)
        : end_(GetTickCount64() + 1000 * std::wcstoull(seconds, nullptr, 10)) {}
    bool Passed() const { return GetTickCount64() >= end_; }
    DWORD MillisecondsLeft() const {
        return Passed() ? 0 : static_cast<DWORD>(end_ - GetTickCount64());
    }

private:
    ULONGLONG end_;
};

std::optional<std::wstring> ReadUninstallValue(std::wstring_view product, const wchar_t* name) {
    const std::wstring key =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + std::wstring(product);
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY,
                      &opened) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring value(1024, L'\0');
    DWORD bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    const LSTATUS status =
        RegGetValueW(opened, nullptr, name, RRF_RT_REG_SZ, nullptr, value.data(), &bytes);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.resize(bytes / sizeof(wchar_t) - 1);
    return value;
}

DWORD ActiveProcesses(HANDLE job) {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
    if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting,
                                   sizeof(accounting), nullptr)) {
        return 0;
    }
    return accounting.ActiveProcesses;
}

int Uninstall(std::wstring_view product, const Deadline& deadline) {
    std::optional<std::wstring> command = ReadUninstallValue(product, L"QuietUninstallString");
    if (!command) {
        return Fail(L"no QuietUninstallString registered for ", product);
    }
    // Every process the uninstaller starts joins the job, so the job empties only when the
    // copy in %TEMP% has finished too.
    const UniqueHandle job(CreateJobObjectW(nullptr, nullptr));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!job || !CreateProcessW(nullptr, command->data(), nullptr, nullptr, FALSE,
                                CREATE_SUSPENDED, nullptr, nullptr, &startup, &started)) {
        return Fail(L"could not start ", *command);
    }
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    if (!AssignProcessToJobObject(job.get(), process.get())) {
        TerminateProcess(process.get(), 1);
        return Fail(L"could not watch the processes of ", *command);
    }
    ResumeThread(thread.get());
    while (ActiveProcesses(job.get()) > 0) {
        if (deadline.Passed()) {
            return Fail(L"the uninstall had not ended in time: ", *command);
        }
        Sleep(kPollMilliseconds);
    }
    DWORD status = 0;
    GetExitCodeProcess(process.get(), &status);
    if (status != 0) {
        return Fail(L"the uninstaller failed: ", *command);
    }
    std::fwprintf(stdout, L"ran %ls and every process it started\n", command->c_str());
    return 0;
}

struct WindowSearch {
    std::wstring_view title;
    std::wstring_view program;
    HWND window = nullptr;
    UniqueHandle process;
};

bool RunsProgram(HANDLE process, std::wstring_view program) {
    wchar_t image[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    return QueryFullProcessImageNameW(process, 0, image, &length) &&
           CompareStringOrdinal(image, static_cast<int>(length), program.data(),
                                static_cast<int>(program.size()), TRUE) == CSTR_EQUAL;
}

BOOL CALLBACK InspectWindow(HWND window, LPARAM searchAddress) {
    auto& search = *reinterpret_cast<WindowSearch*>(searchAddress);
    wchar_t title[256] = {};
    const int length = GetWindowTextW(window, title, static_cast<int>(std::size(title)));
    if (!IsWindowVisible(window) || std::wstring_view(title, length) != search.title) {
        return TRUE;
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    UniqueHandle process(
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, processId));
    if (!process || !RunsProgram(process.get(), search.program)) {
        return TRUE;
    }
    search.window = window;
    search.process = std::move(process);
    return FALSE;
}

int CloseWindow(std::wstring_view title, std::wstring_view program, const Deadline& deadline) {
    WindowSearch search{.title = title, .program = program, .window = nullptr, .process = {}};
    EnumWindows(&InspectWindow, reinterpret_cast<LPARAM>(&search));
    while (search.window == nullptr) {
        if (deadline.Passed()) {
            return Fail(L"no window of this title appeared for the program ", program);
        }
        Sleep(kPollMilliseconds);
        EnumWindows(&InspectWindow, reinterpret_cast<LPARAM>(&search));
    }
    std::fwprintf(stdout, L"window \"%ls\" of %ls is open\n", search.title.data(),
                  search.program.data());
    PostMessageW(search.window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(search.process.get(), deadline.MillisecondsLeft()) != WAIT_OBJECT_0) {
        return Fail(L"the program did not end after its window was closed: ", program);
    }
    DWORD status = 1;
    GetExitCodeProcess(search.process.get(), &status);
    if (status != 0) {
        return Fail(L"the program ended with a failure status: ", program);
    }
    std::fwprintf(stdout, L"closed, and the program ended with status 0\n");
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring_view command = argc > 1 ? argv[1] : L"";
    if (command == L"uninstall" && argc == 4) {
        return Uninstall(argv[2], Deadline(argv[3]));
    }
    if (command == L"close-window" && argc == 5) {
        return CloseWindow(argv[2], argv[3], Deadline(argv[4]));
    }
    std::fwprintf(stderr,
                  L"usage: installer_probe uninstall PRODUCT SECONDS\n"
                  L"       installer_probe close-window TITLE PROGRAM SECONDS\n");
    return 2;
}
