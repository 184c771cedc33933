/*
 * Runs std::function bodies on host threads behind kernel handles, and gives each thread an id and
 * a nominal priority. CreateThread builds a Thread, whose Start hands Run to HostThreads; Run
 * calls the body, files its std::thread for joining and signals the end last. m_started lets
 * either Start or RequestEnd claim a thread, so a body runs at most once. TerminateThread only
 * sets a flag that makes the target's waits fail. The id and priority calls go through IdentityOf,
 * which also serves threads that were not made here.
 */
#include "platform/core/thread.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/core/immortal.h"
#include "platform/core/sync.h"
#include "platform/core/task.h"

namespace platform {
namespace {

constexpr HANDLE kCurrentThread{1};
constexpr int kPriorityOfTimeCritical = 248;
// 248 + 7 = 255, the upper bound that CeSetThreadPriority accepts.
constexpr int kLowestPriority = kPriorityOfTimeCritical + THREAD_PRIORITY_IDLE;
constexpr DWORD kTerminationTimeMs = 2000;

std::atomic<DWORD> g_lastThreadId = 0;

/// What every thread has, also one that CreateThread did not make.
struct Identity {
    // The count is raised before it is read, so the first id is 1 and GetThreadId can return 0 for
    // "no thread".
    const DWORD id = ++g_lastThreadId;
    std::atomic<int> priority = kPriorityOfTimeCritical + THREAD_PRIORITY_NORMAL;
};

// Set by Run for the time of the body; null on a thread that CreateThread did not make.
thread_local Identity* t_identity = nullptr;

/// The host's threads under CreateThread, each joined soon after it has ended: the next start or the exit of the
/// process joins it. A process that exits while one of them is still on its way out lets the sanitizers' leak check,
/// which stops and reads all threads, meet one that is half gone.
class HostThreads {
public:
    HostThreads() {
        std::atexit([] { JoinEndedThreads(); });
    }

    /// Throws std::system_error.
    void Start(std::function<void()> run) {
        // Comes before the lock, because JoinEnded takes the same mutex, which is not recursive.
        JoinEnded();
        // Held until the thread is in m_running. A very short body would otherwise reach MarkEnded
        // first and find no entry to extract.
        const std::lock_guard lock(m_mutex);
        std::thread thread(std::move(run));
        const std::thread::id id = thread.get_id();
        m_running.emplace(id, std::move(thread));
    }

    /// By the thread itself, before it tells of its end.
    void MarkEnded() {
        const std::lock_guard lock(m_mutex);
        // A thread cannot join itself, so it moves its own std::thread to m_ended for another to
        // join. When nobody will, it must detach, as destroying a joinable std::thread terminates
        // the process.
        std::thread self = std::move(m_running.extract(std::this_thread::get_id()).mapped());
        if (m_programEnded) {
            self.detach();
        } else {
            m_ended.push_back(std::move(self));
        }
    }

    /// From now on a thread that ends leaves itself to the host, as nobody would join it.
    void JoinEndedForGood() {
        {
            const std::lock_guard lock(m_mutex);
            m_programEnded = true;
        }
        // The flag is set first, under the mutex: a thread that ended earlier is in m_ended and
        // joined here, a later one detaches itself.
        JoinEnded();
    }

    void JoinEnded() {
        std::vector<std::thread> ended;
        {
            const std::lock_guard lock(m_mutex);
            // Takes the list under the lock but joins outside it, so that other threads can start
            // or end meanwhile.
            ended.swap(m_ended);
        }
        for (std::thread& thread : ended) {
            thread.join();
        }
    }

private:
    std::mutex m_mutex;
    std::map<std::thread::id, std::thread> m_running;
    std::vector<std::thread> m_ended;
    bool m_programEnded = false;
};

Identity& CurrentIdentity() {
    // Initialised at a thread's first call, even when t_identity is then used, so ids are unique
    // but can have gaps.
    thread_local Identity foreignThread;
    return t_identity != nullptr ? *t_identity : foreignThread;
}

class Thread final : public Task, public Identity, public std::enable_shared_from_this<Thread> {
public:
    explicit Thread(std::function<DWORD()> body) : m_body(std::move(body)) {}

    bool IsUsable() const { return WaitDescriptor() >= 0 && m_endRequested; }

    bool Start() {
        if (m_started.exchange(true)) {
            return true;
        }
        try {
            // The captured shared_ptr keeps the Thread alive while it runs, even when its handle
            // has been closed.
            Immortal<HostThreads>().Start([self = shared_from_this()] { self->Run(); });
            return true;
        } catch (const std::system_error&) {
            m_started = false;
            return Fail(ERROR_NOT_ENOUGH_MEMORY);
        }
    }

    void RequestEnd(DWORD exitCode) {
        // Stored before the flag is set, since Run reads the code once it sees the flag.
        m_requestedExitCode = exitCode;
        m_endRequested.Set();
        // Claims a thread that never started, so that a later ResumeThread cannot run its body,
        // and ends it here because no Run will.
        if (!m_started.exchange(true)) {
            End(exitCode);
        }
    }

private:
    void Run() {
        t_identity = this;
        SetWaitAborter(&m_endRequested);
        const DWORD result = m_body();
        // Destroys what the body captured on this thread and before End, while the aborter is
        // still in force.
        m_body = nullptr;
        SetWaitAborter(nullptr);
        t_identity = nullptr;
        // Must precede End: whoever sees the end may exit the process at once, and the join at
        // exit has to find this thread.
        Immortal<HostThreads>().MarkEnded();
        // A requested code wins over the body's own: with TerminateThread(h, 5) and a body that
        // returns 0, the exit code is 5.
        End(m_endRequested.IsSet() ? m_requestedExitCode.load() : result);
    }

    std::function<DWORD()> m_body;
    std::atomic<bool> m_started = false;
    PollableFlag m_endRequested;
    std::atomic<DWORD> m_requestedExitCode = 0;
};

std::shared_ptr<Identity> IdentityOf(HANDLE thread) {
    if (thread == kCurrentThread) {
        return {std::shared_ptr<void>(), &CurrentIdentity()};  // needs no owner: it outlives the thread's own calls
    }
    return ObjectFromHandle<Thread>(thread);
}

}  // namespace

void JoinEndedThreads() {
    Immortal<HostThreads>().JoinEndedForGood();
}

}  // namespace platform

using namespace platform;

UniqueHandle CreateThread(std::function<DWORD()> body, ThreadStart start) {
    auto thread = std::make_shared<Thread>(std::move(body));
    // The body may be running, or even have finished, before the caller gets the handle.
    if (!thread->IsUsable() || (start == ThreadStart::Running && !thread->Start())) {
        return Fail<UniqueHandle>(ERROR_NOT_ENOUGH_MEMORY);
    }
    return AddHandle(std::move(thread));
}

bool ResumeThread(HANDLE thread) {
    const auto object = ObjectFromHandle<Thread>(thread);
    return object && object->Start();
}

std::optional<DWORD> GetExitCodeThread(HANDLE thread) {
    const auto object = ObjectFromHandle<Thread>(thread);
    return object ? std::optional(object->ExitCode()) : std::nullopt;
}

bool TerminateThread(HANDLE thread, DWORD exitCode) {
    const auto object = ObjectFromHandle<Thread>(thread);
    if (!object) {
        return false;
    }
    object->RequestEnd(exitCode);
    // A thread that names itself gets false at once, as the flag it has just set aborts this wait
    // too.
    return WaitForSingleObject(thread, kTerminationTimeMs) == WAIT_OBJECT_0;
}

HANDLE GetCurrentThread() {
    return kCurrentThread;
}

DWORD GetCurrentThreadId() {
    return CurrentIdentity().id;
}

DWORD GetThreadId(HANDLE thread) {
    const auto identity = IdentityOf(thread);
    return identity ? identity->id : 0;
}

bool SetThreadPriority(HANDLE thread, int priority) {
    if (priority < THREAD_PRIORITY_TIME_CRITICAL || priority > THREAD_PRIORITY_IDLE) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    // Shifts 0 to 7 onto 248 to 255; THREAD_PRIORITY_NORMAL, 3, becomes 251.
    return CeSetThreadPriority(thread, kPriorityOfTimeCritical + priority);
}

bool CeSetThreadPriority(HANDLE thread, int priority) {
    if (priority < 0 || priority > kLowestPriority) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    const auto identity = IdentityOf(thread);
    if (identity) {
        identity->priority = priority;
    }
    return identity != nullptr;
}

int CeGetThreadPriority(HANDLE thread) {
    const auto identity = IdentityOf(thread);
    return identity ? identity->priority.load() : THREAD_PRIORITY_ERROR_RETURN;
}

void Sleep(DWORD milliseconds) {
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    // The wait watches no descriptor, so it ends by timeout or abort, and both set an error that a
    // caller of Sleep should not see.
    const DWORD lastError = GetLastError();
    WaitForReadable({}, DeadlineAfter(milliseconds));
    SetLastError(lastError);
}
