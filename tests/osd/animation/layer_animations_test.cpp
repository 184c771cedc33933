/*
 * Plays a fade, a flash and a spot light on a real window and judges them by two traces: the
 * alphas written to the log and the pixels left on the screen. The fixture paints the window blue
 * and sets up a layer over it, so blue means that the layer no longer hides the window. A test
 * creates an animation, hands it to Prepare, which needs the layer from SetUp, and then lets
 * AlphasOf play it.
 */
#include "osd/animation/layer_animations.h"

#include <gmock/gmock.h>

#include "osd/resource_manager.h"
#include "platform/core/file_system.h"
#include "platform/graphics/drawing.h"
#include "support/process.h"
#include "support/screen_pixels.h"
#include "support/test_window.h"

namespace {

using test::ScreenPixel;
using testing::ElementsAre;

constexpr COLORREF kBlue = RGB(0, 0, 255);

/// The debugger's output is switched on or off once, by the first line that is logged.
const int g_logToStandardError = setenv("CAMERA_DEBUG", "1", 1);

/// The layer over a blue screen.
class LayerAnimation : public testing::Test {
protected:
    void SetUp() override {
        FillRect(WindowDC(m_window.Get()).Get(), GetClientRect(m_window.Get()), kBlue);
        ASSERT_TRUE(m_layer.Init() && m_layer.CreateLayerBitmap() && m_layer.CreateLayerSurface(m_window.Get(), true));
    }

    void Prepare(CQCTAnimation& animation, int frames) {
        animation.SetDestLayer(m_layer.GetLayer(DisplayLayerAdapter::kLayerId));
        animation.SetFrameCount(frames);
        animation.SetInterval(0);
    }

    /// Plays, and gives the alphas at which the layer was shown, from the log.
    static std::vector<int> AlphasOf(CQCTAnimation& animation) {
        const std::string label = "UpdateDisplayLayer, Alpha : ";
        testing::internal::CaptureStderr();
        // Playing on the caller's thread means that the whole animation has been logged when Play
        // returns, before the captured text is read.
        animation.Play(PlayMode::CallersThread, kAnimationPriorityUrgent);
        std::vector<int> alphas;
        for (const std::string& line : test::SplitLines(testing::internal::GetCapturedStderr())) {
            if (const std::size_t at = line.find(label); at != line.npos) {
                // The log gives the alpha in hexadecimal: CD is read as 205, and 100 as 256.
                alphas.push_back(std::stoi(line.substr(at + label.size()), nullptr, 16));
            }
        }
        animation.Stop(true);
        return alphas;
    }

    UniqueWindow m_window = test::ShowFullScreenWindow();
    DisplayLayerAdapter m_layer;
    CRcMgr m_resources;
};

TEST_F(LayerAnimation, TheFadeStepsDownAndAlwaysEndsTransparent) {
    // Five frames step by 256 / 5 = 51: 205, 154, 103, 52. With fillFirst a 256 comes before the
    // steps, but not when the frame count is negative. The 256 that closes each list leaves the
    // blue window showing.
    const struct {
        int frames;
        bool fillFirst;
        bool inFront;
        std::vector<int> alphas;
    } cases[] = {
        {5, false, true, {205, 154, 103, 52, 256}},
        {2, true, true, {256, 128, 256}},
        {0, false, true, {256}},
        {-3, true, true, {256}},
        {5, false, false, {256}},
    };
    for (const auto& [frames, fillFirst, inFront, alphas] : cases) {
        CQCTAlphaFadingAnimation fade;
        ASSERT_TRUE(fade.Create(m_window.Get(), fillFirst, kWhite));
        Prepare(fade, frames);
        // 480 × 800 pixels of two bytes make 768000; the far corner then shows that the picture
        // reaches the end of the screen.
        ASSERT_TRUE(fade.UpdateFrameBuffer(std::vector<BYTE>(768000, 0xFF)));
        EXPECT_EQ(ScreenPixel({479, 799}), kWhite);
        {
            const UniqueWindow other = inFront ? UniqueWindow() : test::ShowFullScreenWindow();
            EXPECT_EQ(AlphasOf(fade), alphas);
        }
        EXPECT_EQ(ScreenPixel({479, 799}), kBlue);
    }
}

TEST_F(LayerAnimation, TheFlashStepsUpAndEndsInWhiteOnlyInTheForeground) {
    CQCTAlphaEmphasizeAnimation flash;
    ASSERT_TRUE(flash.Create(m_window.Get(), m_resources, true, kWhite));
    Prepare(flash, 3);
    {
        const UniqueWindow other = test::ShowFullScreenWindow();
        EXPECT_THAT(AlphasOf(flash), ElementsAre(0));
    }
    EXPECT_EQ(ScreenPixel({}), kBlue);
    // 256 / 3 = 85 gives 0, 85 and 170 after a first 0, and 256 ends the flash.
    EXPECT_THAT(AlphasOf(flash), ElementsAre(0, 0, 85, 170, 256));
    EXPECT_EQ(ScreenPixel({}), kWhite);
}

TEST_F(LayerAnimation, TheSpotLightPlaysNoMoreFramesThanItHasBitmaps) {
    const DibSection picture = CreateDIBSection({4, 4}, 16);
    CBitmapHolder holder;
    holder.Attach(picture.bitmap.Get(), false);
    CQCTSpotLightAnimation spotLight;
    ASSERT_TRUE(spotLight.Create(m_window.Get(), std::array<const CBitmapHolder*, 2>{&holder, &holder}, 0));
    Prepare(spotLight, 4);
    // The step is 256 / 4 = 64, from the frame count, yet the two bitmaps allow two steps before
    // the closing 256.
    EXPECT_THAT(AlphasOf(spotLight), ElementsAre(64, 128, 256));
}

TEST_F(LayerAnimation, FailsWithoutItsWindowPictureOrLayer) {
    CQCTAlphaFadingAnimation fade;
    EXPECT_FALSE(fade.Create(HWND(0xDEAD0), false, kWhite));
    ASSERT_TRUE(fade.Create(m_window.Get(), false, kWhite));
    Prepare(fade, 5);
    EXPECT_FALSE(fade.UpdateFrameBuffer(std::vector<BYTE>(100)));
    m_layer.FreeLayerBitmap();
    EXPECT_EQ(fade.Play(PlayMode::CallersThread, kAnimationPriorityUrgent), AnimationResult::Failure);

    // The flash test creates with these same arguments, so the deleted picture is what makes
    // Create fail.
    ASSERT_TRUE(DeleteFile(u"\\Windows\\White.bmp"));
    EXPECT_FALSE(CQCTAlphaEmphasizeAnimation().Create(m_window.Get(), m_resources, true, kWhite));
}

}  // namespace
