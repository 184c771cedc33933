// What the colour library and the JPEG library have in common.
#pragma once

#include <optional>

#include "platform/core/types.h"
#include "platform/media/color_format.h"

/// 0 is success.
using VoResult = DWORD;
inline constexpr VoResult VO_OK = 0;
inline constexpr VoResult VO_ERR_FAILED = 0x80000001;
inline constexpr VoResult VO_ERR_INVALID_ARG = 0x80000004;
inline constexpr VoResult VO_ERR_UNSUPPORTED = 0x80000006;
/// Not a failure: the output buffer is full, and the next call goes on with the same picture.
inline constexpr VoResult VO_ERR_OUTPUT_FULL = 0x82400009;

/// The libraries' own numbers for the pixel layouts.
enum class VoColorType : int {
    Yuv444Planar = 0,
    Yuv422Planar = 1,
    Yuv420Planar = 3,
    PackedY0UY1V = 6,
    PackedY0VY1U = 7,
    PackedUY0VY1 = 8,
    PackedVY0UY1 = 9,
    Yuv444Packed = 10,
    Yuv420SemiPlanar = 11,
    PackedY1UY0V = 14,
    PackedY1VY0U = 15,
    PackedUY1VY0 = 16,
    PackedVY1UY0 = 17,
    Rgb565 = 30,
    Rgb555 = 31,
    Rgb888 = 32,
    ThreeFullPlanes = 34,  ///< The encoder's second name for planar 4:4:4.
};

/// Nothing for a layout that the libraries do not know.
std::optional<VoColorType> VoColorTypeOf(ColorFormat format);
/// ColorFormat::None for a number that names no layout.
ColorFormat ColorFormatOf(VoColorType type);
