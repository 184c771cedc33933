// Read-only streams of encoded pictures. They hand out their own bytes and copy nothing.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/file.h"

/// A move beyond either end throws IDS_ERR_END_OF_STREAM.
class CImageStream {
public:
    virtual ~CImageStream() = default;
    CImageStream(const CImageStream&) = delete;
    CImageStream& operator=(const CImageStream&) = delete;

    virtual void Close();
    /// A file's path; otherwise empty.
    virtual std::u16string GetName() const = 0;

    DWORD GetSize() const { return m_size; }
    DWORD GetPosition() const { return m_position; }
    const BYTE* GetCurrentPointer() const { return m_base + m_position; }
    /// The bytes from the position on, as many as are left but at most `count`. The position stays.
    std::span<const BYTE> GetReadBuffer(DWORD count) const;

    /// Gives the bytes that it passes over.
    std::span<const BYTE> Advance(DWORD count);
    /// From FILE_BEGIN or FILE_END; any other origin is the position.
    void Seek(LONGLONG offset, DWORD origin);
    void SeekToBegin() { Seek(0, FILE_BEGIN); }
    void SeekToEnd() { Seek(0, FILE_END); }

    BYTE ReadByte() { return Advance(1).front(); }
    /// Little-endian.
    WORD ReadWord();
    std::span<const BYTE> ReadBlock(DWORD count) { return Advance(count); }

protected:
    CImageStream() = default;

    void SetBytes(std::span<const BYTE> bytes);

private:
    void SetSize(DWORD size);
    void CheckPosition(LONGLONG position) const;

    const BYTE* m_base = nullptr;
    DWORD m_size = 0;
    DWORD m_position = 0;
};

class CMappedFileStream final : public CImageStream {
public:
    /// Throws IDS_ERR_INVALID_ARGUMENT, IDS_ERR_FILE_NOT_FOUND or IDS_ERR_FILE_SYSTEM.
    void Open(std::u16string_view path);
    void Close() override;
    std::u16string GetName() const override { return m_path; }

private:
    std::u16string m_path;
    UniqueHandle m_file;
    FileView m_view;
};

class CMemoryStream final : public CImageStream {
public:
    /// The buffer stays the caller's. An empty one throws IDS_ERR_INVALID_ARGUMENT.
    void Attach(std::span<const BYTE> buffer);
    std::u16string GetName() const override { return {}; }
};

/// Never null; throws as CMappedFileStream::Open does.
std::unique_ptr<CMappedFileStream> OpenMappedFileStream(std::u16string_view path);
