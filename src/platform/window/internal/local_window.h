// The side of a window that only its own program knows: its procedure and its thread.
#pragma once

#include <memory>

#include "platform/window/internal/thread_queue.h"

namespace platform {

/// The calling thread's queue, made at first use. When the thread ends, its windows go without a message.
const std::shared_ptr<ThreadQueue>& CurrentQueue();

class LocalWindow {
public:
    /// Enters the window into the desktop, hidden, for the calling thread. Null when its parent is gone.
    static std::shared_ptr<LocalWindow> Add(WindowRecord record, WNDPROC procedure);
    /// Null, with ERROR_INVALID_WINDOW_HANDLE, for a window that is gone or another program's.
    static std::shared_ptr<LocalWindow> Find(HWND window);

    LocalWindow(HWND handle, WNDPROC procedure);

    HWND Handle() const { return m_handle; }
    ThreadQueue& Queue() const { return *m_queue; }
    bool IsOnThisThread() const;
    WNDPROC ExchangeProcedure(WNDPROC procedure);

    // On the window's thread only.
    LRESULT Call(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    /// Sends WM_ACTIVATE, unless the procedure has already been told just that.
    void TellActive(bool active);
    void Destroy();
    /// The last step of Destroy.
    void Remove();

private:
    const HWND m_handle;
    const std::shared_ptr<ThreadQueue> m_queue;
    std::mutex m_procedureMutex;
    std::shared_ptr<const WNDPROC> m_procedure;  ///< Shared with the calls under way, as it may replace itself.
    bool m_toldActive = false;
    bool m_destroying = false;
};

/// CreateWindow without a registered class.
HWND CreateWindowFromRecord(WindowRecord record, WNDPROC procedure, void* createParams = nullptr);

}  // namespace platform
