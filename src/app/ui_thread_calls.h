#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "platform/window/message_ids.h"

/// Tells the main window that UiThreadCalls has work for it.
inline constexpr UINT WM_RUN_UI_CALLS = WM_APP + 0x200;

/// How a worker thread has something done that touches the screen, the camera's streams or the settings, all of which
/// belong to the user-interface thread. The work runs there, in the order in which it was handed over.
class UiThreadCalls {
public:
    using Work = std::function<void()>;

    /// Returns at once.
    void Post(HWND window, Work work);

    /// Waits until the work has run. False when `giveUp` is signalled first; the work may then still run later.
    bool Call(HWND window, Work work, HANDLE giveUp);

    /// For WM_RUN_UI_CALLS.
    void RunNext();

private:
    std::mutex m_mutex;
    std::deque<Work> m_pending;
};
