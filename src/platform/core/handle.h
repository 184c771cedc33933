// Handles of events, threads, queues, files and the other objects of the kernel. Any thread may call.
#pragma once

#include <utility>

#include "platform/core/types.h"

/// False for a handle that is null or closed. Numbers are not given out again, so a stale handle names nothing.
/// The object itself lasts until the calls that are using it have returned.
bool CloseHandle(HANDLE handle);

/// Owns a handle of any kind. It lends its handle to calls by itself: `SetEvent(m_hEvent)`.
class UniqueHandle {
public:
    UniqueHandle() = default;
    /// INVALID_HANDLE_VALUE counts as none.
    explicit UniqueHandle(HANDLE handle) : m_handle(handle == INVALID_HANDLE_VALUE ? HANDLE() : handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        const UniqueHandle previous(std::exchange(m_handle, other.Release()));
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    HANDLE Get() const { return m_handle; }
    operator HANDLE() const& { return m_handle; }
    operator HANDLE() const&& = delete;
    explicit operator bool() const { return static_cast<bool>(m_handle); }

    /// Gives up the ownership without closing.
    [[nodiscard]] HANDLE Release() { return std::exchange(m_handle, nullptr); }

    /// Closes the handle, if there is one. False only when that fails.
    bool Reset() { return !m_handle || CloseHandle(Release()); }

private:
    HANDLE m_handle;
};

/// An owned handle is closed by its owner's Reset.
bool CloseHandle(const UniqueHandle&) = delete;
