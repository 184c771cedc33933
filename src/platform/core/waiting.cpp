/*
 * Builds waits on the host's poll. A PollableFlag turns an event into a readable descriptor, and
 * WaitForReadable watches a set of them together with the calling thread's aborter flag.
 * WaitForMultipleObjects maps handles to such descriptors and then tries to acquire the one that
 * became ready. Failures travel through the last error, which tells a timeout from an abort.
 */
#include "platform/core/waiting.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/core/kernel_object.h"
#include "platform/core/sync.h"

namespace platform {
namespace {

// Not owned: the flag must stay alive until SetWaitAborter replaces it on the same thread.
thread_local const PollableFlag* t_aborter = nullptr;

int PollUntil(std::span<pollfd> watched, Deadline deadline) {
    using std::chrono::nanoseconds;
    using std::chrono::seconds;
    // Computed anew at each call, so a retry after a signal does not lengthen the wait. A deadline
    // in the past gives zero, which still looks at the descriptors once.
    const nanoseconds left = std::max<nanoseconds>(deadline - WaitClock::now(), nanoseconds::zero());
    // With 2.5 s left this is 2 s and 500000000 ns.
    const timespec timeout{left / seconds(1), (left % seconds(1)).count()};
    return ppoll(watched.data(), watched.size(), deadline == kNoDeadline ? nullptr : &timeout, nullptr);
}

}  // namespace

// Non-blocking, so that Clear on a flag that is not set returns at once.
PollableFlag::PollableFlag() : m_descriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

bool PollableFlag::Set() {
    m_timesSet.fetch_add(1, std::memory_order_release);
    // Not writing twice keeps a pipe's content small enough for Clear to take in one read.
    const eventfd_t mark = 1;
    return IsSet() || write(Descriptor(), &mark, sizeof mark) == sizeof mark;
}

bool PollableFlag::Clear() {
    constexpr std::size_t kMostSettersAtOnce = 256;
    eventfd_t marks[kMostSettersAtOnce];
    // One read empties an eventfd, or takes up to 256 marks of 8 bytes from a pipe.
    const bool wasSet = read(Descriptor(), marks, sizeof marks) > 0;
    static_cast<void>(m_timesSet.load(std::memory_order_acquire));
    return wasSet;
}

bool PollableFlag::IsSet() const {
    pollfd watched{Descriptor(), POLLIN, 0};
    const bool isSet = TEMP_FAILURE_RETRY(poll(&watched, 1, 0)) > 0;
    static_cast<void>(m_timesSet.load(std::memory_order_acquire));
    return isSet;
}

Deadline DeadlineAfter(DWORD milliseconds) {
    return milliseconds == INFINITE ? kNoDeadline : WaitClock::now() + std::chrono::milliseconds(milliseconds);
}

std::optional<std::size_t> WaitForReadable(std::span<const int> descriptors, Deadline deadline) {
    std::vector<pollfd> watched;
    watched.reserve(descriptors.size() + 1);
    for (const int descriptor : descriptors) {
        watched.push_back({descriptor, POLLIN, 0});
    }
    // Placed last, so the other indices match the caller's. poll ignores a negative descriptor,
    // which serves a thread without an aborter.
    watched.push_back({t_aborter != nullptr ? t_aborter->Descriptor() : -1, POLLIN, 0});

    const int readyCount = TEMP_FAILURE_RETRY(PollUntil(watched, deadline));
    if (readyCount <= 0) {
        return Fail(readyCount == 0 ? ERROR_TIMEOUT : ErrorFromErrno(errno), std::nullopt);
    }
    // Checked first: an abort wins even when a watched descriptor is ready as well.
    if (watched.back().revents != 0) {
        return Fail(ERROR_OPERATION_ABORTED, std::nullopt);
    }
    return std::ranges::find_if(watched, &pollfd::revents) - watched.begin();
}

void SetWaitAborter(const PollableFlag* flag) {
    t_aborter = flag;
}

}  // namespace platform

DWORD WaitForSingleObject(HANDLE handle, DWORD timeoutMs) {
    return WaitForMultipleObjects({handle}, timeoutMs);
}

DWORD WaitForMultipleObjects(std::span<const HANDLE> handles, DWORD timeoutMs) {
    if (handles.empty()) {
        return platform::Fail(ERROR_INVALID_PARAMETER, WAIT_FAILED);
    }
    // Shared ownership keeps the objects, and not just their descriptor numbers, alive through the
    // wait if another thread closes a handle.
    std::vector<std::shared_ptr<platform::KernelObject>> objects;
    std::vector<int> descriptors;
    for (const HANDLE handle : handles) {
        const auto& object = objects.emplace_back(platform::FindKernelObject(handle));
        if (!object || object->WaitDescriptor() < 0) {
            return platform::Fail(ERROR_INVALID_HANDLE, WAIT_FAILED);
        }
        descriptors.push_back(object->WaitDescriptor());
    }

    const platform::Deadline deadline = platform::DeadlineAfter(timeoutMs);
    while (const auto ready = platform::WaitForReadable(descriptors, deadline)) {
        // Another waiter may have taken the object since poll returned; the loop then waits again
        // with the same deadline. For the third handle the result is WAIT_OBJECT_0 + 2.
        if (objects[*ready]->TryAcquire()) {
            return WAIT_OBJECT_0 + static_cast<DWORD>(*ready);
        }
    }
    return GetLastError() == ERROR_TIMEOUT ? WAIT_TIMEOUT : WAIT_FAILED;
}
