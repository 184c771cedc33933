// The colour that is transparent in the OSD's frame buffer, the overlays and the display layer.
#pragma once

#include "platform/graphics/color.h"

inline constexpr COLORREF kKeyColor = 0x000800;

/// The key colour in an RGB565 buffer.
inline constexpr WORD kKeyPixel = ToRgb565(kKeyColor);

/// Looks the same as kKeyPixel, and stands for it where a picture must not be transparent.
inline constexpr WORD kOpaqueKeyPixel = kKeyPixel + 1;
