#include "imaging/jpeg/jpeg_decoder.h"

#include "foundation/log.h"
#include "platform/media/codecs/jpeg_library.h"

namespace {

void LogDecoderFailure(VoResult result) {
    AppLog(u" voJPEGDecUninit failed, %x", result);
}

/// `provideOutput` is told how many bytes the picture needs.
template <typename ProvideOutput>
std::optional<DecodedJpeg> Decode(std::span<const BYTE> jpeg, ProvideOutput provideOutput) {
    UniqueVoJpegDecoder decoder;
    if (const VoResult result = voJPEGDecInit(decoder); result != VO_OK) {
        AppLog(u" voJPEGDecInit failed, %x", result);
        return std::nullopt;
    }
    VoJpegPicture picture;
    if (const VoResult result = voJPEGDecProcess(*decoder, jpeg, picture); result != VO_OK) {
        LogDecoderFailure(result);
        return std::nullopt;
    }

    const ColorFormat format = ColorFormatOf(picture.type);
    const std::size_t bytes = FrameLayout::Of(picture.size, format).value().bytes;
    const Frame frame = Frame::Over(provideOutput(bytes), picture.size, format);
    if (!frame) {
        AppLog(u"%sDecodeJpeg, no room for %dx%d", kTagFail, picture.size.cx, picture.size.cy);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < frame.planes.size(); ++i) {
        CopyPlane(picture.planes[i], frame.planes[i]);
    }

    if (const VoResult result = voJPEGDecUninit(decoder.release()); result != VO_OK) {
        LogDecoderFailure(result);
        return std::nullopt;
    }
    return DecodedJpeg{format, frame.size};
}

}  // namespace

std::optional<DecodedJpeg> DecodeJpeg(std::span<const BYTE> jpeg, std::span<BYTE> output) {
    return Decode(jpeg, [output](std::size_t) { return output; });
}

std::optional<DecodedJpeg> DecodeJpegResizing(std::span<const BYTE> jpeg, std::vector<BYTE>& output) {
    return Decode(jpeg, [&output](std::size_t bytes) {
        output.resize(bytes);
        return std::span(output);
    });
}
