/*
 * Checks what reaches the screen when a window is drawn on, given a frame to present, or covered
 * by a message box. The fixture paints a full-screen window white and puts a visible child at 10,
 * 20 on it, 100 wide and 200 high. The tests then compare single pixels inside and just outside
 * the area in question.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "platform/graphics/video_plane.h"
#include "platform/window/message_box.h"
#include "platform/window/messages.h"
#include "sheet.h"
#include "support/eventually.h"
#include "support/screen_pixels.h"
#include "support/test_window.h"

namespace {

using test::ScreenPixel;

class Screen : public testing::Test {
protected:
    Screen() { FillRect(WindowDC(m_window.Get()).Get(), GetClientRect(m_window.Get()), kWhite); }

    UniqueWindow m_window = test::ShowFullScreenWindow();
    UniqueWindow m_child{
        CreateWindow(u"TestWindow", {}, WS_CHILD | WS_VISIBLE, RECT{10, 20, 110, 220}, m_window.Get())};
};

TEST_F(Screen, AWindowsContextDrawsOnlyOnItsPart) {
    InvalidateRect(m_child.Get(), nullptr, true);
    PAINTSTRUCT paint;
    // The rectangle starts 50 pixels left of the child and ends after its first column, so without
    // clipping it would also redden the parent at 9, 20.
    FillRect(BeginPaint(m_child.Get(), paint), {-50, 0, 1, 1}, kRed);
    EXPECT_TRUE(EndPaint(m_child.Get(), paint));
    EXPECT_EQ(paint.rcPaint, (RECT{0, 0, 100, 200}));
    EXPECT_EQ(ScreenPixel({10, 20}), kRed);
    EXPECT_EQ(ScreenPixel({9, 20}), kWhite);
}

TEST_F(Screen, AFrameIsPaintedOnlyWhenLookedAtAndShowsWhileItsWindowDoes) {
    int paints = 0;
    platform::PresentFrame(m_child.Get(), [&paints](std::span<DWORD> pixels, SIZE size) {
        EXPECT_EQ(size, (SIZE{100, 200}));
        std::ranges::fill(pixels, 0x00FF00);
        ++paints;
    });
    EXPECT_EQ(paints, 0);
    // The child covers 10 to 109 and 20 to 219, so this is its last pixel. Nothing has been
    // painted up to here.
    EXPECT_EQ(ScreenPixel({109, 219}), kGreen);
    EXPECT_EQ(ScreenPixel({110, 219}), kWhite);

    ShowWindow(m_child.Get(), SW_HIDE);
    EXPECT_EQ(ScreenPixel({109, 219}), kWhite);
    ShowWindow(m_child.Get(), SW_SHOW);
    // The child is visible again, so the white that follows can only come from the withdrawal.
    platform::WithdrawFrame(m_child.Get());
    EXPECT_EQ(ScreenPixel({109, 219}), kWhite);
}

TEST_F(Screen, AMessageBoxLiesOverTheDimmedScreenWithItsText) {
    // The call blocks until the box is answered, hence its own thread. The thread is joined at the
    // end of the test, so the box has to be closed before that.
    const std::jthread asker([] { MessageBox(nullptr, u"The storage card is full.", u"Camera", MB_YESNO); });
    HWND box;
    ASSERT_TRUE(test::Eventually([&box] { return IsWindowVisible(box = FindWindow(platform::kDialogClass)); }));
    const platform::ViewImage view = platform::ComposeView();
    PostMessage(box, WM_CLOSE);
    while (IsWindow(box)) {  // The box sends our window the foreground back.
        MSG message;
        PeekMessage(message, nullptr, 0, 0, PM_REMOVE);
    }

    EXPECT_THAT(view.At({1, 1}), test::IsAbout(115, 115, 115));
    const RECT text = platform::LayOutDialog(MB_YESNO).text;
    int brightPixels = 0;
    for (LONG y = text.top; y < text.bottom; ++y) {
        for (LONG x = text.left; x < text.right; ++x) {
            brightPixels += GetGValue(view.At({x, y})) > 128;
        }
    }
    EXPECT_THAT(brightPixels, testing::AllOf(testing::Gt(300), testing::Lt(3000)));
}

}  // namespace
