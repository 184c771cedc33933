#pragma once

#include <compare>

#include "platform/core/types.h"

/// A moment, in steps of 100 ns since the start of 1601. Zero is no time.
struct FILETIME {
    ULONGLONG ticks = 0;

    static constexpr LONGLONG kTicksPerSecond = 10'000'000;
    static constexpr LONGLONG kSecondsUntil1970 = 11'644'473'600;

    static constexpr FILETIME FromSecondsSince1970(LONGLONG seconds) {
        return {static_cast<ULONGLONG>((seconds + kSecondsUntil1970) * kTicksPerSecond)};
    }
    constexpr LONGLONG SecondsSince1970() const {
        return static_cast<LONGLONG>(ticks / kTicksPerSecond) - kSecondsUntil1970;
    }

    friend constexpr auto operator<=>(FILETIME, FILETIME) = default;
};

/// Between UTC and the host's time zone.
FILETIME FileTimeToLocalFileTime(FILETIME utc);
FILETIME LocalFileTimeToFileTime(FILETIME local);
