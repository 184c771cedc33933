// The base of every frame animation.
#pragma once

#include <atomic>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/image/bitmap_holder.h"
#include "platform/core/handle.h"

enum class AnimationResult { Success = 0, Failure = 1 };

enum class PlayMode : DWORD { CallersThread = 0x1, OwnThread = 0x2 };

/// Priorities on the scale of CeSetThreadPriority.
inline constexpr int kAnimationPriorityUrgent = 90;
inline constexpr int kAnimationPriorityHigh = 248;
inline constexpr int kAnimationPriorityNormal = 251;

/// Plays Process on the caller's thread or on one of its own. Only the user-interface thread calls it, except where
/// noted. A class that implements Process calls Stop in its destructor, while all that Process uses still exists.
class CAnimation {
public:
    CAnimation() = default;
    CAnimation(const CAnimation&) = delete;
    CAnimation& operator=(const CAnimation&) = delete;
    virtual ~CAnimation() = default;

    /// Stops, returns to the defaults, and borrows the bitmaps. Both refuse a null one.
    bool Create(std::span<const CBitmapHolder* const> bitmaps);
    bool SetAnimatinBitmap(std::span<const CBitmapHolder* const> bitmaps);
    void Destroy();

    /// Fails while playing. A play that succeeds counts as playing until Stop, also after its last frame.
    AnimationResult Play(PlayMode mode, int priority);

    /// Waits for the play's thread; `request` makes it end at its next frame. Fails when not playing.
    AnimationResult Stop(bool request);

    /// Of the play's thread, or of the caller's during a play without one. Otherwise ignored.
    void SetThreadPriority(int priority);

    void SetFrameCount(int count) { m_nFrameCount = count; }
    int GetFrameCount() const { return m_nFrameCount; }
    void SetInterval(int milliseconds) { m_nInterval = milliseconds; }
    int GetInterval() const { return m_nInterval; }

    /// The animations of the program that are playing. Any thread may call it.
    static int GetPlayingIntanceCount();

protected:
    /// Draws the frames, on whichever thread plays.
    virtual AnimationResult Process() { return AnimationResult::Success; }
    virtual void Reset();
    virtual void Release();

    /// Whether Process may draw another frame: no stop is requested and `window` is in the foreground.
    bool CanPlayAnimation(HWND window) const;

    /// Logs the number of a frame and the time since its `startTick`, and sleeps for the rest of its interval.
    void FinishFrame(std::u16string_view logFormat, int frame, DWORD startTick) const;

    std::span<const CBitmapHolder* const> Bitmaps() const { return m_bitmaps; }

private:
    enum class Status { Playing = 0, Stopped = 2 };

    static constexpr int kDefaultIntervalMs = 30;
    static constexpr int kDefaultFrameCount = 5;

    AnimationResult StartThread(int priority);
    AnimationResult PlayHere(int priority);
    DWORD PlayAnimationThread();
    AnimationResult WaitAniThreadFinished();
    void MarkStopped();

    static inline std::atomic<int> m_nPlayingInstanceCount = 0;

    // The state of a play that may run on a thread of its own.
    std::atomic<Status> m_AniStatus = Status::Stopped;
    std::atomic<bool> m_bStopRequested = false;
    UniqueHandle m_hAniThread;
    int m_nPriority = kAnimationPriorityNormal;
    std::vector<const CBitmapHolder*> m_bitmaps;
    std::atomic<int> m_nInterval = kDefaultIntervalMs;
    std::atomic<int> m_nFrameCount = kDefaultFrameCount;
    PlayMode m_dwPlayFlag = PlayMode::CallersThread;
};
