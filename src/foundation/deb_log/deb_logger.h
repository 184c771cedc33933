#pragma once

#include <array>
#include <atomic>
#include <string>

#include "foundation/deb_log/log_settings.h"
#include "platform/core/sync.h"

/// The logger behind the DebLog calls, which say what its operations do.
class CDebLogger {
public:
    /// What is known about the line that is being written.
    struct Context {
        DWORD zoneId = 0;
        LogSeverity severity = LogSeverity::Regression;
        DWORD systemMessageId = 0;
        const char16_t* sourceFile = nullptr;
        int line = 0;
    };

    /// Reads the settings, opens the file and registers the library's own zones. Before any other call.
    bool Initialize();

    bool RegisterZone(DWORD zoneId, const char16_t* zoneName, const char16_t* sourceFile, int line);
    bool IsZoneOn(DWORD zoneId, LogSeverity severity) const;

    /// Takes the lock, which Output leaves.
    void SetContext(const Context& context);
    void Output(std::u16string_view text);

    void Flush();

private:
    /// Written once, before `registered` is set, and so read without a lock.
    struct Zone {
        ZoneSettings settings;
        std::u16string name;
        std::atomic<bool> registered;
    };

    struct TimeOfDay {
        DWORD hour;
        DWORD minute;
        DWORD second;
        DWORD millisecond;
    };

    bool StartLogFile();
    bool OpenLogFile(std::u16string_view path);
    void WriteExeInfo();
    bool RegisterOwnZones();
    void SetClockOffset();

    const Zone* RegisteredZone(DWORD zoneId) const;
    std::u16string ComposeLine(std::u16string_view text) const;
    /// Follows the tick count, and so does not see later changes of the clock.
    TimeOfDay Now() const;
    bool AppendToFile(std::u16string_view text);
    /// One of the logger's own messages, to the debugger.
    void Report(std::u16string_view text) const;

    UniqueHandle m_file;
    LogSettings m_settings;
    CriticalSection m_lock;
    std::array<Zone, MAX_ZONE_ID> m_zones;
    DWORD m_clockOffset = 0;  ///< From the tick count to the time of day, in ms.
    Context m_context;
};
