// The on-screen controls as a finger and the keys use them: touch focus, a message box and a drop-down list.

#include "scenarios/camera_scenario.h"

namespace test {
namespace {

constexpr Color kFocusRing{255, 199, 66};
constexpr Color kButton{66, 69, 74};

/// Places on the landscape view.
struct Spot {
    int x;
    int y;
};

constexpr Spot kDelete{720, 180};
constexpr Spot kYes{543, 430};
constexpr Spot kYesRing{470, 430};  // The left end of the button, which the focus rings.
constexpr Spot kDropButton{750, 212};
constexpr Spot kSecondRow{400, 305};
constexpr Spot kOk = kYes;

const std::string kFirstPhoto = kPhotoFolder + R"(\100MEDIA\IMAG0001.jpg)";

class Toolkit : public CameraScenario {
protected:
    void SetUp() override {
        MakePhoneQuick();
        UseTestCard();
    }

    void Tap(Spot spot) const { m_phone.Tap(spot.x, spot.y); }

    [[nodiscard]] bool Shows(Spot spot, Color color) {
        return ScreenEventually([&](const Picture& screen) { return screen.At(spot.x, spot.y).IsAbout(color); });
    }

    [[nodiscard]] bool ModeHas(std::uint32_t flags) {
        return Eventually([&] { return (m_phone.State().Latest("CurrentMode").value_or(0) & flags) == flags; });
    }
};

TEST_F(Toolkit, ATapOnAStandardPreviewFocusesOnItsCell) {
    // The two leading hex digits, 9 and 7, are the cell that the camera logs below as (7 , 9).
    constexpr int kFocusArea = 0x97FF;
    const std::string sent = " " + std::to_string(kFocusArea);
    // The cell sums need the 480 x 640 preview, which the wide screen would replace.
    m_phone.SetRegistry(R"(General\EnableWideScreenCapture)", 0);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(InReadyPreview());

    // Portrait (200, 300) on the 480 x 640 preview: column 6 of 16 and row 7, which the camera counts turned.
    m_phone.Tap(300, 279);
    // A cell is 30 by 40 points: 200 / 30 is column 6 and 300 / 40 is row 7. Turned, the row comes
    // first and the column counts from the other side, 15 - 6 = 9.
    ASSERT_TRUE(m_phone.WaitForLog("[Cam-AP] : SelectFocus -- Focus area(7 , 9)"));
    // Property 44 is sent last, so once it is there property 15 must be in the journal too,
    // directly before it with the same value.
    ASSERT_TRUE(m_phone.WaitForJournal("driver property 44" + sent));
    const std::vector<std::string> properties = m_phone.Journal("driver property");
    const auto area = std::ranges::find(properties, "driver property 15" + sent);
    ASSERT_NE(area, properties.end());
    EXPECT_EQ(*std::next(area), "driver property 44" + sent);
}

TEST_F(Toolkit, AMessageBoxIsAnsweredByTheKeysAndByATap) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(InReadyPreview());
    ASSERT_TRUE(TakePhoto());

    Tap(kDelete);
    ASSERT_TRUE(ModeHas(kMessageBox));
    ASSERT_TRUE(Shows(kYesRing, kButton)) << "the focus starts on No";
    // The ring shows which button has the focus without answering the box: up moves it to Yes,
    // down back to No, which the capture key then gives.
    m_phone.Key("up");
    ASSERT_TRUE(Shows(kYesRing, kFocusRing));
    m_phone.Key("down");
    ASSERT_TRUE(Shows(kYesRing, kButton));
    m_phone.Key("capture");
    ASSERT_TRUE(InMode(kStill | kReview));
    EXPECT_TRUE(std::filesystem::exists(m_phone.HostPath(kFirstPhoto)));

    Tap(kDelete);
    ASSERT_TRUE(ModeHas(kMessageBox));
    Tap(kYes);
    EXPECT_TRUE(HasFiles(kPhotoFolder, ".jpg", 0));
}

TEST_F(Toolkit, ADropDownListIsOpenedAndPickedByTaps) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(InReadyPreview());
    m_phone.Set("card", "in");
    ASSERT_TRUE(InMode(kIdle | kMessageBox));

    Tap(kDropButton);
    // The same point is button-coloured while the list's rows lie over it and dark once they are
    // gone.
    ASSERT_TRUE(Shows(kSecondRow, kButton)) << "the rows are open";
    Tap(kSecondRow);
    ASSERT_TRUE(Shows(kSecondRow, {41, 44, 49})) << "and closed again";
    Tap(kOk);
    // Location 1 is the card, which the photo's folder then confirms.
    ASSERT_TRUE(m_phone.State().WaitUntil("SaveLocation", 1));
    ASSERT_TRUE(InReadyPreview());
    EXPECT_TRUE(TakePhoto(kCardFolder));
}

TEST_F(Toolkit, AMissingPictureStopsTheCamera) {
    // That library holds only the picture of the start-up screen.
    m_phone.SetRegistry(R"(Common\RCDLL)", "CameraStartup.dll");
    // Only launched, not started with Start, because this run must end in an error box and never
    // reaches a preview.
    m_phone.LaunchCamera();
    ASSERT_TRUE(m_phone.WaitForLog("OSD SetupControls Fail"));
    ASSERT_TRUE(m_phone.WaitForJournal("message-box"));
    EXPECT_THAT(m_phone.Journal("message-box").back(), testing::HasSubstr("files is missing"));
    m_phone.Key("capture");
    // The camera has to end by itself once the box is answered, with exit code 0.
    EXPECT_EQ(m_phone.Camera().Wait(), 0);
}

}  // namespace
}  // namespace test
