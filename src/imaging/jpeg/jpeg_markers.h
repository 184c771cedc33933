// The markers that frame a JPEG stream.
#pragma once

#include <array>

#include "platform/core/types.h"

inline constexpr std::array<BYTE, 2> kStartOfImage{0xFF, 0xD8};
inline constexpr std::array<BYTE, 2> kEndOfImage{0xFF, 0xD9};
