// Open files. Any thread may call these; a call that fails sets the last error.
//
// Paths start at the phone's "\", ignore case, and never lead out of the phone: ".." stops at the root and the host's
// links are not followed. Every write obeys the simulated hardware (see hardware.h), so whoever writes into the
// phone, be it the application or a filter, does it through these calls.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/handle.h"
#include "platform/core/types.h"

inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;

inline constexpr DWORD FILE_SHARE_READ = 0x1;
inline constexpr DWORD FILE_SHARE_WRITE = 0x2;

inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;

inline constexpr DWORD FILE_BEGIN = 0;
inline constexpr DWORD FILE_CURRENT = 1;
inline constexpr DWORD FILE_END = 2;

/// Read-only and hidden are kept with the file. Every file has the archive bit, and a card's folder is temporary.
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
inline constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x4;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x100;

/// Opens a file, or a device such as "KBD1:" (see device.h). Empty on failure.
/// Sharing is enforced among the handles of one program. The attributes are those of a file that is created.
[[nodiscard]] UniqueHandle CreateFile(std::u16string_view path, DWORD access, DWORD shareMode, DWORD disposition,
                                      DWORD attributes = FILE_ATTRIBUTE_NORMAL);

/// Reads fewer bytes than asked only at the end of the file.
bool ReadFile(HANDLE file, std::span<BYTE> buffer, DWORD& bytesRead);

/// A full storage takes what fits: the call succeeds with a short count and the last error ERROR_DISK_FULL.
/// A protected or removed card and a write fault make it fail.
bool WriteFile(HANDLE file, std::span<const BYTE> bytes, DWORD& bytesWritten);

/// Gives the new position.
std::optional<ULONGLONG> SetFilePointer(HANDLE file, LONGLONG distance, DWORD origin);
std::optional<ULONGLONG> GetFileSize(HANDLE file);
/// Cuts or extends the file to its position.
bool SetEndOfFile(HANDLE file);
/// Returns once the file's contents are on the host's disk.
bool FlushFileBuffers(HANDLE file);

/// In UTC.
struct FileTimes {
    FILETIME creation;
    FILETIME lastAccess;
    FILETIME lastWrite;
};

std::optional<FileTimes> GetFileTime(HANDLE file);
/// A time of zero is left as it is. So is the creation time, which the host lets nobody set.
bool SetFileTime(HANDLE file, const FileTimes& times);

/// A whole file, mapped for reading until this object goes.
class FileView {
public:
    FileView() = default;
    FileView(FileView&& other) noexcept;
    FileView& operator=(FileView&& other) noexcept;
    ~FileView();

    explicit operator bool() const { return !m_bytes.empty(); }
    std::span<const BYTE> Bytes() const { return m_bytes; }

private:
    friend FileView MapViewOfFile(HANDLE file);
    std::span<const BYTE> m_bytes;
};

/// Maps a file that is open for reading; the view outlives the handle. An empty file cannot be mapped.
FileView MapViewOfFile(HANDLE file);

namespace platform {

std::optional<std::vector<BYTE>> ReadWholeFile(std::u16string_view path);

/// In the path's folder, and with a name that no search for pictures matches.
std::u16string TemporaryPathBeside(std::u16string_view path);

/// Writes under a temporary name, flushes and renames, so that the path never names a cut file.
/// A failure leaves nothing behind, and a file that was there as it was.
bool WriteWholeFile(std::u16string_view path, std::span<const BYTE> bytes);

}  // namespace platform
