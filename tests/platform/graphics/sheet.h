#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/graphics/drawing.h"

inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

/// A black bitmap with a context on it.
struct Sheet {
    Sheet(SIZE size, int depth) : dib(CreateDIBSection(size, depth)), bounds(RECT::At({}, size)) {}

    operator HDC() const { return dc.Get(); }

    /// The smallest rectangle around all that is not black.
    RECT Ink() const {
        RECT ink;
        for (LONG y = 0; y < bounds.bottom; ++y) {
            for (LONG x = 0; x < bounds.right; ++x) {
                ink = GetPixel(*this, {x, y}) != kBlack ? ink.Union(RECT::At({x, y}, {1, 1})) : ink;
            }
        }
        return ink;
    }

    DibSection dib;
    RECT bounds;
    MemoryDC dc{nullptr, dib.bitmap.Get()};
};
