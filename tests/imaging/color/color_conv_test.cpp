/*
 * Tests the software and the hardware color converters on frames whose four quadrants differ in
 * color. A test converts, scales, crops or turns such a frame, and ExpectQuadrants turns the
 * result into Rgb888 and checks that the colors are where they belong. That check itself goes
 * through the software converter, so one test judges the YUV frames through the scaler instead.
 * Other tests compare exact bytes or expect a refusal.
 */
#include <gtest/gtest.h>

#include "imaging/color/hw_color_conv.h"
#include "imaging/color/raw_frame_size.h"
#include "imaging/color/vo_color_conv.h"
#include "imaging/pixels/scaler.h"
#include "imaging/test_frames.h"
#include "platform/core/file_system.h"

namespace {

using test::Bytes;
using enum ColorFormat;

constexpr SIZE kSize{64, 48};
// Enough for 100 by 100 pixels of 3 bytes, the largest result being 100 by 90. Requests that need
// more than these 30000 bytes must be refused.
constexpr std::size_t kRoom = 100 * 100 * 3;

constexpr ColorFormat kAllFormats[] = {
    Yuv420SemiPlanar, Yuv420Planar, PackedY0UY1V, PackedY0VY1U, PackedUY0VY1, PackedUY1VY0, PackedVY0UY1, PackedVY1UY0,
    PackedY1UY0V,     PackedY1VY0U, Yuv422Planar, Yuv444Planar, Yuv444Packed, Rgb565,       Rgb555,       Rgb888,
};

// The size is that of the result, after any turn, and quarters is the number of clockwise quarter
// turns that the quadrants have made.
void ExpectQuadrants(const Bytes& frame, SIZE size, ColorFormat format, int quarters = 0) {
    SCOPED_TRACE(testing::Message() << "format " << std::hex << static_cast<DWORD>(format) << ", turns " << quarters);
    Bytes rgb(kRoom);
    ASSERT_TRUE(COmbrixVoColorConv().fnConvertFrame(frame, rgb, format, Rgb888, size, 0));
    test::ExpectQuadrants(rgb, size, quarters);
}

TEST(RawFrameSize, GoesByFamily) {
    // The odd height shows the rounding: 0x10001 takes 1.5 bytes per pixel for 480 rows, 640 * 480
    // * 1.5 = 460800, while the others count all 481 rows, as in 640 * 481 * 2 = 615680. An
    // unknown code gives 0.
    const std::pair<DWORD, std::size_t> sizes[] = {{0x10001, 460800}, {0x40002, 615680}, {0x1000002, 615680},
                                                   {0x10008, 615680}, {0x10010, 923520}, {0x10004, 923520},
                                                   {0x20, 0}};
    for (const auto& [code, bytes] : sizes) {
        EXPECT_EQ(CamGFunc::GetImageRawBufSize({640, 481}, ColorFormat{code}), bytes);
    }
}

TEST(SoftwareColorConv, AgreesWithTheScalerOnLayoutAndCoefficients) {
    // An error that the converter made in both directions would cancel out in ExpectQuadrants.
    // Reading the same frames through ScaleImage brings it to light.
    for (const ColorFormat format : {Yuv420Planar, Yuv420SemiPlanar}) {
        const Bytes frame = test::QuadrantsFrame(kSize, format);
        Bytes rgb(kRoom);
        ASSERT_TRUE(ScaleImage({frame, kSize, ScaleSourceKind::Yuv420, format}, {}, {rgb, {32, 24}}));
        test::ExpectQuadrants(rgb, {32, 24});
    }
}

TEST(SoftwareColorConv, ConvertsScalesAndTurnsEveryFormat) {
    COmbrixVoColorConv converter;
    Bytes result(kRoom);
    for (const ColorFormat format : kAllFormats) {
        const Bytes frame = test::QuadrantsFrame(kSize, format);
        for (const ColorFormat other : kAllFormats) {
            ASSERT_TRUE(converter.fnConvertFrame(frame, result, format, other, kSize, 0));
            ExpectQuadrants(result, kSize, other);
        }
        // One size shrinks to an odd height and the other enlarges, so formats that share chroma
        // between pixels meet both cases.
        for (const SIZE size : {SIZE{22, 17}, SIZE{100, 90}}) {
            ASSERT_TRUE(converter.fnScaleFrame(frame, result, kSize, size, format));
            ExpectQuadrants(result, size, format);
        }
        for (const int quarters : {0, 1, 2, 3}) {
            ASSERT_TRUE(converter.fnRotateFrame(frame, result, format, kSize, Rotation{quarters}));
            ExpectQuadrants(result, TurnedSize(kSize, Rotation{quarters}), format, quarters);
        }
        // The crop is 16 by 16 around the center at 32, 24, so it cuts equally into all four
        // quadrants and the result shows the same pattern.
        ASSERT_TRUE(converter.fnScaleCroppedFrame(frame, result, kSize, {24, 16, 40, 32}, {32, 32}, format));
        ExpectQuadrants(result, {32, 32}, format);
    }
}

TEST(SoftwareColorConv, MakesTurnedRgb565ForTheScreen) {
    COmbrixVoColorConv converter;
    for (const ColorFormat format : {Yuv420SemiPlanar, Yuv420Planar, PackedVY0UY1, PackedVY1UY0, Rgb565}) {
        for (const int quarters : {0, 1, 2, 3}) {
            // Rgb565 is only turned here, at its own size; the other formats are also scaled to an
            // odd size. The result buffer has exactly the bytes that RawFrameSize gives, with no
            // room to spare.
            const SIZE size = TurnedSize(format == Rgb565 ? kSize : SIZE{41, 31}, Rotation{quarters});
            Bytes result(RawFrameSize(size, Rgb565));
            ASSERT_TRUE(converter.fnConvertRotateFrame(test::QuadrantsFrame(kSize, format), result, format, Rgb565,
                                                       kSize, size, Rotation{quarters}));
            ExpectQuadrants(result, size, Rgb565, quarters);
        }
    }
}

TEST(SoftwareColorConv, MovesRgb565PixelsUnchanged) {
    COmbrixVoColorConv converter;
    const Bytes frame = test::Noise(RawFrameSize(kSize, Rgb565));
    Bytes result(frame.size());
    // The size {1, 1} does not limit the output: the whole frame comes out, turned by one quarter
    // with its 2-byte pixels intact.
    ASSERT_TRUE(converter.fnRotateRGB16(frame, result, kSize, {1, 1}, Rotation::Clockwise90));
    EXPECT_EQ(result, test::Turned(frame, kSize, 2, 1));

    const Bytes rows{1, 1, 2, 2, 3, 3, 4, 4};
    result.resize(4);
    // The pixels are 1 2 above 3 4. A crop of 1 by 2 that starts at column 1 gives the right
    // column, 2 and 4.
    ASSERT_TRUE(converter.fnScaleRGB565CroppedFrame(rows, result, {2, 2}, {1, 2}, {1, 0}));
    EXPECT_EQ(result, (Bytes{2, 2, 4, 4}));
    // The last argument is the number of bytes to skip after each source row, so with a width of 1
    // the pixels 2 and 4 are passed over.
    ASSERT_TRUE(converter.fnConvertFrame(rows, result, Rgb565, Rgb565, {1, 2}, 2));
    EXPECT_EQ(result, (Bytes{1, 1, 3, 3}));
}

TEST(SoftwareColorConv, RefusesWrongRequests) {
    COmbrixVoColorConv converter;
    const Bytes frame(kRoom);
    Bytes result(kRoom);
    EXPECT_FALSE(converter.fnConvertRotateFrame(frame, result, Yuv420Planar, Rgb888, kSize, kSize, Rotation::None));
    EXPECT_FALSE(converter.fnConvertRotateFrame(frame, result, PackedY0UY1V, Rgb565, kSize, kSize, Rotation::None));
    EXPECT_FALSE(converter.fnRotateRGB16(frame, result, kSize, kSize, Rotation{4}));
    EXPECT_FALSE(converter.fnRotateRGB16(frame, result, kSize, {0, 0}, Rotation::None));
    // No format has this code. The next request needs 200 * 200 * 2 = 80000 bytes and the buffer
    // has 30000; the crop further down reaches column 70 of a frame 64 wide.
    EXPECT_FALSE(converter.fnScaleFrame(frame, result, kSize, kSize, ColorFormat{0x30001}));
    EXPECT_FALSE(converter.fnScaleFrame(frame, result, kSize, {200, 200}, Rgb565));
    EXPECT_FALSE(converter.fnScaleFrame({}, result, kSize, kSize, Rgb565));
    EXPECT_FALSE(converter.fnScaleCroppedFrame(frame, result, kSize, {60, 0, 70, 10}, kSize, Rgb565));
}

TEST(HardwareColorConv, BlitsThroughTheDriver) {
    COmbrixQctHWColorConv converter;
    Bytes result(kRoom);
    for (const ColorFormat format : {Yuv420SemiPlanar, Yuv420Planar, Rgb565, Rgb888}) {
        const Bytes frame = test::QuadrantsFrame(kSize, format);
        ASSERT_TRUE(converter.fnRotateFrame(frame, result, format, kSize, Rotation::Clockwise270));
        ExpectQuadrants(result, kSize.Exchanged(), format, 3);
        ASSERT_TRUE(converter.fnScaleCroppedFrame(frame, result, kSize, {24, 16, 40, 32}, {32, 32}, format));
        ExpectQuadrants(result, {32, 32}, format);
    }

    const Bytes frame = test::QuadrantsFrame(kSize, Rgb565);
    // The buffer is large enough for the result, so the refusal comes from the size of the picture
    // and not from a lack of room.
    Bytes large(RawFrameSize({1280, 960}, Rgb565));
    EXPECT_FALSE(converter.fnScaleFrame(frame, large, kSize, {1280, 960}, Rgb565));
    EXPECT_FALSE(converter.fnScaleFrame(frame, result, kSize, kSize, PackedY0UY1V));
}

TEST(HardwareColorConv, FailsWithoutTheDriver) {
    // The driver file must be gone before the converter is made and used.
    ASSERT_TRUE(DeleteFile(u"\\Windows\\OmbrixMdp.dll"));
    Bytes result(kRoom);
    EXPECT_FALSE(COmbrixQctHWColorConv().fnRGB565toYUV420(Bytes(kRoom), result, kSize));
}

}  // namespace
