// The GPS driver, which reports the position of `phone set gps`. Any thread may call; no call blocks.
#pragma once

#include "platform/core/gps_position.h"
#include "platform/core/handle.h"

inline constexpr DWORD SERVICE_STATE_OFF = 0;
inline constexpr DWORD SERVICE_STATE_ON = 1;

struct GPS_DEVICE {
    DWORD dwVersion = 0;
    DWORD dwSize = 0;
    DWORD dwServiceState = 0;
    char16_t szGPSMultiplexPrefix[16] = {};
    BYTE reserved[172] = {};
};
static_assert(sizeof(GPS_DEVICE) == 216);

// The calls give ERROR_SUCCESS or an error code. The caller sets dwVersion and dwSize of the record that it hands in.

DWORD GPSGetDeviceState(GPS_DEVICE& device);

/// None unless the service is on. Either event may be null; they are set when the position or the service changes.
[[nodiscard]] UniqueHandle GPSOpenDevice(HANDLE newLocationEvent, HANDLE deviceStateEvent);
DWORD GPSCloseDevice(UniqueHandle device);

/// The latest fix, which the receiver may have lost since. One older than the age leaves dwValidFields 0.
DWORD GPSGetPosition(HANDLE device, GPS_POSITION& position, DWORD maximumAgeMs);
