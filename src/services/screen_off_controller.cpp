#include "services/screen_off_controller.h"

#include <mutex>

#include "foundation/deb_log.h"
#include "platform/core/bytes.h"
#include "platform/core/file.h"
#include "platform/devices/led_driver.h"

namespace {

/// As the log has always shown it.
constexpr int kZoneSourceLine = 42;

void RegisterZoneOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        DebLog_RegisterZone(kScreenOffControllerZone, u"ScreenOffController", u"screen_off_controller.cpp",
                            kZoneSourceLine);
    });
}

bool SendRequest(const ScreenOffRequest& request) {
    const UniqueHandle driver =
        CreateFile(kLedDriverName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    if (!driver) {
        DebLog_Write(kScreenOffControllerZone, u"Open device handle failed.");
        return false;
    }
    if (!DeviceIoControl(driver, IOCTL_LED_DISABLE_SCREEN_OFF, BytesOf(request))) {
        DebLog_Write(kScreenOffControllerZone,
                     u"DeviceIoControl() failed. sdiData.dwNotifyID=%d, sdiData.dwScreenOffDisabledRequest=%d",
                     request.dwNotifyID, request.dwScreenOffDisabledRequest);
        return false;
    }
    return true;
}

}  // namespace

bool SwitchScreenOffFeatures(DWORD notifyId, DWORD enabledFeatures) {
    RegisterZoneOnce();
    DebLog_Write(kScreenOffControllerZone, u"SwitchScreenOffFeatures(%d,0x%x)", notifyId, enabledFeatures);
    const bool sent = SendRequest({notifyId, ~enabledFeatures & SCREEN_OFF_ALL_FEATURES});
    DebLog_Write(kScreenOffControllerZone, u"SwitchScreenOffFeatures() return %d", sent);
    return sent;
}
