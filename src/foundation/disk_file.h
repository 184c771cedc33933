#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/error.h"
#include "platform/core/file.h"

/// Seconds since 1970 in local time; 0 is unknown.
using TimeValue = DWORD;

struct CDiskFileStatus {
    TimeValue creationTime = 0;
    TimeValue modificationTime = 0;
    TimeValue accessTime = 0;
    DWORD size = 0;
    BYTE attributes = 0;  ///< The low FILE_ATTRIBUTE_ bits.
    std::u16string fullPath;
};

/// An open file. Open and GetStatus report by their result; all else throws IDS_ERR_FILE_SYSTEM.
/// The destructor cannot report a failure, so code that writes a file calls Close.
class CDiskFile {
public:
    /// For Open: one access, at most one way of sharing, and the others as needed.
    enum OpenFlags : DWORD {
        kRead = 0x0,
        kWrite = 0x1,
        kReadWrite = 0x2,
        kNoAccess = 0x3,
        kOthersMayRead = 0x20,
        kOthersMayWrite = 0x30,
        kOthersMayReadAndWrite = 0x40,
        kNoInherit = 0x80,  ///< Says what holds anyway: the phone's programs inherit no handles.
        kCreate = 0x1000,
        kNoTruncate = 0x2000,
    };

    CDiskFile() = default;
    /// Uses a handle that stays the caller's, unless Close or Abort is called.
    explicit CDiskFile(HANDLE file) : m_hFile(file) {}
    ~CDiskFile();
    CDiskFile(const CDiskFile&) = delete;
    CDiskFile& operator=(const CDiskFile&) = delete;

    /// The path is kept even when this fails.
    bool Open(std::u16string_view path, DWORD flags, CError* error = nullptr);
    bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
    void Flush();
    void Close();
    /// Closes without reporting.
    void Abort();

    /// Gives the number of bytes read.
    DWORD Read(std::span<BYTE> buffer);
    /// Throws IDS_ERR_DISK_FULL when only a part was written.
    void Write(std::span<const BYTE> bytes);
    DWORD ReadBytes(std::span<BYTE> buffer) { return Read(buffer); }
    void WriteBytes(std::span<const BYTE> bytes) { Write(bytes); }

    /// From FILE_BEGIN, FILE_CURRENT or FILE_END. Gives the new position.
    DWORD Seek(LONGLONG offset, DWORD origin);
    void SeekToBegin() { Seek(0, FILE_BEGIN); }
    DWORD GetPosition();
    DWORD GetLength();
    void SetLength(DWORD length);

    void SetFilePath(std::u16string_view path) { m_path = path; }
    std::u16string GetFilePath() const;
    /// What follows the last "/", ":" or "\".
    std::u16string GetFileName() const;
    /// What follows the last "\".
    std::u16string GetFileTitle() const;

    /// Without an open file only the path is filled.
    bool GetStatus(CDiskFileStatus& status) const;
    /// Gives a closed file the attributes and, unless the modification time is 0, the times.
    static void SetStatus(std::u16string_view path, const CDiskFileStatus& status);

private:
    /// False when closing fails.
    bool Release();

    HANDLE m_hFile = INVALID_HANDLE_VALUE;
    bool m_bCloseOnDelete = false;
    std::u16string m_path;
};

/// These copy the last part of a path into a buffer and give 0; for an empty buffer they give the size that it needs.
std::size_t CopyFileNamePart(std::u16string_view path, std::span<char16_t> buffer);
std::size_t CopyFileTitlePart(std::u16string_view path, std::span<char16_t> buffer);
/// Copies what follows the last "\". Gives 0, or -1 for an empty path or a part that does not fit.
int CopyLastPathComponent(std::u16string_view path, std::span<char16_t> buffer);
