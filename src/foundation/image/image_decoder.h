#pragma once

#include <memory>

#include "foundation/image/image_codec.h"

/// The codec for any picture: it detects the format and hands the work to that format's codec.
/// Throws IDS_ERR_UNSUPPORTED_FORMAT for all but GIF.
class CImageDecoder final : public CImageCodec {
public:
    void Begin(CImageStream& stream, CodecImageInfo* info) override;
    void GetFrameInfo(CImageStream& stream, CodecFrameInfo& info, int index) override;
    void DecodeFrame(CImageStream& stream, const CodecFrameInfo& info, int index) override;
    void End() noexcept override;

private:
    CImageCodec& Inner() const;

    std::unique_ptr<CImageCodec> m_inner;  ///< Between Begin and End.
};
