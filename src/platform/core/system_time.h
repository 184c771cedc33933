// A date and a time of day.
#pragma once

#include "platform/core/types.h"

struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;      ///< January is 1.
    WORD wDayOfWeek = 0;  ///< Sunday is 0.
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;

    friend constexpr bool operator==(const SYSTEMTIME&, const SYSTEMTIME&) = default;
};
static_assert(sizeof(SYSTEMTIME) == 16);
