// Threads. Any thread may call.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/handle.h"

/// The exit code of a thread or process that has not ended.
inline constexpr DWORD STILL_ACTIVE = 259;

inline constexpr int THREAD_PRIORITY_TIME_CRITICAL = 0;
inline constexpr int THREAD_PRIORITY_HIGHEST = 1;
inline constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 2;
inline constexpr int THREAD_PRIORITY_NORMAL = 3;
inline constexpr int THREAD_PRIORITY_BELOW_NORMAL = 4;
inline constexpr int THREAD_PRIORITY_LOWEST = 5;
inline constexpr int THREAD_PRIORITY_ABOVE_IDLE = 6;
inline constexpr int THREAD_PRIORITY_IDLE = 7;
inline constexpr int THREAD_PRIORITY_ERROR_RETURN = 0x7FFFFFFF;

enum class ThreadStart { Running, Suspended };

/// The body's result is the exit code; it must let no exception out. The handle is signalled once the body and what
/// it captured are gone. Closing the handle does not end a thread that runs; one that was never resumed is dropped.
[[nodiscard]] UniqueHandle CreateThread(std::function<DWORD()> body, ThreadStart start = ThreadStart::Running);

/// Lets a thread run that was created suspended.
bool ResumeThread(HANDLE thread);

/// STILL_ACTIVE while it runs; nothing for a handle that is not a thread's.
std::optional<DWORD> GetExitCodeThread(HANDLE thread);

/// Asks a thread to end without killing it, so that it leaves its locks and runs its destructors: from now on each of
/// its waits fails and its Sleep returns at once. Waits two seconds for that; false when the thread still runs.
bool TerminateThread(HANDLE thread, DWORD exitCode);

/// Stands for whichever thread uses it, in the priority calls. It needs no closing.
HANDLE GetCurrentThread();
DWORD GetCurrentThreadId();
/// 0 for a handle that is not a thread's.
DWORD GetThreadId(HANDLE thread);

/// Priorities are kept and reported, but the host schedules all threads alike.
/// The Ce calls use the whole scale, 0 (highest) to 255, of which the THREAD_PRIORITY_ values are 248 to 255.
bool SetThreadPriority(HANDLE thread, int priority);
bool CeSetThreadPriority(HANDLE thread, int priority);
int CeGetThreadPriority(HANDLE thread);

void Sleep(DWORD milliseconds);

namespace platform {

/// Waits until the host has quite done with each CreateThread thread that has ended; one that ends later is left to
/// the host. The exit of the process calls it, before the sanitizers look at the threads.
void JoinEndedThreads();

}  // namespace platform
