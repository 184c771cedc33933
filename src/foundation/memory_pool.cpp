/*
 * Hands out blocks from one reserved address range by moving a commit mark upwards. Reserve sets
 * the range, VirtualAlloc commits the next pages behind the mark, and VirtualFree ends all blocks
 * together. A single block cannot be returned. One lock guards the base, the mark and the size.
 */
#include "foundation/memory_pool.h"

#include "foundation/log.h"
#include "platform/core/memory.h"

namespace {

/// From this size on, a range without access is taken from outside the program's own small address space.
constexpr DWORD kLargeRangeBytes = 0x200000;

}  // namespace

COmbrixMemManagement::COmbrixMemManagement() : m_dwPageSize(GetSystemInfo().dwPageSize) {}

COmbrixMemManagement::~COmbrixMemManagement() {
    VirtualFree(/*release=*/true);
}

bool COmbrixMemManagement::Reserve(DWORD size) {
    if (size == 0) {
        return false;
    }
    // The mutex has to be recursive: VirtualFree locks it again on this thread.
    const std::lock_guard lock(m_mutex);
    VirtualFree(/*release=*/true);
    const DWORD protection = size < kLargeRangeBytes ? PAGE_READWRITE : PAGE_NOACCESS;
    m_pBase = static_cast<BYTE*>(::VirtualAlloc(nullptr, size, MEM_RESERVE, protection));
    m_dwReserved = m_pBase != nullptr ? size : 0;
    return m_pBase != nullptr;
}

BYTE* COmbrixMemManagement::VirtualAlloc(DWORD size) {
    const std::lock_guard lock(m_mutex);
    // Rounds up to whole pages: with 4096-byte pages, 5000 becomes 8192.
    const std::size_t rounded = (std::size_t{size} + m_dwPageSize - 1) / m_dwPageSize * m_dwPageSize;
    // Behind a full range another one may begin, where a commit would succeed.
    if (m_dwCommitted >= m_dwReserved) {
        return nullptr;
    }
    void* block = ::VirtualAlloc(m_pBase + m_dwCommitted, rounded, MEM_COMMIT, PAGE_READWRITE);
    if (block != nullptr) {
        // The mark moves only after success, so a smaller request can follow a failed one.
        m_dwCommitted += rounded;
    }
    return static_cast<BYTE*>(block);
}

bool COmbrixMemManagement::VirtualFree(bool release) {
    const std::lock_guard lock(m_mutex);
    if (m_pBase == nullptr) {
        return true;
    }
    AppLog(u"COmbrixMemManagement::VirtualFree MEM_DECOMMIT +++");
    const bool decommitted = ::VirtualFree(m_pBase, m_dwReserved, MEM_DECOMMIT);
    // The next block starts at the base again, so pointers from before must no longer be used.
    m_dwCommitted = 0;
    AppLog(u"COmbrixMemManagement::VirtualFree MEM_DECOMMIT ---");
    if (!release) {
        return decommitted;
    }
    const LogScope scope(u"COmbrixMemManagement::VirtualFree MEM_RELEASE +++",
                         u"COmbrixMemManagement::VirtualFree MEM_RELEASE ---");
    m_dwReserved = 0;
    // MEM_RELEASE takes the original base and a size of 0. The exchange clears the member, so a
    // second call returns early.
    return ::VirtualFree(std::exchange(m_pBase, nullptr), 0, MEM_RELEASE);
}
