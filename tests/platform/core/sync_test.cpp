#include "platform/core/sync.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/thread.h"

namespace {

bool IsSignalled(HANDLE handle) {
    return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
}

/// An event behaves the same with and without a name.
class EventTest : public testing::TestWithParam<bool> {
protected:
    static UniqueHandle Make(EventReset reset, EventState state, std::u16string_view name = u"Event") {
        return CreateEvent(reset, state, GetParam() ? name : u"");
    }
};
INSTANTIATE_TEST_SUITE_P(Named, EventTest, testing::Bool());

TEST_P(EventTest, AnAutoResetEventEndsOneWaitHoweverOftenItWasSet) {
    const UniqueHandle event = Make(EventReset::Auto, EventState::Signalled);
    SetEvent(event);
    SetEvent(event);
    EXPECT_TRUE(IsSignalled(event));
    EXPECT_EQ(WaitForSingleObject(event, 1), WAIT_TIMEOUT);
}

TEST_P(EventTest, AManualResetEventStaysSignalledAndKeepsItsData) {
    const UniqueHandle event = Make(EventReset::Manual, EventState::Clear);
    EXPECT_FALSE(IsSignalled(event));
    SetEventData(event, 0x751);
    SetEvent(event);
    EXPECT_TRUE(IsSignalled(event) && IsSignalled(event));
    ResetEvent(event);
    EXPECT_FALSE(IsSignalled(event));
    EXPECT_EQ(GetEventData(event), 0x751U);
}

TEST_P(EventTest, AnAutoResetEventServesAsALock) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 500;
    const UniqueHandle token = Make(EventReset::Auto, EventState::Signalled);
    int count = 0;
    std::vector<UniqueHandle> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.push_back(CreateThread([&] {
            for (int round = 0; round < kRounds; ++round) {
                WaitForSingleObject(token, INFINITE);
                const int seen = count;
                Sleep(0);
                count = seen + 1;
                SetEvent(token);
            }
            return 0;
        }));
    }
    for (const UniqueHandle& thread : threads) {
        WaitForSingleObject(thread, INFINITE);
    }
    EXPECT_EQ(count, kThreads * kRounds);
}

TEST_P(EventTest, AWaitGivesTheLowestSignalledIndexAndResetsOnlyThat) {
    const UniqueHandle clear = Make(EventReset::Auto, EventState::Clear, u"a");
    const UniqueHandle first = Make(EventReset::Auto, EventState::Signalled, u"b");
    const UniqueHandle second = Make(EventReset::Auto, EventState::Signalled, u"c");
    for (const DWORD expected : {WAIT_OBJECT_0 + 1, WAIT_OBJECT_0 + 2, WAIT_TIMEOUT}) {
        EXPECT_EQ(WaitForMultipleObjects({clear, first, second}, 0), expected);
    }
}

TEST(NameTest, CreatingAnExistingNameOpensItAndTheNameDiesWithItsLastHandle) {
    const std::u16string longName(MAX_PATH, u'\u00E9');
    for (const std::u16string& name : {std::u16string(u"Plain"), std::u16string(u"../up.0"), longName}) {
        UniqueHandle first = CreateEvent(EventReset::Manual, EventState::Signalled, name);
        EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
        UniqueHandle second = CreateEvent(name);
        EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
        EXPECT_FALSE(OpenEvent(name + u"x"));

        first.Reset();
        EXPECT_TRUE(IsSignalled(second) && IsSignalled(second));
        second.Reset();
        EXPECT_FALSE(OpenEvent(name));
        const UniqueHandle reborn = CreateEvent(name);
        EXPECT_FALSE(IsSignalled(reborn));
    }
}

TEST(HandleTest, NullClosedAndForeignHandlesFail) {
    const HANDLE closed = CreateEvent().Release();
    ASSERT_TRUE(CloseHandle(closed));
    const UniqueHandle mutex = CreateMutex(u"Mutex");
    const UniqueHandle signalled = CreateEvent(EventReset::Manual, EventState::Signalled);

    for (const HANDLE handle : {HANDLE(), INVALID_HANDLE_VALUE, closed, mutex.Get()}) {
        EXPECT_FALSE(SetEvent(handle));
        EXPECT_FALSE(GetExitCodeThread(handle));
        EXPECT_EQ(WaitForMultipleObjects({signalled, handle}, INFINITE), WAIT_FAILED);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    }
    EXPECT_FALSE(CloseHandle(closed));
}

TEST(ThreadTest, ASuspendedThreadRunsOnceResumedAndLetsGoOfWhatItHeldBeforeItIsSignalled) {
    const auto held = std::make_shared<int>();
    const UniqueHandle thread =
        CreateThread([held] { return CeGetThreadPriority(GetCurrentThread()); }, ThreadStart::Suspended);
    EXPECT_TRUE(SetThreadPriority(thread, THREAD_PRIORITY_LOWEST));
    EXPECT_EQ(GetExitCodeThread(thread), STILL_ACTIVE);
    EXPECT_NE(GetThreadId(thread), GetCurrentThreadId());

    ResumeThread(thread);
    ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(GetExitCodeThread(thread), 253U);  // on the whole scale
    EXPECT_EQ(held.use_count(), 1);
}

TEST(ThreadTest, ATerminatedThreadLeavesItsWaitsAndItsLock) {
    const UniqueHandle never = CreateEvent();
    CriticalSection section;
    DWORD waitResult = 0;
    const UniqueHandle thread = CreateThread([&] {
        const CriticalSectionLock lock(section);
        waitResult = WaitForSingleObject(never, INFINITE);
        Sleep(INFINITE);
        return 1;
    });

    TerminateThread(thread, 7);
    ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    const CriticalSectionLock lock(section);
    EXPECT_EQ(waitResult, WAIT_FAILED);
    EXPECT_EQ(GetExitCodeThread(thread), 7U);
}

/// So that a program that ends meets no thread on its way out.
TEST(ThreadTest, ThreadsThatHaveEndedAreQuiteGoneOnceJoined) {
    constexpr int kThreads = 20;
    const auto hostThreads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    const UniqueHandle mayEnd = CreateEvent(EventReset::Manual);
    const UniqueHandle first = CreateThread([&] { return WaitForSingleObject(mayEnd, INFINITE); });
    const auto withFirst = hostThreads();  // and the helpers that it may have started
    for (int started = 0; started < kThreads; ++started) {
        const UniqueHandle thread = CreateThread([] { return 0; });
        ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    }
    SetEvent(mayEnd);
    ASSERT_EQ(WaitForSingleObject(first, INFINITE), WAIT_OBJECT_0);
    platform::JoinEndedThreads();
    EXPECT_EQ(hostThreads(), withFirst - 1);
}

}  // namespace
