/*
 * Recognises an image format from the first 1024 bytes of a stream, whatever the stream's
 * position, which is put back afterwards. A table pairs leading bytes with a format and, where
 * those bytes say too little, a further test on the header. The first row that passes both
 * decides; no match, or no stream, gives Unknown.
 */
#include "foundation/image/image_format.h"

#include <algorithm>

namespace {

using namespace std::string_view_literals;

constexpr DWORD kExaminedBytes = 1024;

/// A file's first bytes.
using Start = std::string_view;

bool HasPictVersion(Start start) {
    constexpr std::size_t kMinimumSize = 541;
    constexpr std::size_t kVersionOffset = 522;
    // A shorter file leaves this empty, and an empty view starts with none of the patterns.
    const Start version = start.size() >= kMinimumSize ? start.substr(kVersionOffset) : Start();
    return version.starts_with("\x00\x11\x02\xFF"sv) || version.starts_with("\x00\x11\x01"sv) ||
           version.starts_with("\x11\x01\x01\x00"sv);
}

// Accepts only when both four-byte fields hold something other than zero; comparing with zero
// works in either byte order.
bool HasTiffPreview(Start start) {
    constexpr std::size_t kPreviewOffsetField = 20;
    constexpr std::size_t kPreviewSizeField = 24;
    constexpr Start kZeroField = "\0\0\0\0"sv;
    return start.size() >= kPreviewSizeField + kZeroField.size() &&
           !start.substr(kPreviewOffsetField).starts_with(kZeroField) &&
           !start.substr(kPreviewSizeField).starts_with(kZeroField);
}

bool HasPcxEncoding(Start start) {
    constexpr std::size_t kEncodingOffset = 2;
    constexpr char kRunLengths = 1;
    return start.size() > kEncodingOffset && start[kEncodingOffset] == kRunLengths;
}

bool HasWbmpHeader(Start start) {
    // Bits 5 and 6 are left out of the test: 0x60 passes, 0x80 does not.
    constexpr unsigned kUnusedHeaderBits = 0x9F;
    return start.size() > 1 && (static_cast<BYTE>(start[1]) & kUnusedHeaderBits) == 0;
}

// Patterns with a zero byte need the sv suffix, or the view would stop before that byte.
struct Signature {
    ImageFormat format;
    Start firstBytes;
    bool (*furtherTest)(Start) = nullptr;
};

/// In the order of testing.
constexpr Signature kSignatures[] = {
    {ImageFormat::Bmp, "BM"},
    {ImageFormat::Gif, "GIF8"},
    {ImageFormat::Tiff, "II\x2A\x00"sv},
    {ImageFormat::Tiff, "MM\x00\x2A"sv},
    {ImageFormat::Pict, "", HasPictVersion},
    {ImageFormat::Jpeg, "\xFF\xD8\xFF"},
    {ImageFormat::Png, "\x89PNG"},
    {ImageFormat::EpsWithTiffPreview, "\xC5\xD0\xD3\xC6", HasTiffPreview},
    {ImageFormat::EpsWithTiffPreview, "\xC6\xD3\xD0\xC5", HasTiffPreview},
    {ImageFormat::Pcx, "\x0A", HasPcxEncoding},
    {ImageFormat::Pgm, "P2"},
    {ImageFormat::Pgm, "P5"},
    {ImageFormat::Wbmp, "\x00"sv, HasWbmpHeader},
};

}  // namespace

ImageFormat DetectImageFormat(CImageStream* stream) {
    if (stream == nullptr) {
        return ImageFormat::Unknown;
    }
    const DWORD position = stream->GetPosition();
    stream->SeekToBegin();
    const std::span<const BYTE> bytes = stream->GetReadBuffer(kExaminedBytes);
    stream->Seek(position, FILE_BEGIN);

    // The bytes are examined only after the seek back, so the buffer must stay valid across it.
    const Start start(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const auto* found = std::ranges::find_if(kSignatures, [start](const Signature& signature) {
        return start.starts_with(signature.firstBytes) &&
               (signature.furtherTest == nullptr || signature.furtherTest(start));
    });
    return found != std::end(kSignatures) ? found->format : ImageFormat::Unknown;
}
