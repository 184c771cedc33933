/*
 * Keeps what waits for one thread behind a single mutex and hands it out piece by piece. Work for
 * a window comes in through Update, which refuses a window that was not opened here and sets the
 * wake flag after a successful change. TakeSent gives sent messages in order of arrival; Next
 * looks through posted messages and the quit code, then paints, then timers. Paints and ticks are
 * not queued but worked out from each window's state when asked for, so many invalidations or
 * missed periods give one message.
 */
#include "platform/window/internal/thread_queue.h"

#include <algorithm>

#include "platform/core/errors.h"

namespace platform {
namespace {

constexpr std::size_t kMostPosted = 100'000;

}  // namespace

// Both ends belong to the range: 0x200 to 0x20D admits WM_LBUTTONDOWN (0x201) but not WM_TIMER
// (0x113).
bool ThreadQueue::Filter::Admits(HWND candidate, UINT message) const {
    const bool anyMessage = first == 0 && last == 0;
    return (!window || window == candidate) && (anyMessage || (message >= first && message <= last));
}

template <typename Change>
bool ThreadQueue::Update(HWND window, const Change& change) {
    // The change runs under this lock, which is not recursive, so it must not call a method that
    // locks the queue again.
    const std::lock_guard lock(m_mutex);
    const auto entry = m_windows.find(window);
    if (entry == m_windows.end()) {
        return Fail(ERROR_INVALID_WINDOW_HANDLE);
    }
    return change(entry->second) && m_wake.Set();
}

bool ThreadQueue::Post(const MSG& message) {
    return Update(message.hwnd, [&](Window&) {
        if (m_posted.size() >= kMostPosted) {
            return Fail(ERROR_NOT_ENOUGH_MEMORY);
        }
        m_posted.push_back(message);
        return true;
    });
}

bool ThreadQueue::Send(Sent sent) {
    return Update(sent.envelope.window, [&](Window&) {
        m_sent.push_back(std::move(sent));
        return true;
    });
}

bool ThreadQueue::Invalidate(HWND window, const InvalidArea& area) {
    return Update(window, [&](Window& state) {
        state.invalid = {state.invalid.rect.Union(area.rect), state.invalid.erase || area.erase};
        state.paintDue = true;
        return true;
    });
}

bool ThreadQueue::SetTimer(HWND window, UINT id, std::chrono::milliseconds period) {
    return Update(window, [&](Window& state) {
        state.timers[id] = {period, WaitClock::now() + period};
        return true;
    });
}

bool ThreadQueue::KillTimer(HWND window, UINT id) {
    return Update(window, [&](Window& state) { return state.timers.erase(id) != 0; });
}

void ThreadQueue::Quit(int exitCode) {
    const std::lock_guard lock(m_mutex);
    // This does not set the wake flag: PostQuitMessage calls it on the queue's own thread, which
    // is awake and finds the code at its next look.
    m_exitCode = exitCode;
}

void ThreadQueue::OpenWindow(HWND window) {
    const std::lock_guard lock(m_mutex);
    m_windows.try_emplace(window);
}

void ThreadQueue::CloseWindow(HWND window) {
    const std::lock_guard lock(m_mutex);
    m_windows.erase(window);
    std::erase_if(m_sent, [=](const Sent& sent) { return sent.envelope.window == window; });
    std::erase_if(m_posted, [=](const MSG& posted) { return posted.hwnd == window; });
}

std::optional<ThreadQueue::Sent> ThreadQueue::TakeSent() {
    const std::lock_guard lock(m_mutex);
    if (m_sent.empty()) {
        return std::nullopt;
    }
    // Moved out, so that the caller can run the window procedure without the lock; the procedure
    // may itself post to this queue.
    Sent oldest = std::move(m_sent.front());
    m_sent.pop_front();
    return oldest;
}

std::optional<MSG> ThreadQueue::Next(const Filter& filter, bool remove) {
    const std::lock_guard lock(m_mutex);
    for (const auto source : {&ThreadQueue::NextPosted, &ThreadQueue::NextPaint, &ThreadQueue::NextTimer}) {
        if (const auto message = (this->*source)(filter, remove)) {
            return message;
        }
    }
    return std::nullopt;
}

std::optional<MSG> ThreadQueue::NextPosted(const Filter& filter, bool remove) {
    const auto posted = std::ranges::find_if(
        m_posted, [&](const MSG& message) { return filter.Admits(message.hwnd, message.message); });
    if (posted != m_posted.end()) {
        const MSG message = *posted;
        if (remove) {
            m_posted.erase(posted);
        }
        return message;
    }
    // Reached once no posted message passes the filter. The quit belongs to no window, so a filter
    // for one window hides it, as does a range without WM_QUIT.
    if (m_exitCode && filter.Admits(nullptr, WM_QUIT)) {
        const MSG quit{nullptr, WM_QUIT, static_cast<WPARAM>(*m_exitCode)};
        if (remove) {
            m_exitCode.reset();
        }
        return quit;
    }
    return std::nullopt;
}

std::optional<MSG> ThreadQueue::NextPaint(const Filter& filter, bool remove) {
    for (auto& [handle, window] : m_windows) {
        if (window.paintDue && filter.Admits(handle, WM_PAINT)) {
            window.paintDue = !remove;
            return MSG{handle, WM_PAINT};
        }
    }
    return std::nullopt;
}

std::optional<MSG> ThreadQueue::NextTimer(const Filter& filter, bool remove) {
    const Deadline now = WaitClock::now();
    std::optional<MSG> tick;
    Timer* longestDue = nullptr;
    for (auto& [handle, window] : m_windows) {
        for (auto& [id, timer] : window.timers) {
            // Picks the tick that has been due longest, so that a fast timer cannot crowd out a
            // slow one. The first match is measured against now, later ones against the best so
            // far.
            if (timer.due <= (longestDue != nullptr ? longestDue->due : now) && filter.Admits(handle, WM_TIMER)) {
                longestDue = &timer;
                tick = MSG{handle, WM_TIMER, id};
            }
        }
    }
    if (longestDue != nullptr && remove) {
        // A timer keeps its beat while the thread keeps up; after a longer stall it starts afresh.
        const Deadline onBeat = longestDue->due + longestDue->period;
        // With a period of 100 and a tick due at 1000, taking it at 1030 sets 1100. Taking it at
        // 1250 sets 1350, and the beats at 1100 and 1200 are dropped.
        longestDue->due = onBeat > now ? onBeat : now + longestDue->period;
    }
    return tick;
}

Deadline ThreadQueue::NextTick() {
    const std::lock_guard lock(m_mutex);
    Deadline earliest = kNoDeadline;
    for (const auto& [handle, window] : m_windows) {
        for (const auto& [id, timer] : window.timers) {
            earliest = std::min(earliest, timer.due);
        }
    }
    return earliest;
}

bool ThreadQueue::IsInvalid(HWND window) {
    return Update(window, [](const Window& state) { return !state.invalid.rect.IsEmpty(); });
}

InvalidArea ThreadQueue::TakeInvalidArea(HWND window) {
    InvalidArea area;
    Update(window, [&](Window& state) {
        area = std::exchange(state.invalid, {});
        // Taking the area settles the paint too, even when no WM_PAINT was read for it.
        state.paintDue = false;
        return true;
    });
    return area;
}

}  // namespace platform
