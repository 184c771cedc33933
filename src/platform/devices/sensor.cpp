/*
 * Serves sensor readings straight from the current hardware state, so nothing is cached between
 * calls. Query and open check the type and that the sensor is present; a handle then carries
 * nothing but an on flag. Reading checks both the flag and the hardware again, as the sensor may
 * have gone since the open.
 */
#include "platform/devices/sensor.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "platform/core/hardware.h"
#include "platform/core/journal.h"
#include "platform/core/kernel_object.h"

namespace {

constexpr DWORD kSensorFailed = 0;

struct OpenSensor final : platform::KernelObject {
    std::atomic<bool> isOn = true;
};

bool Exists(DWORD sensorType) {
    return sensorType == OMBRIX_SENSOR_GSENSOR && platform::ReadHardware().Has(platform::Part::Sensor);
}

std::int16_t Saturate(int value) {
    using Limits = std::numeric_limits<std::int16_t>;
    // Clamps before narrowing: 40000 becomes 32767, where a bare cast would give -25536.
    return static_cast<std::int16_t>(std::clamp<int>(value, Limits::min(), Limits::max()));
}

}  // namespace

DWORD OmbrixSensorQueryCapability(DWORD sensorType, SensorCapability& capability) {
    if (!Exists(sensorType)) {
        return platform::Fail(ERROR_DEV_NOT_EXIST, kSensorFailed);
    }
    capability = {u"Ombrix", u"1.0"};
    return OMBRIX_SENSOR_OK;
}

UniqueHandle OmbrixSensorOpen(DWORD sensorType) {
    if (!Exists(sensorType)) {
        return platform::Fail<UniqueHandle>(ERROR_DEV_NOT_EXIST);
    }
    platform::Journal(u"sensor open");
    return platform::AddHandle(std::make_shared<OpenSensor>());
}

DWORD OmbrixSensorGetDataOutput(HANDLE sensor, SensorData& data) {
    const auto open = platform::ObjectFromHandle<OpenSensor>(sensor);
    const platform::HardwareState hardware = platform::ReadHardware();
    // On failure `data` keeps what the caller had in it.
    if (!open || !open->isOn || !hardware.Has(platform::Part::Sensor)) {
        return kSensorFailed;
    }
    data.tilt = {Saturate(hardware.tilt.x), Saturate(hardware.tilt.y), Saturate(hardware.tilt.z)};
    data.orientation = static_cast<DWORD>(hardware.orientation);
    return OMBRIX_SENSOR_OK;
}

DWORD OmbrixSensorClose(HANDLE sensor) {
    const auto open = platform::ObjectFromHandle<OpenSensor>(sensor);
    // The exchange tests and clears in one step, so of two closes at once only one succeeds and
    // writes to the journal.
    if (!open || !open->isOn.exchange(false)) {
        return kSensorFailed;
    }
    platform::Journal(u"sensor close");
    return OMBRIX_SENSOR_OK;
}
