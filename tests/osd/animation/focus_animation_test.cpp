#include "osd/animation/focus_animation.h"

#include <gmock/gmock.h>

#include "osd/resource_manager.h"
#include "platform/core/file_system.h"
#include "platform/core/phone_folder.h"
#include "platform/graphics/drawing.h"
#include "support/process.h"
#include "support/screen_pixels.h"
#include "support/test_window.h"

namespace {

using test::ScreenPixel;

/// Picture n is 10 x 10 and clear, but for the pixel (n, 0): so the first marks a bracket's outer corner.
constexpr const char* kMakePictures = R"(
import os, sys
from PIL import Image
os.makedirs(sys.argv[1], exist_ok=True)
for n in range(8):
    picture = Image.new('RGBA', (10, 10))
    picture.putpixel((n, 0), (255, 255, 255, 255))
    picture.save(f'{sys.argv[1]}/Cam_Ani_AutoFocus_{n:02}.png')
)";

/// With this focus, the box lies at (100, 200).
constexpr POINT kFocus{237, 352};
constexpr RECT kClosed{200, 300, 275, 405};

class FocusAnimation : public testing::Test {
protected:
    void SetUp() override {
        FillRect(WindowDC(m_window.Get()).Get(), GetClientRect(m_window.Get()), kBlack);  // the screen keeps old pixels
        test::OutputOf({"/usr/bin/python3", "-c", kMakePictures, platform::FilesFolder() / "Windows"});
        m_draw.Create(m_window.Get());
        m_primary.Create(m_draw);
        m_overlay.Create(m_draw, m_primary, CDdrawARGB8888Animation::kBoxSize, SurfaceFormat::Argb8888);
        ASSERT_TRUE(m_animation.LoadAniResource(m_resources));
        ASSERT_TRUE(m_animation.Create(m_window.Get(), 8, m_resources));
        m_animation.SetOverlaySurface(&m_overlay);
        m_animation.SetInterval(0);
        m_animation.SetPosition(kFocus);
    }

    void TearDown() override { m_animation.FreeAniResource(m_resources); }

    AnimationResult Play(int frames) {
        m_animation.SetFrameCount(frames);
        m_animation.Play(PlayMode::OwnThread, kAnimationPriorityUrgent);
        return m_animation.Stop(false);
    }

    static std::vector<POINT> LitPixels() {
        const platform::ViewImage view = platform::ComposeView();
        std::vector<POINT> lit;
        for (LONG y = 0; y < platform::kScreenSize.cy; ++y) {
            for (LONG x = 0; x < platform::kScreenSize.cx; ++x) {
                if (view.At(platform::ScreenToView(POINT{x, y})) != kBlack) {
                    lit.push_back({x, y});
                }
            }
        }
        return lit;
    }

    /// The marks of picture `n` in each corner, clockwise.
    static std::vector<POINT> Marks(const RECT& area, int n) {
        return {{area.left + n, area.top},
                {area.right - 1, area.top + n},
                {area.right - 1 - n, area.bottom - 1},
                {area.left, area.bottom - 1 - n}};
    }

    UniqueWindow m_window = test::ShowFullScreenWindow();
    CDDraw m_draw;
    CDDPrimarySurface m_primary;
    CDDOverlaySurface m_overlay;
    CRcMgr m_resources;
    bool m_previewing = true;
    CDdrawARGB8888Animation m_animation{[this] { return m_previewing; }};
};

TEST_F(FocusAnimation, BracketsPointOutwardsCloseInCycleAndRest) {
    const struct {
        int frames;
        RECT brackets;
        int picture;
    } stages[] = {{2, {116, 216, 359, 489}, 0},
                  {6, {180, 280, 295, 425}, 0},
                  {7, kClosed, 0},
                  {8, kClosed, 1},
                  {9, kClosed, 1},
                  {20, kClosed, 7},
                  {25, kClosed, 0}};
    for (const auto& [frames, brackets, picture] : stages) {
        ASSERT_EQ(Play(frames), AnimationResult::Success);
        std::vector<POINT> expected = Marks(brackets, 0);
        if (picture != 0) {
            std::ranges::copy(Marks(brackets, picture), std::back_inserter(expected));
        }
        EXPECT_THAT(LitPixels(), testing::UnorderedElementsAreArray(expected)) << frames;
    }
}

TEST_F(FocusAnimation, TheBoxStaysOnTheScreenAndIsAlignedWithoutMovingThePicture) {
    m_animation.SetPosition({343, 790});
    EXPECT_EQ(m_animation.GetDestRect(), (RECT{206, 638, 480, 800}));
    m_animation.SetPosition({10, 10});
    EXPECT_EQ(m_animation.GetDestRect(), (RECT{0, 0, 148, 163}));

    m_animation.SetPosition({kFocus.x + 2, kFocus.y});
    Play(7);
    EXPECT_EQ(m_animation.GetDestRect(), (RECT{104, 200, 376, 505}));
    EXPECT_THAT(LitPixels(), testing::UnorderedElementsAreArray(Marks(kClosed.Offset(2, 0), 0)));
}

TEST_F(FocusAnimation, ShowBringsTheLastFrameBack) {
    Play(7);
    m_animation.Show(false);
    EXPECT_EQ(ScreenPixel(kClosed.TopLeft()), kBlack);
    m_animation.Show(true);
    EXPECT_EQ(ScreenPixel(kClosed.TopLeft()), kWhite);
}

TEST_F(FocusAnimation, ARunThatIsCutLeavesTheBracketsAtRestForTheNextShow) {
    Play(2);  // which ends with the brackets still open
    {
        const UniqueWindow other = test::ShowFullScreenWindow();  // which cuts the next run short
        Play(25);
    }
    m_animation.Show(false);
    m_animation.Show(true);
    EXPECT_THAT(LitPixels(), testing::UnorderedElementsAreArray(Marks(kClosed, 0)));
}

TEST_F(FocusAnimation, DrawsNothingOutsideThePreviewOrInTheBackgroundOrWithoutItsOverlay) {
    m_previewing = false;
    EXPECT_EQ(Play(7), AnimationResult::Failure);
    m_previewing = true;
    {
        const UniqueWindow other = test::ShowFullScreenWindow();
        EXPECT_EQ(Play(7), AnimationResult::Success);
    }
    EXPECT_THAT(LitPixels(), testing::IsEmpty());
    m_overlay.Release();
    EXPECT_EQ(Play(7), AnimationResult::Failure);
}

TEST_F(FocusAnimation, AMissingPictureFailsTheLoad) {
    ASSERT_TRUE(DeleteFile(u"\\Windows\\Cam_Ani_AutoFocus_07.png"));
    CRcMgr resources;
    CDdrawARGB8888Animation animation(nullptr);
    EXPECT_FALSE(animation.LoadAniResource(resources));
    EXPECT_FALSE(animation.Create(m_window.Get(), 8, resources));
}

}  // namespace
