// Events, the mutex, waits and critical sections. Any thread may call.
//
// A name is shared by all programs of the phone. It is case-sensitive and dies with its last handle, also when the
// holder is killed. Creating a name that exists opens it, ignores the other arguments and leaves
// ERROR_ALREADY_EXISTS as the last error; any other creation that succeeds leaves ERROR_SUCCESS.
#pragma once

#include <initializer_list>
#include <mutex>
#include <span>
#include <string_view>

#include "platform/core/errors.h"
#include "platform/core/handle.h"

inline constexpr DWORD INFINITE = 0xFFFFFFFF;

inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

enum class EventReset {
    Auto,    ///< the wait that it ends resets it
    Manual,  ///< stays signalled until ResetEvent
};

enum class EventState { Clear, Signalled };

/// Without a name the event is the process's own.
[[nodiscard]] UniqueHandle CreateEvent(EventReset reset = EventReset::Auto, EventState initial = EventState::Clear,
                                       std::u16string_view name = {});
/// A named event that resets by itself and starts clear, as most do.
[[nodiscard]] UniqueHandle CreateEvent(std::u16string_view name);
/// None, with ERROR_FILE_NOT_FOUND, when no program holds the name.
[[nodiscard]] UniqueHandle OpenEvent(std::u16string_view name);

bool SetEvent(HANDLE event);
bool ResetEvent(HANDLE event);

/// Each event carries one word, at first 0. Set it before the event, and whoever wakes will see it.
bool SetEventData(HANDLE event, DWORD data);
/// 0 for a handle that is not an event's.
DWORD GetEventData(HANDLE event);

/// Programs use a mutex to learn of each other, by ERROR_ALREADY_EXISTS. It is never owned or waited for.
[[nodiscard]] UniqueHandle CreateMutex(std::u16string_view name);

/// Waits for an event, the end of a thread or process, or a message queue.
/// WAIT_OBJECT_0, WAIT_TIMEOUT, or WAIT_FAILED for a handle that is null, closed or of another kind.
DWORD WaitForSingleObject(HANDLE handle, DWORD timeoutMs);

/// Waits for any one: WAIT_OBJECT_0 plus the lowest index that is signalled. Only that object is reset.
DWORD WaitForMultipleObjects(std::span<const HANDLE> handles, DWORD timeoutMs);

inline DWORD WaitForMultipleObjects(std::initializer_list<HANDLE> handles, DWORD timeoutMs) {
    return WaitForMultipleObjects(std::span(handles.begin(), handles.size()), timeoutMs);
}

/// A lock that its holder may enter again. Hold it with a CriticalSectionLock.
using CriticalSection = std::recursive_mutex;
using CriticalSectionLock = std::lock_guard<CriticalSection>;
