/*
 * Tests the page pool and the handling of low memory. The pool test walks through one reserved
 * range, from its first page to its release. The low-memory tests set the free memory of the
 * simulated hardware, or send shell messages and read from the platform's journal how they were
 * answered.
 */
#include <gmock/gmock.h>

#include "foundation/low_memory.h"
#include "foundation/memory_pool.h"
#include "platform/core/hardware.h"
#include "platform/core/journal.h"
#include "platform/window/message_ids.h"
#include "platform/window/messages.h"
#include "platform/window/shell.h"
#include "platform/window/window.h"

namespace {

constexpr DWORD kPage = 4096;

TEST(MemoryPool, HandsOutPagesUntilTheRangeIsUsedUp) {
    COmbrixMemManagement pool;
    EXPECT_EQ(pool.VirtualAlloc(1), nullptr);
    ASSERT_TRUE(pool.Reserve(4 * kPage));
    BYTE* first = pool.VirtualAlloc(1);
    ASSERT_NE(first, nullptr);
    // A request for 1 byte takes a whole page, so its last byte can be written.
    first[kPage - 1] = 1;
    EXPECT_EQ(pool.VirtualAlloc(2 * kPage), first + kPage);
    // One page is left and this needs two; the refusal must not use it up, as the last page is
    // handed out below.
    EXPECT_EQ(pool.VirtualAlloc(kPage + 1), nullptr);
    // Rounding this up to whole pages in 32 bits would wrap to 0 and seem to fit.
    EXPECT_EQ(pool.VirtualAlloc(0xFFFFFFFF), nullptr);
    EXPECT_EQ(pool.VirtualAlloc(kPage), first + 3 * kPage);
    EXPECT_EQ(pool.VirtualAlloc(1), nullptr);

    // False gives the pages back but keeps the range, so the same address returns, zeroed. True
    // gives up the range as well.
    EXPECT_TRUE(pool.VirtualFree(false));
    ASSERT_EQ(pool.VirtualAlloc(kPage), first);
    EXPECT_EQ(first[kPage - 1], 0);
    EXPECT_TRUE(pool.VirtualFree(true));
    EXPECT_EQ(pool.VirtualAlloc(1), nullptr);
}

TEST(LowMemory, TheShellIsAskedForWhatTheReserveDoesNotCover) {
    constexpr DWORD kMegabyte = 0x100000;
    platform::SetHardware("free-memory", std::to_string(kMegabyte));
    // With 1 MB free, exactly 3 MB can be had and one byte more cannot.
    EXPECT_TRUE(PrepareFreeMemory(3 * kMegabyte, 1));
    EXPECT_FALSE(PrepareFreeMemory(3 * kMegabyte + 1, 1));
}

TEST(LowMemory, ShellNotificationsBecomeEventsAndAreAnswered) {
    const UINT notify = RegisterWindowMessage(kShellAppNotifyMessage);
    EXPECT_EQ(HandleShellAppNotify(nullptr, WM_HIBERNATE, 0, 0), ShellAppEvent::Hibernate);
    EXPECT_EQ(HandleShellAppNotify(nullptr, WM_CLOSE, 0, 0), ShellAppEvent::Close);
    // The notification code alone is not enough; the message must be the registered one, so this
    // gives no event and no answer in the journal.
    EXPECT_EQ(HandleShellAppNotify(nullptr, WM_USER, SAN_NOTIFY_CLOSE, 0), ShellAppEvent::None);
    const HWND window = FindWindow(platform::kTodayClass);
    EXPECT_EQ(HandleShellAppNotify(window, notify, SAN_NOTIFY_LAUNCH, 5), ShellAppEvent::Launch);
    EXPECT_EQ(HandleShellAppNotify(window, notify, SAN_NOTIFY_CLOSE, 6), ShellAppEvent::Close);
    EXPECT_EQ(HandleShellAppNotify(window, notify, SAN_NOTIFY_QUERY_NAME, 7), ShellAppEvent::None);
    EXPECT_EQ(HandleShellAppNotify(window, notify, 9, 8), ShellAppEvent::None);
    EXPECT_THAT(platform::ReadJournal(),
                testing::ElementsAre(testing::StartsWith("app-notify 5 1"), testing::StartsWith("app-notify 6 1"),
                                     "app-notify 7 1 :Ombrix_Camera", testing::StartsWith("app-notify 8 0")));
}

}  // namespace
