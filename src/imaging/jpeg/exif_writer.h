// Writes the APP1 segment of a JPEG file. Its layout is exact: the entries of each directory ascend by tag, every value
// and directory starts on a word boundary, and two bytes of padding precede the data of every directory but the first.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "imaging/jpeg/exif_tag_values.h"
#include "imaging/jpeg/exif_tags.h"

struct ExifGpsStrings {
    std::u16string latitudeRef;
    std::u16string longitudeRef;
    std::u16string dateStamp;
    std::u16string mapDatum;
};

/// Writes one segment at a time, on the caller's thread.
class ExifWriter {
public:
    /// An entry that does not fit is left out, and so is a directory whose pointer did not. The thumbnail may lie
    /// further on in `buffer`. False when not even the header fits.
    bool WriteExifApp1(ExifTagValues values, std::span<BYTE> buffer);

    /// From the marker to the end; always even.
    std::size_t SegmentSize() const;

    /// -1 for an invalid type.
    static int GetTypeSize(ExifType type);

private:
    /// Where the offset of a directory is still to be written; nothing when the directory is not wanted.
    using Link = std::optional<std::size_t>;

    // The directories, in exif_directories.cpp.
    void WriteIFD0();
    void WriteExifIFD();
    void WriteInteropIFD();
    void WriteGpsIFD();
    void WriteIFD1();
    void WriteMainEntries();
    void WriteExifEntries();
    void WriteInteropEntries();
    void WriteGpsEntries();
    void WriteThumbnailEntries();
    void WriteNumberIfPresent(ExifTag tag, ExifType type, std::int32_t value);
    void WriteTextIfPresent(ExifTag tag, ExifType type, std::size_t count, std::u16string_view text);

    // The structure, in exif_writer.cpp.
    bool WriteApp1Header();
    /// Calls `writeEntries` twice: to count the entries, which places the data area, and to write them. Returns the
    /// position of the directory's next-directory field.
    Link WriteDirectory(Link link, std::size_t padding, void (ExifWriter::*writeEntries)());
    /// Does nothing without a pointer entry.
    void WritePointedDirectory(Link pointer, void (ExifWriter::*writeEntries)());
    bool WriteNumericEntry(ExifTag tag, ExifType type, std::int32_t value);
    bool WriteRationalEntry(ExifTag tag, ExifType type, std::span<const std::int32_t> numerators);
    /// A count of 0 stands for the text with its terminator.
    bool WriteAsciiEntry(ExifTag tag, ExifType type, std::size_t count, std::u16string_view text);
    bool WriteUndefinedEntry(ExifTag tag, std::span<const BYTE> data);
    Link WritePointerEntry(ExifTag tag);
    /// The value field is either the value itself or, with `data`, the offset of that in the data area.
    bool WriteEntry(ExifTag tag, ExifType type, std::size_t count, DWORD value, std::span<const BYTE> data);
    bool HasRoom(std::size_t dataBytes) const;
    void Put(std::size_t position, DWORD value, std::size_t bytes);

    /// Between the next-directory field and the data of the later directories.
    static constexpr std::size_t kDirectoryPadding = 2;

    ExifTagValues m_values;
    std::span<BYTE> m_buffer;

    // Positions, counted from the start of the buffer.
    std::size_t m_entryPosition = 0;
    std::size_t m_entriesEnd = 0;
    std::size_t m_dataEnd = 0;

    bool m_counting = false;
    std::size_t m_countedEntries = 0;
    /// Held back at the end of the buffer, so that every directory that is pointed to gets written.
    std::size_t m_reservedBytes = 0;

    Link m_exifLink;
    Link m_interopLink;
    Link m_gpsLink;
    Link m_thumbnailLink;
};
