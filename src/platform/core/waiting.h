// What every wait of the platform is made of: flags that the host's poll can watch, and deadlines.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <span>

#include "platform/core/types.h"
#include "platform/core/unique_fd.h"

namespace platform {

/// A flag whose descriptor is readable while it is set. Any thread may call.
class PollableFlag {
public:
    /// A flag of this process alone. It starts clear.
    PollableFlag();
    /// A flag that is shared through a named pipe, opened for reading and writing without blocking.
    explicit PollableFlag(UniqueFd pipe) : m_descriptor(std::move(pipe)) {}

    /// False when the host had no descriptor to give.
    explicit operator bool() const { return static_cast<bool>(m_descriptor); }
    int Descriptor() const { return m_descriptor.Get(); }

    bool Set();
    /// True for the one caller who found it set.
    bool Clear();
    bool IsSet() const;

private:
    UniqueFd m_descriptor;
    /// Orders a setter's writes before its observer's reads in a way that the language, too, knows of.
    std::atomic<unsigned> m_timesSet = 0;
};

using WaitClock = std::chrono::steady_clock;
using Deadline = WaitClock::time_point;
inline constexpr Deadline kNoDeadline = Deadline::max();

/// Also takes INFINITE.
Deadline DeadlineAfter(DWORD milliseconds);

/// The lowest index whose descriptor is readable or hung up. Nothing, with ERROR_TIMEOUT, at the deadline, and with
/// ERROR_OPERATION_ABORTED on a thread that TerminateThread has asked to end.
std::optional<std::size_t> WaitForReadable(std::span<const int> descriptors, Deadline deadline);

/// Makes the calling thread's waits fail while the flag is set; null for never.
void SetWaitAborter(const PollableFlag* flag);

}  // namespace platform
