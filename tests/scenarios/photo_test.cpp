// One photo, from the key to the file.

#include "scenarios/camera_scenario.h"
#include "support/sounds.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Follows a photo from the moment it is triggered to the file on the phone, and checks its number,
// size, pixels, EXIF data and place of storage. Most tests speed the phone up first, then start
// the camera, take photos and leave the review before the next one. They compare the files with
// the journal of driver calls and sounds, so that extra or missing shots are noticed too. Other
// tests cover the self-timer, GPS positions, the orientation, failures during saving and the
// storage card.
constexpr int kShutterSound = 1022;
constexpr int kCountdownSound = 1025;
constexpr int kShutterX = 736;
constexpr int kShutterY = 240;
constexpr unsigned kSelfTimer2s = 4026;

const std::string kIndexFile = kPhotoFolder + R"(\OmbrixIndexInfo.ini)";

// Gives the 8 raw bytes of the index file: the folder number, then the number of the next photo,
// in the byte order of the host. The length is passed along because the numbers contain zero
// bytes, which would otherwise end the string early.
std::string IndexBytes(std::int32_t folder, std::int32_t next) {
    const std::int32_t pair[] = {folder, next};
    return {reinterpret_cast<const char*>(pair), sizeof pair};
}

// Unlike the other fixtures, this one does not speed up the phone by itself, because the first
// test needs the usual review time.
class Photo : public CameraScenario {};

TEST_F(Photo, OnANewPhoneGoesFromKeyToFileAndBack) {
    UseTestCard();
    ASSERT_TRUE(Start());
    // Also headless, the camera tells where it keeps the phone's files.
    const std::string folderLine = "the phone's files are in " + m_phone.HostPath("\\").parent_path().string();
    EXPECT_TRUE(test::Eventually([&] { return m_phone.Camera().Errors().find(folderLine) != std::string::npos; }));
    // The focus run of the start, and the check of the storages a second later, take no picture.
    ASSERT_TRUE(m_phone.WaitForJournal("driver property 15"));
    ASSERT_TRUE(ScreenEventually([](const Picture& screen) { return static_cast<bool>(ShowsTestCard(screen)); }));
    EXPECT_THAT(m_phone.Journal("driver trigger"), IsEmpty());

    // The clock is read before the press, so the measured time includes the shot as well as the
    // review. That is enough for a lower bound.
    const auto pressed = std::chrono::steady_clock::now();
    ASSERT_TRUE(TakePhoto());
    EXPECT_TRUE(ScreenEventually([](const Picture& screen) { return static_cast<bool>(ShowsTestCard(screen)); }));
    ASSERT_TRUE(InMode(kPreview));
    EXPECT_GE(std::chrono::steady_clock::now() - pressed, std::chrono::seconds(10));

    // The match is exact, so an additional or skipped mode fails the test even if the camera ends
    // up in the preview.
    EXPECT_THAT(m_phone.State().History("CurrentMode"),
                ElementsAre(kStartupFade | kPreview, kPreview, kIdle, kStill, kStill | kReview, kIdle, kPreview));
    EXPECT_THAT(m_phone.Files(kPhotoFolder, ".jpg"), ElementsAre(R"(100MEDIA\IMAG0001.jpg)"));
    // After IMAG0001 in folder 100, the index has to name 2 as the next number.
    EXPECT_EQ(ContentsOf(m_phone.HostPath(kIndexFile)), IndexBytes(100, 2));
    EXPECT_EQ(m_phone.Journal(SoundLine(kShutterSound)).size(), 1U);

    const std::filesystem::path file = LastFile(kPhotoFolder, ".jpg");
    const Picture photo(file);
    EXPECT_EQ(photo.Size(), "2592x1552");
    EXPECT_TRUE(ShowsTestCard(photo));
    EXPECT_NE(ExifTag(file, "DateTimeOriginal"), "");
    EXPECT_NE(ExifTag(file, "ThumbnailLength"), "");
}

TEST_F(Photo, IsTakenOnceByEveryMeans) {
    const std::pair<const char*, std::function<void()>> means[] = {
        {"a tap on the shutter", [&] { m_phone.Tap(kShutterX, kShutterY); }},
        {"the shutter held",
         [&] {
             // The finger stays down, and the release follows only after the shot, in the loop
             // below.
             m_phone.Tool({"touch", std::to_string(kShutterX), std::to_string(kShutterY), "down"});
         }},
        {"the focus key", [&] { m_phone.Key("focus"); }},
        {"a finger that rests on the preview",
         [&] {
             m_phone.Tool({"touch", "300", "200", "down"});
         }},
        {"the key during a focus run",
         [&] {
             m_phone.PostCommand(4033);
             m_phone.Key("capture");
         }},
        {"the key when the focus fails",
         [&] {
             // Nothing resets this, so the focus also fails in the cases that come after this one.
             m_phone.Set("focus", "fail");
             m_phone.PostCommand(4033);
             m_phone.Key("capture");
         }},
        {"the key after the power key",
         [&] {
             m_phone.Key("power");
             m_phone.Key("capture");
         }},
        {"a second start", [&] { EXPECT_EQ(m_phone.RunSecondCamera().status, 0); }},
    };
    MakePhoneQuick();
    ASSERT_TRUE(Start());
    std::size_t shots = 0;
    for (const auto& [name, take] : means) {
        SCOPED_TRACE(name);
        take();
        ASSERT_TRUE(InMode(kStill | kReview));
        // Lifts the finger for the cases that only put it down. It is sent in each round, and must
        // not cause another shot.
        m_phone.Tool({"touch", "300", "200", "up"});
        ASSERT_TRUE(HasFiles(kPhotoFolder, ".jpg", ++shots));
        ASSERT_TRUE(LeaveReview());
    }
    // The camera is stopped before the count, so that a late second shot of any case would also be
    // in the journal.
    ASSERT_TRUE(m_phone.StopCamera());
    EXPECT_EQ(m_phone.Journal("driver trigger").size(), shots);
}

TEST_F(Photo, WaitsForTheSelfTimerWhichTheKeyCancels) {
    MakePhoneQuick();
    m_phone.SetRegistry(R"(General\CountdownTimer)", 2);
    ASSERT_TRUE(Start());
    m_phone.Key("capture");
    // The sound shows that the countdown is running. A second press before that would not test a
    // cancellation.
    ASSERT_TRUE(m_phone.WaitForJournal(SoundLine(1024)));
    m_phone.Key("capture");

    m_phone.PostCommand(kSelfTimer2s);
    ASSERT_TRUE(m_phone.State().WaitUntil("SelfTimer", 1));
    // The cancelled countdown must not have released the shutter before the timed photo begins.
    EXPECT_THAT(m_phone.Journal("driver trigger"), IsEmpty());
    const auto pressed = std::chrono::steady_clock::now();
    ASSERT_TRUE(TakePhoto());
    EXPECT_GE(std::chrono::steady_clock::now() - pressed, std::chrono::seconds(2));
    EXPECT_EQ(m_phone.Journal(SoundLine(kCountdownSound)).size(), 1U);
}

TEST_F(Photo, IsNumberedOnAndNeverOverwritesAFile) {
    struct Case {
        const char* name;
        std::string last;  ///< a photo that is there already
        std::optional<std::string> index;
        std::string expected;
    };
    // A folder holds 500 numbers, so the folder is 100 + (number - 1) / 500: photo 501 goes to
    // 101, 1008 to 102 and 9999 to 119. After 9999 the numbers begin again at 1 in folder 120. The
    // files add up on one phone and the last one listed is compared, so the expected names must
    // keep rising from case to case.
    const Case cases[] = {
        {"a folder is full", R"(100MEDIA\IMAG0500.jpg)", IndexBytes(100, 501), R"(101MEDIA\IMAG0501.jpg)"},
        {"the index is missing", R"(102MEDIA\IMAG1007.jpg)", std::nullopt, R"(102MEDIA\IMAG1008.jpg)"},
        {"the index is stale", R"(102MEDIA\IMAG1020.jpg)", IndexBytes(102, 1007), R"(102MEDIA\IMAG1021.jpg)"},
        {"the index is cut", R"(103MEDIA\IMAG1600.jpg)", "abc", R"(103MEDIA\IMAG1601.jpg)"},
        {"the last number", R"(119MEDIA\IMAG9998.jpg)", IndexBytes(119, 9999), R"(119MEDIA\IMAG9999.jpg)"},
        {"the numbers start again", R"(119MEDIA\IMAG9997.jpg)", IndexBytes(120, 1), R"(120MEDIA\IMAG0001.jpg)"},
    };
    MakePhoneQuick();
    ASSERT_TRUE(Start());
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        WriteFile(m_phone.HostPath(kPhotoFolder + "\\" + each.last), "kept");
        // The photo of the round before has left an index behind. It must go, or the case of the
        // missing index would find one.
        std::filesystem::remove(m_phone.HostPath(kIndexFile));
        if (each.index) {
            WriteFile(m_phone.HostPath(kIndexFile), *each.index);
        }
        ASSERT_TRUE(TakePhoto());
        EXPECT_EQ(m_phone.Files(kPhotoFolder, ".jpg").back(), each.expected);
        ASSERT_TRUE(LeaveReview());
    }
    // Checked after all cases, so that a later photo that overwrites an earlier file is found as
    // well.
    for (const Case& each : cases) {
        EXPECT_EQ(ContentsOf(m_phone.HostPath(kPhotoFolder + "\\" + each.last)), "kept") << each.name;
    }
}

TEST_F(Photo, CarriesThePositionInGpsMode) {
    MakePhoneQuick();
    m_phone.SetRegistry(R"(P9\MainCamCaptSize)", 64);
    // The photos are numbered apart from the GPS photos, and are further on.
    WriteFile(m_phone.HostPath(kIndexFile), IndexBytes(100, 5));
    m_phone.Set("gps", "none");
    ASSERT_TRUE(m_phone.StartCamera({"/g"}));
    ASSERT_TRUE(InMode(kIdle | kMessageBox));
    // The position arrives while the box is open, and the box has to close without a key.
    m_phone.Set("gps", "48.8584,-2.2945");
    ASSERT_TRUE(InReadyPreview());

    const std::string folder = R"(\My Documents\GPS Photos)";
    ASSERT_TRUE(TakePhoto(folder));
    // The GPS photo gets number 1 although the index of the ordinary photos stands at 5.
    EXPECT_THAT(m_phone.Files(folder, ".jpg"), ElementsAre(R"(100MEDIA\GPS_IMAG0001.jpg)"));
    EXPECT_NEAR(std::stod(ExifTag(LastFile(folder, ".jpg"), "Composite:GPSLatitude")), 48.8584, 0.001);
    // The composite tag combines the value with its hemisphere, so a western longitude must come
    // out negative.
    EXPECT_NEAR(std::stod(ExifTag(LastFile(folder, ".jpg"), "Composite:GPSLongitude")), -2.2945, 0.001);
    EXPECT_TRUE(NamesItsOwnFile(LastFile(folder, ".jpg")));
}

TEST_F(Photo, ModeReturnsWhenTheSearchForAPositionIsCancelled) {
    MakePhoneQuick();
    m_phone.Set("gps", "none");
    ASSERT_TRUE(m_phone.StartCamera({"/g"}));
    ASSERT_TRUE(InMode(kIdle | kMessageBox));
    m_phone.Key("capture");
    ASSERT_TRUE(m_phone.State().WaitUntil("CurrentCaptureMode", 0));
    ASSERT_TRUE(InReadyPreview());
    EXPECT_TRUE(TakePhoto());
}

TEST_F(Photo, IsUprightAndStampedHoweverThePhoneIsHeld) {
    const auto isStampColor = [](Color color) { return color.DistanceTo({245, 220, 50}) < 60; };
    MakePhoneQuick();
    // The source has one flat colour, so pixels in the stamp's colour can only come from the
    // stamp.
    UseSource(Picture(640, 480, [](int, int) { return kLowerLeft; }));
    m_phone.SetRegistry(R"(Image\EnableStamp)", 1);
    ASSERT_TRUE(Start());
    for (const auto& [orientation, size] : {std::pair{"1", "640x384"}, {"2", "384x640"}}) {
        SCOPED_TRACE(size);
        m_phone.Set("orientation", orientation);
        // The orientation is changed first, and then the camera leaves the front and returns, so
        // that it comes back with the phone already turned.
        m_phone.Set("foreground", "other");
        ASSERT_TRUE(m_phone.State().WaitUntil("Activate", 0));
        ASSERT_TRUE(ReturnToFront({"set", "foreground", "camera"}));
        ASSERT_TRUE(TakePhoto());

        const Picture photo(LastFile(kPhotoFolder, ".jpg"));
        EXPECT_EQ(photo.Size(), size);
        const int inCorner = photo.Count(photo.Width() - 200, photo.Height() - 50, 200, 50, isStampColor);
        EXPECT_GT(inCorner, 200);
        // The count over the whole picture equals that of the bottom right corner, so no part of
        // the stamp lies elsewhere, whichever way the picture is turned.
        EXPECT_EQ(photo.Count(0, 0, photo.Width(), photo.Height(), isStampColor), inCorner);
        ASSERT_TRUE(LeaveReview());
    }
}

TEST_F(Photo, ThatFailsIsToldOfAndHarmsNothing) {
    const std::pair<Command, Command> faults[] = {
        {{"set", "free-space", "1000"}, {"set", "free-space", "host"}},
        {{"set", "fault", "write"}, {"set", "fault", "none"}},
        {{"set", "fault", "lost-frame"}, {"set", "fault", "none"}},
    };
    MakePhoneQuick();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(TakePhoto());
    const std::string first = ContentsOf(LastFile(kPhotoFolder, ".jpg"));
    ASSERT_TRUE(LeaveReview());

    for (const auto& [fault, cure] : faults) {
        SCOPED_TRACE(fault[1] + " " + fault[2]);
        m_phone.Tool(fault);
        m_phone.Key("capture");
        // The box is one bit of the mode and may be combined with others, so only that bit is
        // tested. A mode that is not known yet counts as 0.
        ASSERT_TRUE(Eventually([&] { return (m_phone.State().Latest("CurrentMode").value_or(0) & kMessageBox) != 0; }));
        // The fault is cured before the key closes the box, so that the return to the preview
        // meets a working phone.
        m_phone.Tool(cure);
        m_phone.Key("capture");
        ASSERT_TRUE(InReadyPreview());
        // No extension is given, so that a partly written file under another name would be counted
        // too.
        ASSERT_EQ(m_phone.Files(kPhotoFolder + R"(\100MEDIA)").size(), 1U);
        EXPECT_EQ(ContentsOf(LastFile(kPhotoFolder, ".jpg")), first);
    }
    EXPECT_TRUE(TakePhoto());
}

TEST_F(Photo, GoesToTheCardThatTheUserChoosesWhileItIsThere) {
    constexpr unsigned kDropButton = 19016;
    constexpr unsigned kSecondRow = 19012;
    constexpr unsigned kOk = 20003;
    MakePhoneQuick();
    ASSERT_TRUE(Start());
    m_phone.Set("card", "in");
    ASSERT_TRUE(InMode(kIdle | kMessageBox));
    // The order matters: open the list, choose the second row, then confirm.
    for (const unsigned control : {kDropButton, kSecondRow, kOk}) {
        m_phone.PostCommand(control);
    }
    ASSERT_TRUE(m_phone.State().WaitUntil("SaveLocation", 1));
    ASSERT_TRUE(InReadyPreview());
    ASSERT_TRUE(TakePhoto(kCardFolder));
    ASSERT_TRUE(LeaveReview());

    // Taking the card out must switch the storage back without a question, and the next photo goes
    // to the phone's own folder.
    m_phone.Set("card", "out");
    ASSERT_TRUE(m_phone.State().WaitUntil("SaveLocation", 0));
    EXPECT_TRUE(TakePhoto());
}

}  // namespace
}  // namespace test
