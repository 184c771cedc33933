/*
 * Reads encoded bytes in place through a base pointer, a size and a position. Bytes come in
 * through SetBytes, from a mapped file or a caller's buffer, and that also rewinds the stream.
 * Reads then run through Advance and Seek, and CheckPosition throws before the position changes.
 * The spans handed out last only as long as the mapping or the buffer behind them.
 */
#include "foundation/image/image_stream.h"

#include <algorithm>
#include <utility>

#include "foundation/error.h"
#include "platform/core/file_system.h"
#include "platform/core/units.h"

namespace {

constexpr ErrorOrigin kOpenFileStream{30001, 143, 1};

}  // namespace

void CImageStream::Close() {
    SetBytes({});
}

std::span<const BYTE> CImageStream::GetReadBuffer(DWORD count) const {
    // The position never exceeds the size, so the difference cannot wrap; at the end the span is
    // empty.
    return {GetCurrentPointer(), std::min(count, m_size - m_position)};
}

std::span<const BYTE> CImageStream::Advance(DWORD count) {
    // Taken before Seek moves the position. If too few bytes are left, Seek throws and no span is
    // made.
    const BYTE* start = GetCurrentPointer();
    Seek(count, FILE_CURRENT);
    return {start, count};
}

void CImageStream::Seek(LONGLONG offset, DWORD origin) {
    const DWORD from = origin == FILE_END ? m_size : m_position;
    // Computed in 64 bits, so a negative result reaches the check unwrapped: size 10, FILE_END and
    // -2 give 8.
    const LONGLONG position = origin == FILE_BEGIN ? offset : from + offset;
    CheckPosition(position);
    m_position = static_cast<DWORD>(position);
}

WORD CImageStream::ReadWord() {
    const std::span<const BYTE> bytes = Advance(sizeof(WORD));
    return static_cast<WORD>(bytes[0] | bytes[1] << kBitsPerByte);
}

void CImageStream::SetBytes(std::span<const BYTE> bytes) {
    m_base = bytes.data();
    SetSize(static_cast<DWORD>(bytes.size()));
}

void CImageStream::SetSize(DWORD size) {
    m_size = size;
    m_position = 0;
}

void CImageStream::CheckPosition(LONGLONG position) const {
    // A position equal to the size is valid; it is the end.
    if (position < 0 || position > m_size) {
        ThrowError(IDS_ERR_END_OF_STREAM);
    }
}

void CMappedFileStream::Open(std::u16string_view path) {
    if (path.empty()) {
        ThrowError(IDS_ERR_INVALID_ARGUMENT);
    }
    Close();
    m_path = path;
    const std::optional<DWORD> attributes = GetFileAttributes(path);
    if (!attributes || (*attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        ThrowError(IDS_ERR_FILE_NOT_FOUND);
    }
    m_file = CreateFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    m_view = MapViewOfFile(m_file);
    // Sizes and positions are DWORDs, so a file of 4 GB or more is refused.
    if (!m_view || !std::in_range<DWORD>(m_view.Bytes().size())) {
        Close();
        ThrowError(IDS_ERR_FILE_SYSTEM);
    }
    SetBytes(m_view.Bytes());
}

void CMappedFileStream::Close() {
    // The base class drops its pointer before the view behind it goes. The path stays for GetName.
    CImageStream::Close();
    m_view = {};
    m_file.Reset();
}

void CMemoryStream::Attach(std::span<const BYTE> buffer) {
    if (buffer.empty()) {
        ThrowError(IDS_ERR_INVALID_ARGUMENT);
    }
    SetBytes(buffer);
}

std::unique_ptr<CMappedFileStream> OpenMappedFileStream(std::u16string_view path) {
    auto stream = AllocateOrThrow(kOpenFileStream, [] { return std::make_unique<CMappedFileStream>(); });
    stream->Open(path);
    return stream;
}
