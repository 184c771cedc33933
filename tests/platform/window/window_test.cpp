/*
 * Checks windows, painting, touch input, dialogs and close requests against one simulated screen
 * of 480 x 800. Input is injected and messages are posted, and the effects show after Pump or
 * inside a message box's own loop. TestWindow notes the messages, and the tests compare their
 * order and parameters. Foreground, orientation and capture are shared by the windows, so the
 * tests that change the orientation or the capture set them back.
 */
#include "platform/core/errors.h"
#include "platform/window/desktop.h"
#include "platform/window/display.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"
#include "platform/window/shell.h"
#include "test_window.h"

namespace test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// The point is in the view, which lies turned against the screen: view (25, 70) is screen (479 -
// 70, 25) = (409, 25).
void Tap(POINT inView) {
    InjectTouch(inView, TouchAction::Down);
    InjectTouch(inView, TouchAction::Up);
}

TEST(WindowTest, IsActivatedAfterItsCreationAndDeactivatedBeforeItsDestruction) {
    TestWindow window;
    EXPECT_THAT(window.TakeIds(), ElementsAre(WM_CREATE, WM_ACTIVATE));
    EXPECT_EQ(GetForegroundWindow(), window);
    EXPECT_EQ(GetWindowRect(window), (RECT{0, 0, 480, 800}));
    EXPECT_EQ(FindWindow(std::nullopt, u"TITLE"), window);
    const TestWindow child(WS_CHILD, RECT{}, window);
    const TestWindow owned(WS_POPUP, RECT{}, window);

    // The default answer to WM_CLOSE destroys the window, so the WM_USER queued behind it has no
    // window left to reach and is absent from the ids below.
    PostMessage(window, WM_CLOSE);
    PostMessage(window, WM_USER);
    Pump();
    EXPECT_THAT(window.TakeIds(), ElementsAre(WM_CLOSE, WM_ACTIVATE, WM_DESTROY));
    EXPECT_FALSE(IsWindow(window) || IsWindow(child) || IsWindow(owned) || PostMessage(window, WM_USER));
    EXPECT_EQ(GetForegroundWindow(), FindWindow(kTodayClass));
}

TEST(WindowTest, CanRefuseItsCreation) {
    // Answering -1 to WM_CREATE makes CreateWindow fail, and no window of the class may stay
    // behind to be found.
    const WNDCLASS refusing{[](HWND, UINT message, WPARAM, LPARAM) { return message == WM_CREATE ? -1 : 0; }, u"No"};
    ASSERT_TRUE(RegisterClass(refusing));
    EXPECT_FALSE(RegisterClass(refusing));
    EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
    EXPECT_FALSE(CreateWindow(u"No", u"", WS_VISIBLE));
    EXPECT_FALSE(FindWindow(u"No"));
}

TEST(WindowTest, TheForegroundPassesBetweenWindowsAndToWhatTheyOwn) {
    const TestWindow first;
    const TestWindow second;
    SetForegroundWindow(first);
    ShowWindow(first, SW_HIDE);
    // The first window is activated on creation, loses to the second, wins by the call and loses
    // again by hiding. The second mirrors this from its own creation on.
    EXPECT_THAT(first.WParams(WM_ACTIVATE), ElementsAre(1, 0, 1, 0));
    EXPECT_THAT(second.WParams(WM_ACTIVATE), ElementsAre(1, 0, 1));

    const TestWindow popup(WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10}, second);
    SetForegroundWindow(FindWindow(kTodayClass));
    SetForegroundWindow(WithOwnedWindows(second));
    EXPECT_EQ(GetForegroundWindow(), popup);
    // The popup covers 10 x 10 and the first window is hidden, so the point falls through to the
    // second.
    EXPECT_EQ(WindowFromPoint({20, 20}), second);
}

TEST(WindowTest, InvalidAreasMergeIntoOnePaint) {
    TestWindow window;
    Pump();
    std::vector<RECT> painted;
    // Taking the invalid area empties it, so the second UpdateWindow and the Pump find nothing
    // more to paint. The handler records whatever message comes, so a stray one would show up as
    // an extra entry.
    window.Handle([&](HWND handle, UINT, WPARAM, LPARAM) {
        painted.push_back(TakeInvalidArea(handle).rect);
        return 0;
    });
    for (const RECT area : {RECT{10, 10, 20, 20}, RECT{400, 100, 900, 130}}) {
        InvalidateRect(window, &area, false);
    }
    UpdateWindow(window);
    UpdateWindow(window);
    Pump();
    // The union reaches from (10, 10) to (900, 130), and its right edge is cut to the window's
    // width of 480.
    EXPECT_THAT(painted, ElementsAre(RECT{10, 10, 480, 130}));
}

TEST(WindowTest, OnlyARealTurnOfTheScreenIsAnnounced) {
    const TestWindow window;
    // The first mode is already in force and the third repeats the second, which leaves one turn
    // to announce.
    for (DEVMODE mode : {DEVMODE{DMDO_0}, DEVMODE{DMDO_90}, DEVMODE{DMDO_90}}) {
        ChangeDisplaySettingsEx(mode, CDS_RESET);
    }
    EXPECT_THAT(window.WParams(WM_SETTINGCHANGE), ElementsAre(0x3002));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    DEVMODE upright{DMDO_0};
    ChangeDisplaySettingsEx(upright, CDS_RESET);  // the turn is the phone's, and would outlast the test
}

TEST(InputTest, ATouchReachesTheInnermostWindowInItsOwnCoordinatesOrTheOneWithTheCapture) {
    const TestWindow main;
    const TestWindow child(WS_CHILD | WS_VISIBLE, RECT{400, 20, 480, 100}, main);
    int subclassed = 0;
    // The procedure is replaced through the handle that GW_CHILD gives, and passes everything on
    // to the one it replaced.
    WNDPROC previous = SetWindowProc(GetWindow(main, GW_CHILD), [&](HWND window, UINT message, auto... parameters) {
        subclassed += message == WM_LBUTTONDOWN ? 1 : 0;
        return previous(window, message, parameters...);
    });

    Tap({25, 70});
    Tap({799, 479});
    SetCapture(child);
    // This is screen (0, 0), outside the child, but the capture sends it there: minus the child's
    // origin (400, 20) it becomes (-400, -20).
    Tap({0, 479});
    ReleaseCapture();
    Tap({0, 479});
    Pump();
    EXPECT_THAT(child.LParams(WM_LBUTTONDOWN), ElementsAre(MAKELPARAM(9, 5), MAKELPARAM(-400, -20)));
    EXPECT_THAT(main.LParams(WM_LBUTTONUP), ElementsAre(MAKELPARAM(0, 799), MAKELPARAM(0, 0)));
    EXPECT_EQ(subclassed, 2);
    // The lambda refers to locals that go before the child does, and the child still gets messages
    // when it is destroyed.
    SetWindowProc(child, previous);
}

TEST(InputTest, TheStartMenuLeavesTheForegroundAndSwallowsTheTapThatClosesIt) {
    const TestWindow window;
    OpenStartMenu();
    Pump();
    EXPECT_EQ(window.WParams(WM_CANCELMODE).size(), 1U);
    EXPECT_TRUE(FindWindow(u"MNU"));
    EXPECT_EQ(GetForegroundWindow(), window);

    // The point is within the window but outside the menu, so without the swallowing the window
    // would get a button press.
    Tap({700, 200});
    Pump();
    EXPECT_FALSE(FindWindow(u"MNU"));
    EXPECT_THAT(window.LParams(WM_LBUTTONDOWN), IsEmpty());
}

TEST(MessageBoxTest, PumpsMessagesUntilItIsAnsweredAndHandsTheForegroundBack) {
    const RECT retryButton = LayOutDialog(MB_RETRYCANCEL).buttons.front().area;
    const std::pair<std::function<void()>, int> kAnswers[] = {
        {[] { SendMessage(FindWindow(u"Dialog", u"Caption"), WM_CLOSE); }, IDCANCEL},
        {[] { InjectKey(HardwareKey::Capture, KeyAction::Down); }, IDRETRY},
        {[&] {
             // The first tap misses the button, and must neither answer the box nor reach the
             // owner beneath it.
             Tap({0, 0});
             Tap(retryButton.TopLeft());
         },
         IDRETRY},
    };
    for (const auto& [answer, expected] : kAnswers) {
        TestWindow owner;
        owner.Handle([&](HWND, UINT message, WPARAM, LPARAM) {
            if (message == WM_USER) {
                answer();
            }
            return 0;
        });
        // Queued before the box opens, so the box's own loop delivers it and the answer runs while
        // the box is up.
        PostMessage(owner, WM_USER);
        EXPECT_EQ(MessageBox(owner, u"Text", u"Caption", MB_RETRYCANCEL), expected);
        EXPECT_THAT(owner.WParams(WM_ACTIVATE), ElementsAre(1, 0, 1));
        EXPECT_THAT(owner.LParams(WM_LBUTTONDOWN), IsEmpty());
    }
}

TEST(CloseRequestTest, WaitsForTheFirstVisibleWindow) {
    const TestWindow hidden(WS_DISABLED);
    // No visible window exists yet, so the request has to stay pending past the hidden one until
    // the next window appears.
    RequestClose();
    const TestWindow main;
    Pump();
    EXPECT_FALSE(IsWindow(main));
    EXPECT_TRUE(IsWindow(hidden));
}

}  // namespace
}  // namespace test
