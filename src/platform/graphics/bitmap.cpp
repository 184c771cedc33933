/*
 * Makes bitmaps and finds them again by handle in the shared object table. The graphics lock
 * covers the table and the colour table, but callers get the address of the pixels and use it
 * without the lock.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>

#include "platform/graphics/internal/objects.h"

using platform::LockGraphics;
using platform::Objects;
using platform::Pixmap;

DibSection CreateDIBSection(SIZE size, int bitsPerPixel) {
    const auto pixels = Pixmap::Allocate(size, bitsPerPixel, Pixmap::Rows::AlignedToFourBytes);
    if (!pixels) {
        return {};
    }
    // The pixels are allocated before the lock is taken; only the table needs it.
    const auto lock = LockGraphics();
    return {UniqueBitmap(Objects().bitmaps.Add(pixels)), pixels->Bytes()};
}

std::optional<BITMAP> GetObject(HBITMAP bitmap) {
    const auto lock = LockGraphics();
    const auto pixels = Objects().bitmaps.Find(bitmap);
    if (!pixels) {
        return std::nullopt;
    }
    return BITMAP{.bmWidth = pixels->Size().cx,
                  .bmHeight = pixels->Size().cy,
                  .bmWidthBytes = pixels->Stride(),
                  .bmBitsPixel = static_cast<WORD>(pixels->BitsPerPixel()),
                  .bmBits = pixels->Bytes().data()};
}

bool SetDIBColorTable(HBITMAP bitmap, std::span<const PALETTEENTRY> colors) {
    const auto lock = LockGraphics();
    const auto pixels = Objects().bitmaps.Find(bitmap);
    // Too many colours are refused as a whole. Fewer are fine: 16 colours replace entries 0 to 15
    // and leave the others.
    if (!pixels || !pixels->IsIndexed() || colors.size() > pixels->Palette().size()) {
        return false;
    }
    std::ranges::transform(colors, pixels->Palette().begin(),
                           [](PALETTEENTRY entry) { return platform::ToArgb(entry.Color()); });
    return true;
}
