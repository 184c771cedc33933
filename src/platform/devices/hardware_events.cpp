/*
 * Plays the part of the phone's drivers and services when a hardware setting changes. The state is
 * read before and after the setting is applied, and each reaction compares the two snapshots. A
 * setting that leaves the state as it was therefore sets off nothing.
 */
#include "platform/devices/hardware_events.h"

#include "platform/core/hardware.h"
#include "platform/core/registry.h"
#include "platform/devices/power.h"
#include "platform/devices/sensor.h"
#include "platform/window/messages.h"
#include "platform/window/shell.h"

namespace platform {
namespace {

constexpr std::u16string_view kCardPort = u"DSK1:";
constexpr std::u16string_view kDisableCameraEvent = u"VPDDisableCameraEvent_";

void RunSensorService(const HardwareState& before, const HardwareState& now) {
    if (now.orientation != before.orientation && now.Has(Part::Sensor)) {
        // The low word carries the orientation and the high word the kind of event.
        RegistrySetDWORD(HKEY_LOCAL_MACHINE, kGSensorKey, kGSensorEventValue,
                         MAKELONG(now.orientation, SENSOR_EVENT_ORIENTATION));
    }
}

void RunStorageManager(const HardwareState& before, const HardwareState& now) {
    // Only the step between out and not out counts; other changes of the card's state are not
    // broadcast.
    const bool wasIn = before.card != Card::Out;
    const bool isIn = now.card != Card::Out;
    if (isIn != wasIn) {
        BroadcastDeviceChange(isIn ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE, kCardPort);
    }
}

/// The value comes before the event, because the camera reads it when it wakes.
void RunBatteryDriver(const HardwareState& before, const HardwareState& now) {
    if (now.power == before.power || !now.Has(Part::Battery)) {
        return;
    }
    const bool isLow = now.power == PowerSource::Low;
    RegistrySetDWORD(HKEY_LOCAL_MACHINE, kBatteryDriverKey, kDisableCameraValue, isLow ? 1 : 0);
    // Leaving the low state writes 0 but signals nothing; the event is only for the warning.
    if (isLow) {
        SignalCamera(kDisableCameraEvent);
    }
}

}  // namespace

bool ApplyHardwareSetting(std::string_view name, std::string_view value) {
    // Has to be read before SetHardware, or there would be no difference left to react to.
    const HardwareState before = ReadHardware();
    if (!SetHardware(name, value)) {
        return false;
    }
    const HardwareState now = ReadHardware();
    RunSensorService(before, now);
    RunStorageManager(before, now);
    RunBatteryDriver(before, now);
    return true;
}

}  // namespace platform
