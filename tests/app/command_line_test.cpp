#include "app/startup/command_line.h"

#include <gtest/gtest.h>

#include "app/registry_paths.h"
#include "foundation/registry_helpers.h"
#include "platform/core/text.h"

namespace {

using CamGFunc::ParseCommandLine;

TEST(CommandLine, FindsTheModeAnywhereInTheLine) {
    const std::pair<std::u16string_view, int> cases[] = {
        {u"", -1},  {u"x", 0},    {u"/pa", 5},   {u"/p", 3},   {u"/size", 7}, {u"-video", 1},
        {u"/d", 2}, {u"/1vs", 9}, {u"/b /i", 0}, {u"/c", 255}, {u"-g", 8},    {u"/m", 4},
    };
    for (const auto& [line, mode] : cases) {
        EXPECT_EQ(ParseCommandLine(line).mode, mode) << ToUtf8(line);
    }
}

TEST(CommandLine, FallsBackToPhotoForAModeThatNoKeyOffers) {
    WriteRegDword(MakerPath(u"P2\\Enable"), 0);
    EXPECT_EQ(ParseCommandLine(u"/v").mode, 0);
    EXPECT_EQ(ParseCommandLine(u"/b").mode, 6);
    RegDeleteKey(HKEY_LOCAL_MACHINE, MakerPath(u"P2"));
    EXPECT_EQ(ParseCommandLine(u"/b").mode, 0) << "the search ends at the gap";
}

TEST(CommandLine, ReadsOnlyTheOptionValuesThatExist) {
    const CommandLine good = ParseCommandLine(u"  \"/v -fmt32 /r8192 /_audio2 /q0 -ombrixipc\" ");
    EXPECT_EQ(good.captureFormat, 32U);
    EXPECT_EQ(good.captureSize, 8192U);
    EXPECT_EQ(good.audio, 2U);
    EXPECT_EQ(good.quality, 0U);
    EXPECT_TRUE(good.requestLaunch);
    EXPECT_FALSE(good.actionScreen);
    EXPECT_EQ(ToUtf8(good.trimmed), "/v -fmt32 /r8192 /_audio2 /q0 -ombrixipc");

    const CommandLine bad = ParseCommandLine(u"/fmt /r4096 /all");
    EXPECT_EQ(bad.captureFormat, 0U);
    EXPECT_EQ(bad.captureSize, 0U);
    EXPECT_FALSE(bad.quality);
    EXPECT_TRUE(bad.actionScreen);
    EXPECT_EQ(ParseCommandLine(u"/r24").captureSize, 0U);
}

}  // namespace
