// The structure of the segment: header, directories and entries.
#include "imaging/jpeg/exif_writer.h"
#include "platform/core/units.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr BYTE kHeader[] = {
    0xFF, 0xE1, 0,   0,          // The marker and the length.
    'E',  'x',  'i', 'f', 0, 0,  //
    'I',  'I',  42,  0,          // A little-endian TIFF structure,
    8,    0,    0,   0,          // whose first directory follows at once.
};
constexpr std::size_t kMarkerBytes = 2;
constexpr std::size_t kTiffStart = 10;

constexpr std::size_t kCountBytes = sizeof(WORD);
constexpr std::size_t kValueBytes = sizeof(DWORD);
constexpr std::size_t kEntryBytes = 12;

/// TIFF starts every value and every directory on a word boundary.
constexpr std::size_t WordAligned(std::size_t bytes) {
    return bytes + bytes % 2;
}

constexpr std::size_t EmptyDirectoryBytes(std::size_t padding) {
    return kCountBytes + kValueBytes + padding;
}

void Append(std::vector<BYTE>& bytes, DWORD value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i, value >>= kBitsPerByte) {
        bytes.push_back(static_cast<BYTE>(value));
    }
}

BYTE ToByte(char16_t character, ExifType type) {
    if (type == ExifType::Byte) {
        return character >= u'0' && character <= u'9' ? character - u'0' : 0;
    }
    constexpr char16_t kLastAscii = 0x7F;
    return character <= kLastAscii ? character : '?';
}

}  // namespace

int ExifWriter::GetTypeSize(ExifType type) {
    constexpr int kSizes[] = {-1, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kSizes) ? kSizes[index] : -1;
}

bool ExifWriter::WriteExifApp1(ExifTagValues values, std::span<BYTE> buffer) {
    *this = {};
    m_values = std::move(values);
    m_buffer = buffer.first(buffer.size() / 2 * 2);  // The final padding byte has to fit too.
    if (!WriteApp1Header()) {
        return false;
    }
    WriteIFD0();
    WriteExifIFD();
    WriteInteropIFD();
    WriteGpsIFD();
    WriteIFD1();

    Put(m_dataEnd, 0, SegmentSize() - m_dataEnd);
    const std::size_t length = SegmentSize() - kMarkerBytes;
    m_buffer[kMarkerBytes] = static_cast<BYTE>(length >> kBitsPerByte);
    m_buffer[kMarkerBytes + 1] = static_cast<BYTE>(length);
    return true;
}

std::size_t ExifWriter::SegmentSize() const {
    return WordAligned(m_dataEnd);
}

bool ExifWriter::WriteApp1Header() {
    if (m_buffer.size() < sizeof kHeader) {
        return false;
    }
    std::ranges::copy(kHeader, m_buffer.begin());
    m_dataEnd = sizeof kHeader;
    return true;
}

ExifWriter::Link ExifWriter::WriteDirectory(Link link, std::size_t padding, void (ExifWriter::*writeEntries)()) {
    const std::size_t start = m_dataEnd;
    const std::size_t emptyBytes = EmptyDirectoryBytes(padding);
    if (!HasRoom(emptyBytes)) {
        return std::nullopt;
    }

    m_counting = true;
    m_countedEntries = 0;
    (this->*writeEntries)();
    m_counting = false;

    const std::size_t fitting = (m_buffer.size() - m_reservedBytes - start - emptyBytes) / kEntryBytes;
    const std::size_t tableBytes = std::min(m_countedEntries, fitting) * kEntryBytes;
    m_entryPosition = start + kCountBytes;
    m_entriesEnd = m_entryPosition + tableBytes;
    m_dataEnd = start + emptyBytes + tableBytes;
    std::fill(m_buffer.begin() + start, m_buffer.begin() + m_dataEnd, BYTE{0});
    (this->*writeEntries)();

    Put(start, (m_entryPosition - start - kCountBytes) / kEntryBytes, kCountBytes);
    if (link) {
        Put(*link, start - kTiffStart, kValueBytes);
    }
    return m_entryPosition;
}

void ExifWriter::WritePointedDirectory(Link pointer, void (ExifWriter::*writeEntries)()) {
    if (pointer) {
        m_reservedBytes -= EmptyDirectoryBytes(kDirectoryPadding);
        WriteDirectory(pointer, kDirectoryPadding, writeEntries);
    }
}

ExifWriter::Link ExifWriter::WritePointerEntry(ExifTag tag) {
    if (!(m_counting || HasRoom(EmptyDirectoryBytes(kDirectoryPadding))) ||
        !WriteEntry(tag, ExifType::Long, 1, 0, {})) {
        return std::nullopt;
    }
    m_reservedBytes += EmptyDirectoryBytes(kDirectoryPadding);
    return m_entryPosition - kValueBytes;
}

bool ExifWriter::WriteNumericEntry(ExifTag tag, ExifType type, std::int32_t value) {
    switch (GetTypeSize(type)) {
        case sizeof(BYTE):
            return WriteEntry(tag, type, 1, static_cast<DWORD>(static_cast<std::int8_t>(value)), {});
        case sizeof(WORD):
            return WriteEntry(tag, type, 1, LOWORD(value), {});
        case sizeof(DWORD):
            return WriteEntry(tag, type, 1, value, {});
        default:
            return false;
    }
}

bool ExifWriter::WriteRationalEntry(ExifTag tag, ExifType type, std::span<const std::int32_t> numerators) {
    if (GetTypeSize(type) != 2 * sizeof(DWORD)) {
        return false;
    }
    std::vector<BYTE> bytes;
    for (const std::int32_t numerator : numerators) {
        Append(bytes, numerator, sizeof(DWORD));
        Append(bytes, 1, sizeof(DWORD));
    }
    return WriteEntry(tag, type, numerators.size(), 0, bytes);
}

bool ExifWriter::WriteAsciiEntry(ExifTag tag, ExifType type, std::size_t count, std::u16string_view text) {
    text = text.substr(0, exif::kLongestText);
    count = count != 0 ? count : text.size() + 1;
    std::vector<BYTE> bytes(count);
    std::ranges::transform(text.substr(0, count), bytes.begin(), [type](char16_t unit) { return ToByte(unit, type); });
    if (count > kValueBytes) {
        return WriteEntry(tag, type, count, 0, bytes);
    }
    DWORD value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value |= DWORD{bytes[i]} << kBitsPerByte * i;
    }
    return WriteEntry(tag, type, count, value, {});
}

bool ExifWriter::WriteUndefinedEntry(ExifTag tag, std::span<const BYTE> data) {
    return WriteEntry(tag, ExifType::Long, 1, 0, data);
}

bool ExifWriter::WriteEntry(ExifTag tag, ExifType type, std::size_t count, DWORD value, std::span<const BYTE> data) {
    if (m_counting) {
        ++m_countedEntries;
        return false;
    }
    const std::size_t dataBytes = WordAligned(data.size());
    if (m_entryPosition == m_entriesEnd || !HasRoom(dataBytes)) {
        return false;
    }
    if (!data.empty()) {
        value = m_dataEnd - kTiffStart;
        std::memmove(&m_buffer[m_dataEnd], data.data(), data.size());
        Put(m_dataEnd + data.size(), 0, dataBytes - data.size());
        m_dataEnd += dataBytes;
    }
    const auto putNext = [this](DWORD field, std::size_t bytes) {
        Put(m_entryPosition, field, bytes);
        m_entryPosition += bytes;
    };
    putNext(static_cast<WORD>(tag), sizeof tag);
    putNext(static_cast<WORD>(type), sizeof type);
    putNext(count, sizeof(DWORD));
    putNext(value, kValueBytes);
    return true;
}

bool ExifWriter::HasRoom(std::size_t dataBytes) const {
    return m_dataEnd + dataBytes + m_reservedBytes <= m_buffer.size();
}

void ExifWriter::Put(std::size_t position, DWORD value, std::size_t bytes) {
    for (BYTE& byte : m_buffer.subspan(position, bytes)) {
        byte = static_cast<BYTE>(value);
        value >>= kBitsPerByte;
    }
}
