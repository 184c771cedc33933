/*
 * Keeps the last error in a variable per thread and translates the host's errno values through a
 * constant table; translating a value does not by itself set the last error.
 */
#include "platform/core/errors.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace {

thread_local DWORD t_lastError = ERROR_SUCCESS;

struct HostError {
    int host;
    DWORD phone;
};

// The search takes the first match, so a host value belongs here once, while several may share a
// phone code: EACCES and EISDIR both give ERROR_ACCESS_DENIED.
constexpr HostError kHostErrors[] = {
    {0, ERROR_SUCCESS},
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {ENOTDIR, ERROR_PATH_NOT_FOUND},
    {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
    {ENFILE, ERROR_TOO_MANY_OPEN_FILES},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
    {EISDIR, ERROR_ACCESS_DENIED},
    {ELOOP, ERROR_ACCESS_DENIED},
    {EBADF, ERROR_INVALID_HANDLE},
    {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {EROFS, ERROR_WRITE_PROTECT},
    {EINVAL, ERROR_INVALID_PARAMETER},
    {ENOSPC, ERROR_DISK_FULL},
    {EDQUOT, ERROR_DISK_FULL},
    {EFBIG, ERROR_DISK_FULL},
    {ENOTEMPTY, ERROR_DIR_NOT_EMPTY},
    {EEXIST, ERROR_ALREADY_EXISTS},
    {ENOEXEC, ERROR_BAD_EXE_FORMAT},
    {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
};

}  // namespace

DWORD GetLastError() {
    return t_lastError;
}

void SetLastError(DWORD error) {
    t_lastError = error;
}

DWORD platform::ErrorFromErrno(int hostError) {
    const auto* known = std::ranges::find(kHostErrors, hostError, &HostError::host);
    // A value without an entry, such as EIO, becomes ERROR_GEN_FAILURE.
    return known != std::end(kHostErrors) ? known->phone : ERROR_GEN_FAILURE;
}
