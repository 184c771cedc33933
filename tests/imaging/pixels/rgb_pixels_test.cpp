#include "imaging/pixels/rgb_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "imaging/pixels/frame_copy.h"
#include "imaging/test_frames.h"

namespace {

using test::Bytes;

TEST(RgbPixels, ConvertsTo565InPlace) {
    Bytes pixels{0x07, 0x03, 0xFF, 0x08, 0xFC, 0x00};
    ASSERT_TRUE(ConvertBGR24ToRGB565(pixels, pixels, {2, 1}));
    EXPECT_EQ(Bytes(pixels.begin(), pixels.begin() + 4), (Bytes{0x00, 0xF8, 0xE1, 0x07}));
    EXPECT_FALSE(ConvertBGR24ToRGB565(pixels, pixels, {3, 1}));
}

Bytes Sharpened(const Bytes& image, SIZE size, std::int64_t factor) {
    Bytes result = image;
    const int stride = size.cx * 3;
    for (int y = 1; y < size.cy - 1; ++y) {
        for (int i = y * stride + 3; i < (y + 1) * stride - 3; ++i) {
            std::int64_t sum = factor * image[i];
            for (const int offset : {-stride - 3, -stride, -stride + 3, -3, 3, stride - 3, stride, stride + 3}) {
                sum -= image[i + offset];
            }
            result[i] = static_cast<BYTE>(std::clamp<std::int64_t>(sum / (factor - 8), 0, 255));
        }
    }
    return result;
}

TEST(RgbPixels, SharpensExactlyAsIntegersWould) {
    constexpr SIZE kSize{101, 60};
    Bytes original = test::Noise(kSize.cx * kSize.cy * 3);
    for (const int factor : {9, 11, 16, 57, 4001, 2'000'000'000}) {
        Bytes image = original;
        ASSERT_TRUE(SharpenRGB24(image, kSize, factor));
        EXPECT_EQ(image, Sharpened(original, kSize, factor)) << factor;
    }
    EXPECT_FALSE(SharpenRGB24(original, kSize, 8));
}

TEST(RgbPixels, MovesPixelsOffTheColorKey) {
    const struct {
        KeyPixelType type;
        DWORD key;
        Bytes before, after;
    } cases[] = {
        {KeyPixelType::Rgb565As555, 0x20, {0x60, 0, 0x20, 0}, {0x21, 0, 0x20, 0}},
        {KeyPixelType::Rgb565, 64, {64, 1, 64, 0}, {64, 1, 65, 0}},
        {KeyPixelType::Rgb24, 0x000800, {0, 8, 1, 0, 8, 0}, {0, 8, 1, 8, 8, 0}},
        {KeyPixelType::Rgb32, 0x000800, {1, 8, 0, 0, 0, 8, 0, 9}, {1, 8, 0, 0, 8, 8, 0, 9}},
    };
    for (auto [type, key, pixels, after] : cases) {
        ASSERT_TRUE(ReplaceColorKeyPixels(pixels, {2, 1}, key, type));
        EXPECT_EQ(pixels, after);
        EXPECT_FALSE(ReplaceColorKeyPixels(pixels, {3, 1}, key, type));
        EXPECT_FALSE(ReplaceColorKeyPixels(pixels, {1, 1}, key, KeyPixelType{4}));
    }
}

TEST(RgbPixels, OffsetsChannelsWithinTheirRange) {
    EXPECT_EQ(OffsetColorChannels(0xFFF01000, 24), 0x00FF2818u);
    EXPECT_EQ(OffsetColorChannels(0x00F01000, -24), 0x00D80000u);
}

TEST(FrameCopy, PutsUBeforeV) {
    Bytes frame{1, 2, 3, 4, 5, 6, 7, 8, 'a', 'b', 'c', 'd'};
    const Bytes planar{1, 2, 3, 4, 5, 6, 7, 8, 'b', 'd', 'a', 'c'};
    Bytes other(frame.size());
    ASSERT_TRUE(CopyFrameDeinterleaveChroma(frame, other, {4, 2}));
    EXPECT_EQ(other, planar);
    ASSERT_TRUE(DeinterleaveChroma(frame, other, {4, 2}));
    EXPECT_EQ(frame, planar);
    EXPECT_FALSE(CopyFrameDeinterleaveChroma(frame, other, {4, 4}));
}

TEST(FrameCopy, ClearsAndClipsARectangle) {
    const Bytes source{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    Bytes target(8, 9);
    EXPECT_FALSE(CopyImageRect(target, {1, 1}, {}, source, {1, 1}, {0, 0, 1, 1}, 5, true));
    ASSERT_TRUE(CopyImageRect(target, {2, 2}, {1, 0}, source, {3, 2}, {1, 1, 3, 5}, 2, false));
    EXPECT_EQ(target, (Bytes{9, 9, 5, 5, 9, 9, 9, 9}));
    ASSERT_TRUE(CopyImageRect(target, {2, 2}, {-1, 1}, source, {3, 2}, {0, 0, 3, 2}, 2, true));
    EXPECT_EQ(target, (Bytes{0, 0, 0, 0, 2, 2, 3, 3}));
}

}  // namespace
