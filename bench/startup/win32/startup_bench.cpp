// Measures, from outside the process, how long a Windows program takes from being started
// to its first top-level window being shown and painted, and its working set then; the
// runs and the report are those of startup_report.h. A window counts as painted once it
// is visible, the program has gone idle waiting for input (its message loop has handled
// the paints that showing queued), and a message sent to the window has come back. A
// window is described by its class, caption, styles, sizes and menu bar, and each
// control's class, id, styles, place, text and rows. A program that fails to show a
// window or to end with status 0 on WM_CLOSE fails the bench.
//
//   startup_bench [--runs N] [--settle-ms M] [--target RATIO]
//                 PROGRAM... [--floor FLOOR] [--baseline BASELINE]...
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "startup_report.h"

namespace {

using ploxen::platform::ToUtf8;
using ploxen::platform::ToWide;

constexpr DWORD kShowTimeoutMs = 30000;
constexpr UINT kReplyTimeoutMs = 10000;
constexpr DWORD kExitTimeoutMs = 10000;
constexpr double kBytesPerKiB = 1024.0;

double Seconds(LONGLONG ticks) {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER value{};
        QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    return static_cast<double>(ticks) / static_cast<double>(frequency);
}

LONGLONG Now() {
    LARGE_INTEGER value{};
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}

// The process's visible top-level window that has no owner, if it shows one yet.
HWND ShownWindowOf(DWORD processId) {
    struct Search {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == wanted->processId && IsWindowVisible(window) != FALSE &&
                GetWindow(window, GW_OWNER) == nullptr) {
                wanted->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string ClassOf(HWND window) {
    std::wstring name(256, L'\0');
    name.resize(static_cast<std::size_t>(GetClassNameW(window, name.data(), static_cast<int>(name.size()))));
    return ToUtf8(name);
}

std::string TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return ToUtf8(text);
}

std::string StylesOf(HWND window) {
    char styles[48];
    std::snprintf(styles, sizeof(styles), "style %08lx ex %08lx",
                  static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)),
                  static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    return styles;
}

std::string SizeOf(const RECT& rect) {
    return std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top);
}

// A list's rows, and their height, which follows from the list's font.
std::string RowsOf(HWND list) {
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    std::string rows = std::to_string(count) + " rows of " +
                       std::to_string(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0)) + " pixels:";
    for (int row = 0; row < count; ++row) {
        std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()))));
        rows += " \"" + ToUtf8(text) + "\"";
    }
    return rows;
}

// What the window shows, one line a part, for comparing two windows. Wine lets no other
// process read a window's menus, class icons or fonts; the menu bar shows in the height
// of the frame around the inside, and the font in the rows' height of the lists.
std::string Describe(HWND window) {
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    std::string out = ClassOf(window) + " \"" + TextOf(window) + "\" " + StylesOf(window) +
                      " outside " + SizeOf(outer) + " inside " + SizeOf(client) +
                      (GetMenu(window) != nullptr ? " with a menu bar" : "") + "\n";
    struct Walk {
        HWND window;
        std::string* out;
    } walk{window, &out};
    EnumChildWindows(
        window,
        [](HWND control, LPARAM data) -> BOOL {
            const auto* walk = reinterpret_cast<Walk*>(data);
            RECT place{};
            GetWindowRect(control, &place);
            MapWindowPoints(nullptr, walk->window, reinterpret_cast<POINT*>(&place), 2);
            std::string line = "control " + std::to_string(GetDlgCtrlID(control)) + " " +
                               ClassOf(control) + " \"" + TextOf(control) + "\" " +
                               StylesOf(control) + " at " + std::to_string(place.left) + "," +
                               std::to_string(place.top) + " " + SizeOf(place);
            if (ClassOf(control) == "ListBox") {
                line += " " + RowsOf(control);
            }
            *walk->out += line + "\n";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&walk));
    return out;
}

// Closes the window as a user would and waits for the program's exit status.
std::optional<DWORD> CloseAndWait(HWND window, HANDLE process) {
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process, kExitTimeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, kExitTimeoutMs);
        return std::nullopt;
    }
    DWORD status = 0;
    GetExitCodeProcess(process, &status);
    return status;
}

std::optional<startup_bench::Sample> Measure(const std::string& program, DWORD settleMs) {
    const std::wstring path = ToWide(program);
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    const LONGLONG start = Now();
    if (CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &started) == FALSE) {
        std::fprintf(stderr, "%s: cannot start (error %lu)\n", program.c_str(), GetLastError());
        return std::nullopt;
    }
    CloseHandle(started.hThread);
    const HANDLE process = started.hProcess;

    // Polled every millisecond; waiting on the process meanwhile notices a program that
    // ends without ever showing a window.
    HWND window = nullptr;
    for (DWORD waited = 0; window == nullptr && waited < kShowTimeoutMs; ++waited) {
        window = ShownWindowOf(started.dwProcessId);
        if (window == nullptr && WaitForSingleObject(process, 1) == WAIT_OBJECT_0) {
            break;
        }
    }
    // Showing a window queues its paint and its controls' paints; the program is idle
    // once its message loop has handled them all and waits for input. The sent message
    // then confirms that the loop answers.
    DWORD_PTR reply = 0;
    if (window == nullptr || WaitForInputIdle(process, kReplyTimeoutMs) != 0 ||
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kReplyTimeoutMs, &reply) == 0) {
        std::fprintf(stderr, "%s: no window shown and painted\n", program.c_str());
        TerminateProcess(process, 1);
        CloseHandle(process);
        return std::nullopt;
    }
    const LONGLONG shown = Now();

    // Whatever the program does right after its first paint settles before the memory
    // is read.
    Sleep(settleMs);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(process, &memory, sizeof(memory));
    std::string description = Describe(window);

    const std::optional<DWORD> status = CloseAndWait(window, process);
    CloseHandle(process);
    if (status != DWORD{0}) {
        std::fprintf(stderr, "%s: did not end with status 0 on WM_CLOSE\n", program.c_str());
        return std::nullopt;
    }
    return startup_bench::Sample{
        .startupMs = Seconds(shown - start) * 1000.0,
        .memoryKiB = static_cast<double>(memory.WorkingSetSize) / kBytesPerKiB,
        .peakMemoryKiB = static_cast<double>(memory.PeakWorkingSetSize) / kBytesPerKiB,
        .window = std::move(description),
    };
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(ToUtf8(argv[i]));
    }
    std::optional<startup_bench::Options> options = startup_bench::ReadOptions(arguments);
    if (!options) {
        return 2;
    }
    const auto settleMs = static_cast<DWORD>(options->settleMs);
    if (!startup_bench::RunInterleaved(
            *options, [settleMs](const std::string& path) { return Measure(path, settleMs); }) ||
        !startup_bench::FloorShowsTheSameWindow(*options)) {
        return 1;
    }
    startup_bench::PrintReport(*options, "working set");
    return 0;
}
