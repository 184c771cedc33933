#include "imaging/jpeg/jpeg_with_exif.h"

#include <algorithm>
#include <array>

#include "imaging/jpeg/jpeg_markers.h"
#include "imaging/jpeg/vo_jpeg_encoder.h"

namespace {

/// Where the thumbnail waits in the output, clear of the directories, until it is moved into the EXIF segment.
constexpr std::size_t kThumbnailOffset = 20480;

std::optional<JpegSourceType> SourceTypeOf(ColorFormat format) {
    switch (format) {
        case ColorFormat::Rgb565:
            return JPEG_SOURCE_RGB565;
        case ColorFormat::Rgb888:
            return JPEG_SOURCE_RGB888;
        case ColorFormat::Yuv420Planar:
            return JPEG_SOURCE_YUV420;
        case ColorFormat::PackedY0UY1V:
            return JPEG_SOURCE_PACKED_YUV422;
        default:
            return std::nullopt;
    }
}

template <typename Byte>
std::span<Byte> AtMost(std::span<Byte> bytes, std::size_t count) {
    return bytes.first(std::min(count, bytes.size()));
}

/// The steps of making one file.
class JpegFileMaker {
public:
    JpegFileMaker(const JpegFileRequest& request, std::span<BYTE> output)
        : m_request(request),
          m_output(output),
          m_rawBytes(RawFrameSize(request.size, request.format)),
          m_chunk(AtMost(request.scratch, RawFrameSize(request.thumbnailSize, request.format))) {}

    JpegFileResult Make() {
        if (m_encoder.fnEncodeBegin() != JpegStatus::Ok) {
            return JpegFileResult::SetupFailed;
        }
        const auto sourceType = SourceTypeOf(m_request.format);
        if (!sourceType) {
            return JpegFileResult::BadArguments;
        }
        m_sourceType = *sourceType;
        if (const JpegFileResult result = EncodeThumbnail(); result != JpegFileResult::Ok) {
            return result;
        }
        return WriteHead() ? EncodePicture() : JpegFileResult::EncodeFailed;
    }

    std::size_t Length() const { return m_length; }

private:
    bool StartPass(std::span<const BYTE> frame, SIZE size, JpegQualityCode quality, bool thumbnailPass) {
        const DSVISUALONPARAMETER parameters{.nWidth = size.cx,
                                             .nHeight = size.cy,
                                             .dwSourceType = m_sourceType,
                                             .dwQuality = quality,
                                             .bThumbnailPass = thumbnailPass};
        std::size_t requiredSize = 0;
        return m_encoder.SetupEncodeParameters(parameters, requiredSize) == JpegStatus::Ok &&
               m_encoder.fnSetSourceBuf(frame) == JpegStatus::Ok;
    }

    JpegFileResult EncodeThumbnail() {
        if (!m_request.withThumbnail || m_output.size() <= kThumbnailOffset) {
            return JpegFileResult::Ok;
        }
        if (!StartPass(m_request.scratch, m_request.thumbnailSize, JPEG_QUALITY_50, /*thumbnailPass=*/true)) {
            return JpegFileResult::SetupFailed;
        }
        const auto room = AtMost(m_output.subspan(kThumbnailOffset), m_chunk.size());
        std::size_t written = 0;
        const JpegStatus status = m_encoder.EncodeFrameByChunk(room, written);
        if (status == JpegStatus::Ok) {
            m_thumbnail = {room.first(written), m_request.thumbnailSize};
        }
        return status == JpegStatus::Ok || status == JpegStatus::MoreOutput ? JpegFileResult::Ok
                                                                            : JpegFileResult::EncodeFailed;
    }

    bool WriteHead() {
        if (!Append(kStartOfImage)) {
            return false;
        }
        m_length +=
            BuildExifApp1(AtMost(m_output.subspan(m_length), m_rawBytes), m_request.size, m_request.exif, m_thumbnail);
        return true;
    }

    JpegFileResult EncodePicture() {
        if (!StartPass(AtMost(m_request.frame, m_rawBytes), m_request.size, m_request.quality,
                       /*thumbnailPass=*/false)) {
            return JpegFileResult::SetupFailed;
        }
        // The file has its start marker already. The encoder's own lands on the last two bytes, which are put back.
        m_length -= kStartOfImage.size();
        const auto overwritten = m_output.subspan(m_length).first<kStartOfImage.size()>();
        const std::array saved{overwritten[0], overwritten[1]};

        for (JpegStatus status = JpegStatus::MoreOutput; status == JpegStatus::MoreOutput;) {
            std::size_t written = 0;
            status = m_encoder.EncodeFrameByChunk(m_chunk, written);
            if ((status != JpegStatus::Ok && status != JpegStatus::MoreOutput) || !Append(m_chunk.first(written))) {
                return JpegFileResult::EncodeFailed;
            }
        }
        std::ranges::copy(saved, overwritten.begin());
        return JpegFileResult::Ok;
    }

    bool Append(std::span<const BYTE> bytes) {
        if (bytes.size() > m_output.size() - m_length) {
            return false;
        }
        std::ranges::copy(bytes, m_output.subspan(m_length).begin());
        m_length += bytes.size();
        return true;
    }

    const JpegFileRequest& m_request;
    std::span<BYTE> m_output;
    std::size_t m_rawBytes;
    std::span<BYTE> m_chunk;
    CVisualOnJpegEncoder m_encoder;
    JpegSourceType m_sourceType = JPEG_SOURCE_YUV420;
    ExifThumbnail m_thumbnail;
    std::size_t m_length = 0;
};

}  // namespace

JpegFileResult EncodeJpegWithExif(const JpegFileRequest& request, std::span<BYTE> output, std::size_t& length) {
    if (request.frame.empty() || request.scratch.empty() || output.empty()) {
        return JpegFileResult::BadArguments;
    }
    JpegFileMaker maker(request, AtMost(output, length));
    const JpegFileResult result = maker.Make();
    if (result == JpegFileResult::Ok || result == JpegFileResult::EncodeFailed) {
        length = result == JpegFileResult::Ok ? maker.Length() : 0;
    }
    return result;
}
