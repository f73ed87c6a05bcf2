#pragma once

// What the start-up benchmarks of both toolkits share: the command line, the interleaved
// runs and the report. Each toolkit's startup_bench measures one start of one program
// (time until its window is shown, memory once it is) and describes the window it showed.
//
//   startup_bench [--runs N] [--settle-ms M] [--target RATIO]
//                 PROGRAM... [--floor FLOOR] [--baseline BASELINE]...
//
// A floor must show the same window as every PROGRAM (the bench stops if it does not),
// and each PROGRAM should stay within RATIO of it on time and on memory. A baseline is
// only compared with.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace startup_bench {

struct Sample {
    double startupMs = 0;
    double memoryKiB = 0;
    double peakMemoryKiB = 0;
    std::string window;  // what the program showed, in a form two windows compare by
};

enum class Role { Measured, Floor, Baseline };

struct Program {
    std::string path;
    Role role = Role::Measured;
    std::vector<Sample> samples;
};

struct Options {
    int runs = 10;
    int settleMs = 300;
    double target = 0;  // 0: no target
    std::vector<Program> programs;
};

inline std::optional<Options> ReadOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--runs" && hasValue) {
            options.runs = std::atoi(arguments[++i].c_str());
        } else if (argument == "--settle-ms" && hasValue) {
            options.settleMs = std::atoi(arguments[++i].c_str());
        } else if (argument == "--target" && hasValue) {
            options.target = std::strtod(arguments[++i].c_str(), nullptr);
        } else if ((argument == "--floor" || argument == "--baseline") && hasValue) {
            options.programs.push_back(
                {.path = arguments[++i],
                 .role = argument == "--floor" ? Role::Floor : Role::Baseline,
                 .samples = {}});
        } else {
            options.programs.push_back({.path = argument, .role = Role::Measured, .samples = {}});
        }
    }
    const auto count = [&options](Role role) {
        return std::ranges::count(options.programs, role, &Program::role);
    };
    if (count(Role::Measured) == 0 || count(Role::Floor) + count(Role::Baseline) == 0 ||
        count(Role::Floor) > 1 || options.runs < 1) {
        std::fputs("usage: startup_bench [--runs N] [--settle-ms M] [--target RATIO] PROGRAM... "
                   "[--floor FLOOR] [--baseline BASELINE]...\n",
                   stderr);
        return std::nullopt;
    }
    return options;
}

inline std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One warm-up round (file cache, fonts, the display), then the runs, each program once a
// run in an order that alternates, so that none always follows the same one. `measure`
// starts, measures and ends one program; false when any start fails.
template <typename Measure>
bool RunInterleaved(Options& options, Measure measure) {
    std::vector<Program>& programs = options.programs;
    for (const Program& program : programs) {
        if (!measure(program.path)) {
            return false;
        }
    }
    for (int run = 0; run < options.runs; ++run) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& program = programs[run % 2 == 0 ? k : programs.size() - 1 - k];
            std::optional<Sample> sample = measure(program.path);
            if (!sample) {
                return false;
            }
            program.samples.push_back(std::move(*sample));
        }
    }
    return true;
}

// The floor is a floor only if it shows what the measured programs show.
inline bool FloorShowsTheSameWindow(const Options& options) {
    const auto floor = std::ranges::find(options.programs, Role::Floor, &Program::role);
    if (floor == options.programs.end()) {
        return true;
    }
    bool same = true;
    for (const Program& program : options.programs) {
        if (program.role == Role::Measured && program.samples.front().window != floor->samples.front().window) {
            std::fprintf(stderr, "%s does not show the window %s shows:\n%s\n--- %s shows:\n%s\n",
                         NameOf(floor->path).c_str(), NameOf(program.path).c_str(),
                         program.samples.front().window.c_str(), NameOf(floor->path).c_str(),
                         floor->samples.front().window.c_str());
            same = false;
        }
    }
    return same;
}

struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};

inline Spread SpreadOf(const Program& program, double Sample::*field) {
    std::vector<double> values;
    for (const Sample& sample : program.samples) {
        values.push_back(sample.*field);
    }
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {.median = median, .low = values.front(), .high = values.back()};
}

// The medians with their spread, then each program's medians over every floor and
// baseline's, with the verdict on the target where one is set.
inline void PrintReport(const Options& options, const char* memoryName) {
    std::printf("%-20s %26s %30s %14s\n", "program", "shown after ms (min-max)",
                (std::string(memoryName) + " KiB (min-max)").c_str(), "peak KiB");
    for (const Program& program : options.programs) {
        const Spread startup = SpreadOf(program, &Sample::startupMs);
        const Spread memory = SpreadOf(program, &Sample::memoryKiB);
        std::printf("%-20s %8.1f (%7.1f - %7.1f) %10.0f (%8.0f - %8.0f) %14.0f\n",
                    NameOf(program.path).c_str(), startup.median, startup.low, startup.high,
                    memory.median, memory.low, memory.high,
                    SpreadOf(program, &Sample::peakMemoryKiB).median);
    }
    std::printf("\n%-42s %10s %10s\n", "ratio of the medians", "shown", memoryName);
    for (const Program& program : options.programs) {
        for (const Program& yardstick : options.programs) {
            if (&program == &yardstick || yardstick.role == Role::Measured ||
                (program.role != Role::Measured && program.role >= yardstick.role)) {
                continue;
            }
            const double startupRatio = SpreadOf(program, &Sample::startupMs).median /
                                        SpreadOf(yardstick, &Sample::startupMs).median;
            const double memoryRatio = SpreadOf(program, &Sample::memoryKiB).median /
                                       SpreadOf(yardstick, &Sample::memoryKiB).median;
            const std::string pair = NameOf(program.path) + " / " + NameOf(yardstick.path);
            std::printf("%-42s %9.3fx %9.3fx", pair.c_str(), startupRatio, memoryRatio);
            if (options.target > 0 && program.role == Role::Measured && yardstick.role == Role::Floor) {
                const bool met = startupRatio <= options.target && memoryRatio <= options.target;
                std::printf("   target %.2fx: %s", options.target, met ? "met" : "MISSED");
            }
            std::printf("\n");
        }
    }
    std::printf("(medians of %d interleaved runs)\n", options.runs);
}

}  // namespace startup_bench
