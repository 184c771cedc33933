// Colour conversion in software.
#pragma once

#include <optional>

#include "imaging/color/color_conv.h"
#include "platform/media/codecs/vo_types.h"

/// Works through the phone's colour library. It has no state, so several threads may share one.
class COmbrixVoColorConv final : public COmbrixColorConv {
public:
    bool fnScaleFrame(Source source, Target target, SIZE sourceSize, SIZE targetSize, ColorFormat format) override;
    bool fnConvertFrame(Source source, Target target, ColorFormat sourceFormat, ColorFormat targetFormat, SIZE size,
                        int stride) override;
    /// Only to RGB565, and only from 4:2:0, RGB565 and the two packed orders that start with V.
    bool fnConvertRotateFrame(Source source, Target target, ColorFormat sourceFormat, ColorFormat targetFormat,
                              SIZE sourceSize, SIZE targetSize, Rotation rotation) override;
    /// Always turns the whole source, unscaled: `targetSize` only has to be other than zero.
    bool fnRotateRGB16(Source source, Target target, SIZE size, SIZE targetSize, Rotation rotation) override;
    bool fnRGB565toYUV420(Source source, Target target, SIZE size) override;
    bool fnScaleRGB565CroppedFrame(Source source, Target target, SIZE sourceSize, SIZE targetSize,
                                   POINT origin) override;
    bool fnScaleCroppedFrame(Source source, Target target, SIZE sourceSize, const RECT& region, SIZE targetSize,
                             ColorFormat format) override;
    bool fnRotateFrame(Source source, Target target, ColorFormat format, SIZE size, Rotation rotation) override;

    /// The library's number for a format; nothing, and a log line, when it has none.
    static std::optional<VoColorType> fnGetVOvideoType(ColorFormat format);
};
