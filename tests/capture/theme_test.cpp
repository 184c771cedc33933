#include <gmock/gmock.h>

#include "capture/theme/pic_theme_resource.h"
#include "capture/theme/template_list.h"
#include "foundation/capture_codes.h"
#include "foundation/error.h"
#include "platform/core/bytes.h"
#include "platform/core/file.h"
#include "platform/core/hardware.h"
#include "platform/core/text.h"
#include "template_files.h"

namespace {

using test::WriteTemplate;
using testing::ElementsAre;

const std::u16string kFolder = u"\\Frames";
const std::u16string kPath = kFolder + u"\\frame.gif";
constexpr SIZE kSize{320, 240};
constexpr RECT kWhole = RECT::At({}, kSize);
constexpr std::size_t kWorkBytes = 1638400;
constexpr WORD kRed565 = 0xF800;

const TemplateRules kRules{.strFolder = kFolder, .dwSupportedSizes = SIZE_640x480, .nWorkBufferBytes = kWorkBytes};

WORD PixelAt(const CPicThemeResource& theme, int x, int y) {
    const BYTE* pixel = &theme.GetBits()[y * theme.GetStride() + x * 2];
    return static_cast<WORD>(pixel[0] | pixel[1] << 8);
}

std::vector<std::string> NamesIn(const CTemplateList& list) {
    std::vector<std::string> names;
    for (const TemplateEntry& entry : list.GetEntries()) {
        names.push_back(ToUtf8(entry.strFileName));
    }
    return names;
}

TEST(ValidateTemplate, AcceptsOnlyWindowsThatTheCameraCanFill) {
    const struct {
        const char* what;
        SIZE size;
        std::vector<RECT> frames;
        DWORD sizeClass;  // 0: refused
        float ratio;
    } cases[] = {
        {"4:3", kSize, {kWhole, kWhole}, SIZE_320x240, 0.5F},
        {"5:3", kSize, {kWhole, {0, 10, 320, 202}}, SIZE_320x240, 0.4F},
        {"windows", kSize, {kWhole, {40, 40, 200, 160}, {40, 40, 90, 90}, {100, 50, 200, 160}}, SIZE_160x120, 0.25F},
        {"one frame", kSize, {kWhole}},
        {"unknown size", kSize, {kWhole, {0, 0, 200, 150}}},
        {"upright window", kSize, {kWhole, {0, 0, 120, 160}}},
        {"window outside the photo", kSize, {kWhole, {0, 0, 160, 120}, {150, 0, 170, 20}}},
        {"photo outside the picture", kSize, {kWhole, kWhole.Offset(1, 0)}},
        {"larger than the buffer", {60000, 60000}, {kWhole, kWhole}},
    };
    for (const auto& [what, size, frames, sizeClass, ratio] : cases) {
        SCOPED_TRACE(what);
        WriteTemplate(kPath, size, frames);
        const auto geometry = ValidateTemplate(kPath, kRules).value_or(TemplateGeometry());
        EXPECT_EQ(geometry.dwSizeClass, sizeClass);
        EXPECT_EQ(geometry.fWidthRatio, ratio);
        EXPECT_EQ(geometry.fHeightRatio, ratio);
    }
}

TEST(TemplateList, FollowsTheFolderAndSkipsWhatCannotBeUsed) {
    ASSERT_TRUE(platform::SetHardware("card", "in"));
    WriteTemplate(kPath, kSize, {kWhole, kWhole});
    WriteTemplate(kFolder + u"\\large.gif", {640, 480}, {kWhole, {0, 0, 640, 480}});
    WriteTemplate(u"\\Storage Card\\Frames\\card.gif", kSize, {kWhole, kWhole});
    ASSERT_TRUE(platform::WriteWholeFile(kFolder + u"\\broken.gif", BytesOfText("GIF89a and no more")));

    CTemplateList list;
    std::atomic<bool> stop = false;
    TemplateRules smallOnes = kRules;
    smallOnes.dwSupportedSizes = SIZE_320x240 | SIZE_160x120;
    smallOnes.bOnCards = true;
    EXPECT_TRUE(list.Search(smallOnes, u"Default", {640, 480}, stop));
    EXPECT_THAT(NamesIn(list), ElementsAre("frame.gif", "card.gif"));
    EXPECT_EQ(list.GetAt(1).value().strFolder, u"\\Storage Card\\Frames");
    EXPECT_FALSE(list.GetAt(2));

    EXPECT_TRUE(list.Search(kRules, u"Default", {640, 480}, stop));
    EXPECT_EQ(list.IndexOf(u"LARGE.gif"), 2);
    EXPECT_FALSE(list.RemoveFile(u"\\frames\\frame.gif", kFolder));
    EXPECT_TRUE(list.RemoveFile(u"\\Frames\\FRAME.gif", kFolder));
    EXPECT_TRUE(list.AddFile(kPath, kRules));
    EXPECT_TRUE(list.AddFile(kPath, kRules));
    EXPECT_FALSE(list.AddFile(kFolder + u"\\broken.gif", kRules));
    EXPECT_THAT(NamesIn(list), ElementsAre("Default", "large.gif", "frame.gif"));

    stop = true;
    EXPECT_FALSE(list.Search(smallOnes, u"Default", {640, 480}, stop));
}

TEST(PicThemeResource, OnlyTheWindowsHaveMasks) {
    CPicThemeResource theme;
    WriteTemplate(kPath, kSize, {kWhole, kWhole});
    ASSERT_TRUE(theme.CreateThemeResource(kPath, ThemeFormat::Rgb888));
    EXPECT_EQ(theme.GetMaskIndex(1), 0);
    EXPECT_THAT(theme.GetBits().first(3), ElementsAre(0, 0, test::kFrameRed));

    WriteTemplate(kPath, kSize, {kWhole, kWhole, {0, 0, 6, 2}, {9, 9, 11, 10}});
    ASSERT_TRUE(theme.CreateThemeResource(kPath, ThemeFormat::Rgb888));
    const auto layers = theme.GetLayerTable();
    EXPECT_TRUE(layers[1].mask.empty());
    EXPECT_THAT(layers[2].mask, ElementsAre(0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1));
    EXPECT_EQ(layers[3].rect, (RECT{9, 9, 11, 10}));
    EXPECT_FALSE(theme.GetMaskIndex(1));
    EXPECT_EQ(theme.GetMaskIndex(3), 1);
    EXPECT_FALSE(theme.GetMaskIndex(4));
}

TEST(PicThemeResource, ACopyIsScaledAndFollowsItsSource) {
    constexpr SIZE kPadded{322, 242};
    WriteTemplate(kPath, kPadded, {{0, 0, 322, 120}, {2, 2, 322, 242}});
    CPicThemeResource theme;
    CPicThemeResource copy;
    std::vector<BYTE> work(kWorkBytes);
    ASSERT_TRUE(theme.CreateThemeResource(kPath, ThemeFormat::Rgb888));
    EXPECT_FALSE(copy.CreateThemeResource(theme, std::span(work).first(1000), std::nullopt, ThemeFormat::Rgb565));
    ASSERT_TRUE(copy.CreateThemeResource(theme, work, SIZE{161, 121}, ThemeFormat::Rgb565));

    const PicThemeLayer& window = copy.GetLayerTable()[1];
    EXPECT_EQ(window.rect, (RECT{1, 1, 161, 121}));
    ASSERT_EQ(window.mask.size(), 160U * 120);
    EXPECT_THAT(std::span(window.mask).subspan(79, 2), ElementsAre(0, 1));
    EXPECT_EQ(PixelAt(copy, 160, 58), kRed565);
    EXPECT_EQ(PixelAt(copy, 0, 62), 0) << "frame 0 does not reach here";

    std::ranges::fill(theme.GetBits(), 0xFF);
    ASSERT_TRUE(copy.ReloadThemeTemplate(theme, work));
    EXPECT_EQ(PixelAt(copy, 160, 120), 0xFFFF);
    ASSERT_TRUE(theme.ReloadThemeTemplate(kPath));
    ASSERT_TRUE(copy.ReloadThemeTemplate(theme, work));
    EXPECT_EQ(PixelAt(copy, 160, 120), 0);
}

TEST(PicThemeResource, AFileThatCannotBeUsedLeavesNothingBehind) {
    CPicThemeResource theme;
    WriteTemplate(kPath, kSize, {kWhole, kWhole});
    EXPECT_FALSE(theme.ReloadThemeTemplate(kPath));
    ASSERT_TRUE(theme.CreateThemeResource(kPath, ThemeFormat::Rgb565));

    WriteTemplate(kPath, {640, 480}, {kWhole, kWhole});
    EXPECT_FALSE(theme.ReloadThemeTemplate(kPath));

    ASSERT_TRUE(platform::WriteWholeFile(kPath, BytesOfText("no picture")));
    EXPECT_THROW(theme.CreateThemeResource(kPath, ThemeFormat::Rgb888), CError);
    EXPECT_TRUE(theme.IsEmpty());

    WriteTemplate(kPath, {100, 100}, {kWhole, kWhole});
    EXPECT_FALSE(theme.CreateThemeResource(kPath, ThemeFormat::Rgb888));
    EXPECT_EQ(theme.GetLayerCount(), 0);
}

}  // namespace
