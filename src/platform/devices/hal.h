// What the phone says about its own make. Any thread may call.
#pragma once

#include <span>

#include "platform/core/types.h"

/// The output is one DWORD: 1 when the text HKLM\Ident\Processor is "7X00", else 0.
inline constexpr DWORD IOCTL_HAL_CHECK_CPU_7X00 = 0x01013D38;

/// False, with the last error set, for a code that the phone does not know or an output that is too small.
bool KernelIoControl(DWORD code, std::span<BYTE> output);
