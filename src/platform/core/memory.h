// Virtual memory and the phone's memory figures. Any thread may call these.
#pragma once

#include <cstddef>

#include "platform/core/types.h"

inline constexpr DWORD MEM_COMMIT = 0x1000;
inline constexpr DWORD MEM_RESERVE = 0x2000;
inline constexpr DWORD MEM_DECOMMIT = 0x4000;
inline constexpr DWORD MEM_RELEASE = 0x8000;

inline constexpr DWORD PAGE_NOACCESS = 0x1;
inline constexpr DWORD PAGE_READWRITE = 0x4;

/// With MEM_RESERVE, and a null address, reserves a new range; with MEM_COMMIT makes pages of a range usable, zeroed
/// at first. Null for a commit that passes the end of its range or is larger than the phone's free memory.
void* VirtualAlloc(void* address, std::size_t size, DWORD allocationType, DWORD protection);

/// MEM_DECOMMIT gives back pages of a range; MEM_RELEASE, with the range's start and size 0, the range itself.
bool VirtualFree(void* address, std::size_t size, DWORD freeType);

struct SYSTEM_INFO {
    DWORD dwPageSize = 0;
};

/// Pages have 4096 bytes, whatever the host's have.
SYSTEM_INFO GetSystemInfo();

/// In bytes.
struct MEMORYSTATUS {
    DWORD dwTotalPhys = 0;
    DWORD dwAvailPhys = 0;
};

/// The figures of the simulated hardware.
MEMORYSTATUS GlobalMemoryStatus();
