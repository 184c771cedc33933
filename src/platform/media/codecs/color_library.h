// The phone's colour-conversion library. Any thread may call. Source and target must not overlap; a buffer that is
// too small for its frame gives VO_ERR_INVALID_ARG.
#pragma once

#include <span>

#include "platform/core/geometry.h"
#include "platform/media/codecs/vo_types.h"

enum class VoRotation : int {
    None = 2,
    Clockwise270 = 3,
    Clockwise90 = 4,
    Half = 5,
};

/// A frame to read from.
struct VoSource {
    std::span<const BYTE> bytes;
    SIZE size;
};

/// A frame to write to.
struct VoTarget {
    std::span<BYTE> bytes;
    SIZE size;
};

VoResult voScaleFrame(const VoSource& source, const VoTarget& target, VoColorType type);
VoResult voScaleCroppedFrame(const VoSource& source, const RECT& region, const VoTarget& target, VoColorType type);

/// `stride` is the distance between the source's rows, in pixels.
VoResult voColorConvert(const VoSource& source, VoColorType sourceType, int stride, std::span<BYTE> target,
                        VoColorType targetType);

/// These two take the target's size before the turn: a quarter turn writes height x width.
VoResult voRotateFrame(const VoSource& source, const VoTarget& target, VoColorType type, VoRotation rotation);
VoResult voRotateCroppedFrame(const VoSource& source, const RECT& region, const VoTarget& target, VoColorType type,
                              VoRotation rotation);

/// These three write RGB565 and take the target's size after the turn. The first reads semi-planar 4:2:0.
VoResult voYUV420PacktoRGB16Rotate(const VoSource& source, const RECT& region, const VoTarget& target,
                                   VoRotation rotation);
VoResult voYUV420PlanartoRGB16Rotate(const VoSource& source, const RECT& region, const VoTarget& target,
                                     VoRotation rotation);
VoResult voYUV422PacktoRGB16Rotate(const VoSource& source, VoColorType packedType, const RECT& region,
                                   const VoTarget& target, VoRotation rotation);
