/*
 * Lists the camera devices for a search by class and resolves their names. Both ways go through
 * PresentDevices, so a phone whose hardware reports no camera neither lists one nor finds one by
 * name.
 */
#include "platform/media/camera_devices.h"

#include <span>

#include "platform/core/errors.h"
#include "platform/core/hardware.h"
#include "platform/core/text.h"
#include "platform/media/driver/device_names.h"

namespace {

struct Device {
    std::u16string_view name;
    platform::CameraDevice camera;
};

constexpr Device kDevices[] = {{u"CAM1:", platform::CameraDevice::Main}, {u"CAM2:", platform::CameraDevice::Second}};

std::span<const Device> PresentDevices() {
    return platform::ReadHardware().fault == platform::Fault::NoCamera ? std::span<const Device>() : kDevices;
}

}  // namespace

std::optional<DeviceSearch> FindFirstDevice(const GUID& deviceClass, DEVMGR_DEVICE_INFORMATION& device) {
    DeviceSearch search;
    // A class other than the camera's ends like an exhausted search, with ERROR_NO_MORE_FILES.
    if (deviceClass != DEVCLASS_CAMERA_GUID || !FindNextDevice(search, device)) {
        return platform::Fail<std::optional<DeviceSearch>>(ERROR_NO_MORE_FILES);
    }
    return search;
}

bool FindNextDevice(DeviceSearch& search, DEVMGR_DEVICE_INFORMATION& device) {
    const auto devices = PresentDevices();
    // The list is fetched anew at each step; should it have become empty meanwhile, the search
    // simply ends.
    if (search.next >= devices.size()) {
        return platform::Fail(ERROR_NO_MORE_FILES);
    }
    device.szLegacyName = devices[search.next++].name;
    // `next` has already moved on, so the handles are 1 for CAM1: and 2 for CAM2:, and never 0.
    device.hDevice = HANDLE(static_cast<DWORD>(search.next));
    return true;
}

std::optional<platform::CameraDevice> platform::FindCameraDevice(std::u16string_view name) {
    for (const Device& device : PresentDevices()) {
        if (EqualsNoCase(device.name, name)) {
            return device.camera;
        }
    }
    return std::nullopt;
}
