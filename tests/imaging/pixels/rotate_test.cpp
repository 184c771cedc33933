#include "imaging/pixels/rotate.h"

#include <gtest/gtest.h>

#include "imaging/pixels/packed422.h"
#include "imaging/test_frames.h"

namespace {

using test::Bytes;

/// Several tiles each way, and no multiple of one.
constexpr SIZE kSize{302, 134};
constexpr std::size_t kPixels = PixelCount(kSize);

void Append(Bytes& bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

Bytes TurnedPlanar420(std::span<const BYTE> frame, int quarters) {
    constexpr SIZE kChroma{kSize.cx / 2, kSize.cy / 2};
    Bytes turned = test::Turned(frame, kSize, 1, quarters);
    Append(turned, test::Turned(frame.subspan(kPixels), kChroma, 1, quarters));
    Append(turned, test::Turned(frame.subspan(kPixels * 5 / 4), kChroma, 1, quarters));
    return turned;
}

TEST(Rotate, TurnsEveryPlaneOfA420Frame) {
    const Bytes frame = test::Noise(kPixels * 3 / 2);
    Bytes result(frame.size());
    int quarters = 0;
    for (const auto rotate : {RotateYUV420Planar90, RotateYUV420Planar180, RotateYUV420Planar270}) {
        ASSERT_TRUE(rotate(frame, result, kSize));
        EXPECT_EQ(result, TurnedPlanar420(frame, ++quarters));
        EXPECT_FALSE(rotate(frame, std::span(result).subspan(1), kSize));
        EXPECT_FALSE(rotate(frame, result, {0, 2}));
    }
}

TEST(Rotate, KeepsTheOrderInsideChromaPairs) {
    Bytes result(12);
    ASSERT_TRUE(RotateYUV420SemiPlanar180(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 20, 21}, result, {4, 2}));
    EXPECT_EQ(result, (Bytes{8, 7, 6, 5, 4, 3, 2, 1, 20, 21, 10, 11}));
}

TEST(RotateImageBlock, MovesWholePixels) {
    for (const int pixelBytes : {1, 2, 3, 4}) {
        const Bytes picture = test::Noise(kPixels * pixelBytes);
        for (const int quarters : {0, 1, 2, 3}) {
            Bytes result(picture.size());
            ASSERT_TRUE(RotateImageBlock(picture, result, Rotation{quarters}, kSize, pixelBytes * 8, kSize));
            EXPECT_EQ(result, test::Turned(picture, kSize, pixelBytes, quarters));
        }
    }
}

TEST(RotateImageBlock, TakesTheCentreOrForQuarterTurnsTheCorner) {
    const Bytes picture{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const Bytes expected[] = {{2, 3, 6, 7, 0, 0}, {5, 1, 0, 6, 2, 0}, {7, 6, 3, 2, 0, 0}, {2, 6, 0, 1, 5, 0}};
    for (const int quarters : {0, 1, 2, 3}) {
        Bytes result(6);
        ASSERT_TRUE(RotateImageBlock(picture, result, Rotation{quarters}, {4, 3}, 8, {2, 2}));
        EXPECT_EQ(result, expected[quarters]);
    }
    Bytes result(32);
    EXPECT_FALSE(RotateImageBlock(picture, result, Rotation{4}, {4, 3}, 8, {2, 2}));
    EXPECT_FALSE(RotateImageBlock(picture, result, Rotation::None, {4, 3}, 8, {3, 4}));
    EXPECT_FALSE(RotateImageBlock(picture, result, Rotation::None, {4, 3}, 16, {2, 2}));
}

TEST(Packed422, ReadsEveryByteOrder) {
    constexpr BYTE kY0 = 1, kY1 = 2, kU = 3, kV = 4;
    const std::pair<DWORD, Bytes> pairs[] = {
        {0x40002, {kY0, kU, kY1, kV}},  {0x80002, {kY0, kV, kY1, kU}},  {0x100002, {kU, kY0, kV, kY1}},
        {0x200002, {kU, kY1, kV, kY0}}, {0x400002, {kV, kY0, kU, kY1}}, {0x800002, {kV, kY1, kU, kY0}},
    };
    for (const auto& [code, pair] : pairs) {
        Bytes result(4);
        ASSERT_TRUE(ConvertPacked422ToPlanar(result, ColorFormat::Yuv422Planar, Rotation::None, pair, {2, 1},
                                             ColorFormat{code}));
        EXPECT_EQ(result, (Bytes{kY0, kY1, kU, kV}));
        result.resize(6);
        ASSERT_TRUE(ConvertPacked422ToPlanar(result, ColorFormat::Yuv444Planar, Rotation::None, pair, {2, 1},
                                             ColorFormat{code}));
        EXPECT_EQ(result, (Bytes{kY0, kY1, kU, kU, kV, kV}));
    }
}

TEST(Packed422, AveragesTheChromaOfTwoRows) {
    const Bytes frame{50, 1, 100, 2, 255, 3, 7, 4, 53, 5, 102, 6, 255, 7, 9, 8};
    Bytes result(12);
    ASSERT_TRUE(ConvertPacked422ToYUV420(frame, {4, 2}, result, ColorFormat::PackedVY0UY1, Rotation::None));
    EXPECT_EQ(result, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 101, 8, 51, 255}));

    result.resize(16);
    ASSERT_TRUE(ConvertPacked422ToPlanar(result, ColorFormat::Yuv422Planar, Rotation::Clockwise90, frame, {4, 2},
                                         ColorFormat::PackedY0UY1V));
    EXPECT_EQ(result, (Bytes{53, 50, 102, 100, 255, 255, 9, 7, 3, 3, 5, 5, 4, 4, 6, 6}));
}

TEST(Packed422, TurnsWhileItConverts) {
    const Bytes frame = test::Noise(kPixels * 2);
    for (const ColorFormat format : {ColorFormat::PackedUY1VY0, ColorFormat::PackedVY0UY1, ColorFormat::PackedVY1UY0}) {
        Bytes plain(kPixels * 3 / 2);
        ASSERT_TRUE(ConvertPacked422ToPlanar(plain, ColorFormat::Yuv420Planar, Rotation::None, frame, kSize, format));
        for (const int quarters : {0, 1, 2, 3}) {
            Bytes result(plain.size());
            ASSERT_TRUE(ConvertPacked422ToYUV420(frame, kSize, result, format, Rotation{quarters}));
            EXPECT_EQ(result, TurnedPlanar420(plain, quarters == 2 ? 0 : quarters));
        }
    }
}

TEST(Packed422, RefusesWhatItWouldNotWrite) {
    const Bytes frame(16);
    Bytes result(24);
    EXPECT_FALSE(ConvertPacked422ToYUV420(frame, {4, 2}, result, ColorFormat::PackedY0UY1V, Rotation::None));
    EXPECT_FALSE(ConvertPacked422ToYUV420(frame, {4, 2}, std::span(result).first(11), ColorFormat::PackedUY1VY0,
                                          Rotation::None));
    const std::tuple<ColorFormat, Rotation, ColorFormat> refused[] = {
        {ColorFormat::Yuv420Planar, Rotation::Clockwise90, ColorFormat::PackedY0UY1V},
        {ColorFormat::Yuv422Planar, Rotation::Clockwise90, ColorFormat::PackedVY0UY1},
        {ColorFormat::Yuv422Planar, Rotation::Half, ColorFormat::PackedY0UY1V},
        {ColorFormat::Rgb565, Rotation::None, ColorFormat::PackedY0UY1V},
        {ColorFormat::Yuv422Planar, Rotation::None, ColorFormat::Yuv422Planar},
    };
    for (const auto& [target, rotation, source] : refused) {
        EXPECT_FALSE(ConvertPacked422ToPlanar(result, target, rotation, frame, {4, 2}, source));
    }
}

}  // namespace
