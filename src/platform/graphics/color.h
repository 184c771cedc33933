// Colours, and their 16-bit form on the phone's screen.
#pragma once

#include "platform/core/types.h"

/// 0x00BBGGRR.
using COLORREF = DWORD;

/// What a call that returns a colour gives when it fails.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>(static_cast<BYTE>(red) | static_cast<BYTE>(green) << 8 |
                                 static_cast<BYTE>(blue) << 16);
}

constexpr BYTE GetRValue(COLORREF color) {
    return static_cast<BYTE>(color);
}

constexpr BYTE GetGValue(COLORREF color) {
    return static_cast<BYTE>(color >> 8);
}

constexpr BYTE GetBValue(COLORREF color) {
    return static_cast<BYTE>(color >> 16);
}

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

inline constexpr int kRgb565Bits = 16;

/// Drops the low bits of each channel.
constexpr WORD ToRgb565(COLORREF color) {
    return static_cast<WORD>((GetRValue(color) >> 3) << 11 | (GetGValue(color) >> 2) << 5 | GetBValue(color) >> 3);
}

/// Repeats the high bits of each channel in the low ones, so that white stays white and ToRgb565 gives `pixel` back.
constexpr COLORREF FromRgb565(WORD pixel) {
    const int red = pixel >> 11;
    const int green = pixel >> 5 & 0x3F;
    const int blue = pixel & 0x1F;
    return RGB(red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2);
}

struct PALETTEENTRY {
    BYTE peRed = 0;
    BYTE peGreen = 0;
    BYTE peBlue = 0;
    BYTE peFlags = 0;

    static constexpr PALETTEENTRY Of(COLORREF color) { return {GetRValue(color), GetGValue(color), GetBValue(color)}; }
    constexpr COLORREF Color() const { return RGB(peRed, peGreen, peBlue); }
    friend constexpr bool operator==(PALETTEENTRY, PALETTEENTRY) = default;
};
static_assert(sizeof(PALETTEENTRY) == 4);
