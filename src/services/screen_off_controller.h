// Keeps the phone from switching its screen off by itself.
#pragma once

#include "platform/core/types.h"

inline constexpr DWORD SCREEN_OFF_FIRST_FEATURE = 0x1;
inline constexpr DWORD SCREEN_OFF_SECOND_FEATURE = 0x2;
inline constexpr DWORD SCREEN_OFF_ALL_FEATURES = SCREEN_OFF_FIRST_FEATURE | SCREEN_OFF_SECOND_FEATURE;

/// Keeps the features in `enabledFeatures` and disables the others, on behalf of one source of requests.
bool SwitchScreenOffFeatures(DWORD notifyId, DWORD enabledFeatures);
