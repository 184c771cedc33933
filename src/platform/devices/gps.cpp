/*
 * Serves positions out of the simulated hardware state. Opening a device makes a kernel object
 * that subscribes to hardware changes; its callback stores each fix and sets the caller's events.
 * A position query first refreshes the same stored fix from the current state, then decides by age
 * whether an older one will do. A mutex guards the fix together with its tick, because the
 * callback and the queries share them.
 */
#include "platform/devices/gps.h"

#include <mutex>

#include "platform/core/clock.h"
#include "platform/core/hardware.h"
#include "platform/core/journal.h"
#include "platform/core/kernel_object.h"
#include "platform/core/sync.h"
#include "platform/core/text.h"

using platform::HardwareState;

namespace {

constexpr std::u16string_view kMultiplexPrefix = u"GPD";

bool IsServiceOn(const HardwareState& hardware) {
    return hardware.Has(platform::Part::Gps) && hardware.gpsServiceOn;
}

// The caller's dwSize must match exactly, so a record of another layout is refused before anything
// is written to it.
template <typename Record>
bool IsKnownVersion(const Record& record) {
    return record.dwVersion == GPS_VERSION_1 && record.dwSize == sizeof record;
}

class GpsReceiver final : public platform::KernelObject {
public:
    GpsReceiver(HANDLE newLocationEvent, HANDLE deviceStateEvent) {
        m_watch = platform::WatchHardware([=, this](const HardwareState& before, const HardwareState& now) {
            // A fix that is being lost was good until this moment.
            Receive(before);
            Receive(now);
            // A lost fix sets no event; only one that is present and differs from the last does.
            if (now.gps && now.gps != before.gps) {
                SetEvent(newLocationEvent);
            }
            if (IsServiceOn(now) != IsServiceOn(before)) {
                SetEvent(deviceStateEvent);
            }
        });
    }

    bool OnClose() override {
        // The callback holds this object and the caller's event handles, so the subscription ends
        // with the handle and does not wait for the destructor.
        m_watch.Reset();
        platform::Journal(u"gps close");
        return true;
    }

    GPS_POSITION Position(DWORD maximumAgeMs) {
        // Receive locks the mutex itself, so it has to finish before the lock below is taken.
        const bool isCurrent = Receive(platform::ReadHardware());
        const std::lock_guard lock(m_mutex);
        // The unsigned difference survives a wrap of the tick count: a fix at 0xFFFFFF00 read at
        // 0x00000100 is 0x200, or 512 ms, old. An age of 0 accepts only a current fix. Before the
        // first fix both branches give a record without valid fields.
        return isCurrent || GetTickCount() - m_fixTick < maximumAgeMs ? m_fix : kNoFix;
    }

private:
    static constexpr GPS_POSITION kNoFix{.dwVersion = GPS_VERSION_1, .dwSize = sizeof(GPS_POSITION)};

    // Without a fix, or with the service off, the stored fix and its tick stay as they were, which
    // lets Position judge their age later.
    bool Receive(const HardwareState& hardware) {
        if (!hardware.gps || !IsServiceOn(hardware)) {
            return false;
        }
        const std::lock_guard lock(m_mutex);
        m_fix.dwValidFields = GPS_VALID_UTC_TIME | GPS_VALID_LATITUDE | GPS_VALID_LONGITUDE;
        m_fix.stUTCTime = GetSystemTime();
        m_fix.dblLatitude = hardware.gps->latitude;
        m_fix.dblLongitude = hardware.gps->longitude;
        m_fixTick = GetTickCount();
        return true;
    }

    std::mutex m_mutex;
    GPS_POSITION m_fix = kNoFix;
    DWORD m_fixTick = 0;
    // Declared last, so it is destroyed first, before the mutex and the fix that its callback
    // uses.
    platform::Subscription m_watch;
};

}  // namespace

DWORD GPSGetDeviceState(GPS_DEVICE& device) {
    if (!IsKnownVersion(device)) {
        return ERROR_INVALID_PARAMETER;
    }
    const HardwareState hardware = platform::ReadHardware();
    if (!hardware.Has(platform::Part::Gps)) {
        return ERROR_DEV_NOT_EXIST;
    }
    // A service that is off is a state to report here and not an error, unlike in the calls below.
    device.dwServiceState = hardware.gpsServiceOn ? SERVICE_STATE_ON : SERVICE_STATE_OFF;
    CopyText(device.szGPSMultiplexPrefix, kMultiplexPrefix);
    return ERROR_SUCCESS;
}

UniqueHandle GPSOpenDevice(HANDLE newLocationEvent, HANDLE deviceStateEvent) {
    platform::Journal(u"gps open");
    if (!IsServiceOn(platform::ReadHardware())) {
        return platform::Fail<UniqueHandle>(ERROR_NOT_READY);
    }
    return platform::AddHandle(std::make_shared<GpsReceiver>(newLocationEvent, deviceStateEvent));
}

DWORD GPSCloseDevice(UniqueHandle device) {
    return device && device.Reset() ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

DWORD GPSGetPosition(HANDLE device, GPS_POSITION& position, DWORD maximumAgeMs) {
    const auto receiver = platform::ObjectFromHandle<GpsReceiver>(device);
    if (!receiver) {
        return ERROR_INVALID_HANDLE;
    }
    if (!IsKnownVersion(position)) {
        return ERROR_INVALID_PARAMETER;
    }
    // With the service off the call fails, even if the receiver still holds a fix that is young
    // enough.
    if (!IsServiceOn(platform::ReadHardware())) {
        return ERROR_NOT_READY;
    }
    position = receiver->Position(maximumAgeMs);
    return ERROR_SUCCESS;
}
