// "WAV1:", the wave driver, for sounds that must be heard.
#pragma once

#include <cstdint>
#include <span>

#include "platform/core/device.h"

inline constexpr std::u16string_view kWaveDriverName = u"WAV1:";

/// Its input is an MMDRV_MESSAGE_PARAMS.
inline constexpr DWORD IOCTL_WAV_MESSAGE = 0x1D000C;

/// Announces a forced sound that will come through the wave output. The output is one DWORD.
inline constexpr UINT WODM_ANNOUNCE_FORCED_SOUND = 142;
inline constexpr std::uintptr_t kForcedSoundClass = 12;  ///< Its first parameter.

/// Plays the ForcedSoundRecord at the address in the first parameter. The samples are copied and the call returns.
inline constexpr UINT WODM_PLAY_FORCED_SOUND = 174;

struct MMDRV_MESSAGE_PARAMS {
    UINT uDeviceId = 0;
    UINT uMsg = 0;
    DWORD dwUser = 0;
    std::uintptr_t dwParam1 = 0;
    std::uintptr_t dwParam2 = 0;
};

struct ForcedSoundRecord {
    std::span<const BYTE> samples;
    DWORD channels = 0;
    DWORD samplesPerSecond = 0;
    HANDLE doneEvent;  ///< Set when the sound has played, or was cut short by closing the driver.
    DWORD bitsPerSample = 0;
    DWORD reserved = 0;
    DWORD gain = 0xFFFF;
};

namespace platform {

std::unique_ptr<Device> OpenWaveDriver();
inline const DeviceRegistration kWaveDriver{kWaveDriverName, OpenWaveDriver};

}  // namespace platform
