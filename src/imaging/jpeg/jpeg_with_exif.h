// Makes a whole JPEG file in memory, for the shots that the program encodes itself. Any thread may call.
#pragma once

#include <span>

#include "imaging/jpeg/exif_builder.h"
#include "imaging/jpeg/jpeg_encoder.h"
#include "platform/media/color_format.h"

struct JpegFileRequest {
    std::span<const BYTE> frame;
    SIZE size;
    ColorFormat format = ColorFormat::None;  ///< Rgb565, Rgb888, Yuv420Planar or PackedY0UY1V.
    JpegQualityCode quality = JPEG_QUALITY_80;

    /// Receives the encoder's chunks. With `withThumbnail` it holds the thumbnail frame on entry, in `format`.
    std::span<BYTE> scratch;
    /// Needed also without a thumbnail: no chunk is larger than a raw frame of this size.
    SIZE thumbnailSize;
    bool withThumbnail = false;

    ExifShotInfo exif;
};

enum class JpegFileResult : int {
    Ok = 0,
    EncodeFailed = 12,  ///< Also when the file does not fit. The length becomes 0.
    SetupFailed = 14,
    BadArguments = 87,
};

/// On entry `length` is the most that may be written to `output`; on success it is the file's size. A thumbnail that
/// does not fit into one chunk is left out.
JpegFileResult EncodeJpegWithExif(const JpegFileRequest& request, std::span<BYTE> output, std::size_t& length);
