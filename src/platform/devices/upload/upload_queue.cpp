/*
 * Carries files one after another to the upload folder on a thread of its own. Add puts a copy in
 * the spool folder and queues a task; Run takes the front task through Transfer, reports the
 * outcome and only then removes it. One mutex guards the tasks and the closing and cancelling
 * flags. One condition variable serves both sides: it wakes the thread for work or a flag, and
 * wakes CancelAll when a task is gone.
 */
#include "platform/devices/upload/upload_queue.h"

#include <atomic>
#include <chrono>

#include "platform/core/file_system.h"
#include "platform/core/hardware.h"
#include "platform/core/journal.h"
#include "platform/core/process.h"

namespace platform {
namespace {

using Stage = UploadReport::Stage;

constexpr std::u16string_view kUploadFolder = u"\\Uploads";
/// Where the copies wait, so that the upload folder holds nothing but whole uploads.
constexpr std::u16string_view kSpoolFolder = u"\\Temp";

// Steps at 25, 50 and 75 percent make an upload last about 900 ms. 100 is reported only with the
// arrival itself.
constexpr std::chrono::milliseconds kStepTime{300};
constexpr int kStepPercent = 25;
constexpr int kCompletePercent = 100;

// Shared by all queues of the process. Together with the process id it keeps the names of the
// spool copies apart.
std::atomic<DWORD> g_lastTaskId = 0;

/// Under the file's own name, with a number before it where that is taken.
std::u16string FreeUploadPath(std::u16string_view fileName) {
    std::u16string path = Format(u"%s\\%s", kUploadFolder, fileName);
    // For "a.jpg" this tries "a.jpg", then "2-a.jpg", then "3-a.jpg", until a name is free.
    for (int number = 2; GetFileAttributes(path); ++number) {
        path = Format(u"%s\\%d-%s", kUploadFolder, number, fileName);
    }
    return path;
}

std::u16string_view NameOf(Stage outcome) {
    return outcome == Stage::Arrived ? u"arrived" : outcome == Stage::Cancelled ? u"cancelled" : u"failed";
}

}  // namespace

UploadQueue::UploadQueue(std::function<void(const UploadReport&)> listener)
    : m_listener(std::move(listener)), m_thread([this] { Run(); }) {}

UploadQueue::~UploadQueue() {
    {
        const std::lock_guard lock(m_mutex);
        m_isClosing = true;
    }
    m_changed.notify_all();
    // Tasks still queued are completed first, without waits or reports.
    m_thread.join();
}

bool UploadQueue::Add(std::u16string_view path, std::u16string_view destination) {
    Task task{.id = ++g_lastTaskId, .path = std::u16string(path), .destination = std::u16string(destination)};
    task.copy = Format(u"%s\\upload-%u-%u", kSpoolFolder, GetCurrentProcessId(), task.id);
    // Copied before the mutex is taken, so a large file does not hold up the thread. After this
    // the caller may change or delete the original.
    if (!EnsureFolder(kSpoolFolder) || !CopyFile(path, task.copy, IfExists::Replace)) {
        return false;
    }
    const std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
    m_changed.notify_all();
    return true;
}

void UploadQueue::CancelAll() {
    std::unique_lock lock(m_mutex);
    m_isCancelling = true;
    m_changed.notify_all();
    // The flag stays up until the list is empty, so waiting tasks are cancelled too. The listener
    // must not call this: its task leaves the list only after it returns.
    m_changed.wait(lock, [this] { return m_tasks.empty(); });
    m_isCancelling = false;
}

bool UploadQueue::IsBusy() const {
    const std::lock_guard lock(m_mutex);
    return !m_tasks.empty();
}

void UploadQueue::Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_isClosing || !m_tasks.empty(); });
        // An empty list after the wait means closing. While tasks remain, closing does not end the
        // loop.
        if (m_tasks.empty()) {
            return;
        }
        const Task task = m_tasks.front();
        lock.unlock();

        const Stage outcome = Transfer(task);
        // An arrived copy has been moved away; any other outcome leaves it in the spool folder.
        if (outcome != Stage::Arrived) {
            DeleteFile(task.copy);
        }
        Journal(u"upload %s destination \"%s\" file \"%s\"", NameOf(outcome), task.destination, task.path);
        Report(task, outcome, outcome == Stage::Arrived ? kCompletePercent : 0);

        lock.lock();
        // Removed only after the report, so IsBusy stays true and CancelAll keeps waiting until
        // the outcome has been told.
        m_tasks.pop_front();
        m_changed.notify_all();
    }
}

Stage UploadQueue::Transfer(const Task& task) {
    for (int percent = kStepPercent; percent < kCompletePercent; percent += kStepPercent) {
        Report(task, Stage::UnderWay, percent);
        if (!WaitOneStep()) {
            break;
        }
    }
    // The loop ends early for cancelling and for closing alike. Only cancelling gives up the file;
    // closing goes straight on to the move.
    if (const std::lock_guard lock(m_mutex); m_isCancelling) {
        return Stage::Cancelled;
    }
    const bool hasArrived = !ReadHardware().uploadFails && EnsureFolder(kUploadFolder) &&
                            MoveFile(task.copy, FreeUploadPath(FileNameOf(task.path)));
    return hasArrived ? Stage::Arrived : Stage::Failed;
}

bool UploadQueue::WaitOneStep() {
    std::unique_lock lock(m_mutex);
    // The predicate lets the wait outlast other wake-ups, such as the one from Add. True means
    // that the full step has passed.
    return !m_changed.wait_for(lock, kStepTime, [this] { return m_isClosing || m_isCancelling; });
}

void UploadQueue::Report(const Task& task, Stage stage, int percent) const {
    // The lock ends with this statement, so the listener runs without the mutex and may call
    // IsBusy.
    if (const std::lock_guard lock(m_mutex); m_isClosing) {
        return;
    }
    m_listener({task.id, task.path, stage, percent});
}

}  // namespace platform
