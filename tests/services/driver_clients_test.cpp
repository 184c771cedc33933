/*
 * Checks the key and screen-off services against test devices, whose journal shows what reached
 * the driver. The tests act through the service and then compare its results or the lines of one
 * device, in exact order. Setting a device to absent gives the failing case.
 */
#include "platform/window/input.h"
#include "services/key_manager.h"
#include "services/screen_off_controller.h"
#include "support/device_bench.h"

namespace {

using test::JournalStartingWith;
using testing::ElementsAre;

TEST(KeyManager, ClaimsItsKeysOnceAndAnswersForThemUntilItReleasesThem) {
    test::RecordingWindow window;
    KeyManager keys;
    ASSERT_TRUE(keys.Init());
    EXPECT_TRUE(keys.SetKeyEnable(KeyManager::Keys::Claim));
    EXPECT_TRUE(keys.SetKeyEnable(KeyManager::Keys::Claim));
    keybd_event(VK_F6, 0);
    keybd_event(VK_RETURN, 0);
    EXPECT_TRUE(keys.SetKeyEnable(KeyManager::Keys::Release));
    // F7 is 0x76 and comes after the release, so no key line may appear for it.
    keybd_event(VK_F7, 0);
    keys.Deinit();

    EXPECT_THAT(
        JournalStartingWith("device KBD1:"),
        ElementsAre("device KBD1: claim 0x75 id 3 priority 0x10000", "device KBD1: claim 0x76 id 3 priority 0x10000",
                    "device KBD1: key 0x75 down taken", "device KBD1: release 0x75 id 3 priority 0x10000",
                    "device KBD1: release 0x76 id 3 priority 0x10000"));
}

TEST(KeyManager, CountsTheKeysAsHeldEvenWithoutTheDriver) {
    test::SetDevice("absent", "keypad");
    KeyManager keys;
    EXPECT_FALSE(keys.SetKeyEnable(KeyManager::Keys::Claim));
    EXPECT_TRUE(keys.HoldsKeys());
}

TEST(ScreenOffController, DisablesTheFeaturesWhoseFlagIsClear) {
    // Of the two low bits the clear ones are disabled: 3 gives 0, 0 gives 3 and 1 gives 2.
    for (const DWORD flags : {3, 0, 1}) {
        EXPECT_TRUE(SwitchScreenOffFeatures(4, flags));
    }
    test::SetDevice("absent", "led");
    EXPECT_FALSE(SwitchScreenOffFeatures(4, 0));
    EXPECT_THAT(JournalStartingWith("device LED1:"),
                ElementsAre("device LED1: source 4 disables 0", "device LED1: source 4 disables 3",
                            "device LED1: source 4 disables 2"));
}

}  // namespace
