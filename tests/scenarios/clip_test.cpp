// Recording, and all that can come between.

#include "scenarios/camera_scenario.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recording : public CameraScenario {
protected:
    void SetUp() override { MakePhoneQuick(); }

    void ExpectPlayableClip(const std::string& folder = kClipFolder) {
        EXPECT_EQ(ProbeClip(LastFile(folder, ".mp4")).size, "640x480");
    }

    [[nodiscard]] testing::AssertionResult StartOnTheCard() {
        m_phone.Set("card", "in");
        m_phone.SetRegistry(R"(General\Storage)", 1);
        m_phone.SetRegistry(R"(General\EnableStorageCardPlugInMsg)", 0);
        return Start({"/v"});
    }

    /// Waits until the controls have been drawn once with their resources, which looks at the storage again: a
    /// card protected before that is refused there, before any capture.
    [[nodiscard]] bool StorageLookedAtOnTheFirstDrawing() {
        constexpr unsigned kUnknownCommand = 61000;
        if (!m_phone.WaitForLog(" : +++ Finish load RC")) {
            return false;
        }
        m_phone.PostCommand(kUnknownCommand);  // handled after the drawing, on the same thread
        return m_phone.WaitForLog("nID=" + std::to_string(kUnknownCommand));
    }

    [[nodiscard]] testing::AssertionResult StartRecordingOnTheCard() {
        const testing::AssertionResult started = StartOnTheCard();
        return started ? StartRecording(kCardFolder) : started;
    }
};

TEST_F(Recording, RunsFromKeyToKeyAndIsReviewed) {
    ASSERT_TRUE(Start({"/v"}));
    for (int clip = 0; clip < 2; ++clip) {
        ASSERT_TRUE(StartRecording());
        m_phone.Key("capture");
        ASSERT_TRUE(InMode(kIdle | kReview));
        const Clip written = ProbeClip(LastFile(kClipFolder, ".mp4"));
        EXPECT_EQ(written.size, "640x480");
        EXPECT_EQ(written.videoCodec, "mpeg4");
        EXPECT_EQ(written.audioCodec, "aac");
        EXPECT_GT(written.seconds, 0);
        ASSERT_TRUE(LeaveReview());
    }
    EXPECT_THAT(m_phone.Files(kClipFolder, ".mp4"),
                ElementsAre(R"(100MEDIA\VIDEO0001.mp4)", R"(100MEDIA\VIDEO0002.mp4)"));
}

TEST_F(Recording, TakesItsFormatFromTheCommandLineAndEndsAtItsLimit) {
    m_phone.SetRegistry(R"(P2\EnableRecLimit)", 1);
    m_phone.SetRegistry(R"(P2\RecLimitedType)", 1);
    m_phone.SetRegistry(R"(P2\RecLimitSize)", 1);
    ASSERT_TRUE(Start({"/v", "/fmt32", "/r8", "/_audio1"}));
    m_phone.Key("capture");
    ASSERT_TRUE(InMode(kIdle | kReview));
    const Clip written = ProbeClip(LastFile(kClipFolder, ".3gp"));
    EXPECT_EQ(written.size, "176x144");
    EXPECT_EQ(written.videoCodec, "h263");
    EXPECT_EQ(written.audioCodec, "");
}

TEST_F(Recording, KeepsItsClipWhenSomethingElseComesToTheFront) {
    ASSERT_TRUE(Start({"/v"}));
    for (const auto& [away, back, namesTheMode] :
         {std::tuple<Command, Command, bool>{{"set", "foreground", "other"}, {"set", "foreground", "camera"}, true},
          {{"set", "start-menu", "open"}, {"set", "start-menu", "closed"}, false}}) {
        SCOPED_TRACE(away[1]);
        ASSERT_TRUE(StartRecording());
        m_phone.Tool(away);
        ASSERT_TRUE(InMode(kIdle));
        ExpectPlayableClip();
        if (namesTheMode) {
            ASSERT_TRUE(ReturnToFront(back));
        } else {
            m_phone.Tool(back);
            ASSERT_TRUE(InReadyPreview());
        }
    }
    EXPECT_EQ(m_phone.Files(kClipFolder, ".mp4").size(), 2U);
}

TEST_F(Recording, KeepsItsClipWhenTheProgramIsClosed) {
    ASSERT_TRUE(Start({"/v"}));
    ASSERT_TRUE(StartRecording());
    ASSERT_TRUE(m_phone.StopCamera());
    ExpectPlayableClip();
}

TEST_F(Recording, KeepsItsClipWhenTheBatteryRunsLow) {
    ASSERT_TRUE(Start({"/v"}));
    ASSERT_TRUE(StartRecording());
    m_phone.Set("power", "low");
    EXPECT_EQ(m_phone.Camera().Wait(), 0);
    ExpectPlayableClip();
}

TEST_F(Recording, GoesOnInMainMemoryAfterTheCardIsPulled) {
    ASSERT_TRUE(StartRecordingOnTheCard());
    m_phone.Set("card", "out");
    ASSERT_TRUE(m_phone.State().WaitUntil("SaveLocation", 0));
    if ((m_phone.State().Latest("CurrentMode").value_or(0) & kMessageBox) != 0) {
        m_phone.Key("capture");
    }
    ASSERT_TRUE(InReadyPreview());
    ASSERT_TRUE(StartRecording());
    ASSERT_TRUE(m_phone.StopCamera());
    ExpectPlayableClip();
}

TEST_F(Recording, EndsWithANoticeWhenTheCardIsProtectedAndThePreviewComesBack) {
    ASSERT_TRUE(StartRecordingOnTheCard());
    m_phone.Set("card", "protected");
    ASSERT_TRUE(InMode(kIdle | kMessageBox));
    m_phone.Key("capture");
    ASSERT_TRUE(InReadyPreview());
}

TEST_F(Recording, ThatCannotStartOnAProtectedCardEndsWithANoticeAndThePreviewComesBack) {
    ASSERT_TRUE(StartOnTheCard());
    ASSERT_TRUE(StorageLookedAtOnTheFirstDrawing());
    m_phone.Set("card", "protected");
    m_phone.Key("capture");
    ASSERT_TRUE(InMode(kIdle | kMessageBox));
    m_phone.Key("capture");
    ASSERT_TRUE(InReadyPreview());
    EXPECT_TRUE(m_phone.State().WaitUntil("SaveLocation", 0));
}

TEST_F(Recording, ThatSpansASuspendIsDeleted) {
    ASSERT_TRUE(Start({"/v"}));
    ASSERT_TRUE(StartRecording());
    m_phone.Set("power", "suspend");
    ASSERT_TRUE(m_phone.WaitForLog("ReleaseBackLight()"));
    m_phone.Set("power", "resume");
    ASSERT_TRUE(InReadyPreview());
    EXPECT_THAT(m_phone.Files(kClipFolder, ".mp4"), IsEmpty());
}

}  // namespace
}  // namespace test
