// The stand-in for the network, which both upload libraries use: files travel for about a second and land in
// "\Uploads".
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/core/types.h"

namespace platform {

struct UploadReport {
    enum class Stage { UnderWay, Arrived, Failed, Cancelled };

    DWORD taskId;
    std::u16string_view path;
    Stage stage;
    int percent;
};

/// Uploads one file after the other. Any thread but the listener's may call.
class UploadQueue {
public:
    /// The listener runs on the queue's own thread.
    explicit UploadQueue(std::function<void(const UploadReport&)> listener);
    /// What is still queued arrives at once, and the listener does not hear of it.
    ~UploadQueue();

    /// Takes a copy of the file, so that the caller may delete it. False when that fails.
    bool Add(std::u16string_view path, std::u16string_view destination);

    /// Returns once every upload has ended and been reported.
    void CancelAll();

    bool IsBusy() const;

private:
    struct Task {
        DWORD id = 0;
        std::u16string path;
        std::u16string destination;
        std::u16string copy;
    };

    void Run();
    UploadReport::Stage Transfer(const Task& task);
    /// False when the upload is to end at once.
    bool WaitOneStep();
    void Report(const Task& task, UploadReport::Stage stage, int percent) const;

    const std::function<void(const UploadReport&)> m_listener;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Task> m_tasks;  ///< The first is under way.
    bool m_isCancelling = false;
    bool m_isClosing = false;
    std::thread m_thread;
};

}  // namespace platform
