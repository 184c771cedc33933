// Conversion of packed YUV 4:2:2 frames to the planar layouts. Nothing is allocated, and any thread may call.
// `size` is the source's; a quarter turn writes height x width. All return false for an odd width, a size that is not
// positive, or a buffer that is too small.
#pragma once

#include <span>

#include "platform/media/color_format.h"

/// To planar 4:2:0, from PackedUY1VY0, PackedVY0UY1 or PackedVY1UY0. Only quarter turns are carried out; any other
/// rotation converts without a turn. The chroma of two rows is averaged, so an odd last row is left out.
bool ConvertPacked422ToYUV420(std::span<const BYTE> source, SIZE size, std::span<BYTE> target, ColorFormat sourceFormat,
                              Rotation rotation);

/// The variants for the two orders that start with V.
bool ConvertPacked422AToYUV420(std::span<const BYTE> source, SIZE size, std::span<BYTE> target,
                               ColorFormat sourceFormat);
bool ConvertPacked422AToYUV420Rot90(std::span<const BYTE> source, SIZE size, std::span<BYTE> target,
                                    ColorFormat sourceFormat);
bool ConvertPacked422AToYUV420Rot270(std::span<const BYTE> source, SIZE size, std::span<BYTE> target,
                                     ColorFormat sourceFormat);

/// The variants for PackedUY1VY0.
bool ConvertPacked422BToYUV420(std::span<const BYTE> source, SIZE size, std::span<BYTE> target);
bool ConvertPacked422BToYUV420Rot90(std::span<const BYTE> source, SIZE size, std::span<BYTE> target);
bool ConvertPacked422BToYUV420Rot270(std::span<const BYTE> source, SIZE size, std::span<BYTE> target);

/// From any of the camera's six packed orders to planar 4:2:0, 4:2:2 or 4:4:4. The only turn is Clockwise90, from
/// PackedY0UY1V to planar 4:2:2.
bool ConvertPacked422ToPlanar(std::span<BYTE> target, ColorFormat targetFormat, Rotation rotation,
                              std::span<const BYTE> source, SIZE size, ColorFormat sourceFormat);
