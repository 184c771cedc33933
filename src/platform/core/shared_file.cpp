/*
 * Gives processes a common folder of files with whole reads, whole writes and numbered locks. The
 * folder is opened once, and files are then reached through its descriptor. Locks belong to an
 * opening and not to the process, so two SharedFile objects on one file exclude each other even
 * within one program.
 */
#include "platform/core/shared_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/debug_output.h"
#include "platform/core/errors.h"
#include "platform/core/phone_folder.h"

namespace platform {
namespace {

int OpenRunFolder() {
    const std::filesystem::path path = PhoneFolder() / "run";
    // The result is ignored because the folder may already exist; the open below decides.
    mkdir(path.c_str(), S_IRWXU);
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // An existing folder may have other permissions, and the umask may have narrowed a new one.
    if (folder < 0 || fchmod(folder, S_IRWXU) != 0) {
        GiveUp("cannot use " + path.string() + ": " + std::generic_category().message(errno));
    }
    return folder;
}

/// Each lock is one byte of the file, whether the file is that long or not.
struct flock ByteLock(short type, SharedFile::LockId lock) {
    // Lock 3 covers byte 3 alone. These locks are advisory, so they do not hinder reading or
    // writing that byte.
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = lock, .l_len = 1};
}

bool SetLock(const UniqueFd& file, short type, SharedFile::LockId lock) {
    const struct flock request = ByteLock(type, lock);
    return TEMP_FAILURE_RETRY(fcntl(file.Get(), F_OFD_SETLKW, &request)) == 0;
}

}  // namespace

int RunFolder() {
    static const int folder = OpenRunFolder();
    return folder;
}

std::string RunFolderPath(const std::string& entry) {
    // With descriptor 5, "names" becomes "/proc/self/fd/5/names".
    return "/proc/self/fd/" + std::to_string(RunFolder()) + "/" + entry;
}

SharedFile::SharedFile(const std::string& name)
    : m_descriptor(openat(RunFolder(), name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (!m_descriptor) {
        SetLastError(ErrorFromErrno(errno));
    }
}

bool SharedFile::Read(std::size_t offset, std::span<BYTE> bytes) const {
    // A short count fails just as an error does, so reading past the end of the file fails.
    return pread(m_descriptor.Get(), bytes.data(), bytes.size(), static_cast<off_t>(offset)) == std::ssize(bytes) ||
           Fail(ERROR_READ_FAULT);
}

bool SharedFile::Write(std::size_t offset, std::span<const BYTE> bytes) {
    return pwrite(m_descriptor.Get(), bytes.data(), bytes.size(), static_cast<off_t>(offset)) == std::ssize(bytes) ||
           Fail(ERROR_WRITE_FAULT);
}

bool SharedFile::Share(LockId lock) {
    return SetLock(m_descriptor, F_RDLCK, lock) || Fail(ErrorFromErrno(errno));
}

void SharedFile::Unlock(LockId lock) {
    SetLock(m_descriptor, F_UNLCK, lock);
}

bool SharedFile::IsHeldByOthers(LockId lock) const {
    // Asks as a writer, since only that conflicts with shared locks as well as exclusive ones.
    // Locks of this same opening never count.
    struct flock obstacle = ByteLock(F_WRLCK, lock);
    return fcntl(m_descriptor.Get(), F_OFD_GETLK, &obstacle) == 0 && obstacle.l_type != F_UNLCK;
}

SharedFile::Exclusive::Exclusive(SharedFile& file, LockId lock) : m_file(file), m_lock(lock) {
    SetLock(file.m_descriptor, F_WRLCK, lock);
}

}  // namespace platform
