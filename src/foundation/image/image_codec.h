#pragma once

#include <optional>
#include <string_view>

#include "foundation/image/image_info.h"

/// A format implements four primitives; the other operations are built on them. Each of those begins and ends the
/// codec, throws CError, and leaves its results empty when it does.
class CImageCodec {
public:
    static constexpr int kFullSize = 100;

    CImageCodec() = default;
    virtual ~CImageCodec() = default;
    CImageCodec(const CImageCodec&) = delete;
    CImageCodec& operator=(const CImageCodec&) = delete;

    void ReadImageInfo(CImageStream& stream, CodecImageInfo& info);
    void ReadFileImageInfo(std::u16string_view path, CodecImageInfo& info);
    void ReadFrameInfo(CImageStream& stream, CodecFrameInfo& info, int index);

    /// Decodes the first frame, made smaller where it does not fit the box.
    void DecodeToDib(CImageStream& stream, CDibImage& dib, SIZE box);
    void DecodeFileToDib(std::u16string_view path, CDibImage& dib, SIZE box);

    /// Decodes every frame at that percentage of its size.
    void DecodeFrames(CImageStream& stream, CImageInfo& info, ImageFrames& frames, int percent = kFullSize);

    /// Decodes what lies within the clip rectangle of every frame, scaled as the logical screen to the target size.
    void DecodeFramesClipped(CImageStream& stream, CImageInfo& info, ImageFrames& frames,
                             std::optional<SIZE> targetSize = {}, std::optional<RECT> clipRect = {});
    void DecodeFileFramesClipped(std::u16string_view path, CImageInfo& info, ImageFrames& frames,
                                 std::optional<SIZE> targetSize = {}, std::optional<RECT> clipRect = {});

    /// Parses the picture, and describes it when there is a record.
    virtual void Begin(CImageStream& stream, CodecImageInfo* info) = 0;
    virtual void GetFrameInfo(CImageStream& stream, CodecFrameInfo& info, int index) = 0;
    virtual void DecodeFrame(CImageStream& stream, const CodecFrameInfo& info, int index) = 0;
    /// Forgets the picture.
    virtual void End() noexcept = 0;
};
