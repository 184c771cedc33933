#include "imaging/test_frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/media/codecs/frame_converter.h"

namespace test {

Bytes Noise(std::size_t count) {
    std::minstd_rand random;
    Bytes bytes(count);
    std::ranges::generate(bytes, [&] { return static_cast<BYTE>(random() >> 8); });
    return bytes;
}

Bytes Turned(std::span<const BYTE> pixels, SIZE size, int pixelBytes, int quarters) {
    if (quarters == 0) {
        return {pixels.begin(), pixels.begin() + size.cx * size.cy * pixelBytes};
    }
    Bytes turned;
    for (int x = 0; x < size.cx; ++x) {
        for (int y = size.cy - 1; y >= 0; --y) {
            std::copy_n(&pixels[(y * size.cx + x) * pixelBytes], pixelBytes, std::back_inserter(turned));
        }
    }
    return Turned(turned, size.Exchanged(), pixelBytes, quarters - 1);
}

Bytes QuadrantsRgb888(SIZE size) {
    Bytes pixels;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const int column = x >= size.cx / 2;
            const Color& color = kQuadrants[y < size.cy / 2 ? column : 3 - column];
            std::copy(color.rbegin(), color.rend(), std::back_inserter(pixels));
        }
    }
    return pixels;
}

Bytes QuadrantsFrame(SIZE size, ColorFormat format) {
    const Bytes rgb = QuadrantsRgb888(size);
    OwnedFrame frame(size, format);
    EXPECT_TRUE(platform::ConvertFrame(ConstFrame::Over(rgb, size, ColorFormat::Rgb888), frame.View()));
    return {frame.Bytes().begin(), frame.Bytes().end()};
}

void ExpectQuadrants(std::span<const BYTE> rgb888, SIZE size, int quarters) {
    constexpr int kTolerance = 12;
    ASSERT_GE(rgb888.size(), RawFrameSize(size, ColorFormat::Rgb888));
    const POINT corners[] = {{0, 0}, {size.cx - 1, 0}, {size.cx - 1, size.cy - 1}, {0, size.cy - 1}};
    for (int i = 0; i < 4; ++i) {
        const POINT corner = corners[(i + quarters) % 4];
        const POINT middle{(corner.x + size.cx / 2) / 2, (corner.y + size.cy / 2) / 2};
        for (const auto [x, y] : {corner, middle}) {
            for (int channel = 0; channel < 3; ++channel) {
                EXPECT_NEAR(rgb888[(y * size.cx + x) * 3 + 2 - channel], kQuadrants[i][channel], kTolerance)
                    << "channel " << channel << " at " << x << ", " << y;
            }
        }
    }
}

}  // namespace test
