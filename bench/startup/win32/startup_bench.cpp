// Measures, from outside the process, how long a Windows program takes from being started
// to its first top-level window being shown and painted, and its working set then. A
// window counts as painted once it is visible, the program has gone idle waiting for
// input (its message loop has handled the paints that showing queued), and a message
// sent to the window has come back. Programs are run one at a time, interleaved run by run, after one warm-up round;
// medians and spreads are printed with their ratio to the program named after
// "--baseline". A program that fails to show a window or to end with status 0 on WM_CLOSE
// fails the bench.
//
//   startup_bench [--runs N] [--settle-ms M] PROGRAM... --baseline BASELINE
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr DWORD kShowTimeoutMs = 30000;
constexpr UINT kReplyTimeoutMs = 10000;
constexpr DWORD kExitTimeoutMs = 10000;
constexpr double kBytesPerKiB = 1024.0;

struct Sample {
    double startupMs = 0;
    double workingSetKiB = 0;
    double peakWorkingSetKiB = 0;
};

struct Program {
    std::wstring path;
    std::vector<Sample> samples;
};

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

std::optional<Sample> Measure(const std::wstring& path, DWORD settleMs) {
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    const LONGLONG start = Now();
    if (CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &started) == FALSE) {
        std::fwprintf(stderr, L"%ls: cannot start (error %lu)\n", path.c_str(), GetLastError());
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
        std::fwprintf(stderr, L"%ls: no window shown and painted\n", path.c_str());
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

    const std::optional<DWORD> status = CloseAndWait(window, process);
    CloseHandle(process);
    if (status != DWORD{0}) {
        std::fwprintf(stderr, L"%ls: did not end with status 0 on WM_CLOSE\n", path.c_str());
        return std::nullopt;
    }
    return Sample{.startupMs = Seconds(shown - start) * 1000.0,
                  .workingSetKiB = static_cast<double>(memory.WorkingSetSize) / kBytesPerKiB,
                  .peakWorkingSetKiB = static_cast<double>(memory.PeakWorkingSetSize) / kBytesPerKiB};
}

struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};

Spread SpreadOf(const Program& program, double Sample::*field) {
    std::vector<double> values;
    for (const Sample& sample : program.samples) {
        values.push_back(sample.*field);
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {.median = median, .low = values.front(), .high = values.back()};
}

std::wstring NameOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int runs = 10;
    DWORD settleMs = 300;
    std::vector<Program> programs;
    std::size_t baseline = 0;
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if (argument == L"--runs" && i + 1 < argc) {
            runs = static_cast<int>(std::wcstol(argv[++i], nullptr, 10));
        } else if (argument == L"--settle-ms" && i + 1 < argc) {
            settleMs = static_cast<DWORD>(std::wcstoul(argv[++i], nullptr, 10));
        } else if (argument == L"--baseline" && i + 1 < argc) {
            baseline = programs.size();
            programs.push_back({argv[++i], {}});
        } else {
            programs.push_back({argument, {}});
        }
    }
    if (programs.size() < 2 || runs < 1) {
        std::fwprintf(stderr, L"usage: startup_bench [--runs N] [--settle-ms M] PROGRAM... --baseline BASELINE\n");
        return 2;
    }

    for (const Program& program : programs) {
        if (!Measure(program.path, settleMs)) {  // warm-up: file cache, fonts, the desktop
            return 1;
        }
    }
    for (int run = 0; run < runs; ++run) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            // Alternate the order, so neither program always runs right after the other.
            Program& program = programs[run % 2 == 0 ? k : programs.size() - 1 - k];
            const std::optional<Sample> sample = Measure(program.path, settleMs);
            if (!sample) {
                return 1;
            }
            program.samples.push_back(*sample);
        }
    }

    const Spread baseStartup = SpreadOf(programs[baseline], &Sample::startupMs);
    const Spread baseWorkingSet = SpreadOf(programs[baseline], &Sample::workingSetKiB);
    std::wprintf(L"%-18ls %24ls %7ls %26ls %7ls %12ls\n", L"program", L"shown ms (min-max)",
                 L"ratio", L"working set KiB (min-max)", L"ratio", L"peak KiB");
    for (const Program& program : programs) {
        const Spread startup = SpreadOf(program, &Sample::startupMs);
        const Spread workingSet = SpreadOf(program, &Sample::workingSetKiB);
        const Spread peak = SpreadOf(program, &Sample::peakWorkingSetKiB);
        std::wprintf(L"%-18ls %8.1f (%6.1f-%6.1f) %6.2fx %10.0f (%6.0f-%6.0f) %6.2fx %12.0f\n",
                     NameOf(program.path).c_str(), startup.median, startup.low, startup.high,
                     startup.median / baseStartup.median, workingSet.median, workingSet.low,
                     workingSet.high, workingSet.median / baseWorkingSet.median, peak.median);
    }
    std::wprintf(L"target: shown within 1.15x of the baseline (medians of %d interleaved runs)\n", runs);
    return 0;
}
