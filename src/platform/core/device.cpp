#include "platform/core/device.h"

#include "platform/core/immortal.h"
#include "platform/core/kernel_object.h"
#include "platform/core/storage/name_table.h"

namespace platform {
namespace {

struct OpenedDevice final : KernelObject {
    std::unique_ptr<Device> driver;
};

NameTable<DeviceOpener>& Openers() {
    return Immortal<NameTable<DeviceOpener>>();
}

}  // namespace

DeviceRegistration::DeviceRegistration(std::u16string_view name, DeviceOpener open) {
    Openers().Set(name, open);
}

UniqueHandle OpenDevice(std::u16string_view name) {
    auto device = std::make_shared<OpenedDevice>();
    if (const DeviceOpener open = Openers().Find(name)) {
        device->driver = open();
    }
    return device->driver ? AddHandle(std::move(device)) : Fail<UniqueHandle>(ERROR_DEV_NOT_EXIST);
}

}  // namespace platform

bool DeviceIoControl(HANDLE device, DWORD code, std::span<const BYTE> input, std::span<BYTE> output,
                     DWORD* bytesReturned) {
    const auto opened = platform::ObjectFromHandle<platform::OpenedDevice>(device);
    DWORD returned = 0;
    const DWORD error = opened ? opened->driver->Control(code, input, output, returned) : ERROR_INVALID_HANDLE;
    if (bytesReturned != nullptr) {
        *bytesReturned = returned;
    }
    return error == ERROR_SUCCESS || platform::Fail(error);
}
