// What the codecs say about a picture and its frames.
#pragma once

#include <vector>

#include "foundation/image/dib_image.h"
#include "foundation/image/image_format.h"

/// What a codec's Begin finds.
struct CodecImageInfo {
    static constexpr COLORREF kNoBackground = 0x00FFFFFF;

    ImageFormat format = ImageFormat::Unknown;
    SIZE size;  ///< Of the logical screen.
    COLORREF background = kNoBackground;
    int bitsPerPixel = 0;
    int frameCount = 0;
    DWORD flags = 1;
    bool hasExtraPaletteEntry = false;
    PaletteBlock palette;
};

/// Where a frame's pixels go.
struct FrameOutput {
    std::span<BYTE> pixels;
    std::span<BYTE> mask;
    int padding = 0;  ///< In pixels, after each row.
    SIZE size;
};

/// GetFrameInfo fills the first group; the caller of DecodeFrame adds the second.
struct CodecFrameInfo {
    static constexpr int kDefaultDelay = 100;

    bool interlaced = false;
    bool waitsForUserInput = false;
    int delay = kDefaultDelay;  ///< In 1/100 s.
    int disposal = 0;
    RECT frameRect;  ///< On the logical screen.
    int transparentIndex = kNoTransparency;
    int bytesPerPixel = 0;
    bool withMask = false;

    RECT targetRect;  ///< The part to decode, on the logical screen. It is scaled to the output's size.
    FrameOutput output;
    PaletteBlock* palette = nullptr;  ///< When given, both calls fill it.
};

struct CImageInfo {
    ImageFormat format = ImageFormat::Unknown;
    SIZE size;
    int colorCount = 0;
    COLORREF background = CLR_INVALID;
    int frameCount = 0;
    DWORD flags = 0;

    void Clear() { *this = {}; }
};

void FillImageInfo(CImageInfo& info, const CodecImageInfo& codecInfo);

/// One decoded frame.
struct CImageFrame {
    WORD delay = 0;  ///< In 1/100 s.
    BYTE disposal = 1;
    bool interlaced = false;
    bool waitsForUserInput = false;
    RECT frameRect;
    RECT decodedRect;  ///< The part of the frame that the DIB shows.
    CDibImage dib;     ///< Palette indices; empty for a frame of which nothing was decoded.

    void Reset() { *this = {}; }
};

using ImageFrames = std::vector<CImageFrame>;
