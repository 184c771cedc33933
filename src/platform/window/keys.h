// Virtual keys: the wParam of WM_KEYDOWN and WM_KEYUP. Digits and letters are their capital ASCII codes.
#pragma once

#include "platform/core/types.h"

inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_PRINT = 0x2A;
inline constexpr UINT VK_F1 = 0x70;
inline constexpr UINT VK_F2 = 0x71;
inline constexpr UINT VK_F6 = 0x75;
inline constexpr UINT VK_F7 = 0x76;
inline constexpr UINT VK_F8 = 0x77;
inline constexpr UINT VK_F9 = 0x78;
inline constexpr UINT VK_F18 = 0x81;  ///< the power key
inline constexpr UINT VK_F23 = 0x86;
inline constexpr UINT VK_F24 = 0x87;
