// The interface through which frames are converted, scaled, cropped and turned.
#pragma once

#include <span>

#include "platform/core/geometry.h"
#include "platform/media/color_format.h"

/// Every operation runs on the caller's thread, logs its failure and does not throw. Source and target must not
/// overlap; a buffer may be larger than its frame, and one that is smaller fails the operation.
class COmbrixColorConv {
public:
    using Source = std::span<const BYTE>;
    using Target = std::span<BYTE>;

    COmbrixColorConv() = default;
    COmbrixColorConv(const COmbrixColorConv&) = delete;
    COmbrixColorConv& operator=(const COmbrixColorConv&) = delete;
    virtual ~COmbrixColorConv() = default;

    virtual bool fnScaleFrame(Source source, Target target, SIZE sourceSize, SIZE targetSize, ColorFormat format) = 0;

    /// `stride` is the distance between the source's rows in pixels; 0 stands for the width.
    virtual bool fnConvertFrame(Source source, Target target, ColorFormat sourceFormat, ColorFormat targetFormat,
                                SIZE size, int stride) = 0;

    /// `targetSize` is the size after the turn.
    virtual bool fnConvertRotateFrame(Source source, Target target, ColorFormat sourceFormat, ColorFormat targetFormat,
                                      SIZE sourceSize, SIZE targetSize, Rotation rotation) = 0;

    /// RGB565 to RGB565.
    virtual bool fnRotateRGB16(Source source, Target target, SIZE size, SIZE targetSize, Rotation rotation) = 0;

    /// To planar 4:2:0.
    virtual bool fnRGB565toYUV420(Source source, Target target, SIZE size) = 0;

    /// Cuts the region of `targetSize` at `origin` out of an RGB565 frame.
    virtual bool fnScaleRGB565CroppedFrame(Source source, Target target, SIZE sourceSize, SIZE targetSize,
                                           POINT origin) = 0;

    virtual bool fnScaleCroppedFrame(Source source, Target target, SIZE sourceSize, const RECT& region, SIZE targetSize,
                                     ColorFormat format) = 0;

    /// `size` is the source's; a quarter turn writes height x width.
    virtual bool fnRotateFrame(Source source, Target target, ColorFormat format, SIZE size, Rotation rotation) = 0;
};
