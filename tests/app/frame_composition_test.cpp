#include "app/screen/frame_composition.h"

#include <gmock/gmock.h>

#include "imaging/color/vo_color_conv.h"
#include "osd/colors.h"

namespace {

using testing::ElementsAre;

constexpr WORD kRed = 0xF800;
constexpr WORD kLight = 0xFFFF;
constexpr WORD kDim = ToRgb565(kOsdBlendColor);

constexpr SIZE kFrameSize{32, 16};
constexpr std::size_t kFramePixels = kFrameSize.cx * kFrameSize.cy;

std::span<BYTE> Bytes(std::vector<WORD>& pixels) {
    return {reinterpret_cast<BYTE*>(pixels.data()), pixels.size() * sizeof(WORD)};
}

/// White on the left and black on the right.
std::vector<BYTE> HalvedFrame(DWORD layout) {
    const bool planar = layout == FRAME_YUV420;
    std::vector<BYTE> frame(planar ? kFramePixels * 3 / 2 : kFramePixels * 2, 128);
    for (std::size_t pixel = 0; pixel < kFramePixels; ++pixel) {
        frame[planar ? pixel : pixel * 2 + 1] = pixel % kFrameSize.cx < kFrameSize.cx / 2 ? 255 : 0;
    }
    return frame;
}

TEST(ConvertFrameForDisplay, ScalesAndTurnsEveryYuvLayout) {
    COmbrixVoColorConv converter;
    for (const DWORD layout : {FRAME_YUV420, FRAME_PACKED_UYVY, FRAME_PACKED_VYUY}) {
        for (const SIZE target : {SIZE{16, 32}, SIZE{8, 16}}) {
            SCOPED_TRACE(testing::Message() << "layout " << layout << ", width " << target.cx);
            const std::vector<BYTE> frame = HalvedFrame(layout);
            std::vector<BYTE> work(kFramePixels * 2);
            std::vector<WORD> shown(target.cx * target.cy, kRed);

            ASSERT_TRUE(ConvertFrameForDisplay(
                converter, Bytes(shown), {frame, kFrameSize, layout | FRAME_LIES_ON_ITS_SIDE},
                {.scale = true, .targetSize = target, .turn = true}, Rotation::Clockwise90, work));

            EXPECT_EQ(shown[target.cx - 1], kLight);
            EXPECT_EQ(shown[shown.size() - target.cx], 0);
        }
    }
}

TEST(ConvertFrameForDisplay, PassesAFrameWithoutALayoutAndRefusesAnUndisplayableOne) {
    COmbrixVoColorConv converter;
    std::vector<WORD> frame(kFramePixels, kRed);
    std::vector<WORD> shown(kFramePixels);
    const auto convert = [&](DWORD flags) {
        return ConvertFrameForDisplay(converter, Bytes(shown), {Bytes(frame), kFrameSize, flags}, {}, {}, {});
    };

    EXPECT_FALSE(convert(FRAME_UNDISPLAYABLE));
    EXPECT_FALSE(convert(FRAME_YUV420)) << "there is no work buffer";
    EXPECT_TRUE(convert(0));
    EXPECT_EQ(shown, frame);
}

TEST(BlendOsd, KeepsReplacesOrDimsEachPixel) {
    const std::vector<WORD> osd{kKeyPixel, kRed, kDim, kDim};
    const auto blend = [&](std::optional<Dimming> dimming) {
        std::vector<WORD> frame{kLight, kLight, kLight, 2 * kKeyPixel};
        EXPECT_TRUE(BlendOsdIconOntoFrame({osd, {4, 1}}, {0, 0, 4, 1}, {frame, {4, 1}}, {}, dimming));
        return frame;
    };

    EXPECT_THAT(blend(std::nullopt), ElementsAre(kLight, kRed, kDim, kDim));
    EXPECT_THAT(blend(Dimming{kBlack, 16}), ElementsAre(kLight, kRed, 0x7BEF, kOpaqueKeyPixel));
    EXPECT_THAT(blend(Dimming{RGB(255, 0, 0), 99}), ElementsAre(kLight, kRed, kRed, kRed));
}

TEST(BlendOsd, StopsAtAPieceThatLeavesTheFrame) {
    constexpr SIZE kSize{240, 320};
    const std::vector<WORD> osd(kSize.cx * kSize.cy, kRed);
    const auto blend = [&](SIZE size, OsdCover cover, bool upsideDown, POINT probe) {
        std::vector<WORD> frame(osd.size());
        const bool fits = BlendOsdOntoFrame({osd, kSize}, {frame, size}, cover, upsideDown);
        return std::pair(fits, frame[probe.y * size.cx + probe.x] == kRed);
    };

    EXPECT_EQ(blend(kSize, OsdCover::Controls, false, {100, 20}), std::pair(true, true));
    EXPECT_EQ(blend(kSize, OsdCover::Controls, false, {100, 300}), std::pair(true, false));
    EXPECT_EQ(blend(kSize, OsdCover::Controls, true, {100, 300}), std::pair(true, true));
    EXPECT_EQ(blend(kSize, OsdCover::Everything, false, {100, 100}), std::pair(true, true));
    EXPECT_EQ(blend({200, 320}, OsdCover::Controls, false, {0, 0}), std::pair(false, false));
}

TEST(ThemeTemplate, OnlyTheCurrentWindowLetsThePreviewThrough) {
    std::vector<WORD> picture{kKeyPixel, kRed, kRed, kRed};
    MarkThemeWindow({picture, {4, 1}}, {.rect = {1, 0, 3, 1}, .mask = {0, 7}, .bytesPerPixel = 1});
    EXPECT_THAT(picture, ElementsAre(kOpaqueKeyPixel, kKeyPixel, kRed, kRed));

    std::vector<WORD> osd{kKeyPixel, kKeyPixel, kKeyPixel, kLight, kKeyPixel, kKeyPixel};
    FillKeyPixels({osd, {6, 1}}, {0, 0, 9, 9}, {picture, {4, 1}}, {1, 0});
    EXPECT_THAT(osd, ElementsAre(kKeyPixel, kOpaqueKeyPixel, kKeyPixel, kLight, kRed, kKeyPixel));
}

}  // namespace
