/*
 * Serves the phone's memory calls with anonymous host mappings. A reservation maps inaccessible
 * pages and notes their size in one table behind a mutex; committing opens pages of such a range,
 * decommitting replaces them, and releasing unmaps the range and forgets it. Commits and decommits
 * must lie wholly inside one noted range.
 */
#include "platform/core/memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/core/errors.h"
#include "platform/core/hardware.h"
#include "platform/core/immortal.h"

namespace {

using platform::Fail;

constexpr DWORD kPageSize = 4096;
constexpr DWORD kInstalledMemory = 256 * 1024 * 1024;
constexpr int kMappingFlags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;

// Gives the next multiple of step, or size itself if it is one: 4097 in steps of 4096 gives 8192.
std::size_t RoundUp(std::size_t size, std::size_t step) {
    return (size + step - 1) / step * step;
}

std::size_t HostPageSize() {
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// The program's reserved ranges.
class AddressSpace {
public:
    static AddressSpace& Get() { return platform::Immortal<AddressSpace>(); }

    BYTE* Reserve(std::size_t size) {
        void* base = mmap(nullptr, size, PROT_NONE, kMappingFlags, -1, 0);
        if (base == MAP_FAILED) {
            return Fail<BYTE*>(ERROR_NOT_ENOUGH_MEMORY);
        }
        const std::lock_guard lock(m_mutex);
        // The noted size is in whole phone pages, so 10000 bytes count as 12288 when later calls
        // are checked against the range.
        return m_sizes.emplace(static_cast<BYTE*>(base), RoundUp(size, kPageSize)).first->first;
    }

    bool Commit(BYTE* address, std::size_t size, DWORD protection) {
        const std::lock_guard lock(m_mutex);
        BYTE* base = BaseOfRangeAround(address, size);
        if (base == nullptr) {
            return Fail(ERROR_INVALID_ADDRESS);
        }
        // mprotect wants a start on a host page, and the base is on one. With host pages of 16384,
        // an address 20480 into the range moves back to 16384, and the length grows by the same
        // 4096.
        BYTE* first = address - (address - base) % HostPageSize();
        const int access = protection == PAGE_NOACCESS ? PROT_NONE : PROT_READ | PROT_WRITE;
        return (size <= GlobalMemoryStatus().dwAvailPhys && mprotect(first, address + size - first, access) == 0) ||
               Fail(ERROR_NOT_ENOUGH_MEMORY);
    }

    /// Where the host's pages are larger than the phone's, one that starts before the address is kept.
    bool Decommit(BYTE* address, std::size_t size) {
        const std::lock_guard lock(m_mutex);
        BYTE* base = BaseOfRangeAround(address, size);
        if (base == nullptr) {
            return Fail(ERROR_INVALID_ADDRESS);
        }
        // Rounding up spares a host page that began earlier. With host pages of 16384, 4096 bytes
        // at offset 4096 give a first page beyond their end, so nothing is done and the call
        // succeeds.
        BYTE* first = base + RoundUp(address - base, HostPageSize());
        // Mapping anew over the old pages drops their contents but keeps the addresses reserved,
        // so a later commit finds zeros.
        return first >= address + size ||
               mmap(first, address + size - first, PROT_NONE, kMappingFlags | MAP_FIXED, -1, 0) != MAP_FAILED;
    }

    bool Release(BYTE* base) {
        const std::lock_guard lock(m_mutex);
        // Only the exact start of a range is a key here; an address further inside finds nothing.
        const auto range = m_sizes.extract(base);
        return range ? munmap(base, range.mapped()) == 0 : Fail(ERROR_INVALID_ADDRESS);
    }

private:
    BYTE* BaseOfRangeAround(BYTE* address, std::size_t size) const {
        // The first range that starts after the address is found, so the one before it is the only
        // candidate.
        auto range = m_sizes.upper_bound(address);
        if (size == 0 || range == m_sizes.begin()) {
            return nullptr;
        }
        const auto& [base, rangeSize] = *--range;
        const auto offset = static_cast<std::size_t>(address - base);
        // Subtracting instead of adding avoids overflow. In a range of 8192, offset 4096 leaves
        // room for 4096 bytes but not for 4097.
        return offset < rangeSize && size <= rangeSize - offset ? base : nullptr;
    }

    std::mutex m_mutex;
    std::map<BYTE*, std::size_t> m_sizes;
};

}  // namespace

void* VirtualAlloc(void* address, std::size_t size, DWORD allocationType, DWORD protection) {
    AddressSpace& space = AddressSpace::Get();
    const bool reserves = (allocationType & MEM_RESERVE) != 0;
    if (reserves != (address == nullptr)) {
        return Fail<void*>(ERROR_INVALID_PARAMETER);
    }
    BYTE* start = reserves ? space.Reserve(size) : static_cast<BYTE*>(address);
    if (start == nullptr || (allocationType & MEM_COMMIT) == 0 || space.Commit(start, size, protection)) {
        return start;
    }
    // A range made by this very call is given back, as the caller gets no address to release it
    // by.
    if (reserves) {
        space.Release(start);
    }
    return nullptr;
}

bool VirtualFree(void* address, std::size_t size, DWORD freeType) {
    if (freeType == MEM_DECOMMIT) {
        return AddressSpace::Get().Decommit(static_cast<BYTE*>(address), size);
    }
    if (freeType == MEM_RELEASE && size == 0) {
        return AddressSpace::Get().Release(static_cast<BYTE*>(address));
    }
    return Fail(ERROR_INVALID_PARAMETER);
}

SYSTEM_INFO GetSystemInfo() {
    return {.dwPageSize = kPageSize};
}

MEMORYSTATUS GlobalMemoryStatus() {
    const DWORD free = platform::ReadHardware().freeMemory;
    // The total is raised where needed so that it is never below the free figure.
    return {.dwTotalPhys = std::max(kInstalledMemory, free), .dwAvailPhys = free};
}
