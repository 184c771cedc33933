// Burst and sport.

#include <set>
#include <span>

#include "scenarios/camera_scenario.h"
#include "support/eventually.h"
#include "support/sounds.h"

namespace test {
namespace {

constexpr unsigned kBackToPreview = 4023;
constexpr unsigned kReviewNext = 7030;
constexpr unsigned kSelectBurstProfile = 4043 + 7;
constexpr int kShotSound = 1023;
constexpr std::uint32_t kFastestSpeed = 2;
// The registry holds a code for the number of sport shots, not the number itself: 0 gives three
// and 3 gives ten. DefBurstCount, in contrast, is the count as it stands.
constexpr std::uint32_t kThreeSportShots = 0;
constexpr std::uint32_t kTenSportShots = 3;

class SeriesScenario : public CameraScenario {
protected:
    // Sets the registry before any test starts the camera. A test that needs other values
    // overwrites them before its own Start, as HoldLongBurst does.
    SeriesScenario() {
        MakePhoneQuick();
        m_phone.SetRegistry(R"(Captparam\SportSpeedFast)", 1);
        m_phone.SetRegistry(R"(Captparam\DefBurstInterval)", kFastestSpeed);
        m_phone.SetRegistry(R"(Captparam\DefSportInterval)", kFastestSpeed);
        m_phone.SetRegistry(R"(Captparam\SportCount)", kTenSportShots);
    }

    /// Starts a burst that does not end by itself, and waits for its second shot.
    testing::AssertionResult HoldLongBurst() {
        // Far more shots than a test waits for, so the burst lasts until the key is released or
        // something else ends it.
        m_phone.SetRegistry(R"(Captparam\DefBurstCount)", 1000);
        m_phone.SetRegistry(R"(Captparam\SportSpeedFast)", 400);
        if (testing::AssertionResult started = Start({"/b"}); !started) {
            return started;
        }
        // The key is still down when this returns, and the caller decides how the burst ends.
        m_phone.KeyDown("capture");
        return testing::AssertionResult(m_phone.WaitForJournal(SoundLine(kShotSound), 2));
    }

    // Counts the shutter sounds in the journal, which gives the number of shots independently of
    // the files. It still grows during a burst, so compare it with the files only after the burst
    // has ended.
    std::size_t ShotsHeard() const { return m_phone.Journal(SoundLine(kShotSound)).size(); }
    std::vector<std::string> Photos() const { return m_phone.Files(kPhotoFolder, ".jpg"); }
    std::filesystem::path PathOf(const std::string& photo) const {
        return m_phone.HostPath(kPhotoFolder + "\\" + photo);
    }

    bool ScreenShows(Color upperLeft) {
        return ScreenEventually([&](const Picture& screen) { return screen.At(200, 160).IsAbout(upperLeft); });
    }
};

TEST_F(SeriesScenario, ABurstAfterAPhotoGivesThirtyFilesAndLeavesThePhotoAlone) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(TakePhoto());
    const std::filesystem::path photo = LastFile(kPhotoFolder, ".jpg");
    const std::string before = ContentsOf(photo);
    ASSERT_TRUE(LeaveReview());
    m_phone.PostCommand(kSelectBurstProfile);
    ASSERT_TRUE(m_phone.State().WaitUntil("CurrentCaptureMode", 6));
    ASSERT_TRUE(InReadyPreview());

    m_phone.KeyDown("capture");
    // Waiting in steps gives every ten shots a time limit of their own instead of one for all
    // thirty.
    for (const std::size_t shots : {10, 20, 30}) {
        ASSERT_TRUE(m_phone.WaitForJournal(SoundLine(kShotSound), shots));
    }
    ASSERT_TRUE(InMode(kStill | kReview));
    // Released only in the review, so it was the count that ended the burst and not the key.
    m_phone.KeyUp("capture");
    ASSERT_TRUE(LeaveReview());

    const std::vector<std::string> names = Photos();
    ASSERT_EQ(names.size(), 31U);
    EXPECT_THAT(names.back(), testing::EndsWith("IMAG0031.jpg"));
    EXPECT_EQ(ContentsOf(photo), before);
    std::set<std::string> different;
    // Skips the first name, which is the photo taken before the burst.
    for (const std::string& name : std::span(names).subspan(1)) {
        EXPECT_EQ(Picture(PathOf(name)).Size(), "640x480") << name;
        different.insert(ContentsOf(PathOf(name)));
    }
    // A set keeps equal contents once, so 30 entries mean that no shot was stored twice.
    EXPECT_EQ(different.size(), 30U);
}

TEST_F(SeriesScenario, ReleasingTheKeyEndsABurstWhoseShotsAreThenReviewedInOrder) {
    UseTestCard();
    ASSERT_TRUE(HoldLongBurst());
    UseSource(Picture(640, 480, [](int, int) { return kLowerLeft; }));
    EXPECT_TRUE(ScreenShows(kLowerLeft)) << "the live picture goes on";
    // Two shots beyond those heard so far, so that the burst ends with the new scene while its
    // first shots show the test card. The two ends can then be told apart.
    ASSERT_TRUE(m_phone.WaitForJournal(SoundLine(kShotSound), ShotsHeard() + 2));
    m_phone.KeyUp("capture");
    ASSERT_TRUE(InMode(kStill | kReview));
    ASSERT_TRUE(HasFiles(kPhotoFolder, ".jpg", ShotsHeard()));
    // The review opens on the first shot, not on the latest.
    EXPECT_TRUE(ScreenShows(kUpperLeft));
    // One step fewer than there are shots: with five, four steps lead from the first to the last.
    for (std::size_t shot = 1; shot < ShotsHeard(); ++shot) {
        m_phone.PostCommand(kReviewNext);
    }
    EXPECT_TRUE(ScreenShows(kLowerLeft));

    ASSERT_TRUE(m_phone.StopCamera());
    EXPECT_TRUE(ShowsTestCard(Picture(PathOf(Photos().front()))));
    EXPECT_TRUE(Picture(PathOf(Photos().back())).At(200, 160).IsAbout(kLowerLeft));
}

TEST_F(SeriesScenario, SportTakesTenShotsAndTheProgramStartsAgain) {
    UseTestCard();
    ASSERT_TRUE(Start({"/s"}));
    m_phone.Key("capture");
    ASSERT_TRUE(InMode(kStill | kReview));
    EXPECT_TRUE(ScreenShows(kUpperLeft));
    // Closed from the review, without going back to the preview; the ten files must be there
    // nonetheless.
    ASSERT_TRUE(m_phone.StopCamera());
    ASSERT_EQ(Photos().size(), 10U);
    EXPECT_TRUE(ShowsTestCard(Picture(PathOf(Photos().back()))));

    ASSERT_TRUE(Start({"/s"}));
    m_phone.Key("capture");
    ASSERT_TRUE(InMode(kStill | kReview));
    m_phone.PostCommand(kBackToPreview);
    ASSERT_TRUE(InMode(kPreview));
    // Ten from each run: the second series has not overwritten the first.
    EXPECT_EQ(Photos().size(), 20U);
}

TEST_F(SeriesScenario, BurstAndSportShotsAndThePhotoAfterEachNameTheirOwnFilesInExifThatReadersAccept) {
    constexpr std::uint32_t kBurstShots = 2;
    constexpr std::size_t kSportShots = 3;
    m_phone.SetRegistry(R"(Captparam\DefBurstCount)", kBurstShots);
    m_phone.SetRegistry(R"(Captparam\SportCount)", kThreeSportShots);
    ASSERT_TRUE(Start({"/b"}));
    m_phone.KeyDown("capture");
    ASSERT_TRUE(InMode(kStill | kReview));
    m_phone.KeyUp("capture");
    ASSERT_TRUE(LeaveReview());
    ASSERT_TRUE(TakePhotoInPhotoMode());
    ASSERT_TRUE(m_phone.StopCamera());
    ASSERT_TRUE(Start({"/s"}));
    m_phone.Key("capture");
    ASSERT_TRUE(InMode(kStill | kReview));
    ASSERT_TRUE(LeaveReview());
    ASSERT_TRUE(TakePhotoInPhotoMode());
    ASSERT_TRUE(m_phone.StopCamera());

    // Two burst shots, a photo, three sport shots and a photo make seven files.
    ASSERT_EQ(Photos().size(), kBurstShots + 1 + kSportShots + 1);
    for (const std::string& name : Photos()) {
        EXPECT_EQ(ExifTag(PathOf(name), "Validate"), "0 0 0") << name << ": errors, warnings and minor warnings";
        // A series writes several files in a row, and a photo follows it. Each must carry its own
        // name and not that of a neighbour.
        EXPECT_TRUE(NamesItsOwnFile(PathOf(name)));
    }
}

// The key is still held when the program is told to stop. Every shot that was heard must have its
// file, and the last one must decode at full size.
TEST_F(SeriesScenario, ClosingTheProgramDuringABurstLosesNoShot) {
    ASSERT_TRUE(HoldLongBurst());
    ASSERT_TRUE(m_phone.StopCamera());
    ASSERT_EQ(Photos().size(), ShotsHeard());
    EXPECT_EQ(Picture(PathOf(Photos().back())).Size(), "640x480");
}

// Unlike closing the program, a suspend discards the burst: two shots at least have been heard,
// yet no file may appear.
TEST_F(SeriesScenario, APowerOffDuringABurstWritesNoFile) {
    ASSERT_TRUE(HoldLongBurst());
    m_phone.Set("power", "suspend");
    ASSERT_TRUE(InMode(kPreview));
    EXPECT_THAT(Photos(), testing::IsEmpty());
}

TEST_F(SeriesScenario, AFailedWriteIsToldAndLeavesNoBrokenFile) {
    ASSERT_TRUE(HoldLongBurst());
    // Set while the key is down, so the fault is in place before the release ends the burst.
    m_phone.Set("fault", "write");
    m_phone.KeyUp("capture");
    // Tests the one bit, as the mode may have others set beside it.
    ASSERT_TRUE(Eventually([&] { return (m_phone.State().Latest("CurrentMode").value_or(0) & kMessageBox) != 0; }));
    EXPECT_THAT(Photos(), testing::IsEmpty());
}

}  // namespace
}  // namespace test
