// Runs the benchmarks and prints, after Google Benchmark's own lines, the table of the rows with their ratios.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include "bench/programs.h"
#include "bench/rows.h"

namespace bench {
namespace {

// Both globals are set by ReadOptions at the start of main and read elsewhere through Quick() and
// Photograph().
bool g_quick = false;
std::filesystem::path g_photograph;

constexpr std::string_view kQuickOption = "--quick";
constexpr std::string_view kPhotographOption = "--photograph=";

/// Each run of a benchmark: its time of one iteration in milliseconds, and its counters. With repetitions, the table
/// takes the median of the runs.
struct Figures {
    // One entry for each run, in the order reported. A single failed run marks the whole benchmark
    // as failed.
    std::vector<double> times;
    std::map<std::string, std::vector<double>> counters;
    bool failed = false;
};

// Sorts its own copy. An even count takes the upper of the two middle values: 1, 2, 3, 4 gives 3,
// not 2.5.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// Prints the usual console lines and collects the figures of each run as it does so. PrintTable
// reads what was collected, so it has to be called after the benchmarks have run.
class TableReporter final : public benchmark::ConsoleReporter {
public:
    // OO_Defaults includes colour, whose escape codes would clutter output sent to a file or a
    // pipe.
    TableReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as mean and deviation.
            // Counted as runs, they would distort the median.
            if (run.run_type != Run::RT_Iteration) {
                continue;
            }
            // The function name is the registered name without suffixes such as the iteration
            // count or manual time, so it can equal the names in the rows.
            Figures& figures = m_figures[run.run_name.function_name];
            figures.failed = figures.failed || run.error_occurred;
            // The multiplier is the number of units in a second: 1e9 for nanoseconds gives a
            // factor of 1e-6, so 2,500,000 ns becomes 2.5 ms.
            const double milliseconds = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            figures.times.push_back(run.GetAdjustedRealTime() * milliseconds);
            for (const auto& [name, counter] : run.counters) {
                figures.counters[name].push_back(counter.value);
            }
        }
    }

    /// Prints the table; false when a benchmark failed.
    bool PrintTable() const {
        std::printf("\n%-58s %-24s %12s %12s %10s %10s  %s\n", "work", "measure", "ours", "peer", "result", "goal",
                    "holds");
        bool ran = true;
        for (const Row& row : Rows()) {
            for (const Check& check : row.checks) {
                // PrintCheck stands before the && so that later checks are still printed after one
                // has failed.
                ran = PrintCheck(row, check) && ran;
            }
        }
        return ran;
    }

private:
    // An empty counter name asks for the median time. Nothing comes back when the benchmark did
    // not run, failed, or lacks the counter.
    std::optional<double> Value(std::string_view benchmark, std::string_view counter) const {
        const auto found = m_figures.find(std::string(benchmark));
        if (found == m_figures.end() || found->second.failed) {
            return std::nullopt;
        }
        if (counter.empty()) {
            return Median(found->second.times);
        }
        const auto values = found->second.counters.find(std::string(counter));
        return values == found->second.counters.end() ? std::nullopt : std::optional(Median(values->second));
    }

    bool PrintCheck(const Row& row, const Check& check) const {
        if (!m_figures.contains(std::string(check.benchmark))) {
            return true;  // left out by a filter
        }
        const std::string work(row.work);
        const std::string measure(check.counter.empty() ? check.benchmark : check.counter);
        const std::optional<double> ours = Value(check.benchmark, check.counter);
        // Without a peer the divisor is 1, so the result is our own figure and the limit is
        // absolute rather than a ratio.
        const std::optional<double> peer = check.peer.empty() ? std::optional(1.0) : Value(check.peer, {});
        if (!ours || !peer) {
            std::printf("%-58s %-24s %12s\n", work.c_str(), measure.c_str(), "failed");
            return false;
        }
        // Names a benchmark whose time is taken off ours before the division, such as the cost of
        // observing.
        const std::optional<double> less = check.less.empty() ? std::optional(0.0) : Value(check.less, {});
        if (!less) {
            std::printf("%-58s %-24s %12s\n", work.c_str(), measure.c_str(), "failed");
            return false;
        }
        // Ours at 12 ms, less 2 ms, against a peer at 5 ms gives 2.
        const double result = (ours.value() - less.value()) / peer.value();
        const std::string unit(check.counter.empty() ? "ms" : check.unit);
        const std::string oursText = Format(ours.value(), unit);
        const std::string peerText = !check.peer.empty()   ? Format(peer.value(), "ms")
                                     : !check.less.empty() ? "- " + Format(less.value(), "ms")
                                                           : "";
        std::printf("%-58s %-24s %12s %12s %10s %10s  %s\n", work.c_str(), measure.c_str(), oursText.c_str(),
                    peerText.c_str(), Format(result, std::string(check.unit)).c_str(),
                    ("<= " + Format(check.limit, "")).c_str(), result <= check.limit ? "yes" : "NO");
        // A missed goal prints NO but still returns true: only benchmarks that failed to give a
        // figure change the exit status.
        return true;
    }

    static std::string Format(double value, const std::string& unit) {
        char text[32];
        // Three significant digits: 0.01234 prints as 0.0123, and 1234 as 1.23e+03.
        std::snprintf(text, sizeof text, "%.3g", value);
        return unit.empty() ? text : std::string(text) + " " + unit;
    }

    std::map<std::string, Figures> m_figures;
};

/// Takes our own options out of the command line, leaving Google Benchmark's.
std::vector<char*> ReadOptions(int argc, char** argv) {
    // The program's name stays first, because benchmark::Initialize skips that entry. The other
    // pointers refer to argv itself, so nothing is copied.
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == kQuickOption) {
            g_quick = true;
        } else if (option.starts_with(kPhotographOption)) {
            g_photograph = option.substr(kPhotographOption.size());
        } else {
            rest.push_back(argv[i]);
        }
    }
    return rest;
}

}  // namespace

bool Quick() {
    return g_quick;
}

const std::filesystem::path& Photograph() {
    return g_photograph;
}

}  // namespace bench

int main(int argc, char** argv) {
    std::vector<char*> arguments = bench::ReadOptions(argc, argv);
    std::string quickTime = "--benchmark_min_time=0.01";
    if (bench::Quick()) {
        // Placed right after the program's name, so a minimum time given on the command line is
        // parsed later and wins. The string is a named local because the list holds only a pointer
        // into it.
        arguments.insert(arguments.begin() + 1, quickTime.data());
    }
    int count = static_cast<int>(arguments.size());
    // Removes the options that it knows and lowers the count, so whatever is left is a mistake in
    // the command line.
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }
    if (bench::Photograph().empty()) {
        std::fprintf(stderr, "bench: --photograph=FILE.jpg is missing\n");
        return 2;
    }
    if (!bench::PreparePhone()) {
        std::fprintf(stderr,
                     "bench: CAMERA_DEVICE has to name a new phone, with CAMERA_HEADLESS=1; scripts/bench does so\n");
        return 2;
    }
    // Benchmarks run in the order of registration, unless the library is told to interleave them.
    bench::RegisterPixelBenchmarks();
    bench::RegisterScalerBenchmarks();
    bench::RegisterGifBenchmarks();
    bench::RegisterSeriesBenchmarks();
    bench::RegisterProgramBenchmarks();

    bench::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The exit status is 0 when the checks gave figures, 1 when a benchmark failed, and 2 above
    // for a wrong setup.
    return reporter.PrintTable() ? 0 : 1;
}
