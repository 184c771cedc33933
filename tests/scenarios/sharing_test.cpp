// Deleting and sending the capture under review.
#include "scenarios/camera_scenario.h"

namespace test {
namespace {

using testing::ElementsAre;

const std::string kFirstPhoto = kPhotoFolder + R"(\100MEDIA\IMAG0001.jpg)";
/// What the camera keeps from run to run of its last capture.
const std::string kLastCapture = R"(HKCU\Software\Ombrix\Camera\6.26\Strings\Last FileName)";

// The rows of a new phone's send menu.
constexpr unsigned kEmailRow = 0;
constexpr unsigned kMmsRow = 1;
constexpr unsigned kUploadRow = 2;

enum : unsigned { kBack = 7003, kDelete = 7004, kSend = 7005, kView = 7006, kAlbum = 7007 };

// Of a message box: its first row, and the first of two buttons.
constexpr unsigned kFirstRow = 19018;
constexpr unsigned kYes = 20003;

// The setup helpers use ASSERT, which ends only the helper itself, so the tests wrap them in
// ASSERT_NO_FATAL_FAILURE. Commands are posted without waits between them; results are awaited in
// the mode, the screen, the files or the journal.
class Sharing : public CameraScenario {
protected:
    void SetUp() override {
        MakePhoneQuick();
        UseTestCard();
        m_phone.SetRegistry(R"(HKLM\SOFTWARE\Ombrix\Companions\StayMs)", 200);
    }

    // Other flags may be set as well: kReview alone is met both by kIdle | kReview and by a review
    // with a message box over it. Before the first value the mode counts as 0.
    [[nodiscard]] bool ModeHas(std::uint32_t flags) {
        return Eventually([&] { return (m_phone.State().Latest("CurrentMode").value_or(0) & flags) == flags; });
    }

    void ReviewAPhoto() {
        ASSERT_TRUE(Start());
        ASSERT_TRUE(InReadyPreview());
        ASSERT_TRUE(TakePhoto());
    }

    void ReviewAClip(const std::string& modeSwitch) {
        ASSERT_TRUE(Start({modeSwitch}));
        ASSERT_TRUE(InReadyPreview());
        ASSERT_TRUE(StartRecording());
        m_phone.Key("capture");
        // Not InMode, since after a clip for a call a message box lies over the review at once.
        ASSERT_TRUE(ModeHas(kReview));
    }

    /// Ends the camera and starts it for the action screen, which reviews the capture that it took last.
    [[nodiscard]] testing::AssertionResult ReviewTheLastCaptureAfterARestart() {
        if (testing::AssertionResult stopped = m_phone.StopCamera(); !stopped) {
            return stopped;
        }
        testing::AssertionResult started = m_phone.StartCamera({"/a"}, m_environment);
        return started ? InMode(kIdle | kReview) : started;
    }

    [[nodiscard]] bool ShowsTheTestCard() {
        return ScreenEventually([](const Picture& screen) { return screen.At(250, 120).IsAbout(kUpperLeft); });
    }

    /// The camera takes commands in their order, so nothing has to be awaited between them.
    void Choose(unsigned action, unsigned row) {
        m_phone.PostCommand(action);
        if (row != 0) {  // That one starts marked, and a tap on the marked row answers already.
            // Row 2 is command 19020; the kYes after it confirms the marked row.
            m_phone.PostCommand(kFirstRow + row);
        }
        m_phone.PostCommand(kYes);
    }

    // With orders given from 0 without gaps, the order is also the row for Choose. 0409 is the
    // language code of US English.
    void RegisterTarget(const std::string& list, unsigned order, const std::string& agent) {
        const std::string key = list + "\\Target" + std::to_string(order) + "\\";
        m_phone.SetRegistry(key + "AgentName", agent);
        m_phone.SetRegistry(key + "CommandName_0409", "Target " + std::to_string(order));
        m_phone.SetRegistry(key + "CommandOrder", order);
        m_phone.SetRegistry(key + "Enable", 1);
    }

    void ExpectInJournal(const std::string& start) { EXPECT_TRUE(m_phone.WaitForJournal(start)) << start; }

    void ExpectPreviewAgain() {
        EXPECT_TRUE(InMode(kPreview));
        EXPECT_TRUE(ShowsTheTestCard());
    }

    // The program has to be gone first, as it covers the screen while it is in front.
    void ExpectPreviewAfter(const std::string& program) {
        ExpectInJournal("companion " + program + " left");
        ExpectPreviewAgain();
    }

    // The white points of the box's top strip, 400 by 80, prove that it is drawn and not only
    // counted in the mode.
    void ExpectABoxOnTheScreen() {
        EXPECT_TRUE(ModeHas(kMessageBox));
        EXPECT_TRUE(ScreenEventually([](const Picture& screen) {
            return screen.Count(0, 0, 400, 80, [](Color color) { return color.IsAbout({255, 255, 255}); }) > 100;
        }));
    }

    /// The one attachment in the outbox.
    std::filesystem::path SentFile() { return LastFile(R"(\Outbox)", ".jpg"); }

    // Saying Yes to the question brings up the contacts. The colour at (700, 100) shows that they
    // are on the screen, so the caller's tap lands on them.
    void OpenTheContactsForAContactPicture() {
        ASSERT_TRUE(Start({"/p"}));
        ASSERT_TRUE(InReadyPreview());
        m_phone.Key("capture");
        ASSERT_TRUE(ModeHas(kMessageBox));
        m_phone.PostCommand(kYes);
        ASSERT_TRUE(ScreenEventually([](const Picture& screen) {
            return screen.At(700, 100).IsAbout({32, 112, 200});
        }));
    }
};

TEST_F(Sharing, DeletingAsksFirstAndGivesTheNumberBack) {
    ASSERT_NO_FATAL_FAILURE(ReviewAPhoto());
    m_phone.PostCommand(kDelete);
    ExpectABoxOnTheScreen();
    // The capture key answers with the button that has the focus, which is No at first, so the
    // photo has to stay.
    m_phone.Key("capture");
    ASSERT_TRUE(InMode(kStill | kReview));
    EXPECT_TRUE(HasFiles(kPhotoFolder, ".jpg", 1));

    m_phone.PostCommand(kDelete);
    m_phone.PostCommand(kYes);
    ASSERT_TRUE(HasFiles(kPhotoFolder, ".jpg", 0));
    ASSERT_TRUE(InReadyPreview());
    ASSERT_TRUE(TakePhoto());
    // IMAG0001 was deleted above, so finding it again means that the next photo took over its
    // number.
    EXPECT_TRUE(exists(m_phone.HostPath(kFirstPhoto)));
}

TEST_F(Sharing, OfASeriesOneShotOrAllAreDeleted) {
    m_phone.SetRegistry(R"(Captparam\SportCount)", 0);
    ASSERT_TRUE(Start({"/s"}));
    ASSERT_TRUE(InReadyPreview());
    m_phone.Key("capture");
    ASSERT_TRUE(ModeHas(kReview));
    // Row 0 deletes the one shot shown, number 1 of three, and row 1 below deletes the rest.
    Choose(kDelete, 0);
    EXPECT_TRUE(Eventually([&] {
        return m_phone.Files(kPhotoFolder, ".jpg") ==
               std::vector<std::string>{"100MEDIA\\IMAG0002.jpg", "100MEDIA\\IMAG0003.jpg"};
    }));
    Choose(kDelete, 1);
    ExpectPreviewAgain();
    EXPECT_THAT(m_phone.Files(kPhotoFolder, ".jpg"), ElementsAre());
}

TEST_F(Sharing, ByEmail) {
    ASSERT_NO_FATAL_FAILURE(ReviewAPhoto());
    Choose(kSend, kEmailRow);
    ExpectInJournal(R"(mail composed account "Personal" attachment ")" + kFirstPhoto);
    ExpectPreviewAfter("email.exe");
    EXPECT_EQ(ContentsOf(SentFile()), ContentsOf(m_phone.HostPath(kFirstPhoto)));
}

TEST_F(Sharing, AnMmsThatFailsSaysSoAndCanBeSentAgain) {
    ASSERT_NO_FATAL_FAILURE(ReviewAPhoto());
    m_phone.Set("mail", "fail");
    Choose(kSend, kMmsRow);
    ExpectInJournal("mail failed");
    ExpectABoxOnTheScreen();
    // Closing the box leads back to the review, so the photo can be sent again without being taken
    // again.
    m_phone.Key("capture");
    ASSERT_TRUE(InMode(kIdle | kReview));

    m_phone.Set("mail", "ok");
    Choose(kSend, kMmsRow);
    ExpectInJournal(R"(mail composed account "SMS" attachment ")" + kFirstPhoto);
    ExpectPreviewAfter("mms.exe");
}

TEST_F(Sharing, AnOversizePhotoGoesAsASmallerCopyAndStaysAsItWas) {
    m_phone.SetRegistry(R"(HKLM\SOFTWARE\Ombrix\Messaging\MMS\MaxMessageBytes)", 4096);
    m_phone.SetRegistry(R"(P1\MainCamCaptSize)", 128);
    ASSERT_NO_FATAL_FAILURE(ReviewAPhoto());
    const std::string photo = ContentsOf(m_phone.HostPath(kFirstPhoto));

    // The first attempt cannot write the smaller copy, so it must end in a box and send nothing.
    m_phone.Set("fault", "write");
    Choose(kSend, kMmsRow);
    // A second Yes, since a photo over the limit brings a further question before it is made
    // smaller.
    m_phone.PostCommand(kYes);
    // Posted right behind the answer, so it arrives before the box is closed; the review must
    // still be there afterwards.
    m_phone.PostCommand(kBack);
    ASSERT_TRUE(m_phone.WaitForLog("nID=" + std::to_string(kBack)));
    ExpectABoxOnTheScreen();
    m_phone.Key("capture");
    ASSERT_TRUE(InMode(kIdle | kReview));
    EXPECT_THAT(m_phone.Journal("mail"), ElementsAre());

    m_phone.Set("fault", "none");
    Choose(kSend, kMmsRow);
    m_phone.PostCommand(kYes);
    ExpectPreviewAfter("mms.exe");
    const Picture copy(SentFile());
    EXPECT_EQ(copy.Size(), "640x384");
    EXPECT_TRUE(ShowsTestCard(copy));
    EXPECT_TRUE(HasFiles(kPhotoFolder, ".jpg", 1));
    EXPECT_EQ(ContentsOf(m_phone.HostPath(kFirstPhoto)), photo);
}

TEST_F(Sharing, AClipGoesToTheFifthOfItsOwnTargets) {
    // The phone's own entries must go first, or they would mix with the five that are registered
    // here.
    m_phone.Tool({"reg", "delete", R"(HKLM\SOFTWARE\Ombrix\Camera\SendCommand_Video)"});
    // Only the last target is a program that can start. Row 0 names a library and has to end in a
    // box; row 4 is the fifth.
    for (unsigned order = 0; order < 5; ++order) {
        RegisterTarget("SendCommand_Video", order, order == 4 ? "wmplayer.exe" : "pimg.dll");
    }
    ASSERT_NO_FATAL_FAILURE(ReviewAClip("/v"));
    Choose(kSend, 0);
    ExpectABoxOnTheScreen();
    m_phone.Key("capture");
    ASSERT_TRUE(InMode(kIdle | kReview));

    Choose(kSend, 4);
    ExpectInJournal("companion wmplayer.exe in front: \"" + kClipFolder + R"(\100MEDIA\VIDEO0001.mp4" "1")");
    ExpectPreviewAfter("wmplayer.exe");
}

TEST_F(Sharing, ToAnUploader) {
    ASSERT_NO_FATAL_FAILURE(ReviewAPhoto());
    Choose(kSend, kUploadRow);
    ExpectInJournal(R"(upload arrived destination "WEB" file ")" + kFirstPhoto);
    ExpectPreviewAgain();
}

TEST_F(Sharing, IntoACall) {
    ASSERT_NO_FATAL_FAILURE(ReviewAClip("/1vs"));
    ExpectABoxOnTheScreen();
    // The question comes by itself after the clip, with no kSend before it; Yes hands the clip to
    // the contact picker.
    m_phone.PostCommand(kYes);
    ExpectInJournal("companion OmbrixContactPicker.exe in front: VSE_SHARE_RECORED \"" + kClipFolder);
    ExpectPreviewAfter("OmbrixContactPicker.exe");
}

TEST_F(Sharing, APictureGoesToTheContactThatIsChosen) {
    ASSERT_NO_FATAL_FAILURE(OpenTheContactsForAContactPicture());
    // The tap lands on the second contact, and the byte count in the journal must match the whole
    // photo.
    m_phone.Tap(400, 175);
    ExpectInJournal(R"(contact 2 "Ben Okafor" picture bytes )" +
                    std::to_string(file_size(m_phone.HostPath(kFirstPhoto))));
    ExpectPreviewAgain();
}

TEST_F(Sharing, AContactThatCannotGetThePictureIsToldOf) {
    ASSERT_NO_FATAL_FAILURE(OpenTheContactsForAContactPicture());
    // Taken away after the contacts are up, so that the failure comes only with the choice of one.
    ASSERT_TRUE(std::filesystem::remove(m_phone.HostPath(kFirstPhoto)));
    m_phone.Tap(400, 175);
    ExpectABoxOnTheScreen();
    EXPECT_THAT(m_phone.Journal("picture bytes"), testing::IsEmpty());
}

TEST_F(Sharing, TheViewerGetsThePhotoAndAMissingOneIsReported) {
    ASSERT_NO_FATAL_FAILURE(ReviewAPhoto());
    m_phone.PostCommand(kView);
    ExpectInJournal("companion pimg.exe in front: \"" + kFirstPhoto + "\"");
    ExpectPreviewAfter("pimg.exe");

    // The album uses the same program as the viewer, so without it the command has to end in a
    // box. The camera is in the preview by now, so closing the box leads back there.
    remove(m_phone.HostPath(R"(\Windows\pimg.exe)"));
    m_phone.PostCommand(kAlbum);
    ExpectABoxOnTheScreen();
    m_phone.Key("capture");
    ExpectPreviewAgain();
}

TEST_F(Sharing, AnActionScreenStartReviewsTheLastPhotoWithItsActions) {
    ASSERT_NO_FATAL_FAILURE(ReviewAPhoto());
    // kDelete stands last because the other three need the photo. For kSend, Yes takes the row
    // that starts marked, e-mail, as Choose does for row 0.
    const struct {
        unsigned id;
        bool asks;             ///< whether a box asks first, which Yes answers
        std::string handOver;  ///< the journal's line of the program that gets the photo, if any
        std::string program;   ///< which comes to the front and leaves
    } actions[] = {
        {kBack, false, "", ""},
        {kView, false, "companion pimg.exe in front: \"" + kFirstPhoto + "\"", "pimg.exe"},
        {kSend, true, R"(mail composed account "Personal" attachment ")" + kFirstPhoto, "email.exe"},
        {kDelete, true, "", ""},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.id);
        ASSERT_TRUE(ReviewTheLastCaptureAfterARestart());
        EXPECT_TRUE(ShowsTheTestCard());
        m_phone.PostCommand(action.id);
        if (action.asks) {
            m_phone.PostCommand(kYes);
        }
        if (action.program.empty()) {
            ExpectPreviewAgain();
        } else {
            ExpectInJournal(action.handOver);
            ExpectPreviewAfter(action.program);
        }
    }
    EXPECT_TRUE(HasFiles(kPhotoFolder, ".jpg", 0));
    ASSERT_TRUE(InReadyPreview());
    EXPECT_TRUE(TakePhoto());
}

TEST_F(Sharing, AnActionScreenStartReviewsTheLastClipToBePlayed) {
    ASSERT_NO_FATAL_FAILURE(ReviewAClip("/v"));
    ASSERT_TRUE(ReviewTheLastCaptureAfterARestart());
    EXPECT_EQ(m_phone.State().Latest("CurrentCaptureMode"), 1U) << "the video mode, whose review offers Play";
    EXPECT_TRUE(ShowsTheTestCard());
    m_phone.PostCommand(kView);
    ExpectInJournal("companion OmbrixVideoPlayer.exe in front: -F \"" + kClipFolder + R"(\100MEDIA\VIDEO0001.mp4)");
    ExpectInJournal("companion OmbrixVideoPlayer.exe left");
    // Unlike a photo's viewer, the player returns to the review, which the test then leaves
    // itself.
    ASSERT_TRUE(InMode(kIdle | kReview));
    EXPECT_TRUE(LeaveReview());
}

TEST_F(Sharing, AnActionScreenStartWithoutItsLastCaptureGivesThePreview) {
    // The first round runs on a phone without a stored name; the second names a photo that does
    // not exist, since the first round took only number 1. Both must go on to a preview that can
    // take photos.
    for (const std::string& stored : {std::string(), kPhotoFolder + R"(\100MEDIA\IMAG0009.jpg)"}) {
        SCOPED_TRACE(stored);
        if (!stored.empty()) {
            m_phone.SetRegistry(kLastCapture, stored);
        }
        ASSERT_TRUE(m_phone.StartCamera({"/a"}, m_environment));
        ASSERT_TRUE(InReadyPreview());
        ASSERT_TRUE(TakePhoto());
        ASSERT_TRUE(m_phone.StopCamera());
    }
}

}  // namespace
}  // namespace test
