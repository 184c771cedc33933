#include "osd/select_focus.h"

#include "foundation/timer_ids.h"
#include "osd/animation/focus_animation.h"
#include "osd/control_ids.h"
#include "osd/descriptors/descriptor_sets.h"
#include "osd_screen.h"
#include "platform/window/messages.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr RECT kView{0, 0, 480, 640};

class TouchFocus : public testing::Test, protected test::OsdScreen, public IFocusHost {
protected:
    TouchFocus() : OsdScreen(MakeMainDescriptors()) {
        focus.Init(*this, Rotation::Clockwise90);
        focus.SetViewRect(kView, kView, {});
    }

    HWND GetMainWindow() const override { return Window(); }
    OSAngle GetDisplayAngle() const override { return angle; }
    bool IsNoActiveCall() override { return !inCall; }
    bool IsMainCameraActive() const override { return true; }
    void SetTouchHeld(bool held) override { touchHeld = held; }
    COsdMgr* GetActiveOsd() override { return &osd; }
    HBITMAP GetOsdScratchBitmap() const override { return nullptr; }
    CDdrawARGB8888Animation& GetFocusAnimation() override { return m_animation; }
    void SetFocusProperty(DriverProperty property, DWORD value) override {
        sent.emplace_back(static_cast<int>(property), value);
    }

    bool TakeAnimationTimer() { return KillTimer(Window(), FOCUS_ANI_STOP_EVENT); }

    bool DrawsOutline() {
        const DibSection picture = CreateDIBSection(kPortraitScreen, 16);
        focus.Paint(MemoryDC(nullptr, picture.bitmap.Get()).Get(), kView);
        return std::ranges::any_of(picture.bits, [](BYTE byte) { return byte != 0; });
    }

    CSelectFocus focus;
    OSAngle angle = OSAngle::Degrees0;
    bool inCall = false;
    bool touchHeld = false;
    std::vector<std::pair<int, DWORD>> sent;

private:
    CDdrawARGB8888Animation m_animation{[] { return true; }};
};

TEST_F(TouchFocus, ATapSendsItsCellAndMovesTheFrame) {
    focus.OnTouch({200, 300});
    EXPECT_THAT(sent, ElementsAre(Pair(15, 0x97FF), Pair(44, 0x97FF)));
    EXPECT_EQ(osd.GetPosition(IDC_OSD_AF_FRAME), (POINT{175, 274}));
    EXPECT_TRUE(touchHeld);
    EXPECT_TRUE(TakeAnimationTimer());
}

TEST_F(TouchFocus, ACellEndsBeforeItsFarEdge) {
    constexpr std::pair<POINT, DWORD> kCases[] = {{{29, 0}, 0xF0FF}, {{30, 40}, 0xE1FF}, {{479, 639}, 0x0FFF}};
    for (const auto& [point, value] : kCases) {
        focus.OnTouch(point);
        EXPECT_EQ(sent.back().second, value) << point.x;
    }
}

TEST_F(TouchFocus, ATapOnATurnedDisplayIsTurnedBack) {
    angle = OSAngle::Degrees270;
    focus.OnTouch({300, 280});
    EXPECT_EQ(focus.GetFocusPoint(), (POINT{200, 300}));
}

TEST_F(TouchFocus, ATapOutsideOnlyBlinksTheAreaThreeTimes) {
    focus.SetActiveRect(kFocusAreaWithControls);
    focus.OnTouch({120, 125});
    sent.clear();
    SetTimer(Window(), TOUCH_CAPTURE_EVENT, 60000);

    focus.OnTouch({430, 300});
    EXPECT_EQ(focus.GetFocusPoint(), (POINT{120, 125}));
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_FALSE(touchHeld);
    EXPECT_FALSE(KillTimer(Window(), TOUCH_CAPTURE_EVENT));
    for (int tick = 0; tick < 6; ++tick) {
        focus.OnBlinkTimer();
        EXPECT_EQ(DrawsOutline(), tick % 2 == 0) << tick;
    }
    EXPECT_FALSE(KillTimer(Window(), FOCUS_BLINK_EVENT));
}

TEST_F(TouchFocus, AForcedRefocusAnimatesWithoutSendingAgain) {
    focus.ResetToCentre(true, false);
    sent.clear();
    focus.ResetToCentre(true, true);
    EXPECT_FALSE(TakeAnimationTimer());

    focus.SetForceRefocus(true);
    focus.ResetToCentre(true, true);
    EXPECT_TRUE(TakeAnimationTimer());
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(TouchFocus, ACallIgnoresTapsAndDisablingResetsTheFocus) {
    inCall = true;
    focus.OnTouch({200, 300});
    inCall = false;
    focus.Enable(false);
    EXPECT_EQ(focus.GetFocusPoint(), (POINT{240, 320}));
    EXPECT_THAT(sent, ElementsAre(Pair(15, 2)));
}

TEST(TouchFocusWithoutHost, DisablingKeepsJustTheFlag) {
    CSelectFocus focus;
    focus.Enable(false);
    EXPECT_FALSE(focus.IsEnabled());
}

}  // namespace
