#pragma once

#include <mutex>

#include "platform/core/types.h"

/// One reserved address range, from which large buffers are taken one after another and given back all at once.
/// Any thread may call.
class COmbrixMemManagement {
public:
    COmbrixMemManagement();
    ~COmbrixMemManagement();
    COmbrixMemManagement(const COmbrixMemManagement&) = delete;
    COmbrixMemManagement& operator=(const COmbrixMemManagement&) = delete;

    /// Releases a range that is held first.
    bool Reserve(DWORD size);
    /// Whole pages of zeros. Null when the range has no room for them.
    BYTE* VirtualAlloc(DWORD size);
    /// Ends every block; with `release` the range as well.
    bool VirtualFree(bool release);

private:
    std::recursive_mutex m_mutex;
    DWORD m_dwCommitted = 0;
    BYTE* m_pBase = nullptr;
    const DWORD m_dwPageSize;
    DWORD m_dwReserved = 0;
};
