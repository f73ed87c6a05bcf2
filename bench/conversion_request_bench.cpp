// A typical request next to a floor that does only the unavoidable work of one:
// parse the text, multiply once in double, round to float, format the result.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include <string_view>

#include "core/conversion_request.h"

namespace {

constexpr std::string_view kInput = "1234.5";
constexpr ploxen::UnitRow kMeters = 2;
constexpr ploxen::UnitRow kFeet = 5;

void RequestConversionMetersToFeet(benchmark::State& state) {
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        std::string_view text = kInput;
        benchmark::DoNotOptimize(text);
        auto outcome = ploxen::RequestConversion(text, kMeters, "Length", kFeet, "Length");
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(RequestConversionMetersToFeet)->Repetitions(10)->ReportAggregatesOnly();

void FloorParseMultiplyFormat(benchmark::State& state) {
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        std::string_view text = kInput;
        benchmark::DoNotOptimize(text);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        const auto result = static_cast<float>(value * 3.28084);
        std::array<char, 32> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), result).ptr;
        benchmark::DoNotOptimize(buffer);
        benchmark::DoNotOptimize(end);
    }
}
BENCHMARK(FloorParseMultiplyFormat)->Repetitions(10)->ReportAggregatesOnly();

// Prints the usual table, then the ratio of the two medians against its target.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double request = medians_["RequestConversionMetersToFeet"];
        const double floor = medians_["FloorParseMultiplyFormat"];
        if (floor > 0) {
            std::printf("\nrequest / floor (medians): %.1f ns / %.1f ns = %.2fx (target: at most 1.5x)\n",
                        request, floor, request / floor);
        }
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
