#include "platform/window/internal/local_window.h"

#include <pthread.h>

#include "platform/core/errors.h"
#include "platform/core/immortal.h"
#include "platform/core/process.h"
#include "platform/window/internal/delivery.h"
#include "platform/window/internal/session.h"

namespace platform {
namespace {

using QueuePointer = std::shared_ptr<ThreadQueue>;

struct WindowTable {
    std::mutex mutex;
    std::map<HWND, std::shared_ptr<LocalWindow>> windows;

    std::shared_ptr<LocalWindow> AnyOf(const ThreadQueue& queue) {
        const std::lock_guard lock(mutex);
        for (const auto& [handle, window] : windows) {
            if (&window->Queue() == &queue) {
                return window;
            }
        }
        return nullptr;
    }
};

void OnThreadEnd(void* slot) {
    const std::unique_ptr<QueuePointer> queue(static_cast<QueuePointer*>(slot));
    while (const auto window = Immortal<WindowTable>().AnyOf(**queue)) {
        window->Remove();
    }
}

/// Not a thread_local: the main thread's would be gone before the static objects that still hold windows.
pthread_key_t QueueKey() {
    static const pthread_key_t key = [] {
        pthread_key_t created{};
        pthread_key_create(&created, OnThreadEnd);
        return created;
    }();
    return key;
}

QueuePointer* ExistingQueue() {
    return static_cast<QueuePointer*>(pthread_getspecific(QueueKey()));
}

/// Those on other threads follow when their threads get to it.
void DestroyAllWith(HWND WindowRecord::*relation, HWND relative) {
    const DesktopSnapshot state = ReadDesktop();
    for (const WindowRecord& window : state->windows) {
        if (window.*relation == relative) {
            Deliver({Envelope::Kind::Destroy, window.handle});
        }
    }
}

}  // namespace

const QueuePointer& CurrentQueue() {
    if (ExistingQueue() == nullptr) {
        pthread_setspecific(QueueKey(), std::make_unique<QueuePointer>(std::make_shared<ThreadQueue>()).release());
    }
    return *ExistingQueue();
}

std::shared_ptr<LocalWindow> LocalWindow::Add(WindowRecord record, WNDPROC procedure) {
    record.program = ThisProgram();
    record.processId = GetCurrentProcessId();
    record.SetStyle(WS_VISIBLE, false);

    std::shared_ptr<LocalWindow> window;
    ChangeDesktop([&](DesktopState& state) {
        if (record.parent && state.Find(record.parent) == nullptr) {
            return;
        }
        // Within the change, so that it can take messages as soon as another program can find it.
        window = std::make_shared<LocalWindow>(state.Add(std::move(record)), std::move(procedure));
        WindowTable& table = Immortal<WindowTable>();
        const std::lock_guard lock(table.mutex);
        table.windows.emplace(window->Handle(), window);
    });
    return window ? window : Fail(ERROR_INVALID_WINDOW_HANDLE, nullptr);
}

std::shared_ptr<LocalWindow> LocalWindow::Find(HWND window) {
    WindowTable& table = Immortal<WindowTable>();
    const std::lock_guard lock(table.mutex);
    const auto entry = table.windows.find(window);
    return entry != table.windows.end() ? entry->second : Fail(ERROR_INVALID_WINDOW_HANDLE, nullptr);
}

LocalWindow::LocalWindow(HWND handle, WNDPROC procedure)
    : m_handle(handle), m_queue(CurrentQueue()), m_procedure(std::make_shared<WNDPROC>(std::move(procedure))) {
    m_queue->OpenWindow(handle);
}

bool LocalWindow::IsOnThisThread() const {
    return ExistingQueue() != nullptr && *ExistingQueue() == m_queue;
}

WNDPROC LocalWindow::ExchangeProcedure(WNDPROC procedure) {
    const std::lock_guard lock(m_procedureMutex);
    return *std::exchange(m_procedure, std::make_shared<WNDPROC>(std::move(procedure)));
}

LRESULT LocalWindow::Call(UINT message, WPARAM wParam, LPARAM lParam) {
    std::unique_lock lock(m_procedureMutex);
    const auto procedure = m_procedure;
    lock.unlock();
    return (*procedure)(m_handle, message, wParam, lParam);
}

void LocalWindow::TellActive(bool active) {
    if (std::exchange(m_toldActive, active) == active) {
        return;
    }
    if (active) {
        InvalidateRect(m_handle, nullptr, true);
    }
    Call(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE);
}

void LocalWindow::Destroy() {
    if (std::exchange(m_destroying, true)) {
        return;
    }
    ChangeDesktop([this](DesktopState& state) { state.Hide(m_handle); });
    TellActive(false);  // when the news that it lost the foreground is still in the queue
    DestroyAllWith(&WindowRecord::owner, m_handle);
    Call(WM_DESTROY);
    DestroyAllWith(&WindowRecord::parent, m_handle);
    Remove();
}

void LocalWindow::Remove() {
    m_queue->CloseWindow(m_handle);
    ChangeDesktop([this](DesktopState& state) { state.Remove(m_handle); });
    WindowTable& table = Immortal<WindowTable>();
    const std::lock_guard lock(table.mutex);
    table.windows.erase(m_handle);
}

HWND CreateWindowFromRecord(WindowRecord record, WNDPROC procedure, void* createParams) {
    const bool show = record.IsShown();
    const auto window = LocalWindow::Add(std::move(record), std::move(procedure));
    if (!window) {
        return nullptr;
    }
    const CREATESTRUCT creation{createParams};
    if (window->Call(WM_CREATE, 0, LParamFromRecord(creation)) == -1) {
        window->Destroy();
        return nullptr;
    }
    if (show) {
        ShowWindow(window->Handle(), SW_SHOW);
    }
    return IsWindow(window->Handle()) ? window->Handle() : nullptr;
}

}  // namespace platform
