#include "foundation/disk_file.h"

#include <utility>

#include "foundation/path_helpers.h"
#include "platform/core/text.h"

namespace {

constexpr DWORD kAccessBits = 0x3;
constexpr DWORD kSharingBits = 0x70;

void Check(bool succeeded) {
    if (!succeeded) {
        ThrowError(IDS_ERR_FILE_SYSTEM);
    }
}

DWORD AccessOf(DWORD flags) {
    constexpr DWORD kAccess[] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE, 0};
    return kAccess[flags & kAccessBits];
}

DWORD ShareModeOf(DWORD flags) {
    switch (flags & kSharingBits) {
        case CDiskFile::kOthersMayRead:
            return FILE_SHARE_READ;
        case CDiskFile::kOthersMayWrite:
            return FILE_SHARE_WRITE;
        case CDiskFile::kOthersMayReadAndWrite:
            return FILE_SHARE_READ | FILE_SHARE_WRITE;
        default:
            return 0;
    }
}

DWORD DispositionOf(DWORD flags) {
    if ((flags & CDiskFile::kCreate) == 0) {
        return OPEN_EXISTING;
    }
    return (flags & CDiskFile::kNoTruncate) != 0 ? OPEN_ALWAYS : CREATE_ALWAYS;
}

TimeValue ToTimeValue(FILETIME utc, TimeValue ifUnknown = 0) {
    const LONGLONG seconds = utc == FILETIME() ? 0 : FileTimeToUnixTime(FileTimeToLocalFileTime(utc));
    return seconds > 0 && std::in_range<TimeValue>(seconds) ? static_cast<TimeValue>(seconds) : ifUnknown;
}

FILETIME TimeValueToFileTime(TimeValue time) {
    return time == 0 ? FILETIME() : LocalFileTimeToFileTime(UnixTimeToFileTime(time));
}

void WriteTimes(std::u16string_view path, const CDiskFileStatus& status) {
    UniqueHandle file = CreateFile(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
    Check(file && SetFileTime(file, {.creation = TimeValueToFileTime(status.creationTime),
                                     .lastAccess = TimeValueToFileTime(status.accessTime),
                                     .lastWrite = TimeValueToFileTime(status.modificationTime)}));
    Check(file.Reset());
}

std::u16string_view LastComponent(std::u16string_view path) {
    return path.substr(path.rfind(u'\\') + 1);
}

}  // namespace

CDiskFile::~CDiskFile() {
    if (m_bCloseOnDelete) {
        Abort();
    }
}

bool CDiskFile::Open(std::u16string_view path, DWORD flags, CError* error) {
    std::u16string newPath(path);
    if (m_bCloseOnDelete) {
        Abort();
    }
    m_path = std::move(newPath);
    UniqueHandle file = CreateFile(m_path, AccessOf(flags), ShareModeOf(flags), DispositionOf(flags));
    m_bCloseOnDelete = static_cast<bool>(file);
    m_hFile = file ? file.Release() : INVALID_HANDLE_VALUE;
    if (!IsOpen() && error != nullptr) {
        error->Set(IDS_ERR_FILE_SYSTEM);
    }
    return IsOpen();
}

void CDiskFile::Flush() {
    Check(!IsOpen() || FlushFileBuffers(m_hFile));
}

void CDiskFile::Close() {
    Check(Release());
}

void CDiskFile::Abort() {
    Release();
}

bool CDiskFile::Release() {
    const bool closed = !IsOpen() || CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = false;
    m_path.clear();
    return closed;
}

DWORD CDiskFile::Read(std::span<BYTE> buffer) {
    DWORD count = 0;
    Check(buffer.empty() || ReadFile(m_hFile, buffer, count));
    return count;
}

void CDiskFile::Write(std::span<const BYTE> bytes) {
    DWORD count = 0;
    Check(bytes.empty() || WriteFile(m_hFile, bytes, count));
    if (count != bytes.size()) {
        ThrowError(IDS_ERR_DISK_FULL);
    }
}

DWORD CDiskFile::Seek(LONGLONG offset, DWORD origin) {
    const std::optional<ULONGLONG> position = SetFilePointer(m_hFile, offset, origin);
    Check(position && std::in_range<DWORD>(*position));
    return static_cast<DWORD>(*position);
}

DWORD CDiskFile::GetPosition() {
    return Seek(0, FILE_CURRENT);
}

DWORD CDiskFile::GetLength() {
    const DWORD position = GetPosition();
    const DWORD length = Seek(0, FILE_END);
    Seek(position, FILE_BEGIN);
    return length;
}

void CDiskFile::SetLength(DWORD length) {
    Seek(length, FILE_BEGIN);
    Check(SetEndOfFile(m_hFile));
}

std::u16string CDiskFile::GetFilePath() const {
    return m_path.substr(0, MAX_PATH);
}

std::u16string CDiskFile::GetFileName() const {
    char16_t name[MAX_PATH];
    CopyFileNamePart(GetFilePath(), name);
    return name;
}

std::u16string CDiskFile::GetFileTitle() const {
    char16_t title[MAX_PATH];
    CopyFileTitlePart(GetFilePath(), title);
    return title;
}

bool CDiskFile::GetStatus(CDiskFileStatus& status) const {
    status = {.fullPath = GetFilePath()};
    if (!IsOpen()) {
        return true;
    }
    const std::optional<FileTimes> times = GetFileTime(m_hFile);
    const std::optional<ULONGLONG> size = GetFileSize(m_hFile);
    if (!times || !size) {
        return false;
    }
    status.size = static_cast<DWORD>(*size);
    status.attributes = static_cast<BYTE>(GetFileAttributes(m_path).value_or(0));
    status.modificationTime = ToTimeValue(times->lastWrite);
    status.creationTime = ToTimeValue(times->creation, status.modificationTime);
    status.accessTime = ToTimeValue(times->lastAccess, status.modificationTime);
    return true;
}

void CDiskFile::SetStatus(std::u16string_view path, const CDiskFileStatus& status) {
    const std::optional<DWORD> current = GetFileAttributes(path);
    Check(current.has_value());
    const bool differ = static_cast<BYTE>(*current) != status.attributes;
    // The times of a read-only file cannot be written, so that attribute goes first and comes last.
    const bool wasReadOnly = (*current & FILE_ATTRIBUTE_READONLY) != 0;
    if (differ && wasReadOnly) {
        Check(SetFileAttributes(path, status.attributes));
    }
    if (status.modificationTime != 0) {
        WriteTimes(path, status);
    }
    if (differ && !wasReadOnly) {
        Check(SetFileAttributes(path, status.attributes));
    }
}

std::size_t CopyFileNamePart(std::u16string_view path, std::span<char16_t> buffer) {
    GetFileNamePart(buffer, path);
    return buffer.empty() ? GetFileNameStr(path).size() + 1 : 0;
}

std::size_t CopyFileTitlePart(std::u16string_view path, std::span<char16_t> buffer) {
    if (buffer.empty()) {
        return LastComponent(path).size() + 1;
    }
    return CopyLastPathComponent(path, buffer) == 0 ? 0 : CopyFileNamePart(path, buffer);
}

int CopyLastPathComponent(std::u16string_view path, std::span<char16_t> buffer) {
    if (path.empty() || LastComponent(path).size() >= buffer.size()) {
        return -1;
    }
    CopyText(buffer, LastComponent(path));
    return 0;
}
