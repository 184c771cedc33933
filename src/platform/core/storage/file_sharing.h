#pragma once

#include <memory>

#include "platform/core/storage/location.h"

namespace platform {

/// What one handle does with a file, and what it lets the program's other handles do.
struct FileUse {
    DWORD access = 0;     ///< GENERIC_READ and GENERIC_WRITE
    DWORD shareMode = 0;  ///< FILE_SHARE_READ and FILE_SHARE_WRITE

    bool Reads() const { return (access & GENERIC_READ) != 0; }
    bool Writes() const { return (access & GENERIC_WRITE) != 0; }
};

/// The use counts for as long as the result is held. Null when it and another use of the file do not admit each other.
std::shared_ptr<const FileUse> ClaimFile(const HostStatus& file, FileUse use);

}  // namespace platform
