/*
 * Checks that invalidated areas of one registered window are gathered into a single
 * WM_COALESCED_PAINT, and when that paint is held back. A test calls Invalidate, then either
 * Paints, which runs the message queue, or UpdateWindow, which paints at once. Both routes end in
 * Procedure, which records the painted areas in m_painted for the test to compare.
 */
#include "imaging/display/paint_coalescer.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/window/messages.h"
#include "support/test_window.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PaintCoalescer : public testing::Test {
protected:
    PaintCoalescer() { COmbrixPaint::InitWindow(m_window.Get()); }
    ~PaintCoalescer() override { COmbrixPaint::UninitWindow(); }

    void Invalidate(const std::optional<RECT>& area) {
        EXPECT_TRUE(COmbrixPaint::InvalidateRect(m_window.Get(), area, false));
    }

    /// The areas painted since the last call, once the queue is empty.
    std::vector<RECT> Paints() {
        // PeekMessage also delivers messages sent by other threads, not just queued ones; the
        // device change test relies on it.
        for (MSG message; PeekMessage(message, nullptr, 0, 0, PM_REMOVE);) {
            DispatchMessage(message);
        }
        return std::exchange(m_painted, {});
    }

    LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (PAINTSTRUCT paint; message == WM_COALESCED_PAINT && COmbrixPaint::BeginPaint(window, paint)) {
            m_painted.push_back(paint.rcPaint);
            // The exchange empties the member, so this happens once; otherwise a paint would cause
            // the next one without end.
            if (m_invalidateWhilePainting) {
                Invalidate(std::exchange(m_invalidateWhilePainting, std::nullopt));
            }
            EXPECT_TRUE(COmbrixPaint::EndPaint(window, paint));
        }
        m_deviceChanges += message == WM_DEVICECHANGE ? 1 : 0;
        return DefWindowProc(window, message, wParam, lParam);
    }

    std::vector<RECT> m_painted;
    int m_deviceChanges = 0;
    std::optional<RECT> m_invalidateWhilePainting;
    // Declared last because creating or destroying the window can call Procedure, which uses the
    // members above.
    UniqueWindow m_window = test::ShowFullScreenWindow(std::bind_front(&PaintCoalescer::Procedure, this));
};

TEST_F(PaintCoalescer, ManyInvalidationsCostOnePaintClippedToTheWindow) {
    Invalidate(RECT{10, 10, 20, 20});
    Invalidate(RECT{100, 100, 120, 130});
    // The union of the three areas is {10, 10, 500, 130}, and the window is 480 wide.
    Invalidate(RECT{15, 15, 500, 16});
    EXPECT_THAT(Paints(), ElementsAre(RECT{10, 10, 480, 130}));
    Invalidate(std::nullopt);
    EXPECT_THAT(Paints(), ElementsAre(RECT{0, 0, 480, 800}));
}

/// A paint comes in the middle of the application's changes, which such a message would meet half done.
TEST_F(PaintCoalescer, APaintRunsNoMessageThatAnotherThreadHasSent) {
    // The join ends while this thread handles no messages, so the broadcast is already waiting
    // when the paint comes.
    std::jthread([] { platform::BroadcastDeviceChange(DBT_DEVICEARRIVAL, u"DSK1:"); }).join();
    Invalidate(RECT{1, 2, 3, 4});
    COmbrixPaint::UpdateWindow(m_window.Get());
    EXPECT_EQ(m_painted.size(), 1u);
    EXPECT_EQ(m_deviceChanges, 0);
    Paints();
    EXPECT_EQ(m_deviceChanges, 1);
}

TEST_F(PaintCoalescer, UpdateWindowPaintsAtOnceButOnlyWhatIsDirty) {
    EXPECT_TRUE(COmbrixPaint::UpdateWindow(m_window.Get()));
    EXPECT_THAT(m_painted, IsEmpty());
    Invalidate(RECT{1, 2, 3, 4});
    COmbrixPaint::UpdateWindow(m_window.Get());
    EXPECT_EQ(m_painted.size(), 1u);
    // This is the paint already recorded; the queue must not add a second one for the same area.
    EXPECT_EQ(Paints().size(), 1u);
}

TEST_F(PaintCoalescer, WhatIsInvalidatedDuringAPaintGetsTheNextOne) {
    m_invalidateWhilePainting = RECT{5, 6, 7, 8};
    Invalidate(RECT{1, 2, 3, 4});
    EXPECT_THAT(Paints(), ElementsAre(RECT{1, 2, 3, 4}, RECT{5, 6, 7, 8}));
}

TEST_F(PaintCoalescer, InTheBackgroundNothingIsPaintedAndInvalidationsAreDropped) {
    Invalidate(RECT{1, 2, 3, 4});
    const UniqueWindow other = test::ShowFullScreenWindow();
    // Reported as done but forgotten, since another window is in front. The earlier area is kept;
    // had this one counted too, the paint below would cover the whole window.
    Invalidate(std::nullopt);
    EXPECT_THAT(Paints(), IsEmpty());

    SetForegroundWindow(m_window.Get());
    COmbrixPaint::UpdateWindow(m_window.Get());
    EXPECT_THAT(Paints(), ElementsAre(RECT{1, 2, 3, 4}));
}

TEST_F(PaintCoalescer, OtherWindowsAreLeftToTheSystem) {
    const UniqueWindow other = test::ShowFullScreenWindow();
    // Clears away the new window's first paint, which would otherwise merge with the area expected
    // below.
    Paints();
    EXPECT_TRUE(COmbrixPaint::InvalidateRect(other.Get(), RECT{1, 2, 3, 4}, true));
    PAINTSTRUCT paint;
    EXPECT_FALSE(COmbrixPaint::BeginPaint(other.Get(), paint));
    BeginPaint(other.Get(), paint);
    EndPaint(other.Get(), paint);
    EXPECT_EQ(paint.rcPaint, (RECT{1, 2, 3, 4}));
}

}  // namespace
