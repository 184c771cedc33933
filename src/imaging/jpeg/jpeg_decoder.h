// Decoding of JPEG pictures. This needs nothing of the application, which calls it as it is. Any thread may call.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/media/color_format.h"

struct DecodedJpeg {
    ColorFormat format = ColorFormat::None;  ///< Planar 4:2:0, 4:2:2 or 4:4:4.
    SIZE size;
};

/// Writes the planes one after another. Nothing for a damaged picture or one that `output` cannot hold.
std::optional<DecodedJpeg> DecodeJpeg(std::span<const BYTE> jpeg, std::span<BYTE> output);

/// For a picture of unknown size: `output` is resized to hold it.
std::optional<DecodedJpeg> DecodeJpegResizing(std::span<const BYTE> jpeg, std::vector<BYTE>& output);
