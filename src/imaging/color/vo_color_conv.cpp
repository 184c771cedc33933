/*
 * Hands scaling, conversion and rotation to the phone's colour library and turns its result codes
 * into true or false. The frame methods go the same way: refuse empty buffers or sizes, translate
 * format and rotation codes where the caller chooses them, make one library call and log its
 * failure. Each step short-circuits, so a refusal stops before the library is called. Only
 * emptiness is tested here, not whether a buffer holds a whole frame of the stated size.
 */
#include "imaging/color/vo_color_conv.h"

#include "foundation/log.h"
#include "platform/media/codecs/color_library.h"
#include "platform/media/codecs/frame.h"

namespace {

/// `refusal` is a format for the addresses of the two buffers.
bool CheckArguments(std::u16string_view refusal, const VoSource& source, const VoTarget& target) {
    // A size without pixels is refused like a missing buffer, so 0 by 480 stops here.
    if (source.bytes.empty() || target.bytes.empty() || PixelCount(source.size) == 0 || PixelCount(target.size) == 0) {
        AppLog(refusal, source.bytes.data(), target.bytes.data());
        return false;
    }
    return true;
}

/// `refusal` is a format for the colour format code.
std::optional<VoColorType> LibraryType(ColorFormat format, std::u16string_view refusal) {
    // fnGetVOvideoType logs on its own, so an unsupported format leaves two lines: its general one
    // and `refusal`, which names the calling method.
    const auto type = COmbrixVoColorConv::fnGetVOvideoType(format);
    if (!type) {
        AppLog(refusal, format);
    }
    return type;
}

// The rotation's numeric value picks the table entry, so the entries must stay in the order of
// those values: 1 gives Clockwise90, 3 gives Clockwise270.
std::optional<VoRotation> LibraryRotation(Rotation rotation) {
    constexpr VoRotation kByCode[] = {VoRotation::None, VoRotation::Clockwise90, VoRotation::Half,
                                      VoRotation::Clockwise270};
    // Has to come before the lookup, since an unknown code could index outside the four entries.
    if (!IsKnownRotation(rotation)) {
        AppLog(u"RotateFlag is wrong.");
        return std::nullopt;
    }
    return kByCode[static_cast<int>(rotation)];
}

bool CheckResult(VoResult result, std::u16string_view failureText) {
    if (result != VO_OK) {
        AppLog(failureText, result);
    }
    return result == VO_OK;
}

// The target is described with the source's size, for quarter turns too. A wrong rotation is
// already logged by LibraryRotation and never reaches the library.
bool TurnFrame(const VoSource& source, std::span<BYTE> target, VoColorType type, Rotation rotation) {
    const auto turn = LibraryRotation(rotation);
    return turn && CheckResult(voRotateFrame(source, {target, source.size}, type, *turn), u" voRotateFrame failed.");
}

bool RefusePairing() {
    AppLog(u" COmbrixVoColorConv::fnConvertRotateFrame() source type or dest type  is wrong.");
    return false;
}

}  // namespace

std::optional<VoColorType> COmbrixVoColorConv::fnGetVOvideoType(ColorFormat format) {
    const auto type = VoColorTypeOf(format);
    if (!type) {
        // LibraryType sends source formats here as well, so this line alone does not show which
        // side was refused.
        AppLog(u" COmbrixVoColorConv::fnGetVOvideoType(%d) Video type(dest) is not supported.", format);
    }
    return type;
}

// One format describes both frames, so the size changes but the pixel layout does not.
bool COmbrixVoColorConv::fnScaleFrame(Source source, Target target, SIZE sourceSize, SIZE targetSize,
                                      ColorFormat format) {
    const VoSource from{source, sourceSize};
    const VoTarget to{target, targetSize};
    if (!CheckArguments(u" COmbrixVoColorConv::fnScaleFrame(%x, %x)", from, to)) {
        return false;
    }
    const auto type = LibraryType(format, u" COmbrixVoColorConv::fnScaleFrame(%d) Video type is not supported.");
    return type && CheckResult(voScaleFrame(from, to, *type), u" voScaleFrame failed. %x");
}

bool COmbrixVoColorConv::fnConvertFrame(Source source, Target target, ColorFormat sourceFormat,
                                        ColorFormat targetFormat, SIZE size, int stride) {
    if (!CheckArguments(u" COmbrixVoColorConv::fnConvertFrame(%x, %x)", {source, size}, {target, size})) {
        return false;
    }
    // The source is looked up first, so when neither format is supported only the source is
    // logged.
    const auto sourceType =
        LibraryType(sourceFormat, u" COmbrixVoColorConv::fnConvertFrame(%d) Video type(source) is not supported.");
    if (!sourceType) {
        return false;
    }
    const auto targetType =
        LibraryType(targetFormat, u" COmbrixVoColorConv::fnConvertFrame(%d) Video type(dest) is not supported.");
    // A `stride` of 0 means rows without padding: at a width of 320 the library is told 320.
    return targetType &&
           CheckResult(voColorConvert({source, size}, *sourceType, stride != 0 ? stride : size.cx, target, *targetType),
                       u" voColorConvert failed.");
}

bool COmbrixVoColorConv::fnConvertRotateFrame(Source source, Target target, ColorFormat sourceFormat,
                                              ColorFormat targetFormat, SIZE sourceSize, SIZE targetSize,
                                              Rotation rotation) {
    const VoSource from{source, sourceSize};
    const VoTarget to{target, targetSize};
    if (!CheckArguments(u" COmbrixVoColorConv::fnConvertRotateFrame(%x, %x)", from, to)) {
        return false;
    }
    // Checked before the formats, so a call that is wrong in both logs only the rotation.
    const auto turn = LibraryRotation(rotation);
    if (!turn) {
        return false;
    }
    if (targetFormat != ColorFormat::Rgb565) {
        return RefusePairing();
    }

    // The YUV routines take a region of the source; for a 640 by 480 frame this one is 0, 0, 640,
    // 480.
    const RECT whole = RECT::At({}, sourceSize);
    switch (sourceFormat) {
        case ColorFormat::Yuv420SemiPlanar:
            return CheckResult(voYUV420PacktoRGB16Rotate(from, whole, to, *turn),
                               u" voYUV420PacktoRGB16Rotate failed.");
        case ColorFormat::Yuv420Planar:
            return CheckResult(voYUV420PlanartoRGB16Rotate(from, whole, to, *turn),
                               u" voYUV420PlanartoRGB16Rotate failed.");
        case ColorFormat::PackedVY0UY1:
        case ColorFormat::PackedVY1UY0:
            // One routine serves both packed orders, so it has to be told which one it gets.
            // `value()` throws when there is no library type, so a format added to these cases
            // must be one that VoColorTypeOf knows.
            return CheckResult(voYUV422PacktoRGB16Rotate(from, VoColorTypeOf(sourceFormat).value(), whole, to, *turn),
                               u" voYUV422PacktoRGB16Rotate failed.");
        case ColorFormat::Rgb565:
            // Nothing is left to convert, only to turn. fnRotateRGB16 translates the rotation
            // itself, so it gets the caller's code and not `turn`.
            return fnRotateRGB16(source, target, sourceSize, targetSize, rotation);
        default:
            return RefusePairing();
    }
}

bool COmbrixVoColorConv::fnRotateRGB16(Source source, Target target, SIZE size, SIZE targetSize, Rotation rotation) {
    return CheckArguments(u" COmbrixVoColorConv::fnRotateRGB16(%x, %x)", {source, size}, {target, targetSize}) &&
           TurnFrame({source, size}, target, VoColorType::Rgb565, rotation);
}

// The stride is fixed to the width, so the RGB565 rows must have no padding.
bool COmbrixVoColorConv::fnRGB565toYUV420(Source source, Target target, SIZE size) {
    return CheckArguments(u" COmbrixVoColorConv::fnRGB565toYUV420(%x, %x)", {source, size}, {target, size}) &&
           CheckResult(voColorConvert({source, size}, VoColorType::Rgb565, size.cx, target, VoColorType::Yuv420Planar),
                       u" voColorConvert failed.");
}

// Nothing is scaled here: the region cut out has the target's own size. With `origin` at 10, 20
// and a target of 100 by 50 it covers x from 10 to 110 and y from 20 to 70.
bool COmbrixVoColorConv::fnScaleRGB565CroppedFrame(Source source, Target target, SIZE sourceSize, SIZE targetSize,
                                                   POINT origin) {
    const VoSource from{source, sourceSize};
    const VoTarget to{target, targetSize};
    return CheckArguments(u" COmbrixVoColorConv::fnScaleRGB565CroppedFrame(%x, %x)", from, to) &&
           CheckResult(
               voRotateCroppedFrame(from, RECT::At(origin, targetSize), to, VoColorType::Rgb565, VoRotation::None),
               u" voRotateCroppedFrame failed.");
}

// `region` and `targetSize` are independent, so the cut can be enlarged or shrunk, unlike in
// fnScaleRGB565CroppedFrame.
bool COmbrixVoColorConv::fnScaleCroppedFrame(Source source, Target target, SIZE sourceSize, const RECT& region,
                                             SIZE targetSize, ColorFormat format) {
    const VoSource from{source, sourceSize};
    const VoTarget to{target, targetSize};
    if (!CheckArguments(u" COmbrixVoColorConv::fnScaleCroppedFrame(%x, %x)", from, to)) {
        return false;
    }
    const auto type = LibraryType(format, u" COmbrixVoColorConv::fnScaleCroppedFrame(%d) Video type is not supported.");
    return type && CheckResult(voScaleCroppedFrame(from, region, to, *type), u" voScaleCroppedFrame failed.");
}

bool COmbrixVoColorConv::fnRotateFrame(Source source, Target target, ColorFormat format, SIZE size, Rotation rotation) {
    if (!CheckArguments(u" COmbrixVoColorConv::fnRotateFrame(%x, %x)", {source, size}, {target, size})) {
        return false;
    }
    const auto type = LibraryType(format, u" COmbrixVoColorConv::fnRotateFrame(%d) Video type is not supported.");
    return type && TurnFrame({source, size}, target, *type, rotation);
}
