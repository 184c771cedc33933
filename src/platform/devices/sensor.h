// The acceleration sensor, which follows `phone set orientation` and `tilt`. Any thread may call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/handle.h"

inline constexpr DWORD OMBRIX_SENSOR_GSENSOR = 1;
/// The result of a call that succeeds.
inline constexpr DWORD OMBRIX_SENSOR_OK = 1;

/// How the phone is held.
enum SensorOrientation : DWORD {
    SENSOR_LANDSCAPE_INVERTED = 0,
    SENSOR_LANDSCAPE = 1,
    SENSOR_PORTRAIT = 2,
    SENSOR_PORTRAIT_INVERTED = 3,
};

struct SensorCapability {
    std::u16string vendor;
    std::u16string version;
};

/// In thousandths of the earth's gravity.
struct SensorTilt {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;
};

struct SensorData {
    SensorTilt tilt;
    BYTE reserved[10] = {};
    DWORD orientation = 0;  ///< A SensorOrientation.
};
static_assert(sizeof(SensorData) == 20);

DWORD OmbrixSensorQueryCapability(DWORD sensorType, SensorCapability& capability);
[[nodiscard]] UniqueHandle OmbrixSensorOpen(DWORD sensorType);
DWORD OmbrixSensorGetDataOutput(HANDLE sensor, SensorData& data);
/// Switches the sensor off. The handle remains to be closed.
DWORD OmbrixSensorClose(HANDLE sensor);

/// Under HKEY_LOCAL_MACHINE: what the sensor service publishes.
inline constexpr std::u16string_view kGSensorKey = u"Software\\Ombrix\\OmbrixSensor\\GSensor";
inline constexpr std::u16string_view kGSensorAvailabilityValue = u"DeviceAvailability";
/// The event's type in the high word; for an orientation event, the SensorOrientation in the low word.
inline constexpr std::u16string_view kGSensorEventValue = u"EventChangedEx";
inline constexpr WORD SENSOR_EVENT_ORIENTATION = 1;
