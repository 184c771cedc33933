// The JPEG encoder over the phone's JPEG library.
#pragma once

#include "imaging/jpeg/jpeg_encoder.h"
#include "platform/media/codecs/jpeg_library.h"

/// Call fnEncodeBegin once; then for each picture SetupEncodeParameters, fnSetSourceBuf, and EncodeFrameByChunk for as
/// long as it answers MoreOutput.
class CVisualOnJpegEncoder final : public CJpegEncoder {
public:
    /// Opens the library instance, unless it is open.
    JpegStatus fnEncodeBegin();
    JpegStatus SetupEncodeParameters(const DSVISUALONPARAMETER& parameters, std::size_t& requiredSize) override;
    /// The source has to stay until the picture's last chunk.
    JpegStatus fnSetSourceBuf(std::span<const BYTE> source);
    JpegStatus EncodeFrameByChunk(std::span<BYTE> output, std::size_t& written);

    /// fnSetSourceBuf and one chunk, into an output of at least the required size.
    JpegStatus Encode(std::span<const BYTE> source, std::span<BYTE> output, std::size_t& written) override;
    DWORD GetEncoderState() const override { return m_dwState; }

private:
    bool PushParameters();
    bool QueryRequiredSize();

    bool m_nIsSetupOK = false;
    std::size_t m_nRequiredSize = 0;
    UniqueVoJpegEncoder m_hVOCodec;
    VoJpegSource m_source;
    int m_nThumbWidth = 0;
    int m_nThumbHeight = 0;
};
