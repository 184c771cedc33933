// Bitmaps that the program draws into, and the alpha channel of 32-bit ones.
#pragma once

#include <span>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"

/// A top-down bitmap whose rows are padded to a multiple of four pixels. Its fields are all set or all clear.
struct DibBuffer {
    UniqueBitmap bitmap;
    std::span<BYTE> bits;
    int rowPad = 0;  ///< Pixels added to each row.

    DibBuffer() = default;
    DibBuffer(DibBuffer&& other) noexcept { *this = std::move(other); }
    DibBuffer& operator=(DibBuffer&& other) noexcept {
        bitmap = std::move(other.bitmap);
        bits = std::exchange(other.bits, {});
        rowPad = std::exchange(other.rowPad, 0);
        return *this;
    }

    HBITMAP Get() const { return bitmap.Get(); }
    explicit operator bool() const { return static_cast<bool>(bitmap); }

    /// The pixels of a 16-bit buffer.
    std::span<WORD> Pixels16() const { return {reinterpret_cast<WORD*>(bits.data()), bits.size() / sizeof(WORD)}; }
};

/// The depth of the bitmap that `dc` draws on; 0 without one.
int RGBBitcountPerPixelInDC(HDC dc);

inline constexpr BYTE kOpaqueAlpha = 255;

/// Whether `dc` draws on a bitmap with an alpha channel, which most drawing calls leave transparent.
inline bool HasAlphaChannel(HDC dc) {
    constexpr int kArgbBitsPerPixel = 32;
    return RGBBitcountPerPixelInDC(dc) == kArgbBitsPerPixel;
}

namespace CamGFunc {

/// Gives `buffer` a bitmap of 15 (stored as 16), 16, 24 or 32 bits a pixel. One of that size and depth is kept.
bool CreateDIBBuffer(SIZE size, DibBuffer& buffer, int bitsPerPixel, bool clear);

/// Whether there was a bitmap to free.
bool ReleaseDIBBuffer(DibBuffer& buffer);

/// Fills `area` with one colour and alpha.
bool GradientFillAlpha(HDC dc, const RECT& area, COLORREF color, BYTE alpha);

/// Fills `workArea` of `workDc` and ORs it into `area`: with black, that sets the alpha and keeps the picture.
/// Without a `workDc` it fills `area` itself.
bool GradientFillAlpha(HDC dc, HDC workDc, const RECT& area, const RECT& workArea, COLORREF color, BYTE alpha);

}  // namespace CamGFunc
