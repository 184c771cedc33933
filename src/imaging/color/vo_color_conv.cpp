#include "imaging/color/vo_color_conv.h"

#include "foundation/log.h"
#include "platform/media/codecs/color_library.h"
#include "platform/media/codecs/frame.h"

namespace {

bool CheckArguments(std::u16string_view operation, const VoSource& source, const VoTarget& target) {
    if (source.bytes.empty() || target.bytes.empty() || PixelCount(source.size) == 0 || PixelCount(target.size) == 0) {
        AppLog(u" COmbrixVoColorConv::%s(%x, %x)", operation, source.bytes.data(), target.bytes.data());
        return false;
    }
    return true;
}

/// `role` tells the two formats of a conversion apart in the log.
std::optional<VoColorType> LibraryType(std::u16string_view operation, ColorFormat format,
                                       std::u16string_view role = {}) {
    const auto type = COmbrixVoColorConv::fnGetVOvideoType(format);
    if (!type) {
        AppLog(u" COmbrixVoColorConv::%s(%d) Video type%s is not supported.", operation, format, role);
    }
    return type;
}

std::optional<VoRotation> LibraryRotation(Rotation rotation) {
    constexpr VoRotation kByCode[] = {VoRotation::None, VoRotation::Clockwise90, VoRotation::Half,
                                      VoRotation::Clockwise270};
    if (!IsKnownRotation(rotation)) {
        AppLog(u"RotateFlag is wrong.");
        return std::nullopt;
    }
    return kByCode[static_cast<int>(rotation)];
}

bool CheckResult(std::u16string_view libraryFunction, VoResult result) {
    if (result != VO_OK) {
        AppLog(u" %s failed.", libraryFunction);
    }
    return result == VO_OK;
}

bool TurnFrame(const VoSource& source, std::span<BYTE> target, VoColorType type, Rotation rotation) {
    const auto turn = LibraryRotation(rotation);
    return turn && CheckResult(u"voRotateFrame", voRotateFrame(source, {target, source.size}, type, *turn));
}

bool RefusePairing() {
    AppLog(u" COmbrixVoColorConv::fnConvertRotateFrame() source type or dest type  is wrong.");
    return false;
}

}  // namespace

std::optional<VoColorType> COmbrixVoColorConv::fnGetVOvideoType(ColorFormat format) {
    const auto type = VoColorTypeOf(format);
    if (!type) {
        AppLog(u" COmbrixVoColorConv::fnGetVOvideoType(%d) Video type(dest) is not supported.", format);
    }
    return type;
}

bool COmbrixVoColorConv::fnScaleFrame(Source source, Target target, SIZE sourceSize, SIZE targetSize,
                                      ColorFormat format) {
    constexpr std::u16string_view kOperation = u"fnScaleFrame";
    const VoSource from{source, sourceSize};
    const VoTarget to{target, targetSize};
    const auto type = CheckArguments(kOperation, from, to) ? LibraryType(kOperation, format) : std::nullopt;
    if (!type) {
        return false;
    }
    const VoResult result = voScaleFrame(from, to, *type);
    if (result != VO_OK) {
        AppLog(u" voScaleFrame failed. %x", result);
    }
    return result == VO_OK;
}

bool COmbrixVoColorConv::fnConvertFrame(Source source, Target target, ColorFormat sourceFormat,
                                        ColorFormat targetFormat, SIZE size, int stride) {
    constexpr std::u16string_view kOperation = u"fnConvertFrame";
    if (!CheckArguments(kOperation, {source, size}, {target, size})) {
        return false;
    }
    const auto sourceType = LibraryType(kOperation, sourceFormat, u"(source)");
    const auto targetType = sourceType ? LibraryType(kOperation, targetFormat, u"(dest)") : std::nullopt;
    if (!sourceType || !targetType) {
        return false;
    }
    return CheckResult(u"voColorConvert", voColorConvert({source, size}, *sourceType, stride != 0 ? stride : size.cx,
                                                         target, *targetType));
}

bool COmbrixVoColorConv::fnConvertRotateFrame(Source source, Target target, ColorFormat sourceFormat,
                                              ColorFormat targetFormat, SIZE sourceSize, SIZE targetSize,
                                              Rotation rotation) {
    const VoSource from{source, sourceSize};
    const VoTarget to{target, targetSize};
    const auto turn = CheckArguments(u"fnConvertRotateFrame", from, to) ? LibraryRotation(rotation) : std::nullopt;
    if (!turn) {
        return false;
    }
    if (targetFormat != ColorFormat::Rgb565) {
        return RefusePairing();
    }

    const RECT whole = RECT::At({}, sourceSize);
    switch (sourceFormat) {
        case ColorFormat::Yuv420SemiPlanar:
            return CheckResult(u"voYUV420PacktoRGB16Rotate", voYUV420PacktoRGB16Rotate(from, whole, to, *turn));
        case ColorFormat::Yuv420Planar:
            return CheckResult(u"voYUV420PlanartoRGB16Rotate", voYUV420PlanartoRGB16Rotate(from, whole, to, *turn));
        case ColorFormat::PackedVY0UY1:
        case ColorFormat::PackedVY1UY0:
            return CheckResult(u"voYUV422PacktoRGB16Rotate",
                               voYUV422PacktoRGB16Rotate(from, VoColorTypeOf(sourceFormat).value(), whole, to, *turn));
        case ColorFormat::Rgb565:
            return fnRotateRGB16(source, target, sourceSize, targetSize, rotation);
        default:
            return RefusePairing();
    }
}

bool COmbrixVoColorConv::fnRotateRGB16(Source source, Target target, SIZE size, SIZE targetSize, Rotation rotation) {
    return CheckArguments(u"fnRotateRGB16", {source, size}, {target, targetSize}) &&
           TurnFrame({source, size}, target, VoColorType::Rgb565, rotation);
}

bool COmbrixVoColorConv::fnRGB565toYUV420(Source source, Target target, SIZE size) {
    return CheckArguments(u"fnRGB565toYUV420", {source, size}, {target, size}) &&
           CheckResult(u"voColorConvert",
                       voColorConvert({source, size}, VoColorType::Rgb565, size.cx, target, VoColorType::Yuv420Planar));
}

bool COmbrixVoColorConv::fnScaleRGB565CroppedFrame(Source source, Target target, SIZE sourceSize, SIZE targetSize,
                                                   POINT origin) {
    const VoSource from{source, sourceSize};
    const VoTarget to{target, targetSize};
    return CheckArguments(u"fnScaleRGB565CroppedFrame", from, to) &&
           CheckResult(u"voRotateCroppedFrame", voRotateCroppedFrame(from, RECT::At(origin, targetSize), to,
                                                                     VoColorType::Rgb565, VoRotation::None));
}

bool COmbrixVoColorConv::fnScaleCroppedFrame(Source source, Target target, SIZE sourceSize, const RECT& region,
                                             SIZE targetSize, ColorFormat format) {
    constexpr std::u16string_view kOperation = u"fnScaleCroppedFrame";
    const VoSource from{source, sourceSize};
    const VoTarget to{target, targetSize};
    const auto type = CheckArguments(kOperation, from, to) ? LibraryType(kOperation, format) : std::nullopt;
    return type && CheckResult(u"voScaleCroppedFrame", voScaleCroppedFrame(from, region, to, *type));
}

bool COmbrixVoColorConv::fnRotateFrame(Source source, Target target, ColorFormat format, SIZE size, Rotation rotation) {
    constexpr std::u16string_view kOperation = u"fnRotateFrame";
    const auto type =
        CheckArguments(kOperation, {source, size}, {target, size}) ? LibraryType(kOperation, format) : std::nullopt;
    return type && TurnFrame({source, size}, target, *type, rotation);
}
