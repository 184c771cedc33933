#include <gmock/gmock.h>

#include <algorithm>

#include "platform/core/file.h"
#include "platform/core/phone_folder.h"
#include "platform/graphics/display_processor.h"
#include "sheet.h"
#include "support/process.h"
#include "support/screen_pixels.h"

namespace {

using test::IsAbout;
using testing::ElementsAre;

/// Has Pillow save `image`, a Python expression, in the phone's root.
void SaveWithPillow(const std::string& image, const std::string& name) {
    test::OutputOf({"/usr/bin/python3", "-c", "import sys; from PIL import Image; " + image + ".save(sys.argv[1])",
                    platform::FilesFolder() / name});
}

TEST(Drawing, FillsEveryDepthInItsOwnLayoutWithExclusiveEdges) {
    const std::pair<int, std::vector<BYTE>> cases[] = {
        {16, {0, 0, 0x06, 0x11, 0, 0, 0, 0}},
        {24, {0, 0, 0, 0x33, 0x22, 0x11, 0, 0, 0, 0, 0, 0}},
        {32, {0, 0, 0, 0, 0x33, 0x22, 0x11, 0, 0, 0, 0, 0}},
    };
    for (auto [depth, rows] : cases) {
        const Sheet sheet({3, 2}, depth);
        ASSERT_TRUE(FillRect(sheet, {2, -5, 1, 1}, RGB(0x11, 0x22, 0x33)));
        rows.resize(rows.size() * 2);
        EXPECT_THAT(sheet.dib.bits, testing::ElementsAreArray(rows)) << depth;
    }
}

TEST(Drawing, KeysCompareAfterTruncationTo565) {
    const Sheet source({4, 1}, 16);
    std::ranges::copy(std::array<BYTE, 8>{0x40, 0, 0x41, 0, 0x01, 0, 0, 0x08}, source.dib.bits.begin());
    for (const auto& [key, keyed] : {std::pair{0x000800, 0}, {0x070B07, 0}, {0x080000, 2}, {0x000008, 3}}) {
        const Sheet target({4, 1}, 16);
        FillRect(target, target.bounds, kWhite);
        ASSERT_TRUE(TransparentImage(target, target.bounds, source, source.bounds, key));
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(GetPixel(target, {x, 0}), x == keyed ? kWhite : GetPixel(source, {x, 0})) << key << " at " << x;
        }
    }
}

TEST(Drawing, AnIndexedBitmapIsASourceThroughItsColorTable) {
    const Sheet strip({2, 1}, 8);
    strip.dib.bits[1] = 1;
    ASSERT_TRUE(SetDIBColorTable(strip.dib.bitmap.Get(), std::array{PALETTEENTRY::Of(kRed), PALETTEENTRY::Of(kBlue)}));
    const Sheet target({2, 1}, 16);
    TransparentImage(target, target.bounds, strip, strip.bounds, kRed);
    EXPECT_EQ(GetPixel(target, {0, 0}), kBlack);
    EXPECT_EQ(GetPixel(target, {1, 0}), kBlue);
    EXPECT_FALSE(FillRect(strip, strip.bounds, kRed));
}

TEST(Drawing, CopiesAreClippedToBothBitmapsAndMayOverlap) {
    const Sheet source({4, 4}, 24);
    FillRect(source, source.bounds, kRed);
    const Sheet target({10, 10}, 16);
    BitBlt(target, {-1, 5, 20, 20}, source, {-3, 2});
    EXPECT_EQ(target.Ink(), (RECT{2, 5, 6, 7}));

    BitBlt(target, {0, 1, 10, 11}, target, {0, 0});
    EXPECT_EQ(target.Ink(), (RECT{2, 6, 6, 8}));
}

TEST(Drawing, StretchesByTheNearestPixel) {
    const Sheet source({2, 2}, 32);
    FillRect(source, {1, 0, 2, 1}, kGreen);
    const Sheet target({10, 10}, 16);
    StretchBlt(target, {2, 2, 8, 10}, source, source.bounds);
    EXPECT_EQ(target.Ink(), (RECT{5, 2, 8, 6}));
}

TEST(Drawing, AGradientRunsFromLeftToRightAndSrcPaintAddsItsAlpha) {
    const Sheet gradient({100, 2}, 32);
    GradientFill(gradient, TRIVERTEX::At({0, 0}, kRed, 255), TRIVERTEX::At({100, 2}, kBlue, 255));
    EXPECT_EQ(GetPixel(gradient, {0, 1}), kRed);
    EXPECT_THAT(GetPixel(gradient, {50, 1}), IsAbout(127, 0, 127));

    const Sheet target({1, 1}, 32);
    FillRect(target, target.bounds, kGreen);
    BitBlt(target, target.bounds, gradient, {}, SRCPAINT);
    EXPECT_THAT(target.dib.bits, ElementsAre(0, 255, 255, 255));
}

TEST(Drawing, LinesLeaveOutTheirLastPixelAndDashesHaveGaps) {
    const Sheet sheet({30, 3}, 16);
    const UniquePen pen = CreatePen(PS_DASH, 1, kRed);
    const ScopedSelection selection(sheet, pen.Get());
    SetBkMode(sheet, TRANSPARENT);
    MoveToEx(sheet, {2, 1});
    LineTo(sheet, {25, 1});
    EXPECT_EQ(sheet.Ink(), (RECT{2, 1, 25, 2}));
    EXPECT_EQ(GetPixel(sheet, {9, 1}), kBlack);
}

TEST(Drawing, FramesLieInsideTheirRectangle) {
    const Sheet sheet({8, 8}, 16);
    FrameRect(sheet, {1, 1, 6, 7}, kRed, kBlue);
    EXPECT_EQ(sheet.Ink(), (RECT{1, 1, 6, 7}));
    EXPECT_EQ(GetPixel(sheet, {1, 3}), kRed);
    EXPECT_EQ(GetPixel(sheet, {3, 6}), kBlue);
    EXPECT_EQ(GetPixel(sheet, {3, 3}), kBlack);
}

TEST(GraphicsObjects, StaleHandlesAreHarmlessAndASelectedBitmapLivesOn) {
    Sheet sheet({2, 2}, 16);
    const HBITMAP bitmap = sheet.dib.bitmap.Get();
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_FALSE(GetObject(bitmap));
    EXPECT_TRUE(FillRect(sheet, sheet.bounds, kRed));

    const HDC dc = sheet;
    sheet.dc.Reset();
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_FALSE(FillRect(dc, sheet.bounds, kRed));
}

TEST(GraphicsObjects, ASavedStateComesBack) {
    const Sheet sheet({1, 1}, 16);
    {
        const ScopedDCState state(sheet);
        SetTextColor(sheet, kRed);
    }
    EXPECT_EQ(SetTextColor(sheet, kBlue), kBlack);
    EXPECT_FALSE(RestoreDC(sheet));
}

TEST(GraphicsObjects, ABitmapLargerThanTheFreeMemoryIsRefused) {
    ASSERT_EQ(test::RunProcess({test::BuiltProgram("phone"), "set", "free-memory", "100000"}).status, 0);
    EXPECT_TRUE(test::Eventually([] { return !CreateDIBSection({480, 800}, 16); }));
    EXPECT_TRUE(CreateDIBSection({100, 100}, 16));
    EXPECT_FALSE(CreateDIBSection({INT32_MAX, INT32_MAX}, 32));
    EXPECT_FALSE(CreateDIBSection({0, 1}, 16));
}

TEST(ImageFiles, BitmapFilesLoadTopDownAndCutOnesFail) {
    for (const std::string mode : {"RGB", "P", "RGBA"}) {
        SaveWithPillow("Image.frombytes('RGB', (1, 2), bytes([255, 0, 0, 0, 0, 255])).convert('" + mode + "')",
                       "a.bmp");
        const UniqueBitmap bitmap = SHLoadDIBitmap(u"\\a.bmp");
        const MemoryDC dc(nullptr, bitmap.Get());
        EXPECT_EQ(GetPixel(dc.Get(), {0, 0}), kRed) << mode;
        EXPECT_EQ(GetPixel(dc.Get(), {0, 1}), kBlue) << mode;
    }
    const std::vector<BYTE> whole = platform::ReadWholeFile(u"\\a.bmp").value();
    for (const std::size_t length : {std::size_t{10}, whole.size() - 1}) {
        ASSERT_TRUE(platform::WriteWholeFile(u"\\cut.bmp", std::span(whole).first(length)));
        EXPECT_FALSE(SHLoadDIBitmap(u"\\cut.bmp"));
    }
    EXPECT_FALSE(Img_LoadPNG2ARGB(u"\\a.bmp"));
}

TEST(ImageFiles, APngBlendsByItsAlpha) {
    SaveWithPillow("Image.new('RGBA', (1, 1), (255, 0, 0, 64))", "a.png");
    const UniqueBitmap image(Img_LoadPNG2ARGB(u"\\a.png"));
    const Sheet target({1, 1}, 24);
    FillRect(target, target.bounds, kBlue);
    ASSERT_TRUE(AlphaBlend(target, target.bounds, MemoryDC(nullptr, image.Get()).Get(), target.bounds));
    EXPECT_THAT(GetPixel(target, {}), IsAbout(64, 0, 191));
}

}  // namespace
