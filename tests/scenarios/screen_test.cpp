// What the screen shows, judged by the pixels of screenshots. The sensor sees one colour, which no control has.

#include "scenarios/camera_scenario.h"

namespace test {
namespace {

constexpr Color kScene{60, 140, 200};
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kPlate{33, 36, 41};
// The scene at about 44 percent of its brightness: 60, 140 and 200 become 26, 61 and 87.
constexpr Color kUnderBottomBar{26, 61, 87};
// The scene at about 68 percent, lighter than under the bottom bar.
constexpr Color kUnderSideBar{41, 96, 137};
constexpr Color kRecordingRed{247, 77, 66};
constexpr Color kWarningRed{255, 0, 0};

// Given to timers that would otherwise change the screen while a test is still looking at it.
constexpr std::uint32_t kAnHourMs = 3600000;
constexpr unsigned kVideoProfile = 4044;
constexpr unsigned kThemeProfile = 4047;

/// A point of the view, and what it shows.
struct Spot {
    int x;
    int y;
    Color color;

    // The same point with another colour. With kScene it states that a control is gone and the
    // picture shows in its place.
    Spot As(Color other) const { return {x, y, other}; }
};

constexpr Spot kPicture{250, 160, kScene};
constexpr Spot kShutter{736, 240, kWhite};
constexpr Spot kToggle{736, 440, kPlate};
constexpr Spot kAlbum{62, 447, kPlate};
constexpr Spot kBottomBar{170, 420, kUnderBottomBar};
constexpr Spot kThumbAtBottom{62, 270, kWhite};
constexpr Spot kThumbAtTop{62, 95, kWhite};
constexpr Spot kZoomIn{62, 48, kPlate};
constexpr Spot kRecordingDot{509, 29, kRecordingRed};

class Screen : public CameraScenario {
protected:
    void SetUp() override {
        MakePhoneQuick();
        m_phone.SetRegistry(R"(General\Timer4OsdShowMode)", kAnHourMs);
        UseSource(Picture(640, 480, [](int, int) { return kScene; }));
    }

    // All spots must match in one and the same screenshot, so a screen that has only partly
    // changed does not pass. The search stops at the first spot that differs, which makes the
    // message name that spot and the colour found there in the last screenshot.
    testing::AssertionResult Shows(std::initializer_list<Spot> spots) {
        Spot last{};
        const bool seen = ScreenEventually([&](const Picture& screen) {
            return std::ranges::all_of(spots, [&](const Spot& spot) {
                last = spot.As(screen.At(spot.x, spot.y));
                return last.color.DistanceTo(spot.color) <= kTolerance;
            });
        });
        return testing::AssertionResult(seen) << last.color << " shows at " << last.x << ", " << last.y;
    }

    bool ShowsWriting(int left, int top, int width, int height) {
        return ScreenEventually([=](const Picture& screen) {
            const int ink = screen.Count(left, top, width, height, [](Color color) { return color.IsAbout(kWhite); });
            // Text and thin lines cover part of an area. In 24 by 24 pixels, 12 to 287 must be
            // about white, so neither a blank area nor a solid white one passes.
            return ink > width * height / 50 && ink < width * height / 2;
        });
    }

    // The tap toggles the controls, so they must be seen hidden first; tapping while they are up
    // would send them away. On return they are up and at rest, with the zoom thumb at its lower
    // place.
    testing::AssertionResult BringsControlsUp() {
        if (testing::AssertionResult hidden = Shows({kToggle, kBottomBar.As(kScene)}); !hidden) {
            return hidden;
        }
        m_phone.Tap(kToggle.x, kToggle.y);
        return Shows({kAlbum, kBottomBar, kThumbAtBottom, kShutter, kPicture});
    }

private:
    static constexpr int kTolerance = 16;
};

TEST_F(Screen, ControlsComeZoomAndGoWithoutLeavingATrace) {
    m_phone.SetRegistry(R"(General\EnableGrid)", 1);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(BringsControlsUp());
    EXPECT_TRUE(Shows({{200, 359, kWhite}, {600, 119, kWhite}})) << "the grid";

    // Pressed and released in two steps, since the thumb is looked for at the top while the finger
    // is still down.
    m_phone.Tool({"touch", std::to_string(kZoomIn.x), std::to_string(kZoomIn.y), "down"});
    EXPECT_TRUE(Shows({kThumbAtTop, kThumbAtBottom.As(kScene), {48, 180, kWhite}}));
    m_phone.Tool({"touch", std::to_string(kZoomIn.x), std::to_string(kZoomIn.y), "up"});

    m_phone.Tap(kToggle.x, kToggle.y);
    // Each place that a control has left must show the bare scene again, including the top, where
    // the thumb was last.
    EXPECT_TRUE(Shows({kShutter, kAlbum.As(kScene), kBottomBar.As(kScene), kThumbAtTop.As(kScene)}));
}

TEST_F(Screen, TheFocusBracketsReturnToTheCentreWithTheControls) {
    ASSERT_TRUE(Start());
    // The area holds one corner only. The brackets reach about 60 to the left of their centre and
    // 50 above it, so a tap at 120, 100 brings that corner into the area at 60, 54.
    ASSERT_TRUE(ShowsWriting(340, 190, 24, 24)) << "the brackets' upper left corner, in the centre";
    m_phone.Tap(120, 100);
    ASSERT_TRUE(ShowsWriting(60, 54, 24, 24)) << "the brackets have followed the finger";

    ASSERT_TRUE(BringsControlsUp());
    EXPECT_TRUE(ShowsWriting(340, 190, 24, 24)) << "the brackets are back in the centre";
    EXPECT_TRUE(Shows({{70, 110, kScene}})) << "and gone from the corner";
}

TEST_F(Screen, ANarrowerPictureHasBlackBesideItAndAThemeItsFrame) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Shows({{660, 100, kScene}, kShutter}));

    m_phone.PostCommand(kVideoProfile);
    // The picture's right edge now lies between 630 and 660.
    EXPECT_TRUE(Shows({{660, 100, kBlack}, {630, 100, kScene}, kShutter}));
    // The corner has moved from 340 to 264, 76 to the left. With the left edge in place, the
    // centre moves half as far as the right edge.
    EXPECT_TRUE(ShowsWriting(264, 200, 24, 24)) << "the focus brackets have followed the picture's centre";

    m_phone.PostCommand(kThemeProfile);
    EXPECT_TRUE(Shows({{320, 450, kWhite}, kPicture, kShutter}));
}

TEST_F(Screen, TheReviewDimsThePictureUnderItsButtonsOnce) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(TakePhoto());
    const Spot sideBar{645, 240, kUnderSideBar};
    EXPECT_TRUE(Shows({kPicture, sideBar, {670, 180, kPlate}}));

    m_phone.Set("rotation", "90");
    // Without this wait the next check could pass on a screenshot from before the turn.
    ASSERT_TRUE(m_phone.WaitForLog("------ CVqCameraApp::OrientationChanged()"));
    // Dimming the bar a second time would turn its red, green and blue into about 28, 66 and 94.
    // That is 43 away from the expected blue, well beyond the tolerance of 16.
    EXPECT_TRUE(Shows({kPicture, sideBar}));
}

TEST_F(Screen, ARecordingBlinksAndCountsItsTime) {
    ASSERT_TRUE(Start({"/v"}));
    ASSERT_TRUE(StartRecording());

    EXPECT_TRUE(Shows({kRecordingDot}));
    // Waits for the dot to vanish after it has been seen, which a steady dot would never do.
    EXPECT_TRUE(Shows({kRecordingDot.As(kScene)}));
    EXPECT_TRUE(ShowsWriting(620, 14, 84, 32));
}

TEST_F(Screen, TheRecordBarWarnsWhenLittleIsLeft) {
    m_phone.SetRegistry(R"(General\EnableShowRecbar)", 1);
    // The largest 32-bit value, so that the warning is due from the start of the recording.
    m_phone.SetRegistry(R"(General\TimeShowRecWarnbar)", 0xFFFFFFFF);
    ASSERT_TRUE(Start({"/v"}));
    ASSERT_TRUE(StartRecording());

    // The point at 550 must be seen red and then white, while the one at 600 keeps its colour:
    // only a part of the bar blinks.
    EXPECT_TRUE(Shows({{550, 30, kWarningRed}, {600, 30, kPlate}}));
    EXPECT_TRUE(Shows({{550, 30, kWhite}, {600, 30, kPlate}}));
}

TEST_F(Screen, TheModesNameStandsOnADimmedPictureAfterAReturn) {
    m_phone.SetRegistry(R"(General\Timer4ShowCamMode)", kAnHourMs);
    ASSERT_TRUE(Start());
    m_phone.Set("foreground", "other");
    // The camera must have noticed the loss before it gets the foreground back, or there might be
    // no return to react to.
    ASSERT_TRUE(m_phone.State().WaitUntil("Activate", 0));
    m_phone.Set("foreground", "camera");

    // The shutter's place shows the dimmed scene too, so the shutter is not drawn while the name
    // stands.
    EXPECT_TRUE(Shows({kPicture.As(kUnderBottomBar), kShutter.As(kUnderBottomBar), {335, 220, kPlate}}));
    EXPECT_TRUE(ShowsWriting(340, 300, 120, 50));
}

TEST_F(Screen, ControlsKeepTheirPlacesWhenTheSystemTurnsTheDisplay) {
    for (const std::string angle : {"90", "270"}) {
        SCOPED_TRACE(angle);
        ASSERT_TRUE(Start());
        m_phone.Set("rotation", angle);
        // The same coordinates are tapped and checked at both angles, so a control that moved with
        // the display would be missed.
        EXPECT_TRUE(BringsControlsUp());
        ASSERT_TRUE(m_phone.StopCamera());
        // Turned back only after the camera has stopped, so the next round starts it on an
        // unturned display.
        m_phone.Set("rotation", "0");
    }
}

TEST_F(Screen, TheSlideTurnsTheControlsWhenTheMakerAsksForThat) {
    const std::string slide = R"(HKLM\System\GDI\ROTATION\SlideKey)";
    m_phone.SetRegistry(R"(General\ChangeOsdOrientation)", 1);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(BringsControlsUp());

    m_phone.SetRegistry(slide, 1);
    EXPECT_TRUE(Shows({{420, 60, kUnderBottomBar}, kShutter.As(kScene), {270, 417, kWhite}}));
    EXPECT_EQ(m_phone.Registry(R"(General\CurCameraUIOrientation)"), "0");

    m_phone.SetRegistry(slide, 0);
    // Sliding back must undo everything: the bar leaves its new place and the controls are back in
    // their old ones.
    EXPECT_TRUE(Shows({{420, 60, kScene}, kShutter, kBottomBar, kThumbAtBottom}));
}

// The counterpart of the test before: the same slide with only this other setting on, after which
// the controls must come up in their usual places.
TEST_F(Screen, DynamicOrientationAloneLeavesTheControlsAsTheyAre) {
    m_phone.SetRegistry(R"(General\DynamicOsdOrientation)", 1);
    ASSERT_TRUE(Start());
    m_phone.SetRegistry(R"(HKLM\System\GDI\ROTATION\SlideKey)", 1);
    EXPECT_TRUE(BringsControlsUp());
}

}  // namespace
}  // namespace test
