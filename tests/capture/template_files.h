// Picture-theme templates, made to order.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace test {

inline constexpr BYTE kFrameRed = 248;

/// Writes a GIF with these frames. Frame 0 is red; every other is a window (index 0) in its left half and red in its
/// right half.
void WriteTemplate(std::u16string_view path, SIZE size, const std::vector<RECT>& frames);

}  // namespace test
