/*
 * Runs an animation on a thread of its own or on the caller's, and stops it again. Create takes
 * the bitmaps and resets the settings, Play raises the status and the playing count and runs
 * Process, and Stop waits for an own thread and lowers both. A stop is only a request, which
 * CanPlayAnimation takes into account.
 */
#include "osd/animation/animation.h"

#include <algorithm>

#include "foundation/log.h"
#include "platform/core/clock.h"
#include "platform/core/sync.h"
#include "platform/core/thread.h"
#include "platform/window/window.h"

namespace {

constexpr DWORD kExitFailed = 0;
constexpr DWORD kExitSucceeded = 1;
constexpr DWORD kThreadEndTimeoutMs = 150'000;

// An empty list passes; only a null entry is refused.
bool CheckBitmaps(std::span<const CBitmapHolder* const> bitmaps) {
    if (std::ranges::count(bitmaps, nullptr) != 0) {
        AppLog(u"Fail - Assign wrong animation bitmap");
        return false;
    }
    return true;
}

}  // namespace

bool CAnimation::Create(std::span<const CBitmapHolder* const> bitmaps) {
    AppLog(u"+CAnimation::Create");
    bool created = CheckBitmaps(bitmaps);
    if (created) {
        // The list is checked before this, so a wrong one leaves the current animation untouched.
        // Destroy must precede Reset, which drops the thread handle without waiting for the
        // thread.
        Destroy();
        // Puts priority, interval and frame count back to their defaults, so values set before
        // Create are lost.
        Reset();
        created = SetAnimatinBitmap(bitmaps);
    }
    AppLog(u"-CAnimation::Create, bRet : %d", created);
    return created;
}

bool CAnimation::SetAnimatinBitmap(std::span<const CBitmapHolder* const> bitmaps) {
    if (!CheckBitmaps(bitmaps)) {
        return false;
    }
    try {
        // Copies pointers, not bitmaps, so the holders must outlive their use here. The new list
        // is complete before it replaces the old one, which therefore survives a lack of memory.
        m_bitmaps = std::vector(bitmaps.begin(), bitmaps.end());
    } catch (const std::bad_alloc&) {
        AppLog(u"Fail - Can't create animation bitmap ptr");
        return false;
    }
    return true;
}

void CAnimation::Destroy() {
    const LogScope scope(u"+CAnimation::Destroy()", u"-CAnimation::Destroy()");
    // Comes before Release because the thread works on this object and may still be running.
    Stop(true);
    Release();
}

void CAnimation::Reset() {
    // The qualified name runs this class's own Release, even if a derived class has another.
    CAnimation::Release();
    m_AniStatus = Status::Stopped;
    m_bStopRequested = false;
    m_nPriority = kAnimationPriorityNormal;
    m_nInterval = kDefaultIntervalMs;
    m_nFrameCount = kDefaultFrameCount;
    m_dwPlayFlag = PlayMode::CallersThread;
}

void CAnimation::Release() {
    m_hAniThread.Reset();
    m_bitmaps.clear();
}

AnimationResult CAnimation::Play(PlayMode mode, int priority) {
    AppLog(u"+CAnimation::Play : %d, dwPlayFlag : 0x%x, m_dwPlayFlag : 0x%x, m_AniStatus : 0x%x", GetTickCount(), mode,
           m_dwPlayFlag, m_AniStatus.load());
    AnimationResult result = AnimationResult::Failure;
    if (m_AniStatus == Status::Playing) {
        AppLog(u"CAnimation::Play - animation is playing");
    } else {
        m_dwPlayFlag = mode;
        // Set before the thread starts, because SetThreadPriority acts only with a thread or while
        // playing, and a further Play is refused from here on.
        m_AniStatus = Status::Playing;
        // The log argument does the counting, here and in MarkStopped: removing either line would
        // upset the count.
        AppLog(u"CAnimation::m_nPlayingInstanceCount++ : %d", ++m_nPlayingInstanceCount);
        // Not left to the new thread, which would lose a request that comes before it runs.
        m_bStopRequested = false;
        result = mode == PlayMode::OwnThread ? StartThread(priority) : PlayHere(priority);
        if (result != AnimationResult::Success) {
            // Takes back status and count after a failure. After a success, Stop does that.
            MarkStopped();
        }
    }
    AppLog(u"-CAnimation::Play : %d, hrRet : %d", GetTickCount(), result);
    return result;
}

AnimationResult CAnimation::StartThread(int priority) {
    // The thread holds a bare `this`, so the object must live until Stop has waited for it.
    m_hAniThread = CreateThread([this] { return PlayAnimationThread(); });
    if (!m_hAniThread) {
        AppLog(u"CAnimation::Play - Create thread failed");
        return AnimationResult::Failure;
    }
    AppLog(u"CAnimation::Play - m_hAniThread : 0x%x", m_hAniThread.Get());
    SetThreadPriority(priority);
    return AnimationResult::Success;
}

AnimationResult CAnimation::PlayHere(int priority) {
    // The animation borrows the calling thread, which gets its own priority back afterwards. The
    // call returns only when Process does.
    const int callersPriority = CeGetThreadPriority(GetCurrentThread());
    SetThreadPriority(priority);
    const AnimationResult result = Process();
    CeSetThreadPriority(GetCurrentThread(), callersPriority);
    return result;
}

DWORD CAnimation::PlayAnimationThread() {
    AppLog(u"+CAnimation::PlayAnimationThread : %d", GetTickCount());
    // The exit code carries the result to WaitAniThreadFinished.
    const DWORD exitCode = Process() == AnimationResult::Success ? kExitSucceeded : kExitFailed;
    AppLog(u"-CAnimation::PlayAnimationThread : %d, dwRet : %d", GetTickCount(), exitCode);
    return exitCode;
}

AnimationResult CAnimation::Stop(bool request) {
    AppLog(u"+CAnimation::Stop : %d, m_dwPlayFlag : 0x%x, m_AniStatus : 0x%x, m_hAniThread : 0x%x", GetTickCount(),
           m_dwPlayFlag, m_AniStatus.load(), m_hAniThread.Get());
    AnimationResult result = AnimationResult::Failure;
    if (m_AniStatus == Status::Playing) {
        // With false nothing is asked of the animation, and Stop waits for an own thread to end by
        // itself.
        m_bStopRequested = request;
        result = m_dwPlayFlag == PlayMode::OwnThread ? WaitAniThreadFinished() : AnimationResult::Success;
        MarkStopped();
        m_bStopRequested = false;
    }
    AppLog(u"-CAnimation::Stop : %d, hrRet : %d", GetTickCount(), result);
    return result;
}

AnimationResult CAnimation::WaitAniThreadFinished() {
    AppLog(u"+CAnimation::WaitAniThreadFinished : %d, m_hAniThread : 0x%x", GetTickCount(), m_hAniThread.Get());
    // Moving the handle out leaves the member empty, so a later SetThreadPriority cannot reach
    // this thread; the handle closes on return.
    const UniqueHandle thread = std::move(m_hAniThread);
    // On Windows CE a larger number is less urgent. A thread below high priority is raised, so
    // that the wait is not drawn out by other work.
    if (m_nPriority > kAnimationPriorityHigh) {
        CeSetThreadPriority(thread, kAnimationPriorityHigh);
    }
    if (WaitForSingleObject(thread, kThreadEndTimeoutMs) != WAIT_OBJECT_0) {
        // After 150 seconds the thread is ended by force, without running its destructors. Its
        // exit code is then kExitFailed, which makes the result Failure.
        TerminateThread(thread, kExitFailed);
    }
    const auto result =
        GetExitCodeThread(thread) == kExitSucceeded ? AnimationResult::Success : AnimationResult::Failure;
    AppLog(u"-CAnimation::WaitAniThreadFinished : %d, hrRet : %d", GetTickCount(), result);
    return result;
}

void CAnimation::MarkStopped() {
    AppLog(u"CAnimation::m_nPlayingInstanceCount--: %d", --m_nPlayingInstanceCount);
    m_AniStatus = Status::Stopped;
}

void CAnimation::SetThreadPriority(int priority) {
    // Addresses the animation's own thread if there is one, else the calling thread, and that only
    // while playing. Otherwise nothing changes, not even m_nPriority.
    if (m_hAniThread || m_AniStatus == Status::Playing) {
        CeSetThreadPriority(m_hAniThread ? m_hAniThread.Get() : GetCurrentThread(), priority);
        m_nPriority = priority;
    }
}

int CAnimation::GetPlayingIntanceCount() {
    // Read once, so that the logged and the returned count agree even if another thread changes it
    // in between.
    const int count = m_nPlayingInstanceCount;
    AppLog(u"CAnimation::GetPlayingIntanceCount() : %d", count);
    return count;
}

bool CAnimation::CanPlayAnimation(HWND window) const {
    const HWND foreground = GetForegroundWindow();
    AppLog(u"CAnimation::CanPlayAnimation, ForegroundWnd : 0x%x, hWnd : 0x%x", foreground, window);
    return !m_bStopRequested && foreground == window;
}

void CAnimation::FinishFrame(std::u16string_view logFormat, int frame, DWORD startTick) const {
    // Unsigned subtraction stays right when the tick count wraps round to 0.
    const auto elapsed = static_cast<int>(GetTickCount() - startTick);
    AppLog(logFormat, frame, elapsed);
    // Sleeps for the rest of the interval: of 100 ms with 30 used, 70 remain. A frame that took
    // 130 ms would give -30, so at least 1 ms is slept, which also lets other threads run.
    Sleep(std::max(m_nInterval - elapsed, 1));
}
