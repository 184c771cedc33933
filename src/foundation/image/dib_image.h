#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/graphics/bitmap.h"

struct PaletteBlock {
    static constexpr WORD kVersion = 0x30;
    static constexpr WORD kCapacity = 256;

    WORD version = kVersion;
    WORD count = kCapacity;
    std::array<PALETTEENTRY, kCapacity> entries;

    std::span<const PALETTEENTRY> Colors() const { return std::span(entries).first(count); }
};
static_assert(sizeof(PaletteBlock) == 1028);

/// The transparent value of a picture that has none.
inline constexpr int kNoTransparency = -1;

/// The pixels that make a row's length a multiple of four, which aligns the rows of every depth.
constexpr int RowPaddingFor(int width) {
    constexpr int kAlignment = 4;
    return (kAlignment - width % kAlignment) % kAlignment;
}

/// A top-down bitmap that the codecs decode into, with a palette when a pixel is one byte, and a mask on request.
class CDibImage {
public:
    CDibImage() = default;
    CDibImage(CDibImage&& source) noexcept { MoveFrom(source); }
    CDibImage& operator=(CDibImage&& source) noexcept;
    ~CDibImage() = default;

    /// A side that is not above 0 gives an empty image. Throws IDS_ERR_OUT_OF_MEMORY, and is empty then.
    void Create(int width, int height, int bytesPerPixel, bool withMask);
    void Reset() { Init(); }
    /// Takes over all that the source holds, which is empty afterwards.
    void MoveFrom(CDibImage& source) noexcept;

    bool IsEmpty() const { return !m_state.pixels; }
    int Width() const { return m_state.size.cx; }
    int Height() const { return m_state.size.cy; }
    SIZE Size() const { return m_state.size; }
    /// Unused pixels at the end of each row, which make its length a multiple of 4.
    int Padding() const { return m_state.padding; }
    int BytesPerPixel() const { return m_state.bytesPerPixel; }
    std::size_t RowBytes() const { return static_cast<std::size_t>(Width() + Padding()) * BytesPerPixel(); }

    /// The bitmaps are wider than the image by its padding.
    HBITMAP Bitmap() const { return m_state.pixels.bitmap.Get(); }
    HBITMAP MaskBitmap() const { return m_state.mask.bitmap.Get(); }
    std::span<BYTE> Pixels() const { return m_state.pixels.bits; }
    std::span<BYTE> MaskPixels() const { return m_state.mask.bits; }
    /// Without the padding.
    std::span<BYTE> Row(int y) const;

    /// Null unless a pixel is one byte.
    PaletteBlock* Palette() const { return m_state.palette.get(); }
    /// Makes the bitmap draw with the palette's colours. The codecs do this after decoding.
    void ApplyPalette() const;

    /// A palette index or a colour, or kNoTransparency.
    int Transparent() const { return m_state.transparent; }
    void SetTransparent(int value) { m_state.transparent = value; }

private:
    struct State {
        SIZE size;
        int padding = 0;
        int bytesPerPixel = 0;
        DibSection pixels;
        DibSection mask;
        int transparent = kNoTransparency;
        std::unique_ptr<PaletteBlock> palette;
    };

    void Init() { m_state = {}; }

    State m_state;
};
