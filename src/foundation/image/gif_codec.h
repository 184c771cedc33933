#pragma once

#include <vector>

#include "foundation/image/image_codec.h"

/// Reads GIF87a and GIF89a, and scales by the nearest pixel. It composes nothing: disposal, delay and transparency go
/// to the caller with each frame. Malformed data throws IDS_ERR_MALFORMED_IMAGE, cut data IDS_ERR_END_OF_STREAM.
class CGifCodec final : public CImageCodec {
public:
    void Begin(CImageStream& stream, CodecImageInfo* info) override;
    void GetFrameInfo(CImageStream& stream, CodecFrameInfo& info, int index) override;
    void DecodeFrame(CImageStream& stream, const CodecFrameInfo& info, int index) override;
    void End() noexcept override;

private:
    /// From the start of the file.
    struct FrameOffsets {
        DWORD control = 0;  ///< Of the graphic control block; 0 when the frame has none.
        DWORD descriptor = 0;
    };

    void ParseStructure(CImageStream& stream);
    void ReadScreenDescriptor(CImageStream& stream);
    void ListFrames(const CImageStream& stream);
    void ReadFrameRecords(CImageStream& stream, CodecFrameInfo& info, int index) const;
    /// From behind a descriptor to behind its colour table.
    void ReadFramePalette(CImageStream& stream, BYTE packed, PaletteBlock* palette) const;
    /// Moves to the frame's codes, and gives their minimum size.
    int BeginFrameData(CImageStream& stream, int index, PaletteBlock* palette) const;
    bool HasFrame(int index) const { return index >= 0 && static_cast<std::size_t>(index) < m_frames.size(); }

    SIZE m_screenSize;
    std::vector<FrameOffsets> m_frames;
    PaletteBlock m_globalTable{.count = 0};
    BYTE m_backgroundIndex = 0;
    int m_globalTableBits = 0;
};
