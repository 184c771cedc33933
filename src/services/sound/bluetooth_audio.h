// Routes the wave output to and from a Bluetooth stereo headset.
#pragma once

#include "platform/devices/wave_out.h"

/// The result of routing without a headset.
inline constexpr MMRESULT kNoHeadset = 1359;

/// The number of the headset's wave-output device; without a headset, false and 0.
bool GetA2DPDeviceID(UINT& deviceId);

MMRESULT SetA2DPPreferredAudio();
MMRESULT SetA2DPNonPreferredAudio();
