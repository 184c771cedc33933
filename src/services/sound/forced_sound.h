// Forced sound (FES), for phones on which the camera must always be heard.
#pragma once

#include <optional>

#include "platform/core/handle.h"

struct FesSettings {
    bool enabled = false;
    DWORD volume = 0;  ///< The wave volume that replaces a muted one.
};

/// From "\Windows\FES.ini" and the registry.
FesSettings ReadFesSettings();

/// None on a phone without the driver.
UniqueHandle OpenForcedSoundDriver();

/// Tells the wave driver that a forced sound is about to come through the wave output.
bool FesNotifyWaveDriver();

/// Makes a muted phone audible for as long as it lives.
class FesVolumeScope {
public:
    explicit FesVolumeScope(DWORD forcedVolume) { FesBeginPlay(forcedVolume); }
    FesVolumeScope(const FesVolumeScope&) = delete;
    FesVolumeScope& operator=(const FesVolumeScope&) = delete;
    ~FesVolumeScope() { FesEndPlay(); }

private:
    void FesBeginPlay(DWORD forcedVolume);
    void FesEndPlay() const;

    std::optional<DWORD> m_savedVolume;
    std::optional<DWORD> m_savedOverride;
};
