#include <gmock/gmock.h>

#include "support/phone.h"

namespace test {
namespace {

TEST(ToolTest, WritesReadsAndDeletesEachTypeOfRegistryValue) {
    const Phone phone;
    const std::string path = R"(HKCU\New\Key\Some value)";
    const struct {
        std::string type, written, printed;
    } kValues[] = {{"dword", "0xFFFFFFFF", "4294967295"}, {"text", "Grüße", "Grüße"}, {"hex", "00FF1a", "00ff1a"}};
    for (const auto& value : kValues) {
        phone.Tool({"reg", "set", path, value.type, value.written});
        EXPECT_EQ(phone.Registry(path), value.printed);
    }
    for (const std::string& deleted : {path, std::string(R"(HKCU\New)")}) {
        phone.SetRegistry(path, 1);
        phone.Tool({"reg", "delete", deleted});
        EXPECT_EQ(phone.TryTool({"reg", "get", path}).status, 1);
    }
}

TEST(ToolTest, SaysInOneLineWhatItCouldNotDoOrDidNotUnderstand) {
    const Phone phone;
    const std::pair<Command, int> kCalls[] = {
        {{}, 2},
        {{"dance"}, 2},
        {{"reg"}, 2},
        {{"init", "now"}, 2},
        {{"reg", "get", "Nowhere\\x"}, 2},
        {{"reg", "set", "HKLM\\x", "dword", "many"}, 2},
        {{"key", "capture", "sideways"}, 2},
        {{"touch", "1"}, 2},
        {{"touch", "800", "0"}, 2},
        {{"post", "1", "2", "0x100000000"}, 2},
        {{"set", "light", "purple"}, 2},
        {{"set", "light", "two\nlines"}, 2},
        {{"set", "absent", "led,legs"}, 2},
        {{"command", "0x-1"}, 2},
        {{"reg", "delete", "HKLM\\Absent"}, 1},
        {{"command", "4021"}, 1},
        {{"copydata", "DesktopExplorerWindow", "0", "/absent"}, 1},
        {{"set", "foreground", "camera"}, 1},
    };
    for (const auto& [call, status] : kCalls) {
        const RunResult result = phone.TryTool(call);
        EXPECT_EQ(result.status, status) << testing::PrintToString(call);
        EXPECT_THAT(SplitLines(result.errors), testing::SizeIs(1));
    }
    EXPECT_THAT(phone.Tool({"--help"}), testing::HasSubstr("light bright|low"));
}

TEST(ToolTest, TakesNumbersInEitherBaseAndPathsWithSpareBackslashes) {
    const Phone phone;
    phone.Tool({"set", "orientation", "0x2"});
    EXPECT_EQ(phone.Tool({"reg", "get", R"(\HKLM\Software\Ombrix\OmbrixSensor\GSensor\EventChangedEx\)"}), "65538");
}

TEST(ToolTest, AWriteThatFailsIsReportedAndRemovesNothing) {
    const Phone phone;
    phone.Tool({"init"});
    const std::filesystem::path picture = phone.ScratchPath("screen.png");
    for (const auto& link : {picture, phone.HostPath("\\..\\hardware")}) {
        std::filesystem::create_symlink("/dev/full", link);
    }
    EXPECT_EQ(phone.TryTool({"screenshot", picture}).status, 1);
    EXPECT_TRUE(std::filesystem::is_symlink(picture));
    EXPECT_EQ(phone.TryTool({"set", "light", "low"}).status, 1);
}

}  // namespace
}  // namespace test
