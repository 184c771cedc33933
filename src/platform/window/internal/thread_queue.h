#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "platform/core/waiting.h"
#include "platform/window/desktop.h"
#include "platform/window/internal/connection.h"

namespace platform {

/// What waits for one thread: sent and posted messages, invalid areas and timers. Any thread may call; only the
/// queue's own takes anything out.
class ThreadQueue {
public:
    struct Sent {
        Envelope envelope;
        Connection sender;  ///< Gets the result; none when nobody waits for it.
    };

    struct Filter {
        HWND window;
        UINT first = 0;
        UINT last = 0;

        bool Admits(HWND candidate, UINT message) const;
    };

    /// Set whenever there may be something new.
    PollableFlag& Wake() { return m_wake; }

    /// These fail for a window that is not open in the queue; posting also when its thread has long stopped reading.
    bool Post(const MSG& message);
    bool Send(Sent sent);
    bool Invalidate(HWND window, const InvalidArea& area);
    bool SetTimer(HWND window, UINT id, std::chrono::milliseconds period);
    bool KillTimer(HWND window, UINT id);
    void Quit(int exitCode);

    void OpenWindow(HWND window);
    /// Drops all that waits for the window. Those who sent to it get 0.
    void CloseWindow(HWND window);

    std::optional<Sent> TakeSent();
    std::optional<MSG> Next(const Filter& filter, bool remove);
    Deadline NextTick();

    bool IsInvalid(HWND window);
    InvalidArea TakeInvalidArea(HWND window);

private:
    struct Timer {
        std::chrono::milliseconds period;
        Deadline due;
    };

    struct Window {
        InvalidArea invalid;
        bool paintDue = false;  ///< Cleared with the WM_PAINT, so that a procedure that ignores it does not spin.
        std::map<UINT, Timer> timers;
    };

    /// Runs the change, which gives whether it succeeded, under the lock, and wakes the thread.
    template <typename Change>
    bool Update(HWND window, const Change& change);

    std::optional<MSG> NextPosted(const Filter& filter, bool remove);
    std::optional<MSG> NextPaint(const Filter& filter, bool remove);
    std::optional<MSG> NextTimer(const Filter& filter, bool remove);

    PollableFlag m_wake;
    std::mutex m_mutex;
    std::map<HWND, Window> m_windows;
    std::deque<Sent> m_sent;
    std::deque<MSG> m_posted;
    std::optional<int> m_exitCode;
};

}  // namespace platform
