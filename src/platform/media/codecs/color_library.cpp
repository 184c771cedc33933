/*
 * Adapts the library's calls to platform::ConvertFrame. Scaling is treated as a rotation by
 * nothing, so those calls pass through voRotateCroppedFrame, while the colour conversions go
 * straight to Convert. Convert translates the rotation and turns any refusal into
 * VO_ERR_INVALID_ARG. The functions keep no state between calls.
 */
#include "platform/media/codecs/color_library.h"

#include "platform/media/codecs/frame_converter.h"

namespace {

std::optional<Rotation> RotationOf(VoRotation rotation) {
    switch (rotation) {
        case VoRotation::None:
            return Rotation::None;
        case VoRotation::Clockwise90:
            return Rotation::Clockwise90;
        case VoRotation::Half:
            return Rotation::Half;
        case VoRotation::Clockwise270:
            return Rotation::Clockwise270;
    }
    // A caller can cast any int to the enum, so a value outside the four cases lands here, and
    // Convert then reports an invalid argument.
    return std::nullopt;
}

// Only voColorConvert passes a stride; the other callers leave it at 0.
ConstFrame FrameOf(const VoSource& source, VoColorType type, int stride = 0) {
    return ConstFrame::Over(source.bytes, source.size, ColorFormatOf(type), stride);
}

Frame FrameOf(const VoTarget& target, VoColorType type) {
    return Frame::Over(target.bytes, target.size, ColorFormatOf(type));
}

RECT Whole(const VoSource& source) {
    return RECT::At({}, source.size);
}

VoResult Convert(const ConstFrame& source, const RECT& region, const Frame& target, VoRotation libraryRotation) {
    const auto rotation = RotationOf(libraryRotation);
    return rotation && platform::ConvertFrame(source, region, target, *rotation) ? VO_OK : VO_ERR_INVALID_ARG;
}

}  // namespace

VoResult voScaleFrame(const VoSource& source, const VoTarget& target, VoColorType type) {
    return voScaleCroppedFrame(source, Whole(source), target, type);
}

VoResult voScaleCroppedFrame(const VoSource& source, const RECT& region, const VoTarget& target, VoColorType type) {
    // With no turn, the size before and after it is the same, so the target's size is used as it
    // stands.
    return voRotateCroppedFrame(source, region, target, type, VoRotation::None);
}

VoResult voColorConvert(const VoSource& source, VoColorType sourceType, int stride, std::span<BYTE> target,
                        VoColorType targetType) {
    // The target takes the source's size, so this changes the format and never scales.
    return Convert(FrameOf(source, sourceType, stride), Whole(source),
                   FrameOf(VoTarget{target, source.size}, targetType), VoRotation::None);
}

VoResult voRotateFrame(const VoSource& source, const VoTarget& target, VoColorType type, VoRotation rotation) {
    return voRotateCroppedFrame(source, Whole(source), target, type, rotation);
}

VoResult voRotateCroppedFrame(const VoSource& source, const RECT& region, const VoTarget& target, VoColorType type,
                              VoRotation rotation) {
    // Callers give the size before the turn, but Convert needs the frame as it is written: 640 x
    // 480 with a quarter turn becomes 480 x 640. An unknown rotation counts as None just to get a
    // size here; Convert still gets the original value and rejects it.
    const VoTarget turned{target.bytes, TurnedSize(target.size, RotationOf(rotation).value_or(Rotation::None))};
    return Convert(FrameOf(source, type), region, FrameOf(turned, type), rotation);
}

VoResult voYUV420PacktoRGB16Rotate(const VoSource& source, const RECT& region, const VoTarget& target,
                                   VoRotation rotation) {
    // The target's size already describes the turned picture, so it must not go through TurnedSize
    // as in voRotateCroppedFrame: that would swap the sides a second time.
    return Convert(FrameOf(source, VoColorType::Yuv420SemiPlanar), region, FrameOf(target, VoColorType::Rgb565),
                   rotation);
}

VoResult voYUV420PlanartoRGB16Rotate(const VoSource& source, const RECT& region, const VoTarget& target,
                                     VoRotation rotation) {
    return Convert(FrameOf(source, VoColorType::Yuv420Planar), region, FrameOf(target, VoColorType::Rgb565), rotation);
}

VoResult voYUV422PacktoRGB16Rotate(const VoSource& source, VoColorType packedType, const RECT& region,
                                   const VoTarget& target, VoRotation rotation) {
    // A type without a packed order is turned away before the buffers are looked at, with a result
    // of its own, so a caller can tell a wrong format from a bad size or rotation.
    if (!PackedOrderOf(ColorFormatOf(packedType))) {
        return VO_ERR_UNSUPPORTED;
    }
    return Convert(FrameOf(source, packedType), region, FrameOf(target, VoColorType::Rgb565), rotation);
}
