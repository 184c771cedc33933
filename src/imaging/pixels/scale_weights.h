// The filter weights of the scaler, for one direction.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// What the weights of one output sample add up to.
inline constexpr int kScaleWeightSum = 100;

struct ScaleWeightTable {
    int taps = 0;
    /// For each output sample, the first and the last source sample that contribute.
    std::vector<std::int32_t> first;
    std::vector<std::int32_t> last;
    /// `taps` weights for each output sample.
    std::vector<std::uint16_t> weights;

    /// The weights of the source samples first[output] to last[output].
    std::span<const std::uint16_t> WeightsOf(int output) const {
        return std::span(weights).subspan(static_cast<std::size_t>(output) * taps, last[output] - first[output] + 1);
    }
};

/// Enlarging takes the nearest sample; reducing, a triangle. False for a size that is not positive or without memory.
bool BuildScaleWeightTable(int sourceSize, int targetSize, ScaleWeightTable& table);
void FreeScaleWeightTable(ScaleWeightTable& table);
