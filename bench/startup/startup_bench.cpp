// Measures, on the X display it is given, how long a program takes from being started to
// its first window being mapped, and its resident memory once shown. Programs are run
// one at a time, interleaved run by run, after one warm-up round; medians are printed
// with their ratio to the first program named after "--baseline".
//
//   startup_bench [--runs N] [--settle-ms M] PROGRAM... --baseline BASELINE
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double startupMs = 0;
    double residentKiB = 0;
};

struct Program {
    std::string path;
    std::vector<Sample> samples;
};

double ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr);
        }
    }
    return 0;
}

// Starts the program and waits for a top-level window to be mapped on the display.
Sample Measure(Display* display, const std::string& path, std::chrono::milliseconds settle) {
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
    Sample sample;
    sample.startupMs = std::chrono::duration<double, std::milli>(shown - start).count();
    sample.residentKiB = ResidentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    int settleMs = 300;
    std::vector<Program> programs;
    std::size_t baseline = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (argument == "--settle-ms" && i + 1 < argc) {
            settleMs = std::atoi(argv[++i]);
        } else if (argument == "--baseline" && i + 1 < argc) {
            baseline = programs.size();
            programs.push_back({argv[++i], {}});
        } else {
            programs.push_back({argument, {}});
        }
    }
    if (programs.size() < 2 || runs < 1) {
        std::fprintf(stderr, "usage: %s [--runs N] [--settle-ms M] PROGRAM... --baseline BASELINE\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const auto settle = std::chrono::milliseconds(settleMs);
    for (Program& program : programs) {
        Measure(display, program.path, settle);  // warm-up: page cache, font cache
    }
    for (int run = 0; run < runs; ++run) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            // Alternate the order, so neither program always runs right after the other.
            Program& program = programs[run % 2 == 0 ? k : programs.size() - 1 - k];
            program.samples.push_back(Measure(display, program.path, settle));
        }
    }
    XCloseDisplay(display);

    const auto medianOf = [](const Program& program, double Sample::*field) {
        std::vector<double> values;
        for (const Sample& sample : program.samples) {
            values.push_back(sample.*field);
        }
        return Median(values);
    };
    const double baseStartup = medianOf(programs[baseline], &Sample::startupMs);
    const double baseResident = medianOf(programs[baseline], &Sample::residentKiB);
    std::printf("%-40s %12s %8s %14s %8s\n", "program (median of runs)", "start-up ms", "ratio",
                "resident KiB", "ratio");
    for (const Program& program : programs) {
        const double startup = medianOf(program, &Sample::startupMs);
        const double resident = medianOf(program, &Sample::residentKiB);
        std::printf("%-40s %12.1f %7.2fx %14.0f %7.2fx\n", program.path.c_str(), startup,
                    startup / baseStartup, resident, resident / baseResident);
    }
    std::printf("targets: start-up at most 1.40x, resident memory at most 1.25x the baseline (%d runs)\n", runs);
    return 0;
}
