#include "imaging/jpeg/vo_jpeg_encoder.h"

#include <algorithm>

#include "foundation/log.h"

namespace {

struct SourceLayout {
    DWORD type;
    VoColorType libraryType;
    int pixelBytes;       ///< In the first plane.
    int pixelsPerChroma;  ///< 0 when there is only one plane.
};

constexpr SourceLayout kSourceLayouts[] = {
    {JPEG_SOURCE_YUV420, VoColorType::Yuv420Planar, 1, 4},
    {JPEG_SOURCE_YUV422, VoColorType::Yuv422Planar, 1, 2},
    {JPEG_SOURCE_YUV444, VoColorType::Yuv444Planar, 1, 1},
    {JPEG_SOURCE_THREE_PLANES, VoColorType::ThreeFullPlanes, 1, 1},
    {JPEG_SOURCE_RGB888, VoColorType::Rgb888, 3, 0},
    {JPEG_SOURCE_RGB565, VoColorType::Rgb565, 2, 0},
    {JPEG_SOURCE_PACKED_YUV422, VoColorType::PackedY0UY1V, 2, 0},
};

struct Quality {
    DWORD code;
    DWORD percent;
};

constexpr Quality kQualities[] = {
    {JPEG_QUALITY_20, 20}, {JPEG_QUALITY_30, 30}, {JPEG_QUALITY_40, 40}, {JPEG_QUALITY_50, 50},
    {JPEG_QUALITY_65, 65}, {JPEG_QUALITY_80, 80}, {JPEG_QUALITY_90, 90},
};

const SourceLayout* LayoutOf(DWORD type) {
    const auto* layout = std::ranges::find(kSourceLayouts, type & ~DWORD{JPEG_SOURCE_IGNORED_BIT}, &SourceLayout::type);
    return layout == std::end(kSourceLayouts) ? nullptr : layout;
}

const Quality* QualityOf(DWORD code) {
    const auto* quality = std::ranges::find(kQualities, code & ~DWORD{JPEG_QUALITY_IGNORED_BIT}, &Quality::code);
    return quality == std::end(kQualities) ? nullptr : quality;
}

JpegStatus Fail(JpegStatus status, std::u16string_view line) {
    AppLogText(line);
    return status;
}

}  // namespace

JpegStatus CVisualOnJpegEncoder::fnEncodeBegin() {
    if (!m_hVOCodec && voJPEGEncInit(m_hVOCodec) != VO_OK) {
        return Fail(JpegStatus::InitFailed, u"[Camera] fnEncodeBegin(), voJPEGEncInit failed.");
    }
    return JpegStatus::Ok;
}

JpegStatus CVisualOnJpegEncoder::SetupEncodeParameters(const DSVISUALONPARAMETER& parameters,
                                                       std::size_t& requiredSize) {
    if (!m_hVOCodec) {
        return Fail(JpegStatus::NoInstance, u"[Camera] SetupEncodeParameters(), m_hVOCodec is NULL.");
    }
    m_nIsSetupOK = false;
    m_source = {};  // It was measured for the picture before.
    m_nRequiredSize = 0;
    m_nWidth = parameters.nWidth;
    m_nHeight = parameters.nHeight;
    m_nSrcBufType = parameters.dwSourceType;
    m_nQuality = parameters.dwQuality;
    m_bEncoderThumbnail = parameters.bEncoderThumbnail != FALSE;
    m_nThumbWidth = parameters.nThumbWidth;
    m_nThumbHeight = parameters.nThumbHeight;

    if (parameters.cbSize != sizeof parameters) {
        return Fail(JpegStatus::WrongParameter, u"[Camera] SetupEncodeParameters(), It is not DSVISUALONPARAMETER");
    }
    if (m_nWidth == 0 || m_nHeight == 0) {
        return Fail(JpegStatus::ZeroSize, u"[Camera] SetupEncodeParameters(), Width or height is 0.");
    }
    if (!LayoutOf(m_nSrcBufType)) {
        return Fail(JpegStatus::UnsupportedSourceType,
                    u"[Camera] SetupEncodeParameters(), Source type is not supported.");
    }
    const Quality* const quality = QualityOf(m_nQuality);
    if (!quality) {
        return Fail(JpegStatus::UnsupportedQuality, u"[Camera] SetupEncodeParameters(), Quality is not supported.");
    }

    m_nQuality = quality->percent;
    if (!PushParameters()) {
        return Fail(JpegStatus::ParameterRefused, u"[Camera] SetupEncodeParameters(), voJPEGEncSetParameter failed.");
    }
    m_nIsSetupOK = true;
    if (!QueryRequiredSize()) {
        return Fail(JpegStatus::SizeQueryFailed, u"[Camera] SetupEncodeParameters(), VOID_PRE_JPEGSIZE failed.");
    }
    requiredSize = m_nRequiredSize;
    return JpegStatus::Ok;
}

bool CVisualOnJpegEncoder::PushParameters() {
    const auto set = [this](VoJpegParameter id, int value) {
        return voJPEGEncSetParameter(*m_hVOCodec, id, value) == VO_OK;
    };
    return set(VOID_COM_VIDEO_WIDTH, m_nWidth) && set(VOID_COM_VIDEO_HEIGHT, m_nHeight) &&
           set(VOID_JPEG_QUALITY, static_cast<int>(m_nQuality)) && set(VOID_THUMPIC_SUPPT, m_bEncoderThumbnail) &&
           (!m_bEncoderThumbnail ||
            (set(VOID_THUMPIC_WIDTH, m_nThumbWidth) && set(VOID_THUMPIC_HEIGHT, m_nThumbHeight))) &&
           set(VOID_EXIFINFO_SUPPT, 0);
}

bool CVisualOnJpegEncoder::QueryRequiredSize() {
    int bytes = 0;
    if (voJPEGEncGetParameter(*m_hVOCodec, VOID_PRE_JPEGSIZE, bytes) != VO_OK) {
        return false;
    }
    m_nRequiredSize = bytes;
    return true;
}

JpegStatus CVisualOnJpegEncoder::fnSetSourceBuf(std::span<const BYTE> source) {
    if (!m_nIsSetupOK) {
        return Fail(JpegStatus::NotSetUp, u"[Camera] fnSetSourceBuf(), Not set up.");
    }
    if (!source.data()) {
        return Fail(JpegStatus::MissingBuffer, u"[Camera] fnSetSourceBuf(), SrcBuf is NULL.");
    }

    const SourceLayout& layout = *LayoutOf(m_nSrcBufType);
    const std::size_t pixels = PixelCount({m_nWidth, m_nHeight});
    const bool planar = layout.pixelsPerChroma != 0;
    const std::size_t chromaBytes = planar ? 2 * pixels / layout.pixelsPerChroma : 0;
    m_source = {};
    if (source.size() < pixels * layout.pixelBytes + chromaBytes) {
        return Fail(JpegStatus::SourceTooSmall, u"[Camera] fnSetSourceBuf(), SrcBuf too small.");
    }

    m_source = {{source.data()}, {m_nWidth * layout.pixelBytes}, layout.libraryType};
    if (planar) {
        m_source.planes[1] = source.data() + pixels;
        m_source.planes[2] = m_source.planes[1] + chromaBytes / 2;
        m_source.strides[1] = m_source.strides[2] = layout.pixelsPerChroma == 1 ? m_nWidth : m_nWidth / 2;
    }
    return JpegStatus::Ok;
}

JpegStatus CVisualOnJpegEncoder::EncodeFrameByChunk(std::span<BYTE> output, std::size_t& written) {
    if (!m_nIsSetupOK) {
        return Fail(JpegStatus::NotSetUp, u"[Camera] EncodeFrameByChunk(), Not set up.");
    }
    if (output.empty()) {
        return Fail(JpegStatus::MissingBuffer, u"[Camera] EncodeFrameByChunk(), DstBuf is empty.");
    }
    if (m_nRequiredSize == 0 && !QueryRequiredSize()) {
        return Fail(JpegStatus::SizeQueryFailed, u"[Camera] EncodeFrameByChunk(), VOID_PRE_JPEGSIZE failed.");
    }

    const VoResult result = voJPEGEncProcess(*m_hVOCodec, m_source, output, written);
    if (result == VO_OK || result == VO_ERR_OUTPUT_FULL) {
        return result == VO_OK ? JpegStatus::Ok : JpegStatus::MoreOutput;
    }
    return Fail(result == VO_ERR_UNSUPPORTED ? JpegStatus::WrongParameter : JpegStatus::EncodeFailed,
                Format(u"[Camera] EncodeFrameByChunk(), voJPEGEncProcess failed, %x", result));
}

JpegStatus CVisualOnJpegEncoder::Encode(std::span<const BYTE> source, std::span<BYTE> output, std::size_t& written) {
    if (const JpegStatus status = fnSetSourceBuf(source); status != JpegStatus::Ok) {
        return status;
    }
    if (output.size() < m_nRequiredSize) {
        return Fail(JpegStatus::OutputTooSmall, u"[Camera] Encode(), DstBuf too small.");
    }
    return EncodeFrameByChunk(output, written);
}
