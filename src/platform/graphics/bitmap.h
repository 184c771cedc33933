// Bitmaps. All are top-down, and their pixels may be read and written directly for as long as they exist.
//
// | bits | a pixel                                                          |
// |------|------------------------------------------------------------------|
// | 8    | an index into the bitmap's colour table                          |
// | 16   | RGB565                                                           |
// | 24   | the bytes blue, green, red                                       |
// | 32   | the bytes blue, green, red, alpha; colours premultiplied by alpha |
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/graphics/color.h"
#include "platform/graphics/gdi_object.h"

struct BITMAP {
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;  ///< From one row to the next; a multiple of 4.
    WORD bmBitsPixel = 0;
    BYTE* bmBits = nullptr;

    constexpr SIZE Size() const { return {bmWidth, bmHeight}; }
    std::span<BYTE> Bytes() const { return {bmBits, static_cast<std::size_t>(bmWidthBytes) * bmHeight}; }
};

/// A bitmap with the address of its pixels. Empty when it could not be made.
struct DibSection {
    UniqueBitmap bitmap;
    std::span<BYTE> bits;  ///< Valid while `bitmap` is held.

    explicit operator bool() const { return static_cast<bool>(bitmap); }
};

/// Makes a bitmap of zero bytes. Refuses an empty size, another depth, and more than the phone's free memory.
DibSection CreateDIBSection(SIZE size, int bitsPerPixel);

std::optional<BITMAP> GetObject(HBITMAP bitmap);

/// Replaces the first entries of the colour table of an 8-bit bitmap, which starts as 256 greys.
bool SetDIBColorTable(HBITMAP bitmap, std::span<const PALETTEENTRY> colors);

/// Loads an uncompressed .bmp file of the phone (8, 16, 24 or 32 bits) as a 16-bit bitmap. Empty on failure.
UniqueBitmap SHLoadDIBitmap(std::u16string_view path);
