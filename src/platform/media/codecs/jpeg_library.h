// The phone's JPEG library. Any thread may call; one instance serves one thread at a time.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/media/codecs/frame.h"
#include "platform/media/codecs/vo_types.h"

namespace platform {
struct JpegEncoderInstance;
struct JpegDecoderInstance;
}  // namespace platform

// ---- Encoder

enum VoJpegParameter : DWORD {
    VOID_COM_VIDEO_WIDTH = 0x40000005,
    VOID_COM_VIDEO_HEIGHT = 0x40000006,
    VOID_JPEG_QUALITY = 0x40400001,    ///< Per cent.
    VOID_PRE_JPEGSIZE = 0x40400002,    ///< Read only: the bytes to provide for encoding a photograph in one call.
    VOID_EXIFINFO_SUPPT = 0x40400003,  ///< Only 0 is accepted: the library writes no EXIF segment.
    VOID_THUMPIC_SUPPT = 0x40400004,   ///< The three thumbnail values are kept, but need that segment to show.
    VOID_THUMPIC_WIDTH = 0x40400007,
    VOID_THUMPIC_HEIGHT = 0x40400008,
};

/// The frame to encode. Its size is the one that the parameters give.
struct VoJpegSource {
    std::array<const BYTE*, 3> planes{};
    std::array<int, 3> strides{};
    VoColorType type = VoColorType::Yuv420Planar;
};

VoResult voJPEGEncUninit(platform::JpegEncoderInstance* encoder);

struct VoJpegEncoderCloser {
    void operator()(platform::JpegEncoderInstance* encoder) const { voJPEGEncUninit(encoder); }
};
using UniqueVoJpegEncoder = std::unique_ptr<platform::JpegEncoderInstance, VoJpegEncoderCloser>;

VoResult voJPEGEncInit(UniqueVoJpegEncoder& encoder);
/// Abandons a picture that was not read to its end.
VoResult voJPEGEncSetParameter(platform::JpegEncoderInstance& encoder, VoJpegParameter id, int value);
VoResult voJPEGEncGetParameter(const platform::JpegEncoderInstance& encoder, VoJpegParameter id, int& value);
/// Writes the next bytes of a baseline stream without JFIF or EXIF segment. VO_ERR_OUTPUT_FULL asks for another call.
VoResult voJPEGEncProcess(platform::JpegEncoderInstance& encoder, const VoJpegSource& source, std::span<BYTE> output,
                          std::size_t& written);

// ---- Decoder

/// A picture in planar 4:2:0, 4:2:2 or 4:4:4. The planes belong to the decoder, until its next picture.
struct VoJpegPicture {
    VoColorType type = VoColorType::Yuv420Planar;
    SIZE size;
    std::array<ConstPlane, 3> planes;
};

VoResult voJPEGDecUninit(platform::JpegDecoderInstance* decoder);

struct VoJpegDecoderCloser {
    void operator()(platform::JpegDecoderInstance* decoder) const { voJPEGDecUninit(decoder); }
};
using UniqueVoJpegDecoder = std::unique_ptr<platform::JpegDecoderInstance, VoJpegDecoderCloser>;

VoResult voJPEGDecInit(UniqueVoJpegDecoder& decoder);
VoResult voJPEGDecProcess(platform::JpegDecoderInstance& decoder, std::span<const BYTE> jpeg, VoJpegPicture& picture);
