// Point-to-point message queues, shared by name as events are (see sync.h). Any thread may call.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/core/sync.h"

inline constexpr DWORD MSGQUEUE_NOPRECOMMIT = 1;
/// Writing works while no reader exists, and reading waits while no writer does.
inline constexpr DWORD MSGQUEUE_ALLOW_BROKEN = 2;

/// The first to create a name fixes its flags and limits; bReadAccess is each handle's own.
struct MSGQUEUEOPTIONS {
    DWORD dwFlags = 0;
    DWORD dwMaxMessages = 0;  ///< 0: no limit
    DWORD cbMaxMessage = 0;
    bool bReadAccess = false;
};

struct MSGQUEUEINFO {
    DWORD dwMaxMessages = 0;
    DWORD cbMaxMessage = 0;
    DWORD dwCurrentMessages = 0;
};

/// Opens one end. A read handle is signalled while a message waits, a write handle while there is room.
[[nodiscard]] UniqueHandle CreateMsgQueue(std::u16string_view name, const MSGQUEUEOPTIONS& options);

/// Opens a further end, usually the other one, of a queue that this process holds.
[[nodiscard]] UniqueHandle OpenMsgQueue(HANDLE queue, bool readAccess);

/// Fails with ERROR_TIMEOUT (full), ERROR_INSUFFICIENT_BUFFER (too long) or ERROR_PIPE_NOT_CONNECTED (no reader).
bool WriteMsgQueue(HANDLE queue, std::span<const BYTE> message, DWORD timeoutMs);

/// Takes the oldest message and gives its size. Fails with ERROR_TIMEOUT (empty), ERROR_INSUFFICIENT_BUFFER (the
/// message stays) or ERROR_PIPE_NOT_CONNECTED (empty, and no writer at the time of the call).
std::optional<DWORD> ReadMsgQueue(HANDLE queue, std::span<BYTE> buffer, DWORD timeoutMs);

std::optional<MSGQUEUEINFO> GetMsgQueueInfo(HANDLE queue);
