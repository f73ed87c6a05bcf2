// Measures, on the X display it is given, how long a program takes from being started to
// its first window being mapped, and its resident memory once shown; the runs and the
// report are those of startup_report.h. A window is described by its size and title.
//
//   startup_bench [--runs N] [--settle-ms M] [--target RATIO]
//                 PROGRAM... [--floor FLOOR] [--baseline BASELINE]...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "startup_report.h"

namespace {

using Clock = std::chrono::steady_clock;

// A field of /proc/PID/status in KiB ("VmRSS", "VmHWM").
double StatusKiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::strtod(line.c_str() + field.size() + 1, nullptr);
        }
    }
    return 0;
}

std::string Describe(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    std::string description =
        std::to_string(attributes.width) + "x" + std::to_string(attributes.height);
    XTextProperty title{};
    if (XGetWMName(display, window, &title) != 0 && title.value != nullptr) {
        description += " \"" + std::string(reinterpret_cast<const char*>(title.value), title.nitems) + "\"";
        XFree(title.value);
    }
    return description;
}

// Starts the program and waits for a top-level window to be mapped on the display.
std::optional<startup_bench::Sample> Measure(Display* display, const std::string& path,
                                             std::chrono::milliseconds settle) {
    while (XPending(display) > 0) {  // forget the previous program's events
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        std::perror(path.c_str());
        _exit(127);
    }
    XEvent event;
    do {
        XNextEvent(display, &event);
    } while (event.type != MapNotify);
    const auto shown = Clock::now();

    std::this_thread::sleep_for(settle);  // let the first paint finish before reading memory
    startup_bench::Sample sample{
        .startupMs = std::chrono::duration<double, std::milli>(shown - start).count(),
        .memoryKiB = StatusKiB(pid, "VmRSS"),
        .peakMemoryKiB = StatusKiB(pid, "VmHWM"),
        .window = Describe(display, event.xmap.window),
    };
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return sample;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<startup_bench::Options> options =
        startup_bench::ReadOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const auto settle = std::chrono::milliseconds(options->settleMs);
    const bool measured = startup_bench::RunInterleaved(
        *options, [display, settle](const std::string& path) { return Measure(display, path, settle); });
    XCloseDisplay(display);
    if (!measured || !startup_bench::FloorShowsTheSameWindow(*options)) {
        return 1;
    }
    startup_bench::PrintReport(*options, "resident");
    return 0;
}
