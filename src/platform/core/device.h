// Drivers that are opened by name, such as "KBD1:", with CreateFile.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/core/handle.h"

/// Hands a request to the driver. On failure the driver's error is the last error.
bool DeviceIoControl(HANDLE device, DWORD code, std::span<const BYTE> input = {}, std::span<BYTE> output = {},
                     DWORD* bytesReturned = nullptr);

namespace platform {

/// One opening of a driver. It goes when its handle is closed.
class Device {
public:
    virtual ~Device() = default;

    /// Runs on the caller's thread. Gives ERROR_SUCCESS or an error code.
    virtual DWORD Control(DWORD code, std::span<const BYTE> input, std::span<BYTE> output, DWORD& bytesReturned) = 0;
};

/// Gives null while the device is absent.
using DeviceOpener = std::unique_ptr<Device> (*)();

/// Makes a name known to CreateFile; a later registration replaces an earlier one. The linker leaves out what nobody
/// refers to, so the registration belongs in the header that the driver's users include:
///
///     std::unique_ptr<Device> OpenKeypad();
///     inline const DeviceRegistration kKeypadDevice{u"KBD1:", OpenKeypad};
struct DeviceRegistration {
    DeviceRegistration(std::u16string_view name, DeviceOpener open);
};

/// For CreateFile. Empty for a device that is unknown or absent.
UniqueHandle OpenDevice(std::u16string_view name);

}  // namespace platform
