// Colour conversion by the display processor.
#pragma once

#include <optional>

#include "imaging/color/color_conv.h"
#include "platform/core/module.h"
#include "platform/media/codecs/display_blitter.h"

/// Knows RGB565, RGB888 and the two 4:2:0 layouts, and results that fit the driver's camera buffer. It loads the driver
/// at first use, and serves one thread at a time. Every target size is taken as the size before the turn.
class COmbrixQctHWColorConv final : public COmbrixColorConv {
public:
    /// The frame to read, and the part of it that is used.
    struct Input {
        Source bytes;
        ColorFormat format = ColorFormat::None;
        SIZE size;
        RECT region = RECT::At({}, size);
    };

    /// The frame to write, and the part of it that is filled.
    struct Output {
        Target bytes;
        ColorFormat format = ColorFormat::None;
        SIZE size;
        RECT region = RECT::At({}, size);
    };

    ~COmbrixQctHWColorConv() override;

    bool Init();
    void DeInit();

    bool fnScaleFrame(Source source, Target target, SIZE sourceSize, SIZE targetSize, ColorFormat format) override;
    /// The stride is not used.
    bool fnConvertFrame(Source source, Target target, ColorFormat sourceFormat, ColorFormat targetFormat, SIZE size,
                        int stride) override;
    bool fnConvertRotateFrame(Source source, Target target, ColorFormat sourceFormat, ColorFormat targetFormat,
                              SIZE sourceSize, SIZE targetSize, Rotation rotation) override;
    bool fnRotateRGB16(Source source, Target target, SIZE size, SIZE targetSize, Rotation rotation) override;
    bool fnRGB565toYUV420(Source source, Target target, SIZE size) override;
    /// Not supported: always fails.
    bool fnScaleRGB565CroppedFrame(Source source, Target target, SIZE sourceSize, SIZE targetSize,
                                   POINT origin) override;
    bool fnScaleCroppedFrame(Source source, Target target, SIZE sourceSize, const RECT& region, SIZE targetSize,
                             ColorFormat format) override;
    bool fnRotateFrame(Source source, Target target, ColorFormat format, SIZE size, Rotation rotation) override;

    bool fnHWConvertScaleRotate(const Input& input, const Output& output, Rotation rotation);

    /// The driver's number for a format; nothing, and a log line, when it has none.
    static std::optional<BlitFormat> GetMdpFormat(ColorFormat format);

private:
    bool BlitThroughCameraBuffer(const Input& input, const Output& output, Rotation rotation) const;

    UniqueModule m_hDriver;
    DisplayRequestBltFunction* m_pfnRequestBlt = nullptr;
    DisplayGetCameraBufferFunction* m_pfnGetCameraBuffer = nullptr;
    DisplayFreeCameraBufferFunction* m_pfnFreeCameraBuffer = nullptr;
    bool m_bInit = false;
};
