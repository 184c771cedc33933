/*
 * Gets the shell to free memory and handles its notifications to the program. PrepareFreeMemory
 * works out how much to ask for, repeats the request until it succeeds or a limit is reached, and
 * logs a memory report on failure. The notification side turns window messages into ShellAppEvent
 * values and answers the shell where it expects that. Both registration and name queries use the
 * one name that GetRegisteredAppName builds on its first call.
 */
#include "foundation/low_memory.h"

#include <algorithm>

#include "foundation/deb_log.h"
#include "foundation/path_helpers.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/memory.h"
#include "platform/core/module.h"
#include "platform/core/process.h"
#include "platform/core/registry.h"
#include "platform/core/thread.h"
#include "platform/core/units.h"
#include "platform/window/message_ids.h"
#include "platform/window/messages.h"
#include "platform/window/shell.h"

namespace {

constexpr char16_t kLibraryName[] = u"LowMemHandler";
constexpr int kRegistrationLine = 18;

constexpr DWORD kDefaultReservedBytes = 0x200000;
constexpr DWORD kDefaultTimeLimitMs = 5000;
constexpr DWORD kMaxTimeLimitMs = 10000;
constexpr DWORD kRetryPauseMs = 200;
// With kRetryPauseMs, 50 pauses make 10 s, the same as the longest time limit.
constexpr int kMaxAttempts = 50;

template <typename... Arguments>
void Log(std::u16string_view format, const Arguments&... arguments) {
    DebLog_Write(kLowMemHandlerZone, format, arguments...);
}

/// What the system keeps for itself anyway.
DWORD ReservedBytes() {
    // The registry value wins; without it, 0x200000 bytes (2 MB) are assumed.
    const std::optional<DWORD> reserved = RegistryGetDWORD(HKEY_LOCAL_MACHINE, u"System\\OOM", u"Reserved");
    const DWORD bytes = reserved.value_or(kDefaultReservedBytes);
    Log(reserved ? u"System\\OOM\\Reserved = 0x%x" : u"System\\OOM\\Reserved not exist, default = 0x%x", bytes);
    return bytes;
}

// Subtracts the reserve from the need: 0x500000 needed with 0x200000 reserved asks for 0x300000. A
// need no larger than the reserve gives 0, which also keeps the unsigned subtraction from
// wrapping.
DWORD AmountToAskFor(DWORD needBytes) {
    const DWORD reserved = ReservedBytes();
    if (needBytes > reserved) {
        return needBytes - reserved;
    }
    Log(u"Reqest size < reserved size, use reserved size.");
    return 0;
}

bool AskShellOnce(int attempt, DWORD amount, DWORD needBytes) {
    Log(u"#%d Call SHCloseApps(%d)", attempt, amount);
    const bool closed = SHCloseApps(amount);
    Log(u"#%d SHCloseApps() return %d", attempt, closed);
    if (!closed) {
        // A refusal still counts as success when enough memory is free. The comparison uses the
        // whole need, not the reduced amount that the shell was asked for.
        if (GlobalMemoryStatus().dwAvailPhys < needBytes) {
            return false;
        }
        Log(u"SHCloseApps() failed but memory enough, mark it success.");
    }
    Log(u"SHCloseApps() success.");
    return true;
}

// The first attempt is made whatever the time limit is, because the clock is looked at only after
// a failure. A running SHCloseApps call is not interrupted, so the total time can exceed the
// limit.
bool KeepAskingShell(DWORD needBytes, DWORD timeLimitMs) {
    const DWORD amount = AmountToAskFor(needBytes);
    const DWORD start = GetTickCount();
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        if (AskShellOnce(attempt, amount, needBytes)) {
            return true;
        }
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x100
        // it is 0x200, or 512 ms.
        if (GetTickCount() - start > timeLimitMs) {
            Log(u"SHCloseApps() keep failed and timeout.");
            return false;
        }
        Sleep(kRetryPauseMs);
    }
    Log(u"Failed on exceed max SHCloseApps() retry %d", kMaxAttempts);
    return false;
}

void LogMemoryReport() {
    const MEMORYSTATUS memory = GlobalMemoryStatus();
    const std::vector<PROCESSENTRY32> processes = CreateToolhelp32Snapshot();
    DWORD processKb = 0;
    for (const PROCESSENTRY32& process : processes) {
        // Each process is rounded down to whole kilobytes before it is added, so the sum can fall
        // slightly short.
        processKb += process.residentBytes / kKilobyte;
    }
    const DWORD usedKb = (memory.dwTotalPhys - memory.dwAvailPhys) / kKilobyte;
    // The sum over the processes can exceed the memory in use. The cap keeps the kernel's share
    // from wrapping below zero: 1200 KB counted with 1000 KB used gives 1000 for the user and 0
    // for the kernel.
    const DWORD userKb = std::min(processKb, usedKb);
    Log(u"Total %dKB memory, free %dKB, user used %dKB, kernel used %dKB", memory.dwTotalPhys / kKilobyte,
        memory.dwAvailPhys / kKilobyte, userKb, usedKb - userKb);
    for (std::size_t slot = 0; slot < processes.size(); ++slot) {
        Log(u"Process[%d]: %s\tTotal RAM:%dKB", slot, processes[slot].szExeFile,
            processes[slot].residentBytes / kKilobyte);
    }
    Log(u"Process Total: %dKB", processKb);
    // On this phone large buffers and the drivers are inside the programs, and were counted with them.
    Log(u"Shared Memory (slot33-58) Total: %dKB", 0);
    Log(u"Driver stack (slot59) Total: %dKB", 0);
}

ShellAppEvent Reported(ShellAppEvent event, std::u16string_view line) {
    Log(line);
    return event;
}

ShellAppEvent Acknowledge(HWND window, WPARAM kind, LPARAM notification) {
    const bool isKnown = kind == SAN_NOTIFY_LAUNCH || kind == SAN_NOTIFY_CLOSE || kind == SAN_NOTIFY_QUERY_NAME;
    // The shell is answered for every kind, with false for an unknown one, before the kind is
    // turned into an event. Only a name query gets the name, and it yields None because the caller
    // has nothing to do.
    SHAppNotifyDone(window, notification, isKnown, kind == SAN_NOTIFY_QUERY_NAME ? GetRegisteredAppName() : u"");
    switch (kind) {
        case SAN_NOTIFY_LAUNCH:
            return Reported(ShellAppEvent::Launch, u"HandleShellAppNotify() return SAN_NOTIFY_LAUNCH event.");
        case SAN_NOTIFY_CLOSE:
            return Reported(ShellAppEvent::Close, u"HandleShellAppNotify() return SAN_NOTIFY_CLOSE event.");
        default:
            return ShellAppEvent::None;
    }
}

}  // namespace

bool PrepareFreeMemory(DWORD needBytes, DWORD timeoutMs) {
    // Comes first, because the Log calls below write to this zone.
    LowMemHandler_RegisterZone();
    Log(u"PrepareFreeMemory(%d,%d)", needBytes, timeoutMs);
    // A timeout of 0 becomes 5000 ms, 3000 stays, and 20000 is cut to 10000.
    const bool freed =
        KeepAskingShell(needBytes, timeoutMs == 0 ? kDefaultTimeLimitMs : std::min(timeoutMs, kMaxTimeLimitMs));
    if (!freed) {
        Log(u"PrepareFreeMemory() failed. Dump current memory usages.");
        LogMemoryReport();
    }
    Log(u"PrepareFreeMemory() return %d", freed);
    return freed;
}

bool RegisterPersistApplication(const char16_t* windowClass, const char16_t* exeName) {
    if (windowClass == nullptr || exeName == nullptr) {
        Log(u"RegisterPersistApplication() with invalid parameters, return FALSE.");
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    Log(u"RegisterPersistApplication(%s,%s)", windowClass, exeName);
    // On its first use GetRegisteredAppName registers the name with blank information. As an
    // argument it runs before the outer call, which then fills in the real values.
    const bool registered = SetRegisteredAppInfo(GetRegisteredAppName(), {windowClass, exeName, kPersistentApp});
    Log(u"RegisterPersistApplication() return %d", registered);
    return registered;
}

ShellAppEvent HandleShellAppNotify(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The number is assigned by the system at run time and fetched once, so it is compared below
    // and cannot be a case label.
    static const UINT appNotifyMessage = RegisterWindowMessage(kShellAppNotifyMessage);
    if (message == WM_HIBERNATE) {
        return Reported(ShellAppEvent::Hibernate, u"HandleShellAppNotify() return SAN_EVENT_HIBERNATE event.");
    }
    if (message == WM_CLOSE) {
        return Reported(ShellAppEvent::Close, u"HandleShellAppNotify() return SAN_EVENT_CLOSE event.");
    }
    return message == appNotifyMessage ? Acknowledge(window, wParam, lParam) : ShellAppEvent::None;
}

const std::u16string& GetRegisteredAppName() {
    // Built and registered once, on the first call; later calls return the same string.
    static const std::u16string name = [] {
        // For \Windows\Camera.exe the title part is "Camera". The cut leaves at most MAX_PATH - 1
        // characters, which leaves room for a terminating zero.
        std::u16string built = (u":Ombrix_" + GetFileTitleStr(GetModuleFileName())).substr(0, MAX_PATH - 1);
        SetRegisteredAppInfo(built, {});
        return built;
    }();
    return name;
}

void LowMemHandler_RegisterZone() {
    [[maybe_unused]] static const bool registered =
        DebLog_RegisterZone(kLowMemHandlerZone, kLibraryName, kLibraryName, kRegistrationLine);
}
