// The factors between units of size and of time.
#pragma once

#include "platform/core/types.h"

inline constexpr int kBitsPerByte = 8;
inline constexpr DWORD kKilobyte = 1024;
inline constexpr DWORD kMillisecondsPerSecond = 1000;
