#include "foundation/image/gif_codec.h"

#include <algorithm>

#include "foundation/error.h"
#include "foundation/image/gif_lzw.h"
#include "platform/core/bytes.h"

namespace {

constexpr ErrorOrigin kBadSignature{kGifDecoderModule, 33, 1};
constexpr ErrorOrigin kUnknownBlock{kGifDecoderModule, 33, 31};
constexpr ErrorOrigin kNoImage{kGifDecoderModule, 33, 32};
constexpr ErrorOrigin kRowBuffer{kGifDecoderModule, 63, 11};

constexpr std::string_view kSignatures[] = {"GIF87a", "GIF89a"};
constexpr BYTE kExtensionIntroducer = '!';
constexpr BYTE kImageIntroducer = ',';
constexpr BYTE kTrailer = ';';
constexpr BYTE kGraphicControlLabel = 0xF9;

constexpr int kBitsPerPixel = 8;
constexpr DWORD kBytesPerColor = 3;
constexpr DWORD kFrameRectBytes = 8;

/// The packed byte of the screen's or a frame's descriptor.
struct DescriptorFlags {
    BYTE bits;

    bool HasColorTable() const { return (bits & 0x80) != 0; }
    bool IsInterlaced() const { return (bits & 0x40) != 0; }
    int TableBits() const { return (bits & 0x7) + 1; }
    DWORD TableBytes() const { return HasColorTable() ? kBytesPerColor << TableBits() : 0; }
};

/// The packed byte of a graphic control block.
struct ControlFlags {
    BYTE bits;

    int Disposal() const { return bits >> 2 & 0x7; }
    bool WaitsForUserInput() const { return (bits & 0x2) != 0; }
    bool HasTransparency() const { return (bits & 0x1) != 0; }
};

PaletteBlock ToPalette(std::span<const BYTE> table) {
    PaletteBlock palette{.count = 0};
    for (; !table.empty(); table = table.subspan(kBytesPerColor)) {
        palette.entries[palette.count++] = {table[0], table[1], table[2]};
    }
    return palette;
}

/// Walks over blocks without ever throwing: at the end of the data it reads zeros.
class BlockWalker {
public:
    explicit BlockWalker(const CImageStream& stream)
        : m_rest(stream.GetReadBuffer(stream.GetSize())), m_size(stream.GetSize()) {}

    bool AtEnd() const { return m_rest.empty(); }
    DWORD Offset() const { return m_size - static_cast<DWORD>(m_rest.size()); }

    BYTE Take() {
        const BYTE byte = AtEnd() ? 0 : m_rest.front();
        Skip(1);
        return byte;
    }

    void SkipSubBlocks() {
        while (const BYTE length = Take()) {
            Skip(length);
        }
    }

    void SkipImage() {
        Skip(kFrameRectBytes);
        Skip(DescriptorFlags{Take()}.TableBytes());
        Take();  // The minimum code size.
        SkipSubBlocks();
    }

private:
    void Skip(std::size_t count) { m_rest = m_rest.subspan(std::min(count, m_rest.size())); }

    std::span<const BYTE> m_rest;
    DWORD m_size;
};

/// Copies a region of a frame's rows to an output of any size, by the nearest pixel.
class RegionScaler {
public:
    /// The region is in the frame's own coordinates.
    RegionScaler(const RECT& region, const FrameOutput& output) : m_region(region), m_output(output) {
        if (output.size.cx != region.Width()) {
            for (LONGLONG x = 0; x < output.size.cx; ++x) {
                m_columns.push_back(static_cast<WORD>(x * region.Width() / output.size.cx));
            }
        }
    }

    /// The last row of the frame that the output shows.
    int LastSourceRow() const {
        return m_region.top + static_cast<int>(LONGLONG{m_output.size.cy - 1} * m_region.Height() / m_output.size.cy);
    }

    /// Writes every output row that shows this one of the frame.
    void Write(int y, std::span<const BYTE> row) const {
        const std::span<const BYTE> source = row.subspan(m_region.left, m_region.Width());
        const std::size_t stride = m_output.size.cx + m_output.padding;
        for (std::size_t n = FirstOutputRowFrom(y), end = FirstOutputRowFrom(y + 1); n < end; ++n) {
            BYTE* destination = m_output.pixels.data() + n * stride;
            if (m_columns.empty()) {
                std::ranges::copy(source, destination);
            } else {
                std::ranges::transform(m_columns, destination, [source](WORD column) { return source[column]; });
            }
        }
    }

private:
    std::size_t FirstOutputRowFrom(int y) const {
        const LONGLONG inRegion = std::clamp(y, m_region.top, m_region.bottom) - m_region.top;
        return (inRegion * m_output.size.cy + m_region.Height() - 1) / m_region.Height();
    }

    RECT m_region;
    FrameOutput m_output;
    std::vector<WORD> m_columns;  ///< Of the region, for each of the output's; empty when they are the same.
};

struct Pass {
    int firstRow;
    int step;
};
constexpr Pass kPlainPass[] = {{0, 1}};
constexpr Pass kInterlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

void DecodeRows(GifLzwDecoder& decoder, const CodecFrameInfo& frame, const RegionScaler& scaler) {
    auto row = AllocateOrThrow(kRowBuffer, [&frame] { return std::vector<BYTE>(frame.frameRect.Width()); });
    const int endRow = frame.interlaced ? frame.frameRect.Height() : scaler.LastSourceRow() + 1;
    for (const Pass& pass : frame.interlaced ? std::span<const Pass>(kInterlacedPasses) : kPlainPass) {
        for (int y = pass.firstRow; y < endRow; y += pass.step) {
            decoder.DecodePixels(row);
            scaler.Write(y, row);
        }
    }
}

}  // namespace

void CGifCodec::Begin(CImageStream& stream, CodecImageInfo* info) {
    End();
    ParseStructure(stream);
    if (info != nullptr) {
        *info = {.format = ImageFormat::Gif,
                 .size = m_screenSize,
                 .background = m_backgroundIndex < m_globalTable.count
                                   ? m_globalTable.entries[m_backgroundIndex].Color()
                                   : CodecImageInfo::kNoBackground,
                 .bitsPerPixel = kBitsPerPixel,
                 .frameCount = static_cast<int>(m_frames.size()),
                 .palette = m_globalTable};
    }
}

void CGifCodec::GetFrameInfo(CImageStream& stream, CodecFrameInfo& info, int index) {
    if (HasFrame(index)) {
        ReadFrameRecords(stream, info, index);
    }
}

void CGifCodec::DecodeFrame(CImageStream& stream, const CodecFrameInfo& info, int index) {
    const RECT region = info.frameRect.Intersection(info.targetRect);
    if (region.IsEmpty() || !HasFrame(index) || RECT::At({}, info.output.size).IsEmpty()) {
        return;
    }
    GifLzwDecoder decoder(stream, BeginFrameData(stream, index, info.palette));
    DecodeRows(decoder, info, RegionScaler(region.Offset(-info.frameRect.left, -info.frameRect.top), info.output));
}

void CGifCodec::End() noexcept {
    m_screenSize = {};
    m_frames.clear();
    m_globalTable = {.count = 0};
    m_backgroundIndex = 0;
    m_globalTableBits = 0;
}

void CGifCodec::ParseStructure(CImageStream& stream) {
    stream.SeekToBegin();
    const std::span<const BYTE> signature = stream.ReadBlock(kSignatures[0].size());
    if (std::ranges::none_of(kSignatures,
                             [&](auto each) { return std::ranges::equal(BytesOfText(each), signature); })) {
        ThrowError(IDS_ERR_MALFORMED_IMAGE, kBadSignature);
    }
    ReadScreenDescriptor(stream);
    ListFrames(stream);
    if (m_frames.empty()) {
        ThrowError(IDS_ERR_MALFORMED_IMAGE, kNoImage);
    }
}

void CGifCodec::ReadScreenDescriptor(CImageStream& stream) {
    m_screenSize = {stream.ReadWord(), stream.ReadWord()};
    const DescriptorFlags flags{stream.ReadByte()};
    m_globalTableBits = flags.TableBits();
    m_backgroundIndex = stream.ReadByte();
    stream.ReadByte();  // The pixels' aspect ratio.
    m_globalTable = ToPalette(stream.ReadBlock(flags.TableBytes()));
}

void CGifCodec::ListFrames(const CImageStream& stream) {
    DWORD pendingControl = 0;
    for (BlockWalker blocks(stream); !blocks.AtEnd();) {
        const BYTE introducer = blocks.Take();
        if (introducer == kExtensionIntroducer) {
            pendingControl = blocks.Take() == kGraphicControlLabel ? blocks.Offset() : 0;
            blocks.SkipSubBlocks();
        } else if (introducer == kImageIntroducer) {
            m_frames.push_back({std::exchange(pendingControl, 0), blocks.Offset()});
            blocks.SkipImage();
        } else if (introducer == kTrailer || !m_frames.empty()) {
            return;
        } else {
            ThrowError(IDS_ERR_MALFORMED_IMAGE, kUnknownBlock);
        }
    }
}

void CGifCodec::ReadFrameRecords(CImageStream& stream, CodecFrameInfo& info, int index) const {
    const FrameOffsets& offsets = m_frames[index];
    ControlFlags control{0};
    info.delay = CodecFrameInfo::kDefaultDelay;
    info.transparentIndex = kNoTransparency;
    if (offsets.control != 0) {
        stream.Seek(offsets.control, FILE_BEGIN);
        stream.ReadByte();  // The block's size.
        control = {stream.ReadByte()};
        info.delay = stream.ReadWord();
        const BYTE transparentIndex = stream.ReadByte();
        info.transparentIndex = control.HasTransparency() ? transparentIndex : kNoTransparency;
    }
    info.disposal = control.Disposal();
    info.waitsForUserInput = control.WaitsForUserInput();

    stream.Seek(offsets.descriptor, FILE_BEGIN);
    const POINT origin{stream.ReadWord(), stream.ReadWord()};
    info.frameRect = RECT::At(origin, {stream.ReadWord(), stream.ReadWord()});
    const DescriptorFlags flags{stream.ReadByte()};
    info.interlaced = flags.IsInterlaced();
    info.bytesPerPixel = 1;
    info.withMask = false;
    if (info.palette != nullptr) {
        ReadFramePalette(stream, flags.bits, info.palette);
    }
}

void CGifCodec::ReadFramePalette(CImageStream& stream, BYTE packed, PaletteBlock* palette) const {
    const std::span<const BYTE> localTable = stream.ReadBlock(DescriptorFlags{packed}.TableBytes());
    if (palette != nullptr) {
        *palette = localTable.empty() ? m_globalTable : ToPalette(localTable);
    }
}

int CGifCodec::BeginFrameData(CImageStream& stream, int index, PaletteBlock* palette) const {
    stream.Seek(m_frames[index].descriptor, FILE_BEGIN);
    stream.Advance(kFrameRectBytes);
    ReadFramePalette(stream, stream.ReadByte(), palette);
    const BYTE minimumCodeSize = stream.ReadByte();
    return minimumCodeSize != 0 ? minimumCodeSize : m_globalTableBits;
}
