/*
 * Precomputes which source samples feed each output sample when a line is resized, and how much
 * each one counts. Filter derives integer scale factors from the two sizes; for each output,
 * SpanAround then limits the samples, RawWeight rates them by distance from the centre, and
 * Normalise brings them to a common sum. The table keeps a fixed number of weight slots per
 * output, so a row is found by multiplication.
 */
#include "imaging/pixels/scale_weights.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <numeric>

namespace {

constexpr int kPercent = 100;
constexpr std::int64_t kFineUnits = 10000;
constexpr int kMaxTaps = 101;

/// The triangle filter for one pair of sizes.
struct Filter {
    // The members are initialised in declaration order, and `reach` needs `percent` as `taps`
    // needs `reach`. Going from 200 to 100 samples gives fineScale 5000, percent 50, reach 200
    // (two samples) and 5 taps.
    Filter(int source, int target)
        : sourceSize(source),
          fineScale(std::max<std::int64_t>(target * kFineUnits / source, 1)),
          percent(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{target} * kPercent / source, 1, kPercent))),
          reach(static_cast<int>(kFineUnits / percent)),
          taps(std::min(2 * ReachRoundedUp() + 1, kMaxTaps)) {}

    int ReachRoundedUp() const { return (reach + kPercent - 1) / kPercent; }

    int CentreOf(int output) const {
        // Divides by the scale, rounding to the nearest sample: at fineScale 5000, output 3 gives
        // (30000 + 2500) / 5000 = 6. The limit keeps the centre inside the source.
        return static_cast<int>(
            std::min<std::int64_t>((kFineUnits * output + (fineScale + 1) / 2) / fineScale, sourceSize - 1));
    }

    int RawWeight(int samplesFromCentre) const {
        // At percent 50, distances 0, 1 and 2 weigh 5000, 2500 and 0. The peak is at most 100 *
        // 100, which fits in 16 bits.
        return std::max(kPercent - std::abs(samplesFromCentre * percent), 0) * percent;
    }

    int sourceSize;
    std::int64_t fineScale;  ///< Ten-thousandths.
    int percent;             ///< Enlarging counts as 100.
    int reach;               ///< Hundredths of a source sample.
    int taps;
};

std::pair<int, int> SpanAround(int centre, const Filter& filter) {
    int first = std::max(0, centre - filter.reach / kPercent);
    int last = std::min(filter.sourceSize - 1, centre + filter.ReachRoundedUp());
    // Trims alternate between the two ends, so a span cut down to the tap limit stays roughly
    // centred. Away from the borders, 201 samples lose 50 on each side to reach 101.
    for (int span = last - first + 1; span > filter.taps; --span) {
        if (span % 2 != 0) {
            ++first;
        } else {
            --last;
        }
    }
    return {first, last};
}

void Normalise(std::span<std::uint16_t> weights) {
    const int rawSum = std::accumulate(weights.begin(), weights.end(), 0);
    if (rawSum == 0) {
        std::ranges::fill(weights, kScaleWeightSum / weights.size());
        return;
    }
    // The divisions round down, so the shortfall goes to the last nonzero weight, making the sum
    // exact and leaving zero weights at zero. If the sum were 100, three equal weights would
    // become 33, 33 and 34.
    int remainder = kScaleWeightSum;
    std::uint16_t* lastUsed = &weights.front();
    for (std::uint16_t& weight : weights) {
        weight = static_cast<std::uint16_t>(weight * kScaleWeightSum / rawSum);
        remainder -= weight;
        lastUsed = weight != 0 ? &weight : lastUsed;
    }
    *lastUsed += remainder;
}

bool Allocate(ScaleWeightTable& table, std::size_t outputs, int taps) {
    try {
        // The new vectors are complete before the assignment, so running out of memory leaves
        // `table` as it was.
        table = {taps, std::vector<std::int32_t>(outputs), std::vector<std::int32_t>(outputs),
                 std::vector<std::uint16_t>(outputs * taps)};
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace

bool BuildScaleWeightTable(int sourceSize, int targetSize, ScaleWeightTable& table) {
    // Emptying the table first means that a failed call leaves no old weights behind.
    FreeScaleWeightTable(table);
    if (sourceSize <= 0 || targetSize <= 0) {
        return false;
    }
    const Filter filter(sourceSize, targetSize);
    if (!Allocate(table, targetSize, filter.taps)) {
        return false;
    }
    for (int output = 0; output < targetSize; ++output) {
        const int centre = filter.CentreOf(output);
        const auto [first, last] = SpanAround(centre, filter);
        table.first[output] = first;
        table.last[output] = last;
        // Only the slots in use are passed on. Near the borders a span is shorter than `taps`, and
        // the remaining slots keep their initial zero.
        const auto weights =
            std::span(table.weights).subspan(static_cast<std::size_t>(output) * table.taps, last - first + 1);
        for (int sample = first; sample <= last; ++sample) {
            weights[sample - first] = static_cast<std::uint16_t>(filter.RawWeight(centre - sample));
        }
        Normalise(weights);
    }
    return true;
}

void FreeScaleWeightTable(ScaleWeightTable& table) {
    table = {};
}
