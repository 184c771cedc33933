#include "platform/core/hardware.h"

#include <gmock/gmock.h>

#include <atomic>

#include "platform/core/journal.h"
#include "support/process.h"

namespace {

using namespace platform;

TEST(Hardware, TakesSettingsInTheirWrittenForm) {
    EXPECT_TRUE(SetHardware("gps", "-33.5,151.25") && SetHardware("tilt", "1,-2,3") &&
                SetHardware("orientation", "3") && SetHardware("power", "low") && SetHardware("power", "suspend") &&
                SetHardware("power", "resume") && SetHardware("free-memory", "0x1000") &&
                SetHardware("fault", "lost-frame") && SetHardware("absent", "led,gps"));
    const HardwareState expected{.gps = GpsFix{-33.5, 151.25},
                                 .orientation = 3,
                                 .tilt = {1, -2, 3},
                                 .power = PowerSource::Low,
                                 .suspendCount = 1,
                                 .freeMemory = 4096,
                                 .fault = Fault::LostFrame,
                                 .absentParts = MaskOf(Part::Led) | MaskOf(Part::Gps)};
    EXPECT_EQ(ReadHardware(), expected);

    const std::pair<std::string_view, std::string_view> refused[] = {
        {"colour", "red"},    {"light", ""},   {"gps", "91,0"},      {"gps", "nan,0"},
        {"orientation", "4"}, {"tilt", "1,2"}, {"free-space", "-1"}, {"free-memory", "lots"}};
    for (const auto& [name, value] : refused) {
        EXPECT_FALSE(SetHardware(name, value)) << name << ' ' << value;
    }
    EXPECT_EQ(ReadHardware(), expected);
}

TEST(Hardware, AWatcherSeesAnotherProgramsChange) {
    std::atomic<bool> gotDark = false;
    const auto watch = WatchHardware([&](const HardwareState& before, const HardwareState& now) {
        gotDark = before.light == Light::Bright && now.light == Light::Low;
    });
    test::OutputOf({test::BuiltProgram("phone"), "set", "light", "low"});
    EXPECT_TRUE(test::Eventually([&] { return gotDark.load(); }));
}

TEST(Journal, AnEntryIsOneLine) {
    Journal(u"sound %d", 1020);
    Journal(u"mail %s", u"two\nlines");
    EXPECT_THAT(ReadJournal(), testing::ElementsAre("sound 1020", "mail two lines"));
}

}  // namespace
