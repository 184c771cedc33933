#include "services/sound/forced_sound.h"

#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "platform/core/bytes.h"
#include "platform/devices/wave_driver.h"
#include "platform/devices/wave_out.h"

namespace {

/// Five even steps up to full volume on both channels.
DWORD VolumeOfLevel(DWORD level) {
    constexpr DWORD kStep = 0x33333333;
    constexpr DWORD kHighestLevel = 5;
    constexpr DWORD kDefaultLevel = 3;
    return kStep * (level >= 1 && level <= kHighestLevel ? level : kDefaultLevel);
}

}  // namespace

FesSettings ReadFesSettings() {
    return {
        .enabled =
            PathExists(u"\\Windows\\FES.ini") || ReadRegDwordOr(u"SOFTWARE\\Ombrix\\Camera\\Captparam\\FES", 0) != 0,
        .volume = VolumeOfLevel(ReadRegDwordOr(u"SOFTWARE\\Ombrix\\Camera\\Captparam\\Volume", 0)),
    };
}

UniqueHandle OpenForcedSoundDriver() {
    return CreateFile(kWaveDriverName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
}

bool FesNotifyWaveDriver() {
    const UniqueHandle driver = OpenForcedSoundDriver();
    const MMDRV_MESSAGE_PARAMS message{.uMsg = WODM_ANNOUNCE_FORCED_SOUND, .dwParam1 = kForcedSoundClass};
    DWORD answer = 0;
    return driver && DeviceIoControl(driver, IOCTL_WAV_MESSAGE, BytesOf(message), WritableBytesOf(answer));
}

void FesVolumeScope::FesBeginPlay(DWORD forcedVolume) {
    const DWORD volume = waveOutGetVolume();
    if (volume != 0) {
        return;
    }
    m_savedVolume = volume;
    if (const auto mode = RegistryGetDWORD(HKEY_CURRENT_USER, kShellOverridesKey, kShellOverrideValue);
        mode && IsSilencing(*mode)) {
        m_savedOverride = mode;
        RegistrySetDWORD(HKEY_CURRENT_USER, kShellOverridesKey, kShellOverrideValue, SHELL_OVERRIDE_NONE);
        // A shell may answer that by bringing the user's own volume back.
        if (waveOutGetVolume() != 0) {
            return;
        }
    }
    waveOutSetVolume(forcedVolume);
}

void FesVolumeScope::FesEndPlay() const {
    if (m_savedOverride) {
        RegistrySetDWORD(HKEY_CURRENT_USER, kShellOverridesKey, kShellOverrideValue, *m_savedOverride);
    }
    if (m_savedVolume) {
        waveOutSetVolume(*m_savedVolume);
    }
}
