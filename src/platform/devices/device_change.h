// Storage cards that come and go. The cards that are present are listed by FindFlashCards (file_system.h).
#pragma once

#include <optional>
#include <string>

#include "platform/core/types.h"

/// The events of WM_DEVICECHANGE, in its wParam. Every top-level window is told.
inline constexpr WPARAM DBT_DEVICEARRIVAL = 0x8000;
inline constexpr WPARAM DBT_DEVICEREMOVECOMPLETE = 0x8004;

inline constexpr DWORD DBT_DEVTYP_PORT = 3;

struct DEV_BROADCAST_PORT {
    DWORD dbcp_devicetype = 0;
    std::u16string dbcp_name;  ///< "DSK1:" for the storage card.
};

/// The device that WM_DEVICECHANGE is about. Its lParam crosses programs, so it is a number and not an address.
/// None for a number that names no device.
std::optional<DEV_BROADCAST_PORT> GetBroadcastPort(LPARAM lParam);

namespace platform {

/// Tells the phone's windows that the storage card has come or gone.
void BroadcastCardChange(WPARAM event);

}  // namespace platform
