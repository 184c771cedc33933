// The debug-log library. It writes lines tagged with time, program, zone and severity to the debugger, to
// "\DebLogger\<program>.log" or to both, as the registry says at the program's start. Any thread may log, also
// before and after main.
#pragma once

#include <string_view>

#include "platform/core/format.h"
#include "platform/core/types.h"

enum class LogSeverity : DWORD {
    Regression,  ///< For lines that are written without asking DebLog_IsZoneOn.
    Info,
    Warning,
    Error,
    Fatal,
};

inline constexpr DWORD MAX_ZONE_ID = 128;
inline constexpr DWORD kCameraZone = 66;
inline constexpr DWORD kLowMemHandlerZone = 112;
inline constexpr DWORD kScreenOffControllerZone = 113;

class CDebLogger;

/// The program's logger; null when it could not be initialised, and then nothing is ever logged.
CDebLogger* DebLog_GetInstance();

/// Gives a zone its name and reads its settings. A zone can be registered once. File and line are the caller's.
bool DebLog_RegisterZone(DWORD zoneId, const char16_t* zoneName, const char16_t* sourceFile, int line);

/// Takes no lock.
bool DebLog_IsZoneOn(DWORD zoneId, LogSeverity severity);

/// Begins a line. When it succeeds it holds the logger's lock, which the DebLog_Print that must follow leaves.
/// A system message id other than 0 replaces the line's text with that error's description.
bool DebLog_SetContext(DWORD zoneId, LogSeverity severity, DWORD systemMessageId, const char16_t* sourceFile, int line);

/// DebLog_Print for a finished text.
bool DebLog_PrintText(std::u16string_view text);

/// Writes the line that DebLog_SetContext began.
template <typename... Arguments>
bool DebLog_Print(std::u16string_view format, const Arguments&... arguments) {
    return DebLog_PrintText(Format(format, arguments...));
}

/// Writes a line to a library's zone, whatever the zone's threshold is.
template <typename... Arguments>
void DebLog_Write(DWORD zoneId, std::u16string_view format, const Arguments&... arguments) {
    if (DebLog_SetContext(zoneId, LogSeverity::Regression, 0, nullptr, 0)) {
        DebLog_Print(format, arguments...);
    }
}
