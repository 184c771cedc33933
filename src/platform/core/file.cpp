/*
 * Carries out the calls on open files by tying a file's handle to a host descriptor, the access it
 * was granted and the storage it lies on. CreateFile locates the path, checks it, opens it on the
 * host and claims its sharing before it touches the contents. Later calls come back through
 * FileFor, which asks again whether access and storage allow the work. Calls that lengthen or cut
 * a file also keep account of the simulated free space, through TakeSpace and ReturnSpace.
 */
#include "platform/core/file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>

#include "platform/core/device.h"
#include "platform/core/file_system.h"
#include "platform/core/format.h"
#include "platform/core/kernel_object.h"
#include "platform/core/storage/file_sharing.h"
#include "platform/core/storage/location.h"
#include "platform/core/storage/storage_rules.h"

using namespace platform;

namespace {

struct OpenFile final : KernelObject {
    UniqueFd fd;
    std::shared_ptr<const FileUse> use;
    // Noted at opening, because the card may be taken out while the handle is still open; FileFor
    // asks about it on each call.
    bool onCard = false;

    ULONGLONG Position() const { return lseek(fd.Get(), 0, SEEK_CUR); }
    ULONGLONG Size() const { return StatusOf(fd).value_or(HostStatus{}).stx_size; }

    /// A host's file system that delays its errors reports them at every close, also at that of a duplicate.
    bool OnClose() override {
        // Closing a duplicate brings out a delayed write error while the file's own descriptor is
        // still open. A handle without write access gets -1 here and reports success.
        const int duplicate = use->Writes() ? fcntl(fd.Get(), F_DUPFD_CLOEXEC, 0) : -1;
        return duplicate < 0 || close(duplicate) == 0 || FailWithErrno();
    }
};

/// Null unless the handle has the access and its storage is still there.
std::shared_ptr<OpenFile> FileFor(HANDLE handle, DWORD access = 0) {
    auto file = ObjectFromHandle<OpenFile>(handle);
    if (file && (file->use->access & access) != access) {
        return Fail<std::shared_ptr<OpenFile>>(ERROR_ACCESS_DENIED);
    }
    return file && (access == GENERIC_WRITE ? MayWrite(file->onCard) : MayRead(file->onCard)) ? file : nullptr;
}

bool MayOpen(const Location& location, bool writes, DWORD disposition) {
    if (disposition < CREATE_NEW || disposition > OPEN_ALWAYS) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    if (!location.status) {
        return disposition == OPEN_EXISTING ? Fail(ERROR_FILE_NOT_FOUND) : MayChange(location.onCard);
    }
    if (disposition == CREATE_NEW) {
        return Fail(ERROR_FILE_EXISTS);
    }
    // A folder is refused even for reading, a read-only file only when writes is set, which
    // CREATE_ALWAYS does too.
    if (location.IsFolder() || (writes && (AttributesOf(*location.status) & FILE_ATTRIBUTE_READONLY) != 0)) {
        return Fail(ERROR_ACCESS_DENIED);
    }
    return !writes || MayChange(location.onCard);
}

UniqueFd OpenOnHost(const Location& location, bool writes, DWORD disposition, DWORD attributes) {
    // O_TRUNC is left out because CREATE_ALWAYS must not empty a file before its sharing is
    // claimed; CreateFile cuts it later. O_EXCL makes CREATE_NEW fail if the name appeared after
    // it was looked up.
    const int flags = O_CLOEXEC | O_NOFOLLOW | (writes ? O_RDWR : O_RDONLY) |
                      (disposition != OPEN_EXISTING ? O_CREAT : 0) | (disposition == CREATE_NEW ? O_EXCL : 0);
    return UniqueFd(
        openat(location.folder.Get(), location.name.c_str(), flags, ModeWithAttributes(DEFFILEMODE, attributes)));
}

// Space is taken before the file grows and given back after it shrinks. From 40 to 100 bytes, 60
// are taken and 40 + 60 - 100 = 0 go back; from 100 to 40 none are taken and 100 + 0 - 40 = 60 go
// back. A failure gives back just what was taken.
bool Resize(const OpenFile& file, ULONGLONG size) {
    const ULONGLONG oldSize = file.Size();
    const ULONGLONG growth = size - std::min(size, oldSize);
    const ULONGLONG taken = TakeSpace(growth);
    const bool resized = taken < growth ? Fail(ERROR_DISK_FULL)
                                        : ftruncate(file.fd.Get(), static_cast<off_t>(size)) == 0 || FailWithErrno();
    ReturnSpace(resized ? oldSize + taken - size : taken);
    return resized;
}

/// How many of the bytes the storage has room for at the file's position. That room is taken.
std::size_t TakeRoom(const OpenFile& file, std::size_t count) {
    // Only bytes past the present end need room. With 100 bytes in the file, position 90 and a
    // count of 50, end is 140 and growth 40; if TakeSpace grants 25, 15 are missing and 35 may be
    // written.
    const ULONGLONG end = file.Position() + count;
    const ULONGLONG growth = end - std::min(end, file.Size());
    const ULONGLONG missing = growth - TakeSpace(growth);
    // A position beyond the end can make missing larger than count, so it is capped to keep the
    // result from wrapping below zero.
    return count - std::min<ULONGLONG>(count, missing);
}

/// Calls the host's read or write until all bytes have passed or no more will. False on an error.
template <typename Call, typename Byte>
bool Transfer(Call call, const OpenFile& file, std::span<Byte> bytes, DWORD& done) {
    // The caller sets done to 0 first. It keeps what has passed even when a later part fails, and
    // a call interrupted by a signal is made again.
    while (done < bytes.size()) {
        const ssize_t count = call(file.fd.Get(), bytes.data() + done, bytes.size() - done);
        if (count > 0) {
            done += count;
        } else if (count == 0 || errno != EINTR) {
            return count == 0 || FailWithErrno();
        }
    }
    return true;
}

timespec ToHostTime(FILETIME time) {
    constexpr long kNanosecondsPerUnit = 100;
    if (time == FILETIME()) {
        return {.tv_nsec = UTIME_OMIT};
    }
    // Whole seconds go first; a remainder of 1234567 units becomes 123456700 nanoseconds.
    return {FileTimeToUnixTime(time),
            static_cast<long>(time.Units() % FILETIME::kUnitsPerSecond) * kNanosecondsPerUnit};
}

}  // namespace

UniqueHandle CreateFile(std::u16string_view path, DWORD access, DWORD shareMode, DWORD disposition, DWORD attributes) {
    if (path.ends_with(u':')) {
        return OpenDevice(path);
    }
    const FileUse use{access, shareMode};
    // CREATE_ALWAYS needs a writable descriptor to cut the file, even if the caller asked only to
    // read. FileFor still judges by use, so the handle gains no right to write.
    const bool writes = use.Writes() || disposition == CREATE_ALWAYS;
    const std::optional<Location> location = Locate(path);
    if (!location || !MayOpen(*location, writes, disposition)) {
        return {};
    }
    auto file = std::make_shared<OpenFile>();
    file->onCard = location->onCard;
    file->fd = OpenOnHost(*location, writes, disposition, attributes);
    const std::optional<HostStatus> status = file->fd ? StatusOf(file->fd) : std::nullopt;
    if (!status) {
        return Fail<UniqueHandle>(ErrorFromErrno(errno));
    }
    // Claimed before the cut below, so that a file which another handle does not share keeps its
    // contents.
    file->use = ClaimFile(*status, use);
    if (!file->use) {
        return Fail<UniqueHandle>(ERROR_SHARING_VIOLATION);
    }
    if (disposition == CREATE_ALWAYS && status->stx_size != 0 && !Resize(*file, 0)) {
        return {};
    }
    SetLastError(location->status && disposition != OPEN_EXISTING ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return AddHandle(std::move(file));
}

bool ReadFile(HANDLE file, std::span<BYTE> buffer, DWORD& bytesRead) {
    bytesRead = 0;
    const auto opened = FileFor(file, GENERIC_READ);
    return opened && Transfer(read, *opened, buffer, bytesRead);
}

bool WriteFile(HANDLE file, std::span<const BYTE> bytes, DWORD& bytesWritten) {
    bytesWritten = 0;
    const auto opened = FileFor(file, GENERIC_WRITE);
    if (!opened) {
        return false;
    }
    const std::size_t room = TakeRoom(*opened, bytes.size());
    if (!Transfer(write, *opened, bytes.first(room), bytesWritten) && GetLastError() != ERROR_DISK_FULL) {
        return false;
    }
    if (bytesWritten < bytes.size()) {
        SetLastError(ERROR_DISK_FULL);
        return MayWrite(opened->onCard);  // The card may have gone in the middle.
    }
    return true;
}

std::optional<ULONGLONG> SetFilePointer(HANDLE file, LONGLONG distance, DWORD origin) {
    // In the order of FILE_BEGIN, FILE_CURRENT and FILE_END, whose values 0 to 2 are the index;
    // origin must be checked before it is used.
    constexpr int kHostOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    const auto opened = FileFor(file);
    if (!opened) {
        return std::nullopt;
    }
    if (origin >= std::size(kHostOrigins)) {
        return Fail<std::optional<ULONGLONG>>(ERROR_INVALID_PARAMETER);
    }
    const off_t position = lseek(opened->fd.Get(), distance, kHostOrigins[origin]);
    return position >= 0 ? position : Fail<std::optional<ULONGLONG>>(ERROR_NEGATIVE_SEEK);
}

std::optional<ULONGLONG> GetFileSize(HANDLE file) {
    const auto opened = FileFor(file);
    return opened ? std::optional(opened->Size()) : std::nullopt;
}

bool SetEndOfFile(HANDLE file) {
    const auto opened = FileFor(file, GENERIC_WRITE);
    return opened && Resize(*opened, opened->Position());
}

bool FlushFileBuffers(HANDLE file) {
    const auto opened = FileFor(file, GENERIC_WRITE);
    return opened && (fdatasync(opened->fd.Get()) == 0 || FailWithErrno());
}

std::optional<FileTimes> GetFileTime(HANDLE file) {
    const auto opened = FileFor(file);
    const std::optional<HostStatus> status = opened ? StatusOf(opened->fd) : std::nullopt;
    return status ? std::optional(TimesOf(*status)) : std::nullopt;
}

bool SetFileTime(HANDLE file, const FileTimes& times) {
    const auto opened = FileFor(file, GENERIC_WRITE);
    const timespec hostTimes[] = {ToHostTime(times.lastAccess), ToHostTime(times.lastWrite)};
    return opened && (futimens(opened->fd.Get(), hostTimes) == 0 || FailWithErrno());
}

FileView::FileView(FileView&& other) noexcept : m_bytes(std::exchange(other.m_bytes, {})) {}

FileView& FileView::operator=(FileView&& other) noexcept {
    // The old mapping ends up in previous and is unmapped when that goes. A view assigned to
    // itself gets its bytes back.
    FileView previous(std::move(other));
    std::swap(m_bytes, previous.m_bytes);
    return *this;
}

FileView::~FileView() {
    if (!m_bytes.empty()) {
        munmap(const_cast<BYTE*>(m_bytes.data()), m_bytes.size());
    }
}

FileView MapViewOfFile(HANDLE file) {
    FileView view;
    if (const auto opened = FileFor(file, GENERIC_READ)) {
        const std::size_t size = opened->Size();
        const void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, opened->fd.Get(), 0);
        if (start != MAP_FAILED || FailWithErrno()) {
            view.m_bytes = {static_cast<const BYTE*>(start), size};
        }
    }
    return view;
}

namespace platform {

std::optional<std::vector<BYTE>> ReadWholeFile(std::u16string_view path) {
    const UniqueHandle file = CreateFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    const std::optional<ULONGLONG> size = file ? GetFileSize(file) : std::nullopt;
    // ReadFile counts in a DWORD. A size that is missing compares as smaller and is caught below.
    if (size > std::numeric_limits<DWORD>::max()) {
        return Fail<std::optional<std::vector<BYTE>>>(ERROR_NOT_ENOUGH_MEMORY);
    }
    std::vector<BYTE> bytes(size.value_or(0));
    DWORD count = 0;
    if (!size || !ReadFile(file, bytes, count)) {
        return std::nullopt;
    }
    bytes.resize(count);
    return bytes;
}

std::u16string TemporaryPathBeside(std::u16string_view path) {
    static std::atomic<DWORD> count;
    // The process number and the counter keep names apart between programs and threads: process
    // 4660 gives "~1234-1.part" on its first call.
    return Format(u"%s~%x-%x.part", path.substr(0, path.find_last_of(u"\\/") + 1), getpid(), ++count);
}

bool WriteWholeFile(std::u16string_view path, std::span<const BYTE> bytes) {
    const std::u16string temporary = TemporaryPathBeside(path);
    UniqueHandle file = CreateFile(temporary, GENERIC_WRITE, 0, CREATE_ALWAYS);
    if (!file) {
        return false;
    }
    DWORD count = 0;
    // The order matters: the contents are on the disk and the close has reported its errors before
    // the new file takes the path. A short count has already left ERROR_DISK_FULL.
    if (WriteFile(file, bytes, count) && count == bytes.size() && FlushFileBuffers(file) && file.Reset() &&
        MoveFile(temporary, path, IfExists::Replace)) {
        return true;
    }
    // Saved first, because closing and deleting may set a last error of their own.
    const DWORD error = GetLastError();
    file.Reset();
    DeleteFile(temporary);
    return Fail(error);
}

}  // namespace platform
