// Frames on their way to the screen. Any thread may call.
#pragma once

#include <optional>
#include <span>

#include "platform/media/color_format.h"
#include "platform/media/still_filters.h"

/// Borrowed pixels, in unpadded rows.
struct RawPicture {
    std::span<const BYTE> bytes;
    SIZE size;
    ColorFormat format = ColorFormat::Rgb565;
};

/// Makes a 4:2:0 or RGB888 frame an RGB565 picture in `target`, which it must not overlap. `size` is that before the
/// turn. A frame that has to be scaled is also sharpened, by the factor of SharpenRGB24.
std::optional<RawPicture> ScaleRotateFrame(const RawPicture& frame, SIZE size, Rotation rotation, int sharpness,
                                           std::span<BYTE> target);

/// Lays the edge of the previous shot of a panorama, as a chequered half-image, over the opposite edge of `screen`,
/// where that is transparent. Both pictures have `size` and are turned clockwise, as the screen is.
void PaintGuideStrip(std::span<WORD> screen, std::span<const WORD> shot, SIZE size, PanDirection direction,
                     int overlapPercent);
