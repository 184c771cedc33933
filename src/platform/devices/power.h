// The power manager and the battery driver, which follow `phone set power`. Any thread may call.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/handle.h"

inline constexpr BYTE AC_LINE_OFFLINE = 0;
inline constexpr BYTE AC_LINE_ONLINE = 1;

struct SYSTEM_POWER_STATUS_EX2 {
    BYTE ACLineStatus = AC_LINE_OFFLINE;
    BYTE BatteryLifePercent = 0;
};

/// None when the battery driver is absent.
std::optional<SYSTEM_POWER_STATUS_EX2> GetSystemPowerStatusEx2();

inline constexpr std::u16string_view kSystemIdleTimerEvent = u"PowerManager/SystemIdleTimerReset";
inline constexpr std::u16string_view kShellIdleTimerEvent = u"Shell/IdleTimerReset";

/// Tell whoever waits for these events that the phone is in use. The phone itself sleeps only when it is told to.
void SystemIdleTimerReset();
void SHIdleTimerReset();

inline constexpr std::u16string_view kBacklightDeviceName = u"BKL1:";

/// From full power to off.
enum CEDEVICE_POWER_STATE { D0, D1, D2, D3, D4 };

/// Keeps a device at least in that state until the requirement is released or closed.
/// None, with the last error set, for a device that is absent.
[[nodiscard]] UniqueHandle SetPowerRequirement(std::u16string_view device, CEDEVICE_POWER_STATE state);
/// ERROR_SUCCESS or an error code.
DWORD ReleasePowerRequirement(UniqueHandle requirement);

/// The kinds of notification.
inline constexpr DWORD PBT_TRANSITION = 0x1;
inline constexpr DWORD PBT_RESUME = 0x2;
inline constexpr DWORD PBT_POWERSTATUSCHANGE = 0x4;
inline constexpr DWORD PBT_POWERINFOCHANGE = 0x8;
inline constexpr DWORD POWER_NOTIFY_ALL = 0xF;

/// The flags of a transition.
inline constexpr DWORD POWER_STATE_ON = 0x10000;
inline constexpr DWORD POWER_STATE_SUSPEND = 0x200000;
inline constexpr DWORD POWER_STATE_UNATTENDED = 0x400000;

struct POWER_BROADCAST {
    DWORD Message = 0;
    DWORD Flags = 0;
    DWORD Length = 0;  ///< The bytes of the state's name.
    char16_t SystemPowerState[102] = {};
};
static_assert(sizeof(POWER_BROADCAST) == 216);

/// Has a POWER_BROADCAST written to the queue for each later event of the given kinds, until the result is closed.
/// `queue` is the caller's read handle. A notification that finds the queue full is lost.
[[nodiscard]] UniqueHandle RequestPowerNotifications(HANDLE queue, DWORD kinds);

/// Under HKEY_LOCAL_MACHINE: 1 while the battery is too low for the camera.
inline constexpr std::u16string_view kBatteryDriverKey = u"SOFTWARE\\Drivers\\VPD";
inline constexpr std::u16string_view kDisableCameraValue = u"DisableCamera";
