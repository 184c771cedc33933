// The colours that mean something special on the screen, and the configurable ones.
#pragma once

#include <string_view>

#include "imaging/display/key_color.h"

/// The transparent colour of the menu's controls, which lets them paint with kKeyColor.
inline constexpr COLORREF kMenuKeyColor = 0x000008;
/// Where the frame buffer holds this colour, the review picture shows through dimmed.
inline constexpr COLORREF kOsdBlendColor = 0x080000;
/// No background or no frame. It has seven digits, as in stored settings.
inline constexpr COLORREF kNoColor = 0xFFFFFFF;
/// As the colour that replaces another: leave it as it is.
inline constexpr COLORREF kNoReplacement = 0xFFFFFFFF;

/// What the label of a pressed button takes.
inline constexpr COLORREF kPressedLabelColor = kWhite;
inline constexpr COLORREF kPressedLabelKeyColor = 0x262626;

/// The colour of that name among the camera's "OSDMenu" settings.
COLORREF ReadOsdColor(std::u16string_view name, COLORREF otherwise);
