// A position fix, as the GPS driver reports it and as the camera driver writes it into a picture.
#pragma once

#include "platform/core/system_time.h"
#include "platform/core/types.h"

inline constexpr DWORD GPS_VERSION_1 = 1;

/// Bits of dwValidFields.
inline constexpr DWORD GPS_VALID_UTC_TIME = 0x1;
inline constexpr DWORD GPS_VALID_LATITUDE = 0x2;
inline constexpr DWORD GPS_VALID_LONGITUDE = 0x4;

struct GPS_POSITION {
    DWORD dwVersion = 0;
    DWORD dwSize = 0;
    DWORD dwValidFields = 0;
    SYSTEMTIME stUTCTime;
    double dblLatitude = 0;   ///< Degrees; north is positive.
    double dblLongitude = 0;  ///< Degrees; east is positive.
    BYTE reserved[296] = {};
};
static_assert(sizeof(GPS_POSITION) == 344);
