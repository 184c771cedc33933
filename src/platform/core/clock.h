// The tick count and the calendar. Any thread may call.
#pragma once

#include <optional>

#include "platform/core/system_time.h"
#include "platform/core/types.h"

/// Units of 100 ns since the start of 1601.
struct FILETIME {
    DWORD dwLowDateTime = 0;
    DWORD dwHighDateTime = 0;

    static constexpr ULONGLONG kUnitsPerMillisecond = 10'000;
    static constexpr ULONGLONG kUnitsPerSecond = 1000 * kUnitsPerMillisecond;

    static constexpr FILETIME FromUnits(ULONGLONG units) {
        return {static_cast<DWORD>(units), static_cast<DWORD>(units >> 32)};
    }
    constexpr ULONGLONG Units() const { return ULONGLONG{dwHighDateTime} << 32 | dwLowDateTime; }

    friend constexpr bool operator==(FILETIME, FILETIME) = default;
    friend constexpr auto operator<=>(FILETIME a, FILETIME b) { return a.Units() <=> b.Units(); }
};
static_assert(sizeof(FILETIME) == 8);

/// Milliseconds since the phone started, the same in all its programs. Wraps after 49 days.
DWORD GetTickCount();

/// Now, in UTC.
FILETIME GetSystemTimeAsFileTime();
SYSTEMTIME GetSystemTime();
/// Now, in the host's time zone.
SYSTEMTIME GetLocalTime();

SYSTEMTIME FileTimeToSystemTime(FILETIME time);

FILETIME FileTimeToLocalFileTime(FILETIME utc);
FILETIME LocalFileTimeToFileTime(FILETIME local);

/// Between file times and seconds since the start of 1970.
FILETIME UnixTimeToFileTime(LONGLONG seconds, LONG nanoseconds = 0);
LONGLONG FileTimeToUnixTime(FILETIME time);
