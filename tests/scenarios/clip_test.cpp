// Recording, and all that can come between.

#include <algorithm>

#include "scenarios/camera_scenario.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;

// Adds to the shared steps a start with the storage card in use, and two ways to wait until the
// camera has caught up with what was sent to it.
class Recording : public CameraScenario {
protected:
    void SetUp() override { MakePhoneQuick(); }

    // Probes the last clip by name, so it has to follow the end of the recording, when the file is
    // complete.
    void ExpectPlayableClip(const std::string& folder = kClipFolder) {
        EXPECT_EQ(ProbeClip(LastFile(folder, ".mp4")).size, "640x480");
    }

    [[nodiscard]] testing::AssertionResult StartOnTheCard() {
        // The card and the settings are in place before the launch, so that the camera finds them
        // as it starts.
        m_phone.Set("card", "in");
        m_phone.SetRegistry(R"(General\Storage)", 1);
        m_phone.SetRegistry(R"(General\EnableStorageCardPlugInMsg)", 0);
        return Start({"/v"});
    }

    /// Waits until the controls have been drawn once with their resources, which looks at the storage again: a
    /// card protected before that is refused there, before any capture.
    [[nodiscard]] bool StorageLookedAtOnTheFirstDrawing() {
        return m_phone.WaitForLog(" : +++ Finish load RC") && TookWhatWasPosted();  // after the drawing, on its thread
    }

    /// Returns once the camera has taken every message that was posted to it before. Once in a test.
    [[nodiscard]] bool TookWhatWasPosted() {
        // The command waits in the queue behind the earlier messages, so the log line nID=61000
        // shows that those have been handled. StorageLookedAtOnTheFirstDrawing uses up the one
        // call that a test has.
        constexpr unsigned kUnknownCommand = 61000;
        m_phone.PostCommand(kUnknownCommand);
        return m_phone.WaitForLog("nID=" + std::to_string(kUnknownCommand));
    }

    [[nodiscard]] testing::AssertionResult StartRecordingOnTheCard() {
        const testing::AssertionResult started = StartOnTheCard();
        return started ? StartRecording(kCardFolder) : started;
    }
};

TEST_F(Recording, RunsFromKeyToKeyAndIsReviewed) {
    ASSERT_TRUE(Start({"/v"}));
    // The second round shows that leaving the review makes the camera ready to record again, and
    // that the next clip gets a new number.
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
    // The key is pressed once, so the limit has to be what ends the recording and brings the
    // review.
    m_phone.Key("capture");
    ASSERT_TRUE(InMode(kIdle | kReview));
    const Clip written = ProbeClip(LastFile(kClipFolder, ".3gp"));
    EXPECT_EQ(written.size, "176x144");
    EXPECT_EQ(written.videoCodec, "h263");
    // An empty codec means that the clip has no sound track, as the arguments ask.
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
        // The start menu leaves the camera in the foreground, so closing it does not show the
        // mode's name again, and ReturnToFront would wait for it in vain.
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
    // The camera is closed in the middle of the recording, and has to finish the file before it
    // ends.
    ASSERT_TRUE(m_phone.StopCamera());
    ExpectPlayableClip();
}

TEST_F(Recording, KeepsItsClipWhenTheBatteryRunsLow) {
    ASSERT_TRUE(Start({"/v"}));
    ASSERT_TRUE(StartRecording());
    m_phone.Set("power", "low");
    // The camera has to end by itself, with exit code 0. TearDown then finds nothing to stop.
    EXPECT_EQ(m_phone.Camera().Wait(), 0);
    ExpectPlayableClip();
}

TEST_F(Recording, GoesOnInMainMemoryAfterTheCardIsPulled) {
    ASSERT_TRUE(StartRecordingOnTheCard());
    m_phone.Set("card", "out");
    ASSERT_TRUE(m_phone.State().WaitUntil("SaveLocation", 0));
    // The notice may or may not be up. The key is pressed only to answer one, as in a bare preview
    // it would start a recording.
    if ((m_phone.State().Latest("CurrentMode").value_or(0) & kMessageBox) != 0) {
        m_phone.Key("capture");
    }
    ASSERT_TRUE(InReadyPreview());
    // The default folder is the one in the main memory, so a clip that grows there shows where the
    // camera now saves.
    ASSERT_TRUE(StartRecording());
    ASSERT_TRUE(m_phone.StopCamera());
    ExpectPlayableClip();
}

TEST_F(Recording, EndsWithANoticeWhenTheCardIsProtectedAndThePreviewComesBack) {
    ASSERT_TRUE(StartRecordingOnTheCard());
    m_phone.Set("card", "protected");
    ASSERT_TRUE(InMode(kIdle | kMessageBox));
    // With the notice up, the capture key answers it and does not start a recording.
    m_phone.Key("capture");
    ASSERT_TRUE(InReadyPreview());
}

TEST_F(Recording, ThatCannotStartOnAProtectedCardEndsWithANoticeAndThePreviewComesBack) {
    ASSERT_TRUE(StartOnTheCard());
    // The card has to pass this look at the storage while it can still be written to, so that the
    // refusal comes from the capture.
    ASSERT_TRUE(StorageLookedAtOnTheFirstDrawing());
    m_phone.Set("card", "protected");
    m_phone.Key("capture");
    ASSERT_TRUE(InMode(kIdle | kMessageBox));
    // The first press tried to record, and this one answers the notice.
    m_phone.Key("capture");
    ASSERT_TRUE(InReadyPreview());
    EXPECT_TRUE(m_phone.State().WaitUntil("SaveLocation", 0));
}

/// What befalls the card under a recording, in the words of `phone set`.
struct CardMishap {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    std::string name;
    // Goes to the phone together with the value, as in "mishap" and "full,0".
    std::string setting;
    std::string value;
    bool protects = false;  ///< The storage's notice, that it is write-protected, follows.
};

// PrintToStringParamName names the tests through this. Without it googletest would print the raw
// bytes, which make no valid test name.
void PrintTo(const CardMishap& mishap, std::ostream* out) {
    *out << mishap.name;
}

// Both tests below run once for each of these five, which makes ten tests.
const CardMishap kCardMishaps[] = {
    {"Protected", "mishap", "protected,0", true},
    {"Full", "mishap", "full,0"},
    {"OutOfSpace", "free-space", "0"},
    {"Out", "card", "out"},
    {"Pulled", "mishap", "pulled,0"},
};

// Runs a recording on the card into one of the mishaps. It marks the place in the history of the
// modes just before the mishap, so that the tests can judge what was reported after it.
class RecordingOnAFailingCard : public Recording, public testing::WithParamInterface<CardMishap> {
protected:
    /// Starts the recording, and then the mishap.
    [[nodiscard]] testing::AssertionResult StartRecordingIntoTheMishap() {
        testing::AssertionResult recording = StartRecordingOnTheCard();
        // Taken after the recording has begun and before the mishap is set, or the recording's own
        // modes would count as reported since.
        m_modesBefore = m_phone.State().History("CurrentMode").size();
        if (recording) {
            m_phone.Set(GetParam().setting, GetParam().value);
        }
        return recording;
    }

    /// Until the clip has ended in the preview, a notice or a review, and then for the notice that the mishap calls
    /// for. Gives the modes reported since the mishap.
    [[nodiscard]] testing::AssertionResult EndsAsAFailedClip(std::vector<std::uint32_t>& modes) {
        const auto hasEnded = [this] {
            // With no mode reported yet, the recording counts as still running.
            const std::uint32_t mode = m_phone.State().Latest("CurrentMode").value_or(kRecording);
            // kIdle alone, 0x1, is a stage on the way and does not count as the end. With the
            // notice it is 0x1001, which does.
            return (mode & kRecording) == 0 && (mode & (kPreview | kMessageBox | kReview)) != 0;
        };
        testing::AssertionResult ended(Eventually(hasEnded));
        if (ended && GetParam().protects) {
            ended = m_phone.State().WaitFor("CurrentMode", kIdle | kMessageBox);
        }
        const std::vector<std::uint32_t> history = m_phone.State().History("CurrentMode");
        // Filled in on failure too, so that the message can show the modes that did come.
        modes.assign(history.begin() + static_cast<std::ptrdiff_t>(m_modesBefore), history.end());
        return ended << " after " << testing::PrintToString(modes);
    }

    /// What the camera has logged since the first line that holds the text.
    std::string LogSince(const std::string& text) {
        const std::string log = m_phone.Camera().Errors();
        const std::size_t from = log.find(text);
        // An empty result, when the text is not in the log, also makes a later search in it find
        // nothing. The caller should therefore have waited for the text.
        return from == std::string::npos ? std::string() : log.substr(from);
    }

    static void ExpectNoReviewOrRecording(const std::vector<std::uint32_t>& modes) {
        EXPECT_TRUE(
            std::ranges::none_of(modes, [](std::uint32_t mode) { return (mode & (kReview | kRecording)) != 0; }))
            << "the modes since the mishap: " << testing::PrintToString(modes);
    }

private:
    std::size_t m_modesBefore = 0;
};

TEST_P(RecordingOnAFailingCard, ThatFailsAsTheKeyStopsItIsNotReviewedAndKeepsWhatPlays) {
    ASSERT_TRUE(StartRecordingIntoTheMishap());
    // The key comes right after the mishap, so the stop and the failure can meet in either order,
    // and the outcome has to be the same.
    m_phone.Key("capture");
    std::vector<std::uint32_t> modes;
    ASSERT_TRUE(EndsAsAFailedClip(modes));
    ExpectNoReviewOrRecording(modes);
    // What was written before the mishap still has to play from the card, and no clip may have
    // started in the main memory.
    EXPECT_THAT(ProbeClip(LastFile(kCardFolder, ".mp4")).seconds, Gt(0));
    EXPECT_THAT(m_phone.Files(kClipFolder, ".mp4"), IsEmpty());
}

TEST_P(RecordingOnAFailingCard, ThatAFailureEndsTakesNoPressThatCameMeanwhile) {
    ASSERT_TRUE(StartRecordingIntoTheMishap());
    constexpr int kCaptureKeyCode = 13;  // as the camera's log names it
    const std::string failure = "DShowEvent : Write file fail";
    // The key has to follow the failure in time, because the test is about a press that arrives
    // when the recording is already lost.
    ASSERT_TRUE(m_phone.WaitForLog(failure));
    m_phone.Key("capture");  // while the recording still shows
    std::vector<std::uint32_t> modes;
    ASSERT_TRUE(EndsAsAFailedClip(modes));
    // Once the later command has been taken, the press has had its turn. Checked earlier, a log
    // without the key might only mean that it was still waiting.
    ASSERT_TRUE(TookWhatWasPosted());
    ExpectNoReviewOrRecording(modes);
    EXPECT_EQ(LogSince(failure).find("OnKeyDown, nKey=" + std::to_string(kCaptureKeyCode)), std::string::npos)
        << "the press was taken after the stop";
    // A press that was taken would have answered the notice, so it has to be still up.
    if (GetParam().protects) {
        EXPECT_EQ(m_phone.State().Latest("CurrentMode"), kIdle | kMessageBox);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMishap, RecordingOnAFailingCard, testing::ValuesIn(kCardMishaps),
                         testing::PrintToStringParamName());

TEST_F(Recording, ThatSpansASuspendIsDeleted) {
    ASSERT_TRUE(Start({"/v"}));
    ASSERT_TRUE(StartRecording());
    m_phone.Set("power", "suspend");
    // The camera has to have acted on the suspend before the resume is sent, or the two could run
    // into each other.
    ASSERT_TRUE(m_phone.WaitForLog("ReleaseBackLight()"));
    m_phone.Set("power", "resume");
    ASSERT_TRUE(InReadyPreview());
    // Unlike after the other interruptions, no clip may remain here.
    EXPECT_THAT(m_phone.Files(kClipFolder, ".mp4"), IsEmpty());
}

}  // namespace
}  // namespace test
