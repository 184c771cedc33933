/*
 * Accepts requests about the automatic screen-off and notes them in the journal; the device opens
 * only on hardware that has the part.
 */
#include "platform/devices/led_driver.h"

#include "platform/core/errors.h"
#include "platform/core/journal.h"
#include "platform/devices/driver_support.h"

namespace platform {
namespace {

class LedDriver final : public Device {
public:
    DWORD Control(DWORD code, std::span<const BYTE> input, std::span<BYTE>, DWORD&) override {
        const auto request = RequestIn<ScreenOffRequest>(input);
        // A request with the wrong code or size is refused before it is journaled.
        if (code != IOCTL_LED_DISABLE_SCREEN_OFF || !request) {
            return ERROR_INVALID_PARAMETER;
        }
        Journal(u"device LED1: source %u disables %u", request->dwNotifyID, request->dwScreenOffDisabledRequest);
        return ERROR_SUCCESS;
    }
};

}  // namespace

std::unique_ptr<Device> OpenLedDriver() {
    return OpenIfPresent<LedDriver>(Part::Led);
}

}  // namespace platform
