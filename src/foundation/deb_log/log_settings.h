// The log's settings, under HKLM SOFTWARE\Ombrix\DebLogger.
#pragma once

#include <optional>
#include <string_view>

#include "foundation/deb_log.h"

/// The defaults are what a new registry key gets.
struct LogSettings {
    static constexpr WORD kToDebugger = 0x1;
    static constexpr WORD kToFile = 0x2;

    WORD outputType = kToDebugger;
    WORD severity = static_cast<WORD>(LogSeverity::Error);  ///< The threshold of a zone that has none of its own.
    WORD fileMode = 0;                                      ///< 0 begins a new file at every start.
    WORD timeFormat = 0;                                    ///< 0 is the tick count, all else the time of day.
};

struct ZoneSettings {
    static constexpr DWORD kOn = 0x1;
    static constexpr DWORD kWithThreadId = 0x2;

    DWORD outputEnable = kOn;
    WORD threshold = 0;
};

/// Makes the logger's key where it is missing. False when the maker's key above it is missing too.
bool DebLog_CreateSettings();

/// The global settings, each overridden by the program's own where it has one.
LogSettings ReadLogSettings(std::u16string_view programTitle);

/// Makes the zone's key where it is missing.
bool CreateZoneSettings(std::u16string_view zoneName);
/// None for a key without OutputEnable.
std::optional<ZoneSettings> ReadZoneSettings(std::u16string_view zoneName, WORD defaultThreshold);
