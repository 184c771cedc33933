// The program's JPEG encoder, apart from the library that does the work.
#pragma once

#include <span>

#include "platform/core/types.h"

enum JpegSourceType : DWORD {
    JPEG_SOURCE_YUV420 = 1,
    JPEG_SOURCE_YUV422 = 2,
    JPEG_SOURCE_YUV444 = 4,
    JPEG_SOURCE_IGNORED_BIT = 8,
    JPEG_SOURCE_THREE_PLANES = 16,
    JPEG_SOURCE_RGB888 = 32,
    JPEG_SOURCE_RGB565 = 64,
    JPEG_SOURCE_PACKED_YUV422 = 128,  ///< Y0 U Y1 V.
};

/// Quality codes, named by their percentage.
enum JpegQualityCode : DWORD {
    JPEG_QUALITY_20 = 1,
    JPEG_QUALITY_30 = 2,
    JPEG_QUALITY_40 = 4,
    JPEG_QUALITY_50 = 8,
    JPEG_QUALITY_65 = 16,
    JPEG_QUALITY_80 = 32,
    JPEG_QUALITY_90 = 64,
    JPEG_QUALITY_IGNORED_BIT = 128,
};

enum class JpegStatus : int {
    Ok = 0,
    NoInstance = -1,
    SourceTooSmall = -3,
    MissingBuffer = -4,
    InitFailed = -5,
    EncodeFailed = -6,
    SizeQueryFailed = -7,
    NotSetUp = -8,
    MoreOutput = -9,  ///< Not a failure.
    OutputTooSmall = -10,
    UnsupportedSourceType = -11,
    ZeroSize = -13,
    UnsupportedQuality = -14,
    WrongParameter = -15,
    ParameterRefused = -17,
};

struct DSVISUALONPARAMETER {
    DWORD cbSize = sizeof(DSVISUALONPARAMETER);
    LONG nWidth = 0;
    LONG nHeight = 0;
    DWORD dwSourceType = 0;       ///< A JpegSourceType.
    DWORD dwQuality = 0;          ///< A JpegQualityCode.
    BOOL bThumbnailPass = FALSE;  ///< The caller's own note.
    BOOL bEncoderThumbnail = FALSE;
    LONG nThumbWidth = 0;
    LONG nThumbHeight = 0;
    BYTE reserved[8] = {};
};
static_assert(sizeof(DSVISUALONPARAMETER) == 44);

/// One instance serves one thread at a time. Failures are logged and returned, never thrown.
class CJpegEncoder {
public:
    CJpegEncoder() = default;
    CJpegEncoder(const CJpegEncoder&) = delete;
    CJpegEncoder& operator=(const CJpegEncoder&) = delete;
    virtual ~CJpegEncoder() = default;

    /// Starts a picture. `requiredSize` becomes the output size that Encode asks for.
    virtual JpegStatus SetupEncodeParameters(const DSVISUALONPARAMETER& parameters, std::size_t& requiredSize) = 0;
    virtual JpegStatus Encode(std::span<const BYTE> source, std::span<BYTE> output, std::size_t& written) = 0;
    virtual DWORD GetEncoderState() const = 0;

protected:
    int m_nWidth = 0;
    int m_nHeight = 0;
    DWORD m_nSrcBufType = JPEG_SOURCE_YUV420;
    DWORD m_nQuality = JPEG_QUALITY_50;  ///< A code until the set-up succeeds, then the percentage.
    bool m_bEncoderThumbnail = false;
    DWORD m_dwState = 0;
};
