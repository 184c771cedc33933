// Finding the phone's cameras.
#pragma once

#include <optional>
#include <string>

#include "platform/core/types.h"

inline constexpr GUID DEVCLASS_CAMERA_GUID{
    0xCB998A05, 0x122C, 0x4166, {0x84, 0x6A, 0x93, 0x3E, 0x4D, 0x7E, 0x3C, 0x86}};

struct DEVMGR_DEVICE_INFORMATION {
    HANDLE hDevice;               ///< Only tells devices apart; it is not to be closed.
    std::u16string szLegacyName;  ///< What the capture filter is loaded with.
};

/// How far a search has come.
struct DeviceSearch {
    std::size_t next = 0;
};

/// The main camera comes first. Sets the last error when there is no device of the class.
std::optional<DeviceSearch> FindFirstDevice(const GUID& deviceClass, DEVMGR_DEVICE_INFORMATION& device);
bool FindNextDevice(DeviceSearch& search, DEVMGR_DEVICE_INFORMATION& device);
