/*
 * Cuts file names out of paths and creates folders, taking one that is already there as success.
 */
#include "platform/devices/delivery.h"

#include "platform/core/errors.h"
#include "platform/core/file_system.h"

namespace platform {

std::u16string_view FileNameOf(std::u16string_view path) {
    // Without a separator, npos + 1 wraps to 0 and the whole path is the name.
    return path.substr(path.find_last_of(u"\\/") + 1);
}

bool EnsureFolder(std::u16string_view path) {
    return CreateDirectory(path) || GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace platform
