#include "imaging/color/hw_color_conv.h"

#include <algorithm>

#include "foundation/log.h"
#include "imaging/color/raw_frame_size.h"
#include "platform/core/scope_exit.h"
#include "platform/media/codecs/frame.h"

namespace {

constexpr std::pair<ColorFormat, BlitFormat> kDriverFormats[] = {
    {ColorFormat::Yuv420SemiPlanar, BlitFormat::Yuv420SemiPlanar},
    {ColorFormat::Yuv420Planar, BlitFormat::Yuv420Planar},
    {ColorFormat::Rgb565, BlitFormat::Rgb565},
    {ColorFormat::Rgb888, BlitFormat::Rgb888},
};

/// Nothing when the driver does not know the format, or the bytes cannot hold the frame.
template <typename Byte>
std::optional<BlitImage<Byte>> Describe(std::span<Byte> bytes, ColorFormat format, SIZE size, const RECT& region,
                                        Rotation rotation) {
    const auto driverFormat = COmbrixQctHWColorConv::GetMdpFormat(format);
    const auto frame = BasicFrame<Byte>::Over(bytes, TurnedSize(size, rotation), format);
    if (!driverFormat || !frame) {
        return std::nullopt;
    }
    return BlitImage<Byte>{*driverFormat, frame.planes[0].data, frame.planes[1].data,
                           frame.size,    region.TopLeft(),     TurnedSize(region.Size(), rotation)};
}

}  // namespace

COmbrixQctHWColorConv::~COmbrixQctHWColorConv() {
    DeInit();
}

bool COmbrixQctHWColorConv::Init() {
    if (m_bInit) {
        return true;
    }
    m_hDriver.Reset(LoadLibrary(kBlitterLibraryName));
    if (!m_hDriver) {
        AppLog(u"COmbrixQctHWColorConv::Init() : Get MDP dll failed");
        return false;
    }
    m_pfnRequestBlt = GetProcAddress<DisplayRequestBltFunction>(m_hDriver.Get(), "Display_REQUEST_BLT");
    m_pfnGetCameraBuffer = GetProcAddress<DisplayGetCameraBufferFunction>(m_hDriver.Get(), "Display_GetCameraBuffer2");
    m_pfnFreeCameraBuffer =
        GetProcAddress<DisplayFreeCameraBufferFunction>(m_hDriver.Get(), "Display_FreeCameraBuffer2");
    m_bInit = m_pfnRequestBlt && m_pfnGetCameraBuffer && m_pfnFreeCameraBuffer;
    if (!m_bInit) {
        AppLog(u"COmbrixQctHWColorConv::Init() : load function address failed.");
        DeInit();
    }
    return m_bInit;
}

void COmbrixQctHWColorConv::DeInit() {
    m_pfnRequestBlt = nullptr;
    m_pfnGetCameraBuffer = nullptr;
    m_pfnFreeCameraBuffer = nullptr;
    m_hDriver.Reset();
    m_bInit = false;
}

std::optional<BlitFormat> COmbrixQctHWColorConv::GetMdpFormat(ColorFormat format) {
    for (const auto& [knownFormat, driverFormat] : kDriverFormats) {
        if (knownFormat == format) {
            return driverFormat;
        }
    }
    AppLog(u"Fail - [COmbrixQctHWColorConv]: Format not support, format type: %d", format);
    return std::nullopt;
}

bool COmbrixQctHWColorConv::fnScaleFrame(Source source, Target target, SIZE sourceSize, SIZE targetSize,
                                         ColorFormat format) {
    return fnHWConvertScaleRotate({source, format, sourceSize}, {target, format, targetSize}, Rotation::None);
}

bool COmbrixQctHWColorConv::fnConvertFrame(Source source, Target target, ColorFormat sourceFormat,
                                           ColorFormat targetFormat, SIZE size, int /*stride*/) {
    return fnHWConvertScaleRotate({source, sourceFormat, size}, {target, targetFormat, size}, Rotation::None);
}

bool COmbrixQctHWColorConv::fnConvertRotateFrame(Source source, Target target, ColorFormat sourceFormat,
                                                 ColorFormat targetFormat, SIZE sourceSize, SIZE targetSize,
                                                 Rotation rotation) {
    return fnHWConvertScaleRotate({source, sourceFormat, sourceSize}, {target, targetFormat, targetSize}, rotation);
}

bool COmbrixQctHWColorConv::fnRotateRGB16(Source source, Target target, SIZE size, SIZE targetSize, Rotation rotation) {
    return fnHWConvertScaleRotate({source, ColorFormat::Rgb565, size}, {target, ColorFormat::Rgb565, targetSize},
                                  rotation);
}

bool COmbrixQctHWColorConv::fnRGB565toYUV420(Source source, Target target, SIZE size) {
    return fnHWConvertScaleRotate({source, ColorFormat::Rgb565, size}, {target, ColorFormat::Yuv420Planar, size},
                                  Rotation::None);
}

bool COmbrixQctHWColorConv::fnScaleRGB565CroppedFrame(Source, Target, SIZE, SIZE, POINT) {
    return false;
}

bool COmbrixQctHWColorConv::fnScaleCroppedFrame(Source source, Target target, SIZE sourceSize, const RECT& region,
                                                SIZE targetSize, ColorFormat format) {
    return fnHWConvertScaleRotate({source, format, sourceSize, region}, {target, format, targetSize}, Rotation::None);
}

bool COmbrixQctHWColorConv::fnRotateFrame(Source source, Target target, ColorFormat format, SIZE size,
                                          Rotation rotation) {
    return fnHWConvertScaleRotate({source, format, size}, {target, format, size}, rotation);
}

bool COmbrixQctHWColorConv::fnHWConvertScaleRotate(const Input& input, const Output& output, Rotation rotation) {
    const bool done =
        Init() && !input.bytes.empty() && !output.bytes.empty() && BlitThroughCameraBuffer(input, output, rotation);
    AppLog(u"-[fnHWConvertScaleRotate] bRet : %d", done);
    return done;
}

bool COmbrixQctHWColorConv::BlitThroughCameraBuffer(const Input& input, const Output& output, Rotation rotation) const {
    HCAMERABUFFER buffer;
    CameraBufferInfo memory;
    if (!m_pfnGetCameraBuffer(buffer, memory)) {
        AppLog(u"Fail - [fnHWConvertScaleRotate]: Can't get PMem to do HWBlt");
        return false;
    }
    const ScopeExit release([&] { m_pfnFreeCameraBuffer(buffer); });

    const std::size_t resultBytes = CamGFunc::GetImageRawBufSize(output.size, output.format);
    if (resultBytes > memory.size) {
        AppLog(u"Fail - [fnHWConvertScaleRotate]: Dest raw buf size exceeds PMem size.");
        return false;
    }
    const auto source = Describe(input.bytes, input.format, input.size, input.region, Rotation::None);
    const auto destination =
        Describe(std::span(memory.address, memory.size), output.format, output.size, output.region, rotation);
    if (!source || !destination || output.bytes.size() < resultBytes ||
        !m_pfnRequestBlt({.source = *source, .destination = *destination, .rotation = rotation})) {
        return false;
    }
    std::copy_n(memory.address, resultBytes, output.bytes.begin());
    return true;
}
