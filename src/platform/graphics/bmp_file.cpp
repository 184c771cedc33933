// Reads .bmp files.
#include <cstdlib>
#include <cstring>

#include "platform/core/file.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/internal/objects.h"

using platform::Pixmap;

namespace {

constexpr WORD kSignature = 0x4D42;  // "BM"
constexpr DWORD kFileHeaderSize = 14;
constexpr DWORD kInfoHeaderSize = 40;
constexpr DWORD kUncompressed = 0;
constexpr DWORD kBitFields = 3;
// Six bits of green, 5 to 10. The 555 layout has five, 0x03E0, so this one mask tells the two
// apart.
constexpr DWORD kGreenMask565 = 0x07E0;
constexpr int kLoadedDepth = 16;

#pragma pack(push, 1)
// Laid out as in the file. Without the packing, padding after the two-byte signature would shift
// the fields that follow.
struct BmpHeader {
    WORD signature;
    DWORD fileSize;
    DWORD reserved;
    DWORD pixelOffset;
    DWORD infoSize;
    LONG width;
    LONG height;  ///< Positive when the bottom row comes first.
    WORD planes;
    WORD bitsPerPixel;
    DWORD compression;
    DWORD imageSize;
    LONG resolution[2];
    DWORD colorsUsed;
    DWORD colorsImportant;
};
#pragma pack(pop)
static_assert(sizeof(BmpHeader) == kFileHeaderSize + kInfoHeaderSize);

/// Fills `record` from `offset` on. False when the file ends first.
template <typename Record>
bool ReadAt(std::span<const BYTE> file, ULONGLONG offset, Record& record) {
    // Added in 64 bits, so that an offset built from the header's 32-bit fields cannot wrap round.
    if (offset + sizeof record > file.size()) {
        return false;
    }
    std::memcpy(&record, &file[offset], sizeof record);
    return true;
}

// Longer info headers are accepted, but only their first 40 bytes are read here.
std::optional<BmpHeader> ReadHeader(std::span<const BYTE> file) {
    BmpHeader header{};
    if (!ReadAt(file, 0, header) || header.signature != kSignature || header.infoSize < kInfoHeaderSize ||
        (header.compression != kUncompressed && header.compression != kBitFields)) {
        return std::nullopt;
    }
    // No picture has more pixels than its file has bytes: this bounds what a damaged header can make us allocate.
    const LONGLONG pixels = header.width * std::abs(LONGLONG{header.height});
    // An empty picture or a negative width gives a product that is not positive and is refused as
    // well.
    return pixels > 0 && pixels <= std::ssize(file) ? std::optional(header) : std::nullopt;
}

void ReadPalette(std::span<const BYTE> file, const BmpHeader& header, std::span<platform::Argb> palette) {
    // The table follows the info header, whose length varies: at 40 bytes it starts at offset 54.
    ULONGLONG offset = ULONGLONG{kFileHeaderSize} + header.infoSize;
    for (platform::Argb& color : palette) {
        // Reading stops where the pixels begin, so a short table leaves the remaining entries as
        // they were. The pixel offset must lie within the file, which Decode has checked by then.
        ReadAt(file.first(header.pixelOffset), offset, color);
        offset += sizeof color;
    }
}

// Plain 16-bit files are 555 by the format's definition. Others count as 565 only if the masks
// right after the 54-byte header say so.
bool IsRgb555(std::span<const BYTE> file, const BmpHeader& header) {
    DWORD masks[3] = {};
    const bool is565 =
        header.compression == kBitFields && ReadAt(file, sizeof header, masks) && masks[1] == kGreenMask565;
    return header.bitsPerPixel == 16 && !is565;
}

void Widen555To565(std::span<BYTE> bytes) {
    for (std::size_t i = 0; i < bytes.size(); i += sizeof(WORD)) {
        const int pixel = bytes[i] | bytes[i + 1] << 8;
        // Red and green move up one bit, and green's top bit is repeated in its new lowest bit, so
        // that full green stays full: 0x7FFF becomes 0xFFFF and 0x0200 becomes 0x0420.
        const auto widened = static_cast<WORD>((pixel & 0x7FE0) << 1 | (pixel >> 4 & 0x20) | (pixel & 0x1F));
        std::memcpy(&bytes[i], &widened, sizeof widened);
    }
}

/// The picture in the file's own depth; null on failure.
std::shared_ptr<Pixmap> Decode(std::span<const BYTE> file) {
    const auto header = ReadHeader(file);
    if (!header) {
        return nullptr;
    }
    const LONG height = std::abs(header->height);
    auto picture = Pixmap::Allocate({header->width, height}, header->bitsPerPixel, Pixmap::Rows::AlignedToFourBytes);
    // This one check covers all the row copies below.
    if (!picture || header->pixelOffset + picture->Bytes().size() > file.size()) {
        return nullptr;
    }
    const std::size_t stride = picture->Stride();
    for (LONG row = 0; row < height; ++row) {
        // For a height of 3, the first row in the file goes to y 2; for a height of -3 it goes to
        // y 0.
        const LONG y = header->height > 0 ? height - 1 - row : row;
        // The file pads its rows to four bytes just as the pixmap does, so a row is copied with
        // its padding.
        std::memcpy(picture->At({0, y}), &file[header->pixelOffset + row * stride], stride);
    }
    ReadPalette(file, *header, picture->Palette());
    if (IsRgb555(file, *header)) {
        Widen555To565(picture->Bytes());
    }
    return picture;
}

}  // namespace

UniqueBitmap SHLoadDIBitmap(std::u16string_view path) {
    const auto file = platform::ReadWholeFile(path);
    const auto picture = file ? Decode(*file) : nullptr;
    const auto loaded =
        picture ? Pixmap::Allocate(picture->Size(), kLoadedDepth, Pixmap::Rows::AlignedToFourBytes) : nullptr;
    if (!loaded) {
        return {};
    }
    // Neither pixmap has a handle yet, so no other thread can reach them and the conversion needs
    // no lock.
    Transfer(*loaded, loaded->Bounds(), *picture, picture->Bounds(), {});
    const auto lock = platform::LockGraphics();
    return UniqueBitmap(platform::Objects().bitmaps.Add(loaded));
}
