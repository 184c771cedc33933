/*
 * Keeps the state of a JPEG encoder or decoder between calls. An encoder collects parameters
 * first, as width and height have no default. The first voJPEGEncProcess then compresses the whole
 * picture into the instance's stream, and that call and its successors hand it out in pieces as
 * large as the caller's buffer. Whether the stream is empty is what tells a new picture from one
 * in progress. A decoder owns its last decoded frame, and the caller gets only views of it.
 */
#include "platform/media/codecs/jpeg_library.h"

#include <algorithm>
#include <map>
#include <new>
#include <vector>

#include "platform/media/codecs/jpeg_codec.h"

namespace platform {

struct JpegEncoderInstance {
    // Only the quality has a default; any other parameter reads as 0 until it is set.
    std::map<VoJpegParameter, int> parameters{{VOID_JPEG_QUALITY, 75}};
    /// The picture that is being handed out; empty between pictures.
    std::vector<BYTE> stream;
    // Counts the bytes of `stream` already handed out. It means something only while `stream` is
    // not empty, since StartPicture sets it back to 0.
    std::size_t delivered = 0;

    int Parameter(VoJpegParameter id) const { return parameters.contains(id) ? parameters.at(id) : 0; }
    SIZE Size() const { return {Parameter(VOID_COM_VIDEO_WIDTH), Parameter(VOID_COM_VIDEO_HEIGHT)}; }
};

struct JpegDecoderInstance {
    OwnedFrame picture;
};

}  // namespace platform

namespace {

struct ParameterRange {
    VoJpegParameter id;
    int min;
    int max;
};

constexpr int kMaxSide = 16384;
// Holds the parameters that can be set. VOID_PRE_JPEGSIZE is absent because it is computed, so
// setting it gives VO_ERR_UNSUPPORTED.
constexpr ParameterRange kParameterRanges[] = {
    {VOID_COM_VIDEO_WIDTH, 1, kMaxSide}, {VOID_COM_VIDEO_HEIGHT, 1, kMaxSide}, {VOID_JPEG_QUALITY, 1, 100},
    {VOID_EXIFINFO_SUPPT, 0, 0},         {VOID_THUMPIC_SUPPT, 0, 1},           {VOID_THUMPIC_WIDTH, 1, kMaxSide},
    {VOID_THUMPIC_HEIGHT, 1, kMaxSide},
};

const ParameterRange* RangeOf(VoJpegParameter id) {
    const auto* range = std::ranges::find(kParameterRanges, id, &ParameterRange::id);
    return range == std::end(kParameterRanges) ? nullptr : range;
}

/// Empty when the description does not make a frame of this size.
ConstFrame FrameOf(const VoJpegSource& source, SIZE size) {
    ConstFrame frame{ColorFormatOf(source.type), size, {}};
    const auto layout = FrameLayout::Of(size, frame.format);
    if (!layout) {
        return {};
    }
    // A layout stride of 0 marks the first plane that the format does not use. The caller's rows
    // may be longer than the layout's, but not shorter.
    for (std::size_t i = 0; i < frame.planes.size() && layout->planes[i].stride != 0; ++i) {
        const auto& plane = layout->planes[i];
        if (!source.planes[i] || source.strides[i] < plane.stride) {
            return {};
        }
        frame.planes[i] = {source.planes[i], source.strides[i], plane.size, plane.sampleBytes};
    }
    return frame;
}

VoResult StartPicture(platform::JpegEncoderInstance& encoder, const VoJpegSource& source) {
    const ConstFrame frame = FrameOf(source, encoder.Size());
    if (!frame) {
        return VO_ERR_UNSUPPORTED;
    }
    encoder.stream = platform::EncodeJpeg(frame, encoder.Parameter(VOID_JPEG_QUALITY));
    encoder.delivered = 0;
    return encoder.stream.empty() ? VO_ERR_FAILED : VO_OK;
}

}  // namespace

VoResult voJPEGEncInit(UniqueVoJpegEncoder& encoder) {
    encoder.reset(new (std::nothrow) platform::JpegEncoderInstance);
    return encoder ? VO_OK : VO_ERR_FAILED;
}

VoResult voJPEGEncUninit(platform::JpegEncoderInstance* encoder) {
    // The temporary takes ownership and deletes the instance at the end of this statement. The
    // pointer must therefore no longer belong to a UniqueVoJpegEncoder, whose closer would delete
    // it again.
    return std::unique_ptr<platform::JpegEncoderInstance>(encoder) ? VO_OK : VO_ERR_INVALID_ARG;
}

VoResult voJPEGEncSetParameter(platform::JpegEncoderInstance& encoder, VoJpegParameter id, int value) {
    const ParameterRange* range = RangeOf(id);
    // An unlisted id is unsupported, while a listed one with a bad value is an invalid argument:
    // quality 0 or 101 gives VO_ERR_INVALID_ARG.
    if (!range || value < range->min || value > range->max) {
        return range ? VO_ERR_INVALID_ARG : VO_ERR_UNSUPPORTED;
    }
    encoder.parameters[id] = value;
    // The rest of a half-read picture was made with the old values, so the next voJPEGEncProcess
    // has to encode afresh.
    encoder.stream.clear();
    return VO_OK;
}

VoResult voJPEGEncGetParameter(const platform::JpegEncoderInstance& encoder, VoJpegParameter id, int& value) {
    if (id != VOID_PRE_JPEGSIZE) {
        value = encoder.Parameter(id);
        return RangeOf(id) ? VO_OK : VO_ERR_UNSUPPORTED;
    }
    // A photograph stays below a byte a pixel at every quality that the camera offers.
    constexpr int kTableBytes = 1024;
    // With both sides at most 16384 the product is at most 268435456, which fits an int. For 640 x
    // 480 the answer is 307200 + 1024 = 308224; with a side unset the call fails.
    const int pixels = encoder.Size().cx * encoder.Size().cy;
    value = pixels + kTableBytes;
    return pixels > 0 ? VO_OK : VO_ERR_FAILED;
}

VoResult voJPEGEncProcess(platform::JpegEncoderInstance& encoder, const VoJpegSource& source, std::span<BYTE> output,
                          std::size_t& written) {
    written = 0;
    // `source` is looked at only when a picture starts; calls that continue one ignore it.
    if (encoder.stream.empty()) {
        if (const VoResult result = StartPicture(encoder, source); result != VO_OK) {
            return result;
        }
    }
    const auto rest = std::span(encoder.stream).subspan(encoder.delivered);
    // A stream of 5000 bytes read through a buffer of 2048 gives 2048, 2048 and 904 bytes, the
    // first two with VO_ERR_OUTPUT_FULL. A buffer that fits the rest exactly already gives VO_OK.
    written = std::min(rest.size(), output.size());
    std::ranges::copy(rest.first(written), output.begin());
    encoder.delivered += written;
    if (written < rest.size()) {
        return VO_ERR_OUTPUT_FULL;
    }
    encoder.stream.clear();
    return VO_OK;
}

VoResult voJPEGDecInit(UniqueVoJpegDecoder& decoder) {
    decoder.reset(new (std::nothrow) platform::JpegDecoderInstance);
    return decoder ? VO_OK : VO_ERR_FAILED;
}

VoResult voJPEGDecUninit(platform::JpegDecoderInstance* decoder) {
    return std::unique_ptr<platform::JpegDecoderInstance>(decoder) ? VO_OK : VO_ERR_INVALID_ARG;
}

VoResult voJPEGDecProcess(platform::JpegDecoderInstance& decoder, std::span<const BYTE> jpeg, VoJpegPicture& picture) {
    // Replaces the previous picture even when decoding fails, so planes handed out earlier end
    // here either way.
    decoder.picture = platform::DecodeJpeg(jpeg);
    const ConstFrame frame = decoder.picture.View();
    const auto type = VoColorTypeOf(frame.format);
    if (!type) {
        return VO_ERR_FAILED;
    }
    picture = {*type, frame.size, frame.planes};
    return VO_OK;
}
