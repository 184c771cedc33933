/*
 * Checks the message queue, sends between threads, timers and file change notices of the window
 * layer. The tests drive TestWindow objects, whose procedures note what arrives, and read the
 * queue of the calling thread with PeekMessage and GetMessage. Where a second thread takes part, a
 * promise hands over its window, and the jthread is joined when the test's scope ends.
 */
#include <future>
#include <thread>

#include "platform/core/file_system.h"
#include "platform/core/thread.h"
#include "platform/window/notifications.h"
#include "test_window.h"

namespace test {
namespace {

using testing::ElementsAre;

// 1000 seconds, so a timer set to this cannot tick while a test runs.
constexpr UINT kNeverMs = 1'000'000;

// PM_NOREMOVE leaves the tick in the queue, so asking does not change the answer of the next call.
bool HasTick(HWND window) {
    MSG message;
    return PeekMessage(message, window, WM_TIMER, WM_TIMER, PM_NOREMOVE);
}

TEST(MessagesTest, PeekRemovesByWindowAndRangeAndQuitComesLast) {
    const TestWindow first(0);
    const TestWindow second(0);
    // Posted first, yet GetMessage has to hand out both remaining messages before it reports the
    // quit and its code 3.
    PostQuitMessage(3);
    PostMessage(first, WM_USER);
    PostMessage(second, 0x103FF);
    PostMessage(first, 0x103FF);

    MSG message;
    EXPECT_TRUE(PeekMessage(message, first, 0x103FF, 0x103FF, PM_REMOVE));
    EXPECT_FALSE(PeekMessage(message, first, 0x103FF, 0x103FF, PM_REMOVE));
    std::vector<HWND> remaining;
    while (GetMessage(message) == 1) {
        remaining.push_back(message.hwnd);
    }
    EXPECT_THAT(remaining, ElementsAre(HWND(first), HWND(second)));
    EXPECT_EQ(message.wParam, 3U);
}

TEST(MessagesTest, ASendRunsOnTheWindowsThreadAlsoWhileThatWaitsInASendOfItsOwn) {
    TestWindow here(0);
    here.Handle([](HWND, UINT, WPARAM, LPARAM) { return GetCurrentThreadId(); });
    std::promise<HWND> created;
    std::jthread other([&] {
        TestWindow there(0);
        // The test's thread is itself waiting in SendMessage when this handler sends back to it.
        // Unless a waiting sender serves incoming sends, both threads would block for good.
        there.Handle([&](HWND, UINT, WPARAM, LPARAM) {
            PostQuitMessage(0);
            return SendMessage(here, WM_USER);
        });
        created.set_value(there);
        MSG quit;
        GetMessage(quit);
    });
    EXPECT_EQ(SendMessage(created.get_future().get(), WM_USER), GetCurrentThreadId());
}

TEST(MessagesTest, AThreadThatEndsTakesItsWindowsAlongAndLeavesNoSenderWaiting) {
    RegisterClass({[](HWND, UINT, WPARAM, LPARAM) { return 1; }, u"Deaf"});
    std::promise<HWND> created;
    std::promise<void> mayEnd;
    const std::jthread other([&] {
        created.set_value(CreateWindow(u"Deaf", u"", WS_VISIBLE));
        mayEnd.get_future().wait();
    });
    const HWND window = created.get_future().get();
    mayEnd.set_value();
    // The procedure would answer 1, so 0 shows that the send was given up with the window's
    // thread, which does not pump.
    EXPECT_EQ(SendMessage(window, WM_USER), 0);
    EXPECT_TRUE(Eventually([&] { return !IsWindow(window); }));
}

TEST(TimerTest, ASettingFromAnotherThreadWakesTheWindowsThreadAndRepeats) {
    const TestWindow window(0);
    const std::jthread other([&] { SetTimer(window, 7, 1); });
    for (int tick = 0; tick < 3; ++tick) {
        MSG message;
        ASSERT_EQ(GetMessage(message), 1);
        EXPECT_EQ(std::pair(message.message, message.wParam), std::pair(WM_TIMER, WPARAM{7}));
    }
}

TEST(TimerTest, KillingOrReplacingDropsTheTicksThatWereDue) {
    const TestWindow window(0);
    for (const bool kill : {true, false}) {
        SetTimer(window, 7, 1);
        ASSERT_TRUE(Eventually([&] { return HasTick(window); }));
        // The kill and the replacement both have to take back a tick that is already due.
        EXPECT_TRUE(kill ? KillTimer(window, 7) : SetTimer(window, 7, kNeverMs));
        EXPECT_FALSE(HasTick(window));
    }
}

TEST(NotificationTest, AFileChangeArrivesAsARecordThatNoOtherNumberNames) {
    const TestWindow window(0);
    ASSERT_TRUE(CopyFile(u"\\Windows\\Camera.exe", u"\\Old.gif"));
    ASSERT_TRUE(SHChangeNotifyRegister(window, SHCNE_RENAMEITEM));
    ASSERT_TRUE(MoveFile(u"\\Old.gif", u"\\New.gif"));
    ASSERT_TRUE(PumpUntil([&] { return !window.LParams(WM_FILECHANGEINFO).empty(); }));

    const LPARAM number = window.LParams(WM_FILECHANGEINFO).front();
    const FILECHANGENOTIFY* record = SHChangeNotifyRecord(number);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->fci.dwItem1 == u"\\Old.gif" && record->fci.dwItem2 == u"\\New.gif");
    SHChangeNotifyFree(record);
    // A freed number no longer leads to a record.
    EXPECT_EQ(SHChangeNotifyRecord(number), nullptr);
    EXPECT_TRUE(SHChangeNotifyDeregister(window));
}

}  // namespace
}  // namespace test
