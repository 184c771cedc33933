#include "platform/core/msg_queue.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"
#include "platform/devices/power.h"
#include "support/device_bench.h"

namespace {

using test::SetDevice;
using testing::ElementsAre;

constexpr DWORD kPatienceMs = 30000;

TEST(Power, ReportsEvenTheShortestSuspendAndOnlyTheKindsAskedFor) {
    const UniqueHandle queue = CreateMsgQueue(u"Power", {MSGQUEUE_NOPRECOMMIT, 10, sizeof(POWER_BROADCAST), true});
    const UniqueHandle notifications = RequestPowerNotifications(queue, PBT_TRANSITION);
    ASSERT_TRUE(notifications);
    SetDevice("power", "battery");
    SetDevice("power", "suspend");
    SetDevice("power", "resume");

    for (const DWORD state : {POWER_STATE_SUSPEND, POWER_STATE_ON}) {
        POWER_BROADCAST broadcast;
        ASSERT_TRUE(ReadMsgQueue(queue, WritableBytesOf(broadcast), kPatienceMs));
        EXPECT_EQ(broadcast.Message, PBT_TRANSITION);
        EXPECT_EQ(broadcast.Flags, state);
    }
}

TEST(Power, ALowBatteryDisablesTheCameraUntilThePhoneIsPluggedIn) {
    const auto isDisabled = [] { return RegistryGetDWORD(HKEY_LOCAL_MACHINE, kBatteryDriverKey, kDisableCameraValue); };
    const UniqueHandle warning = CreateEvent(u"VPDDisableCameraEvent_VqCSP20_Main");
    SetDevice("power", "low");
    EXPECT_EQ(WaitForSingleObject(warning, 0), WAIT_OBJECT_0);
    EXPECT_EQ(isDisabled(), 1U);
    EXPECT_EQ(GetSystemPowerStatusEx2().value().ACLineStatus, AC_LINE_OFFLINE);

    SetDevice("power", "ac");
    EXPECT_EQ(WaitForSingleObject(warning, 0), WAIT_TIMEOUT);
    EXPECT_EQ(isDisabled(), 0U);
    EXPECT_EQ(GetSystemPowerStatusEx2().value().ACLineStatus, AC_LINE_ONLINE);
}

TEST(Power, TheBacklightIsHeldUntilItsRequirementGoes) {
    EXPECT_EQ(ReleasePowerRequirement(SetPowerRequirement(kBacklightDeviceName, D0)), ERROR_SUCCESS);
    SetDevice("absent", "backlight");
    EXPECT_EQ(ReleasePowerRequirement(SetPowerRequirement(kBacklightDeviceName, D0)), ERROR_INVALID_HANDLE);
    EXPECT_THAT(platform::ReadJournal(), ElementsAre("device BKL1: require D0", "device BKL1: release"));
}

TEST(StorageCard, IsAnnouncedWhenItComesAndGoesButNotWhenItIsProtected) {
    test::RecordingWindow window;
    window.onMessage = [](MSG message) {
        if (message.message == WM_DEVICECHANGE) {
            EXPECT_EQ(ToUtf8(TextIn(RecordFromLParam<DEV_BROADCAST_PORT>(message.lParam)->dbcp_name)), "DSK1:");
        }
    };
    for (const char* state : {"in", "protected", "out"}) {
        SetDevice("card", state);
    }
    EXPECT_TRUE(window.PumpUntil([&] { return window.Received(WM_DEVICECHANGE).size() >= 2; }));
    EXPECT_THAT(window.Received(WM_DEVICECHANGE), ElementsAre(DBT_DEVICEARRIVAL, DBT_DEVICEREMOVECOMPLETE));
}

}  // namespace
