// The rows of the table in docs/performance.md, and what the benchmarks share.
//
// A benchmark is named ROW/ours or ROW/peer. Each check of a row divides one benchmark's time by its peer's in the same
// run, or holds a counter of one benchmark against a limit of its own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// The short round that CI runs: fewer and shorter runs of the same code.
bool Quick();

/// The photograph that stands in for the world, where the built-in scene is not named.
const std::filesystem::path& Photograph();

struct Check {
    std::string_view benchmark;
    std::string_view counter;  ///< Empty for the time of one iteration.
    std::string_view peer;     ///< A benchmark whose time divides this one's; empty for a limit of the counter.
    double limit = 0;
    std::string_view unit;  ///< Of the counter or the limit; "x" for a ratio.
    std::string_view less;  ///< A benchmark whose time is the observer's own and is taken off this one's.
};

struct Row {
    std::string_view work;
    std::string_view peer;
    std::vector<Check> checks;
};

/// The table, in its order.
const std::vector<Row>& Rows();

// Each file registers its benchmarks, once the command line has been read.
void RegisterPixelBenchmarks();
void RegisterScalerBenchmarks();
void RegisterGifBenchmarks();
void RegisterSeriesBenchmarks();
void RegisterProgramBenchmarks();

}  // namespace bench
