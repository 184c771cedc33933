#include "app/ui_thread_calls.h"

#include <memory>

#include "platform/core/sync.h"
#include "platform/window/messages.h"

void UiThreadCalls::Post(HWND window, Work work) {
    {
        const std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(work));
    }
    PostMessage(window, WM_RUN_UI_CALLS);
}

bool UiThreadCalls::Call(HWND window, Work work, HANDLE giveUp) {
    const auto done = std::make_shared<UniqueHandle>(CreateEvent());
    Post(window, [done, work = std::move(work)] {
        work();
        SetEvent(*done);
    });
    return WaitForMultipleObjects({*done, giveUp}, INFINITE) == WAIT_OBJECT_0;
}

void UiThreadCalls::RunNext() {
    std::unique_lock lock(m_mutex);
    if (m_pending.empty()) {
        return;
    }
    const Work work = std::move(m_pending.front());
    m_pending.pop_front();
    lock.unlock();
    work();
}
