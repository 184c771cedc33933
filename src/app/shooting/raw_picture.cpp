/*
 * Makes camera frames into RGB565 pictures for the screen and lays the panorama's guide over the
 * live picture. A frame is first converted at its unturned size, through RGB888 with sharpening if
 * it must be scaled and directly if not, and is then turned into the caller's buffer. The work
 * buffers are local to each call, and a step that fails ends the chain with an empty result.
 */
#include "app/shooting/raw_picture.h"

#include <algorithm>
#include <vector>

#include "imaging/color/vo_color_conv.h"
#include "imaging/display/key_color.h"
#include "imaging/pixels/frame_copy.h"
#include "imaging/pixels/rgb_pixels.h"
#include "imaging/pixels/scaler.h"

namespace {

/// The guide covers two of every four pixels, the other two in the next row.
constexpr int kGuideGroup = 4;

bool ScaleToRgb565(const RawPicture& frame, SIZE size, int sharpness, std::span<BYTE> target) {
    // Everything but RGB888 counts as 4:2:0 here; the format passed beside it tells the layouts
    // apart.
    const ScaleSourceKind kind = frame.format == ColorFormat::Rgb888 ? ScaleSourceKind::Rgb24 : ScaleSourceKind::Yuv420;
    std::vector<BYTE> scaled(RawFrameSize(size, ColorFormat::Rgb888));
    if (!ScaleImage({frame.bytes, frame.size, kind, frame.format}, {}, {scaled, size})) {
        return false;
    }
    SharpenRGB24(scaled, size, sharpness);
    return ConvertBGR24ToRGB565(scaled, target, size);
}

bool ConvertToRgb565(const RawPicture& frame, std::span<BYTE> target) {
    if (frame.format == ColorFormat::Rgb888) {
        return ConvertBGR24ToRGB565(frame.bytes, target, frame.size);
    }
    // The chroma is separated first, and the second call then finds a planar frame, so the
    // recursion goes one level deep.
    if (frame.format == ColorFormat::Yuv420SemiPlanar) {
        std::vector<BYTE> planar(RawFrameSize(frame.size, frame.format));
        return CopyFrameDeinterleaveChroma(frame.bytes, planar, frame.size) &&
               ConvertToRgb565({planar, frame.size, ColorFormat::Yuv420Planar}, target);
    }
    return COmbrixVoColorConv().fnConvertRotateFrame(frame.bytes, target, frame.format, ColorFormat::Rgb565, frame.size,
                                                     frame.size, Rotation::None);
}

}  // namespace

std::optional<RawPicture> ScaleRotateFrame(const RawPicture& frame, SIZE size, Rotation rotation, int sharpness,
                                           std::span<BYTE> target) {
    std::vector<BYTE> unturned(RawFrameSize(size, ColorFormat::Rgb565));
    const bool converted =
        size == frame.size ? ConvertToRgb565(frame, unturned) : ScaleToRgb565(frame, size, sharpness, unturned);
    const SIZE turned = TurnedSize(size, rotation);
    if (!converted || !COmbrixVoColorConv().fnRotateRGB16(unturned, target, size, turned, rotation)) {
        return std::nullopt;
    }
    // A turn keeps the number of bytes: 240x320 and 320x240 both take 153600. The result borrows
    // `target`, which must outlive it.
    return RawPicture{target.first(unturned.size()), turned};
}

void PaintGuideStrip(std::span<WORD> screen, std::span<const WORD> shot, SIZE size, PanDirection direction,
                     int overlapPercent) {
    const auto pixels = static_cast<std::size_t>(size.cx) * size.cy;
    if (screen.size() < pixels || shot.size() < pixels) {
        return;
    }
    // The screen is turned, so a pan up or down moves along its rows.
    const bool alongRows = direction == PanDirection::Down || direction == PanDirection::Up;
    const int percent = std::clamp(overlapPercent, 0, 100);
    const SIZE strip = alongRows ? SIZE{size.cx * percent / 100, size.cy} : SIZE{size.cx, size.cy * percent / 100};
    // The first pixel of the strip at the far edge. For 400x240 and 25 percent, a strip along the
    // rows is 100 wide and starts at 300, in row 0; the other kind is 60 high and starts at 180 *
    // 400 = 72000.
    const std::size_t farEdge = (size.cy - strip.cy) * size.cx + (size.cx - strip.cx);
    const bool fromFarEdge = direction == PanDirection::Right || direction == PanDirection::Up;
    const std::span<const WORD> from = shot.subspan(fromFarEdge ? farEdge : 0);
    const std::span<WORD> to = screen.subspan(fromFarEdge ? 0 : farEdge);

    for (int y = 0; y < strip.cy; ++y) {
        for (int x = 0; x < strip.cx; ++x) {
            // Row 0 covers columns 2, 3, 6 and 7, and row 1 covers 0, 1, 4 and 5. Only
            // key-coloured pixels are replaced, so what is already drawn there stays.
            const bool covered = (x % kGuideGroup < kGuideGroup / 2) == (y % 2 == 1);
            if (const int at = y * size.cx + x; covered && to[at] == kKeyPixel) {
                to[at] = from[at];
            }
        }
    }
}
