// "LED1:", the driver that switches the screen off by itself unless a program objects.
#pragma once

#include "platform/core/device.h"

inline constexpr std::u16string_view kLedDriverName = u"LED1:";

/// Its input is a ScreenOffRequest.
inline constexpr DWORD IOCTL_LED_DISABLE_SCREEN_OFF = 0x80020034;

struct ScreenOffRequest {
    DWORD dwNotifyID = 0;
    DWORD dwScreenOffDisabledRequest = 0;  ///< One bit for each of the two features to disable.
};
static_assert(sizeof(ScreenOffRequest) == 8);

namespace platform {

std::unique_ptr<Device> OpenLedDriver();
inline const DeviceRegistration kLedDriver{kLedDriverName, OpenLedDriver};

}  // namespace platform
