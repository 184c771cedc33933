// Routines on RGB pictures with unpadded rows. Any thread may call. Those that take a buffer return false when it is
// too small.
#pragma once

#include <span>

#include "platform/core/geometry.h"

/// The target may start where the source does, or anywhere before it.
bool ConvertBGR24ToRGB565(std::span<const BYTE> source, std::span<BYTE> target, SIZE size);

/// Sharpens all but the border with a 3 x 3 filter whose centre weighs `factor` and whose other taps weigh -1. False
/// for a factor of 8 or less, or without memory for the working copy.
bool SharpenRGB24(std::span<BYTE> image, SIZE size, int factor);

enum class KeyPixelType {
    Rgb565As555 = 0,  ///< 16-bit pixels, compared with a 15-bit key.
    Rgb565 = 1,
    Rgb24 = 2,
    Rgb32 = 3,
};

/// Changes the pixels that equal the transparent colour `key` by a shade, so that they stay visible.
bool ReplaceColorKeyPixels(std::span<BYTE> pixels, SIZE size, DWORD key, KeyPixelType type);

/// A lighter or darker variant of a 0x00BBGGRR colour: `offset` is added to each channel, within 0 to 255.
DWORD OffsetColorChannels(DWORD color, int offset);
