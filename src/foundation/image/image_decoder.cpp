/*
 * Forwards the codec primitives to an inner codec that Begin picks by the stream's first bytes.
 * GetFrameInfo and DecodeFrame therefore need a Begin before them, and throw once End has dropped
 * the inner codec.
 */
#include "foundation/image/image_decoder.h"

#include "foundation/error.h"
#include "foundation/image/gif_codec.h"

namespace {

constexpr ErrorOrigin kNoCodec{38000, 39, 101};
constexpr ErrorOrigin kCodecCreation{38000, 39, 102};

}  // namespace

void CImageDecoder::Begin(CImageStream& stream, CodecImageInfo* info) {
    End();
    if (DetectImageFormat(&stream) != ImageFormat::Gif) {
        ThrowError(IDS_ERR_UNSUPPORTED_FORMAT, kNoCodec);
    }
    m_inner = AllocateOrThrow(kCodecCreation, [] { return std::make_unique<CGifCodec>(); });
    // The inner codec is stored before its own Begin, so End also cleans up one that failed there.
    m_inner->Begin(stream, info);
}

void CImageDecoder::GetFrameInfo(CImageStream& stream, CodecFrameInfo& info, int index) {
    Inner().GetFrameInfo(stream, info, index);
}

void CImageDecoder::DecodeFrame(CImageStream& stream, const CodecFrameInfo& info, int index) {
    Inner().DecodeFrame(stream, info, index);
}

void CImageDecoder::End() noexcept {
    if (m_inner) {
        m_inner->End();
        m_inner.reset();
    }
}

CImageCodec& CImageDecoder::Inner() const {
    if (!m_inner) {
        ThrowError(IDS_ERR_INVALID_STATE, kNoCodec);
    }
    return *m_inner;
}
