// Panorama and picture theme: several presses for one picture.

#include "scenarios/camera_scenario.h"

namespace test {
namespace {

// Runs the camera in the two modes that make one picture out of several presses, started with
// "/pa" and "/t", and checks the files, their sizes and pixels, and the file names in their EXIF
// data. A common fixture supplies the press that returns to the preview and a way to change the
// source and wait until the screen shows it. The panorama and theme fixtures add their own sources
// on top. Tests alternate pointing and pressing, and the new view must be on the screen before the
// next press, or the shot could still hold the old one.
constexpr unsigned kForceStop = 7026;
constexpr unsigned kNextTemplate = 7025;
constexpr int kShotWidth = 640;
constexpr int kShotHeight = 480;
/// With an overlap of 40 per cent.
constexpr int kAdvance = 384;

class CompositionScenario : public CameraScenario {
protected:
    CompositionScenario() { MakePhoneQuick(); }

    /// A shot after which the preview comes back.
    testing::AssertionResult TakePart() {
        m_phone.Key("capture");
        // The preview is also the mode before the press, so waiting for it alone could succeed
        // before the shot has begun. The still mode has to be seen first.
        testing::AssertionResult taken = m_phone.State().WaitFor("CurrentMode", kStill);
        return taken ? InMode(kPreview) : taken;
    }

    /// There are that many pictures, and the EXIF of each names its file, not the one before or after it.
    void ExpectEachNamesItsOwnFile(std::size_t pictures) {
        const std::vector<std::string> names = m_phone.Files(kPhotoFolder, ".jpg");
        // An empty folder would pass the loop below without a single check, so the count is
        // compared as well.
        EXPECT_EQ(names.size(), pictures);
        const auto pathOf = [&](const std::string& name) { return m_phone.HostPath(kPhotoFolder + "\\" + name); };
        for (const std::string& name : names) {
            EXPECT_TRUE(NamesItsOwnFile(pathOf(name)));
        }
    }

    /// Waits until the preview shows the source, judged at a place that no control, frame or guide covers.
    testing::AssertionResult PointAt(const Picture& view, int x, int y) {
        UseSource(view);
        const auto shown = [&](const Picture& screen) { return screen.At(x, y).IsAbout(view.At(x, y)); };
        // Without a running camera there is no screen to wait for, and setting the source is
        // enough. StartAndTakeTwo relies on this when it pans to 0 before the start.
        return testing::AssertionResult(!m_phone.HasRunningCamera() || ScreenEventually(shown));
    }
};

/// Tiles of colours that do not repeat, so that a doubled or shifted edge shows.
Color Landscape(int x, int y) {
    constexpr int kTile = 48;
    // The integer divisions give all pixels of a 48 by 48 tile the same hash, and the unsigned
    // product wraps around by definition. The tile at the origin gets 5 * 2654435761 modulo 2^32,
    // which is 387276917.
    const auto hash = static_cast<unsigned>((x / kTile * 31 + y / kTile * 17 + 5) * 2654435761U);
    // The remainder is 0 to 179, so each channel lies between 40 and 219 and stays clear of black
    // and white.
    const auto channel = [&](int shift) { return static_cast<int>(40 + (hash * hash >> shift) % 180); };
    return {channel(24), channel(16), channel(8)};
}

// Simulates a pan by cutting 640 by 480 windows out of one endless landscape. With the first
// window at 0, a correct panorama has the colour Landscape(x, y) at each of its own pixels, apart
// from coding losses, so no reference image is needed.
class PanoramaScenario : public CompositionScenario {
protected:
    testing::AssertionResult PanTo(int left) {
        return PointAt(Picture(kShotWidth, kShotHeight, [=](int x, int y) { return Landscape(left + x, y); }), 420,
                       120);
    }

    testing::AssertionResult StartAndTakeTwo(int secondLeft = kAdvance) {
        testing::AssertionResult result = PanTo(0);
        // Each step runs only if the one before it succeeded, so the result carries the first
        // failure. The source is set before the start, and the second window begins at 384 by
        // default, which leaves 256 of 640 columns in common.
        result = result ? Start({"/pa"}) : result;
        result = result ? TakePart() : result;
        result = result ? PanTo(secondLeft) : result;
        return result ? TakePart() : result;
    }

    /// The share of a picture's pixels, up to `width`, that are not the landscape's.
    static double MismatchOf(const Picture& picture, int width) {
        // The width must be above zero and within the picture, which must be 480 high. The tests
        // therefore check the size before they call this.
        int wrong = 0;
        for (int y = 0; y < kShotHeight; ++y) {
            for (int x = 0; x < width; ++x) {
                wrong += picture.At(x, y).IsAbout(Landscape(x, y)) ? 0 : 1;
            }
        }
        return static_cast<double>(wrong) / (width * kShotHeight);
    }

    /// The edges of the tiles, which lossy coding blurs.
    static constexpr double kBlurredShare = 0.08;
};

TEST_F(PanoramaScenario, ThreeShotsGiveOnePictureAlsoWhenTheMiddleOneIsOff) {
    // The second window starts at 404 instead of 384, while the third is back at 768. The
    // stitching has to find the real offset, since the result is compared with the unshifted
    // landscape.
    ASSERT_TRUE(StartAndTakeTwo(kAdvance + 20));
    EXPECT_THAT(m_phone.Files(kPhotoFolder, ".jpg"), testing::IsEmpty());
    ASSERT_TRUE(PanTo(2 * kAdvance));
    // The third press completes the picture, so it is taken with TakePhoto and not with TakePart,
    // which would wait for the preview to return.
    ASSERT_TRUE(TakePhoto());

    const Picture panorama(LastFile(kPhotoFolder, "IMAG0001.jpg"));
    // Two advances and one full shot: 2 * 384 + 640 = 1408 columns.
    ASSERT_EQ(panorama.Size(), "1408x480");
    EXPECT_LT(MismatchOf(panorama, panorama.Width()), kBlurredShare);

    ASSERT_TRUE(LeaveReview());
    ASSERT_TRUE(TakePhotoInPhotoMode());
    ExpectEachNamesItsOwnFile(2);
}

TEST_F(PanoramaScenario, TheGuideShowsTheEdgeOfTheShotBefore) {
    UseTestCard();
    ASSERT_TRUE(Start({"/pa"}));
    ASSERT_TRUE(TakePart());
    EXPECT_TRUE(ScreenEventually([](const Picture& screen) {
        const auto count = [&](int left, Color color) {
            return screen.Count(left, 120, 40, 40, [=](Color each) { return each.IsAbout(color); });
        };
        // A square of 40 by 40 has 1600 pixels, so 800 of each colour means that the old shot's
        // right edge and the live left side share it equally. At 260 nothing of the old shot is
        // left, which bounds the width of the guide.
        return count(200, kUpperRight) == 800 && count(200, kUpperLeft) == 800 && count(260, kUpperRight) == 0;
    }));
}

TEST_F(PanoramaScenario, AForceStopWritesWhatThereIs) {
    ASSERT_TRUE(StartAndTakeTwo());
    m_phone.PostCommand(kForceStop);
    ASSERT_TRUE(InMode(kStill | kReview));
    const Picture panorama(LastFile(kPhotoFolder, ".jpg"));
    // Two shots cover 640 + 384 = 1024 columns. The file may be wider than that, so only these
    // columns are compared with the landscape.
    ASSERT_GE(panorama.Width(), kShotWidth + kAdvance);
    EXPECT_LT(MismatchOf(panorama, kShotWidth + kAdvance), kBlurredShare);
}

TEST_F(PanoramaScenario, WithoutStitchingEachShotIsAFile) {
    m_phone.SetRegistry(R"(Captparam\AutoStitch)", 0);
    ASSERT_TRUE(StartAndTakeTwo());
    // With stitching off, the third press also leads back to the preview, so TakePart fits here
    // too.
    ASSERT_TRUE(TakePart());
    ASSERT_EQ(m_phone.Files(kPhotoFolder, ".jpg").size(), 3U);
    const Picture first(LastFile(kPhotoFolder, "IMAG0001.jpg"));
    ASSERT_EQ(first.Size(), "640x480");
    // Only the first shot starts at column 0 of the landscape and can be compared directly. The
    // third is checked by its size alone.
    EXPECT_LT(MismatchOf(first, kShotWidth), kBlurredShare);
    EXPECT_EQ(Picture(LastFile(kPhotoFolder, "IMAG0003.jpg")).Size(), "640x480");

    ASSERT_TRUE(TakePhotoInPhotoMode());
    ExpectEachNamesItsOwnFile(4);
}

class ThemeScenario : public CompositionScenario {
protected:
    // A single colour per shot makes it possible to tell from one pixel which press filled a
    // window.
    static Picture Flat(Color color) {
        return {kShotWidth, kShotHeight, [=](int, int) { return color; }};
    }

    void ChooseTemplate(const std::string& name) {
        m_phone.SetRegistry(R"(HKCU\Software\Ombrix\Camera\6.26\Strings\Frame File)", name);
    }

    std::filesystem::path TemplatePath(const std::string& name) const {
        return m_phone.HostPath(R"(\My Documents\Templates\)" + name);
    }
};

TEST_F(ThemeScenario, TwoWindowsTakeTwoPressesAndOneNumber) {
    ChooseTemplate("Side by side.gif");
    m_phone.SetRegistry(R"(General\EnableWideScreenCapture)", 0);
    UseSource(Flat(kUpperLeft));
    ASSERT_TRUE(Start({"/t"}));
    ASSERT_TRUE(TakePart());
    EXPECT_THAT(m_phone.Files(kPhotoFolder, ".jpg"), testing::IsEmpty());
    // The point (420, 120) lies in the second window, so the wait ends when that window shows the
    // new colour. The first window has to keep the colour of the first press.
    ASSERT_TRUE(PointAt(Flat(kLowerLeft), 420, 120));
    ASSERT_TRUE(TakePhoto());

    const auto showsBoth = [](const Picture& picture) {
        return picture.At(200, 160).IsAbout(kUpperLeft) && picture.At(420, 160).IsAbout(kLowerLeft);
    };
    const Picture composed(LastFile(kPhotoFolder, "IMAG0001.jpg"));
    ASSERT_EQ(composed.Size(), "640x480");
    EXPECT_TRUE(showsBoth(composed));
    // The review on the screen is probed at the same two places as the file.
    EXPECT_TRUE(ScreenEventually(showsBoth));

    // The same size, but no longer through the filter that composes.
    ASSERT_TRUE(LeaveReview());
    ASSERT_TRUE(TakePhotoInPhotoMode());
    const Picture photo(LastFile(kPhotoFolder, "IMAG0002.jpg"));
    ASSERT_EQ(photo.Size(), "640x480");
    // A point this near the corner lies outside the places probed for the two windows, and shows
    // the source itself once nothing is composed.
    EXPECT_TRUE(photo.At(5, 5).IsAbout(kLowerLeft));
    ExpectEachNamesItsOwnFile(2);
}

TEST_F(ThemeScenario, ATemplateIsChosenByItsCommand) {
    constexpr unsigned kFirstTemplate = 4070;
    ASSERT_TRUE(Start({"/t"}));
    // The command is the base plus the index, so 4073, 4070 and 4071 are posted. The jumps show
    // that the index is taken from the command and not merely stepped on.
    for (const std::uint32_t index : {3, 0, 1}) {
        m_phone.PostCommand(kFirstTemplate + index);
        ASSERT_TRUE(m_phone.State().WaitUntil("TemplateIndex", index));
    }
    // Choosing templates must leave the capture mode and the zoom as they were.
    EXPECT_EQ(m_phone.State().Latest("CurrentCaptureMode"), 2U);
    EXPECT_EQ(m_phone.State().Latest("ZoomRatio"), 0U);
    EXPECT_TRUE(TakePhoto());
}

TEST_F(ThemeScenario, BrokenTemplatesAreSkipped) {
    const std::string sound = ContentsOf(TemplatePath("Film.gif"));
    // One file breaks off halfway through valid data, and the other has the GIF signature followed
    // by plain text, so a check of the signature alone would accept both.
    WriteFile(TemplatePath("A cut one.gif"), sound.substr(0, sound.size() / 2));
    WriteFile(TemplatePath("A text.gif"), "GIF89a, it says");
    ChooseTemplate("A cut one.gif");
    ASSERT_TRUE(Start({"/t"}));

    // The default and the four that a new phone has.
    for (const std::uint32_t index : {1, 2, 3, 4, 0}) {
        m_phone.PostCommand(kNextTemplate);
        ASSERT_TRUE(m_phone.State().WaitUntil("TemplateIndex", index));
        ASSERT_TRUE(InMode(kPreview));
    }
    EXPECT_TRUE(TakePhoto());
}

TEST_F(ThemeScenario, AStartWithoutTheDefaultFrameSaysSoAndGoesOnAsAPhoto) {
    constexpr Color kButton{66, 69, 74};
    constexpr int kDoneX = 640;
    constexpr int kDoneY = 430;
    // The call returns true only if the file was there, so the test cannot go on with a wrong path
    // and the frame still in place.
    ASSERT_TRUE(std::filesystem::remove(m_phone.HostPath(R"(\Windows\Default-Template.gif)")));
    ASSERT_TRUE(m_phone.StartCamera({"/t"}));
    ASSERT_TRUE(InMode(kIdle | kMessageBox));
    // The mode can change before the box is painted, so the button's colour is awaited before the
    // key that closes the box.
    ASSERT_TRUE(ScreenEventually([&](const Picture& screen) { return screen.At(kDoneX, kDoneY).IsAbout(kButton); }))
        << "the box with its button is drawn";

    m_phone.Key("capture");
    ASSERT_TRUE(m_phone.State().WaitUntil("CurrentCaptureMode", 0));
    ASSERT_TRUE(InReadyPreview());
    EXPECT_TRUE(TakePhoto());
}

}  // namespace
}  // namespace test
