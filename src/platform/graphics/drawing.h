// Fills, lines and copies between device contexts.
//
// Right and bottom edges are exclusive, and everything is clipped to the bitmaps. A call returns false only for a
// bad handle or an unsuitable bitmap. 8-bit bitmaps are sources only. On a 32-bit bitmap a COLORREF has alpha 0.
#pragma once

#include "platform/graphics/device_context.h"

/// The edges of `area` may be given in either order.
bool FillRect(HDC dc, const RECT& area, COLORREF color);

/// A border of one pixel, inside `area`.
bool FrameRect(HDC dc, const RECT& area, COLORREF color);

/// The same with one colour for the upper and left edges and another for the lower and right ones.
bool FrameRect(HDC dc, const RECT& area, COLORREF upperLeft, COLORREF lowerRight);

enum FrameControlState : UINT { DFCS_BUTTONCHECK = 0, DFCS_CHECKED = 0x400 };

/// Draws a check box that fills `area`.
bool DrawFrameControl(HDC dc, const RECT& area, FrameControlState state);

/// The colour as the bitmap stores it; CLR_INVALID outside.
COLORREF GetPixel(HDC dc, POINT point);

/// A corner of a gradient. The channels are in the high bytes.
struct TRIVERTEX {
    LONG x = 0;
    LONG y = 0;
    WORD Red = 0;
    WORD Green = 0;
    WORD Blue = 0;
    WORD Alpha = 0;

    static constexpr TRIVERTEX At(POINT point, COLORREF color, BYTE alpha) {
        const auto widen = [](BYTE channel) { return static_cast<WORD>(channel << 8); };
        return {point.x,     point.y, widen(GetRValue(color)), widen(GetGValue(color)), widen(GetBValue(color)),
                widen(alpha)};
    }
};

/// Fills the rectangle between two corners with a gradient from left to right. A 32-bit bitmap also takes the alpha.
bool GradientFill(HDC dc, const TRIVERTEX& upperLeft, const TRIVERTEX& lowerRight);

enum PenStyle { PS_SOLID = 0, PS_DASH = 1 };

UniquePen CreatePen(PenStyle style, int width, COLORREF color);
bool MoveToEx(HDC dc, POINT point);

/// Draws with the pen from the current position up to `end`, without that pixel, and moves there.
bool LineTo(HDC dc, POINT end);

enum RasterOperation : DWORD { SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086 };

/// Copies a block of the size of `to` from `from` in the source. SRCPAINT ORs it with what is there.
bool BitBlt(HDC target, const RECT& to, HDC source, POINT from, RasterOperation operation = SRCCOPY);

/// Copies with scaling, by the nearest pixel.
bool StretchBlt(HDC target, const RECT& to, HDC source, const RECT& from, RasterOperation operation = SRCCOPY);

/// As StretchBlt, but leaves out the pixels of the colour `key`, as the source's depth would store it.
bool TransparentImage(HDC target, const RECT& to, HDC source, const RECT& from, COLORREF key);

/// Lays a 32-bit source over the target by the alpha of each pixel.
bool AlphaBlend(HDC target, const RECT& to, HDC source, const RECT& from);
