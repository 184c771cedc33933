#pragma once

#include <optional>
#include <span>

#include "platform/core/wave_format.h"

/// A WAVE file in memory, taken to have the plain header of 44 bytes. Its tags are not looked at.
struct WaveImage {
    WAVEFORMATEX format;
    std::span<const BYTE> samples;

    /// None when the bytes end within the header.
    static std::optional<WaveImage> Parse(std::span<const BYTE> bytes);
};
