/*
 * Turns camera frames into RGB565 pictures for the screen and lays the on-screen display over
 * them. ConvertFrameForDisplay passes a frame through up to three steps, unpacking, scaling, and
 * colour conversion with rotation, with a Stage telling where the picture lies after each. The
 * blending functions work on RGB565 grids in which kKeyPixel means transparent, and
 * kOpaqueKeyPixel replaces a pixel that has that value by accident. No state is kept between
 * calls, so the caller's buffers carry everything.
 */
#include "app/screen/frame_composition.h"

#include <algorithm>
#include <cstring>

#include "imaging/pixels/packed422.h"
#include "osd/colors.h"

namespace {

constexpr WORD kBlendPixel = ToRgb565(kOsdBlendColor);

constexpr SIZE kSmallDisplay{240, 320};
constexpr SIZE kGridMark{22, 22};
constexpr RECT kWholeDisplay[] = {RECT::At({}, kSmallDisplay)};
// The grid marks are centred on the middle of the display and of its quarters: 109 + 11 = 120 and
// 149 + 11 = 160 for the first, 49 + 11 = 60 and 69 + 11 = 80 for the second.
constexpr RECT kControlAreas[] = {
    {206, 0, 240, 320},
    {0, 0, 36, 320},
    {60, 6, 184, 52},
    RECT::At({109, 149}, kGridMark),
    RECT::At({49, 69}, kGridMark),
    RECT::At({169, 69}, kGridMark),
    RECT::At({49, 229}, kGridMark),
    RECT::At({169, 229}, kGridMark),
};

/// A frame on its way to the screen.
struct Stage {
    std::span<const BYTE> bytes;
    SIZE size;
    ColorFormat format = ColorFormat::Rgb565;
};

/// The two may overlap.
bool MoveFrame(const Stage& frame, std::span<BYTE> target) {
    const std::size_t count = RawFrameSize(frame.size, frame.format);
    if (count == 0 || frame.bytes.size() < count || target.size() < count) {
        return false;
    }
    std::memmove(target.data(), frame.bytes.data(), count);
    return true;
}

bool MakePlanar(const RawFrame& frame, std::span<BYTE> target) {
    constexpr LONG kFastWidthMultiple = 4;
    if ((frame.flags & FRAME_YUV420) != 0) {
        return MoveFrame({frame.bytes, frame.size, ColorFormat::Yuv420Planar}, target);
    }
    const auto packing = (frame.flags & FRAME_PACKED_VYUY) != 0 ? ColorFormat::PackedVY1UY0 : ColorFormat::PackedUY1VY0;
    // A width of 320 takes the first converter, while 322 leaves a remainder of 2 and takes the
    // general one.
    if (frame.size.cx % kFastWidthMultiple == 0) {
        return ConvertPacked422ToYUV420(frame.bytes, frame.size, target, packing, Rotation::None);
    }
    return ConvertPacked422ToPlanar(target, ColorFormat::Yuv420Planar, Rotation::None, frame.bytes, frame.size,
                                    packing);
}

/// Gives the frame as RGB565 where it lies, or as planar 4:2:0 in `work`.
std::optional<Stage> Unpack(const RawFrame& frame, std::span<BYTE> work) {
    const auto has = [&](DWORD flags) { return (frame.flags & flags) != 0; };
    if (has(FRAME_RGB565)) {
        return Stage{frame.bytes, frame.size};
    }
    if (has(FRAME_YUV420 | FRAME_PACKED_VYUY | FRAME_PACKED_UYVY)) {
        return MakePlanar(frame, work) ? std::optional(Stage{work, frame.size, ColorFormat::Yuv420Planar})
                                       : std::nullopt;
    }
    // Looked at last, so a layout flag outweighs FRAME_UNDISPLAYABLE. A frame with none of these
    // flags counts as RGB565.
    return has(FRAME_UNDISPLAYABLE) ? std::nullopt : std::optional(Stage{frame.bytes, frame.size});
}

// A half turn makes the right edge the left one: {206, 0, 240, 320} becomes {0, 0, 34, 320}.
constexpr RECT UpsideDown(const RECT& area) {
    return RECT::At({kSmallDisplay.cx - area.right, kSmallDisplay.cy - area.bottom}, area.Size());
}

}  // namespace

bool ConvertFrameForDisplay(COmbrixColorConv& converter, std::span<BYTE> output, const RawFrame& frame,
                            const DisplayConversion& conversion, Rotation sensorRotation, std::span<BYTE> work) {
    std::optional<Stage> stage = Unpack(frame, work);
    if (!stage) {
        return false;
    }
    std::span<BYTE> next = output;
    // Camera frames are still in the sensor's landscape layout here, so the portrait target is
    // swapped: 480 x 640 asks for a frame of 640 x 480.
    if (const SIZE wanted = conversion.targetSize.Exchanged(); conversion.scale && wanted != stage->size) {
        if (!converter.fnScaleFrame(stage->bytes, output, stage->size, wanted, stage->format)) {
            return false;
        }
        stage = Stage{output, wanted, stage->format};
        // The scaled picture now fills `output`, so the colour conversion must write elsewhere.
        // The unpacked frame in `work` is no longer needed and its room can be used again.
        next = conversion.scaleBuffer.empty() ? work : conversion.scaleBuffer;
    }
    if (stage->format == ColorFormat::Yuv420Planar) {
        const bool turns = conversion.turn && (frame.flags & FRAME_LIES_ON_ITS_SIDE) != 0;
        const Rotation rotation = turns ? sensorRotation : Rotation::None;
        const SIZE turned = TurnedSize(stage->size, rotation);
        if (!converter.fnConvertRotateFrame(stage->bytes, next, stage->format, ColorFormat::Rgb565, stage->size, turned,
                                            rotation)) {
            return false;
        }
        stage = Stage{next, turned};
    }
    // An unscaled planar frame was converted straight into `output`. A scaled one ends in the
    // other buffer and is copied back, and an untouched RGB565 frame is copied from the camera's
    // bytes.
    return stage->bytes.data() == output.data() || MoveFrame(*stage, output);
}

bool BlendOsdIconOntoFrame(ConstPicture565 osd, const RECT& source, Picture565 frame, POINT at,
                           const std::optional<Dimming>& dimming) {
    if (!osd.Holds(source) || !frame.Holds(RECT::At(at, source.Size()))) {
        return false;
    }
    const bool dims = dimming.has_value();
    const Dimming dim = dimming.value_or(Dimming{});
    const WORD dimPixel = ToRgb565(dim.color);
    // Level 8 leaves the frame 32 - 8 = 24 parts of 32. Capping the level keeps the unsigned
    // subtraction from wrapping.
    const DWORD frameWeight = kFullBlendWeight - std::min(dim.level, kFullBlendWeight);
    const auto combine = [=](WORD top, WORD below) {
        if (top == kKeyPixel) {
            return below;
        }
        if (!dims || top != kBlendPixel) {
            return top;
        }
        // A dark pixel must not become a hole in the overlay.
        const WORD dimmed = BlendPixelRGB565(below, dimPixel, frameWeight);
        return dimmed == kKeyPixel ? kOpaqueKeyPixel : dimmed;
    };
    for (LONG y = 0; y < source.Height(); ++y) {
        const std::span<WORD> row = frame.Row(at.y + y, at.x, source.Width());
        std::ranges::transform(osd.Row(source.top + y, source.left, source.Width()), row, row.begin(), combine);
    }
    return true;
}

bool BlendOsdOntoFrame(ConstPicture565 osd, Picture565 frame, OsdCover cover, bool upsideDown) {
    using Areas = std::span<const RECT>;
    // Stops at the first piece that doesn't fit, and the pieces before it stay in the frame.
    return std::ranges::all_of(cover == OsdCover::Everything ? Areas(kWholeDisplay) : Areas(kControlAreas),
                               [&](const RECT& upright) {
                                   const RECT area = upsideDown ? UpsideDown(upright) : upright;
                                   return BlendOsdIconOntoFrame(osd, area, frame, area.TopLeft(), std::nullopt);
                               });
}

void MarkThemeWindow(Picture565 picture, const PicThemeLayer& layer) {
    const auto isWindow = [&](POINT point) {
        const std::size_t pixel = (point.y - layer.rect.top) * layer.rect.Width() + point.x - layer.rect.left;
        const std::size_t offset = pixel * layer.bytesPerPixel;
        // A zero in the first byte of a mask pixel marks the window, and a pixel beyond the mask's
        // end doesn't belong to it. With a layer 100 wide at (10, 20) and 2 bytes per pixel, point
        // (15, 21) is pixel 105 at offset 210.
        return offset < layer.mask.size() && layer.mask[offset] == 0;
    };
    for (LONG y = 0; y < picture.size.cy; ++y) {
        const std::span<WORD> row = picture.Row(y, 0, picture.size.cx);
        for (LONG x = 0; x < picture.size.cx; ++x) {
            if (!layer.rect.Contains({x, y})) {
                row[x] = row[x] == kKeyPixel ? kOpaqueKeyPixel : row[x];
            } else if (isWindow({x, y})) {
                row[x] = kKeyPixel;
            }
        }
    }
}

void FillKeyPixels(Picture565 osd, const RECT& area, ConstPicture565 background, POINT origin) {
    // Clipping to both pictures keeps each Row call within its buffer, so `area` and `origin` may
    // reach beyond them.
    const RECT common = area.Intersection(RECT::At(origin, background.size)).Intersection(RECT::At({}, osd.size));
    for (LONG y = common.top; y < common.bottom; ++y) {
        const std::span<WORD> row = osd.Row(y, common.left, common.Width());
        std::ranges::transform(row, background.Row(y - origin.y, common.left - origin.x, common.Width()), row.begin(),
                               [](WORD top, WORD below) { return top == kKeyPixel ? below : top; });
    }
}
