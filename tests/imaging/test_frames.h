// Pictures with known content, made and read without the code under test.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/media/color_format.h"

namespace test {

using Bytes = std::vector<BYTE>;

/// The same bytes on every run.
Bytes Noise(std::size_t count);

/// A quarter turn clockwise, `quarters` times, of a picture with unpadded rows.
Bytes Turned(std::span<const BYTE> pixels, SIZE size, int pixelBytes, int quarters);

/// Red, green, blue.
using Color = std::array<int, 3>;

/// Clockwise from the top left.
using Quadrants = std::array<Color, 4>;
inline constexpr Quadrants kQuadrants{{{220, 30, 40}, {20, 200, 60}, {30, 50, 230}, {240, 230, 20}}};

/// A picture of kQuadrants in blue, green, red.
Bytes QuadrantsRgb888(SIZE size);

/// The same in any format, through the platform's converter.
Bytes QuadrantsFrame(SIZE size, ColorFormat format);

/// Expects a blue, green, red picture to show kQuadrants, turned so many times.
void ExpectQuadrants(std::span<const BYTE> rgb888, SIZE size, int quarters = 0);

}  // namespace test
