// Starting, handing over, pausing and ending.

#include <csignal>

#include "scenarios/camera_scenario.h"

namespace test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Checks how the camera process starts, refuses to start, hands over to a running instance,
// pauses, comes back and ends. The tests set registry values and phone states, launch the camera,
// and then read its exit status, error output, journal and published state. Conditions for a start
// are set before the launch, while the tests of a running camera change them afterwards. Several
// tests end in a shared helper that closes the system's message box and expects a regular exit.
constexpr unsigned kExit = 7000;
const std::string kStoredRecord = R"(HKCU\Software\Ombrix\Camera\6.26\Preferences\Values)";
const std::string kPolicy = R"(HKLM\System\Pictures\Camera\OEM\DisablingConditions\CSPValue)";

class Lifetime : public CameraScenario {
protected:
    void SetUp() override { MakePhoneQuick(); }

    // Expects the camera to be launched already. A failed ASSERT leaves only this helper and not
    // the calling test, so the tests call it as their last step.
    void CloseSystemBoxAndExpectTheEnd(const std::string& text) {
        ASSERT_TRUE(m_phone.WaitForJournal("message-box"));
        EXPECT_THAT(m_phone.Journal("message-box").back(), HasSubstr(text));
        // The box keeps the process waiting, and the key closes it. After that the exit status
        // must be 0 and the mark of a running camera taken back.
        m_phone.Key("capture");
        EXPECT_EQ(m_phone.Camera().Wait(), 0);
        EXPECT_EQ(m_phone.Registry("CameraExist"), "0");
    }
};

TEST(Start, IsRefusedWithoutAWord) {
    struct Refusal {
        std::string path;
        std::uint32_t value;
        std::string logLine;
        bool marksItsRun;  ///< CameraExist is 1 during the run, and 0 after it; otherwise it is never written.
    };
    const Refusal refusals[] = {
        {R"(General\SystemBusyPeriod)", 0xFFFFFFFF, "system busy period", false},
        {R"(HKLM\Drivers\BuiltIn\Camera\SensorType)", 0, "None camera SKU", false},
        {R"(HKLM\SOFTWARE\Drivers\VPD\DisableCamera)", 1, "Low battery", true},
        {R"(HKLM\System\State\Lock)", 2, "-ProcEvents thread", true},
        {R"(HKLM\ControlPanel\Detect\Seen)", 1, "DT return", false},
    };
    // Each case gets a phone of its own, so neither the registry nor the journal of one refusal
    // can influence the next.
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.path);
        Phone phone;
        phone.SetRegistry(R"(HKLM\ControlPanel\AR\On)", 1);
        phone.SetRegistry(refusal.path, refusal.value);
        Process& camera = phone.LaunchCamera();
        EXPECT_EQ(camera.Wait(), 0);
        EXPECT_THAT(camera.Errors(), HasSubstr(refusal.logLine));
        EXPECT_THAT(phone.Journal("message-box"), IsEmpty());
        // The whole history is searched, because a preview that appeared briefly would no longer
        // show in the latest value.
        EXPECT_THAT(phone.State().History("CurrentMode"), testing::Not(testing::Contains(kPreview)));
        // Reading a value that was never written makes the tool fail. TryTool hands back that
        // status, which is the expected outcome for refusals that leave no mark.
        const RunResult exists = phone.TryTool({"reg", "get", R"(HKLM\SOFTWARE\Ombrix\Camera\CameraExist)"});
        if (refusal.marksItsRun) {
            EXPECT_EQ(exists.output, "0\n");
        } else {
            EXPECT_NE(exists.status, 0) << exists.output;
        }
    }
}

TEST_F(Lifetime, APolicyForbidsTheStart) {
    m_phone.SetRegistry(kPolicy, 1);
    m_phone.LaunchCamera();
    CloseSystemBoxAndExpectTheEnd("switched off");
}

TEST_F(Lifetime, APolicyEndsTheRunningCamera) {
    ASSERT_TRUE(Start());
    // Here the policy changes under a running camera, which has to notice it without a new start.
    m_phone.SetRegistry(kPolicy, 1);
    CloseSystemBoxAndExpectTheEnd("switched off");
}

TEST_F(Lifetime, ALowBatteryEndsTheCameraBeforeWhatComesBehindItsWarning) {
    // What the battery driver's warning makes the camera post to itself, and the value that the check reads.
    const std::string checkBattery = "0x536";
    const std::string batteryWarning = R"(HKLM\SOFTWARE\Drivers\VPD\DisableCamera)";
    struct Follower {
        std::string what;
        std::vector<Command> calls;
    };
    const Follower followers[] = {
        {"a question", {{"command", "7143"}}},
        {"the start menu", {{"set", "start-menu", "open"}}},
        // The mode's switch brings the preview back, where the arrow zooms out from the widest view.
        {"a zoom past its end", {{"command", "4043"}, {"key", "left"}}},
    };
    for (const Follower& follower : followers) {
        SCOPED_TRACE(follower.what);
        // The phone is shared by all rounds, so the warning of the round before has to be cleared
        // or this start would be refused.
        m_phone.SetRegistry(batteryWarning, 0);
        ASSERT_TRUE(Start());
        ASSERT_TRUE(InReadyPreview());
        m_phone.SetRegistry(batteryWarning, 1);
        // Held still, as in a debugger, the camera finds the warning and then the others in its queue.
        Process& camera = m_phone.Camera();
        // While the process is stopped, the posted messages pile up in a fixed order: the battery
        // check first, then the follower. Without the stop, the camera could handle the check
        // before the follower arrives, and the order would not be tested.
        camera.Signal(SIGSTOP);
        m_phone.Tool({"post", checkBattery, "0", "0"});
        for (const Command& call : follower.calls) {
            m_phone.Tool(call);
        }
        camera.Signal(SIGCONT);
        const std::optional<int> status = camera.Wait();
        EXPECT_EQ(status, 0);
        // An empty status means that the camera did not end. It is stopped here so that the next
        // round can start a fresh one.
        if (!status) {
            EXPECT_TRUE(m_phone.StopCamera());
        }
        // One of the followers opens the start menu, which must not stay open for the next round.
        m_phone.Set("start-menu", "closed");
    }
}

TEST_F(Lifetime, AMissingCameraIsToldOf) {
    m_phone.Set("fault", "no-camera");
    m_phone.LaunchCamera();
    CloseSystemBoxAndExpectTheEnd("could not start");
}

TEST_F(Lifetime, TooLittleMemoryIsToldOf) {
    m_phone.Set("free-memory", "3000000");
    m_phone.LaunchCamera();
    CloseSystemBoxAndExpectTheEnd("not enough memory");
}

TEST_F(Lifetime, AnExitDuringTheMemoryWarningTakesNothingAgain) {
    m_phone.Set("free-memory", "1000000");
    Process& camera = m_phone.LaunchCamera();
    ASSERT_TRUE(m_phone.WaitForJournal("message-box"));
    m_phone.PostCommand(kExit);
    EXPECT_EQ(camera.Wait(), 0);

    // The start asks the shell for memory, and the activation that follows the box only ends the program.
    EXPECT_THAT(SplitLines(camera.Errors()), Contains(HasSubstr("PrepareFreeMemory() return")).Times(1));
    // Only the lines from the box onwards matter, since the start itself may claim memory before
    // it.
    const std::vector<std::string> journal = m_phone.Journal();
    const auto box =
        std::ranges::find_if(journal, [](const std::string& line) { return line.starts_with("message-box"); });
    // The parentheses build a vector from the range, where braces would make one of two iterators.
    // The range cannot be empty, because the box was awaited above.
    EXPECT_THAT(std::vector(box, journal.end()), testing::Not(Contains(HasSubstr("claim"))));
}

TEST_F(Lifetime, ACameraThatIsGoneOnReturnIsToldOfInTheCamerasOwnBox) {
    ASSERT_TRUE(Start());
    m_phone.Set("foreground", "other");
    ASSERT_TRUE(InMode(kIdle));
    // The camera goes missing while the program is in the background, so the loss is met only on
    // the return to the front.
    m_phone.Set("fault", "no-camera");
    m_phone.Set("foreground", "camera");
    // The box is the camera's own and appears as a mode, so this test waits for the mode and not
    // for a journal entry as the system boxes need.
    ASSERT_TRUE(InMode(kIdle | kMessageBox));
    m_phone.Key("capture");
    EXPECT_EQ(m_phone.Camera().Wait(), 0);
}

TEST_F(Lifetime, ASecondStartHandsItsModeOverAndEnds) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_phone.Registry("CameraExist"), "1");
    for (const auto& [arguments, type] : {std::pair<Command, unsigned>{{}, 0}, {{"/v"}, 1}}) {
        // The running camera is sent to the back first, so that its activation afterwards can only
        // come from the second start. With the camera in front, a second start takes a photo, as
        // the photo tests show.
        m_phone.Set("foreground", "other");
        ASSERT_TRUE(m_phone.State().WaitUntil("Activate", 0));
        const RunResult second = m_phone.RunSecondCamera(arguments);
        EXPECT_EQ(second.status, 0);
        EXPECT_THAT(second.errors, HasSubstr("the camera runs already on this phone"));
        ASSERT_TRUE(m_phone.State().WaitUntil("Activate", 1));
        ASSERT_TRUE(InMode(kPreview));
        EXPECT_EQ(m_phone.State().Latest("CurrentCaptureMode"), type);
    }
    // Neither handover may release the shutter.
    EXPECT_THAT(m_phone.Journal("driver trigger"), IsEmpty());
}

TEST_F(Lifetime, SettingsSurviveAnExit) {
    ASSERT_TRUE(Start());
    // The exit is posted last, so the camera handles all the changes before it ends.
    for (const unsigned command : {7015U /* brighter */, 7001U /* white balance */, 7153U /* ISO */,
                                   4041U /* short review */, 4013U /* panorama */, kExit}) {
        m_phone.PostCommand(command);
    }
    ASSERT_EQ(m_phone.Camera().Wait(), 0);
    // The registry tool prints two hexadecimal digits per byte, so the 272 bytes of the record
    // give 544 characters.
    EXPECT_EQ(m_phone.Registry(kStoredRecord).size(), 2U * 272);

    ASSERT_TRUE(Start());
    for (const auto& [name, value] :
         {std::pair{"Brightness", 7}, {"WhiteBalance", 2}, {"ISO", 1}, {"ReviewTimer", 1}, {"CurrentCaptureMode", 5}}) {
        EXPECT_EQ(m_phone.State().Latest(name), value) << name;
    }
    // The driver gets a value one below the published setting: 7 in the state arrives as 6. This
    // shows that the stored setting is applied and not just displayed.
    EXPECT_EQ(m_phone.Journal("driver brightness").back(), "driver brightness 6");
}

TEST_F(Lifetime, ADamagedRecordOrNoProfileStillTakesPhotos) {
    // The 544 digits make 272 bytes of 0xFF. The record has its proper length, so a check of the
    // size alone would not reject it.
    m_phone.Tool({"reg", "set", kStoredRecord, "hex", std::string(2 * 272, 'F')});
    for (int key = 1; key <= 10; ++key) {
        m_phone.SetRegistry("P" + std::to_string(key) + "\\Enable", 0);
    }
    m_phone.SetRegistry(R"(Video\EnableMMS)", 0);
    ASSERT_TRUE(Start());
    m_phone.Key("capture");
    ASSERT_TRUE(HasFiles(kPhotoFolder, ".jpg", 1));
    EXPECT_EQ(Picture(LastFile(kPhotoFolder, ".jpg")).Size(), "320x240");
    ASSERT_TRUE(m_phone.StopCamera());
    // The size is read after the stop, when the camera has replaced the damaged setting with a
    // usable one.
    EXPECT_EQ(m_phone.Registry(R"(P1\MainCamCaptSize)"), "64");
}

TEST_F(Lifetime, AnMmsLimitThatTheServiceNoLongerKnowsStaysAsItWas) {
    const std::string maxMessageBytes = R"(HKLM\SOFTWARE\Ombrix\Messaging\MMS\MaxMessageBytes)";
    // The service states bytes and the profile kilobytes, so 200 * 1024 must be stored as 200.
    m_phone.SetRegistry(maxMessageBytes, 200 * 1024);
    ASSERT_TRUE(Start());
    // The limit drops to 0 while the camera runs, and leaving and returning must not carry that 0
    // into the profile.
    m_phone.SetRegistry(maxMessageBytes, 0);
    m_phone.Set("foreground", "other");
    ASSERT_TRUE(m_phone.State().WaitUntil("Activate", 0));
    m_phone.Set("foreground", "camera");
    ASSERT_TRUE(m_phone.State().WaitUntil("Activate", 1));
    ASSERT_TRUE(m_phone.StopCamera());
    EXPECT_EQ(m_phone.Registry(R"(P3\RecLimitSize)"), "200");
}

TEST_F(Lifetime, OnBatteryTheCameraPausesUntilItIsTouched) {
    m_phone.Set("power", "battery");
    m_phone.SetRegistry(R"(General\TimeToEnterSuspend)", 2);
    ASSERT_TRUE(m_phone.StartCamera());
    ASSERT_TRUE(InMode(kIdle | kSuspended));
    // The phone is back on mains power before the tap, so that the short battery timeout does not
    // interrupt the photo that follows.
    m_phone.Set("power", "ac");
    m_phone.Tap(400, 240);
    ASSERT_TRUE(InReadyPreview());
    EXPECT_TRUE(TakePhoto());
}

TEST_F(Lifetime, ArrowsZoomAndChangeTheMode) {
    ASSERT_TRUE(Start());
    // The phone is held in landscape, so its right arrow points up, and its down arrow right.
    m_phone.Key("right");
    ASSERT_TRUE(m_phone.State().WaitUntil("ZoomRatio", 1));
    m_phone.PostCommand(4032);
    ASSERT_TRUE(m_phone.State().WaitUntil("ZoomRatio", 15));
    // The key is pressed again on each attempt until the mode changes, so more than one change may
    // happen.
    ASSERT_TRUE(Eventually([&] {
        m_phone.Key("down");
        return m_phone.State().Latest("CurrentCaptureMode") != 0U;
    }));
    // Because of the repeated presses the latest mode may be further on. The second entry of the
    // history is the first change, and that must be to mode 1.
    EXPECT_EQ(m_phone.State().History("CurrentCaptureMode").at(1), 1U);
    EXPECT_TRUE(m_phone.State().WaitUntil("ZoomRatio", 0));
}

TEST_F(Lifetime, StrayMessagesChangeNothing) {
    ASSERT_TRUE(Start());
    const std::filesystem::path data = m_phone.ScratchPath("data");
    // The payload is filled with a plain letter and has no valid content for any of the three
    // kinds sent.
    WriteFile(data, std::string(768002, 'x'));
    for (const char* kind : {"205", "7", "77"}) {
        m_phone.Tool({"copydata", "VqCSP20_Main", kind, data});
    }
    m_phone.Tool({"post", "0x53B", "0x1000", "0"});      // a review picture at a made-up address
    // 0x111 is WM_COMMAND, whose low word holds the command: 0x101B is 4123. The high word holds
    // the profile, here 0xFF, or 255.
    m_phone.Tool({"post", "0x111", "0x00FF101B", "0"});  // a video format for profile 255
    m_phone.Tool({"post", "0x111", "0x00FF0FDD", "0"});  // its limit
    m_phone.PostCommand(4007);                           // the next mode, without a direction
    // A photo that still succeeds shows that the camera survived all of the messages, and the mode
    // must still be the first one.
    ASSERT_TRUE(TakePhoto());
    EXPECT_EQ(m_phone.State().Latest("CurrentCaptureMode"), 0U);
}

}  // namespace
}  // namespace test
