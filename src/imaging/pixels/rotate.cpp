/*
 * Turns pictures by reducing each rotation to a transpose, a row reversal or a plain copy,
 * combined with reading or writing rows bottom up. The frame functions lead to RotateFrame, which
 * checks the buffers and passes each plane to RotatePlane; RotateImageBlock does the same for one
 * cropped plane. RotatePlane then picks the code compiled for the plane's sample size. Rows are
 * written while others are still to be read, so source and target must be separate.
 */
#include "imaging/pixels/rotate.h"
#include "platform/core/units.h"

#include <algorithm>
#include <cstring>

namespace {

/// Planes are turned in tiles, whose source and target rows stay in the first-level cache.
constexpr int kTileSide = 16;
// Within a band, four tiles are done from top to bottom before the walk moves one tile to the
// right.
constexpr int kBandRows = 4 * kTileSide;
constexpr int kMaxSampleBytes = 4;

template <int kSampleBytes>
void ReverseRow(const BYTE* source, BYTE* target, std::ptrdiff_t count) {
    if constexpr (kSampleBytes == 1) {
        // Every vector unit can reverse pairs of bytes and exchange their halves; not every one can reverse bytes.
        const std::ptrdiff_t pairs = count / 2;
        // Pairs are taken from the end of the source. For a b c d e, the first step loads d e and
        // stores e d, the second loads b c and stores c b.
        for (std::ptrdiff_t i = 0; i < pairs; ++i) {
            WORD pair = 0;
            std::memcpy(&pair, source + count - 2 * (i + 1), sizeof pair);
            // Swaps the two bytes: 0x1234 gives 0x12 + 0x123400 = 0x123412, and the cast keeps
            // 0x3412.
            const auto exchanged = static_cast<WORD>(pair / 256 + pair * 256);
            std::memcpy(target + 2 * i, &exchanged, sizeof exchanged);
        }
        // Supplies the byte that an odd count leaves over. For an even count it repeats a value
        // already stored. The row must hold at least one sample.
        target[count - 1] = source[0];
    } else {
        for (std::ptrdiff_t x = 0; x < count; ++x) {
            std::memcpy(target + x * kSampleBytes, source + (count - 1 - x) * kSampleBytes, kSampleBytes);
        }
    }
}

using ByteTile = std::array<BYTE, kTileSide * kTileSide>;

/// A perfect shuffle: it rotates the bits of each byte's index by one, and compiles to vector interleaves.
void Shuffle(const ByteTile& tile, ByteTile& shuffled) {
    constexpr std::size_t kHalf = sizeof tile / 2;
    for (std::size_t i = 0; i < kHalf; ++i) {
        // Byte i of the first half moves to 2i and byte i of the second to 2i + 1, so the top bit
        // of the index becomes its lowest.
        shuffled[2 * i] = tile[i];
        shuffled[2 * i + 1] = tile[kHalf + i];
    }
}

/// Four shuffles exchange the four bits of the row with the four of the column.
void TransposeByteTile(const ConstPlane source, const Plane target) {
    ByteTile tile;
    ByteTile other;
    for (int y = 0; y < kTileSide; ++y) {
        std::memcpy(&tile[y * kTileSide], source.Row(y), kTileSide);
    }
    // The byte at row 1, column 2 has index 0x12 and moves to 0x24, 0x48, 0x90 and finally 0x21,
    // which is row 2, column 1. An even number of shuffles also brings the result back into
    // `tile`.
    Shuffle(tile, other);
    Shuffle(other, tile);
    Shuffle(tile, other);
    Shuffle(other, tile);
    for (int y = 0; y < kTileSide; ++y) {
        std::memcpy(target.Row(y), &tile[y * kTileSide], kTileSide);
    }
}

template <int kSampleBytes>
void TransposeTile(const ConstPlane source, const Plane target) {
    // The shuffles work only on a full 16 x 16 tile of single bytes. Cut-off tiles at the edges
    // and wider samples take the loop below.
    if (kSampleBytes == 1 && source.size == SIZE{kTileSide, kTileSide}) {
        TransposeByteTile(source, target);
        return;
    }
    for (int x = 0; x < source.size.cx; ++x) {
        for (int y = 0; y < source.size.cy; ++y) {
            std::memcpy(target.Row(x) + y * kSampleBytes, source.Row(y) + x * kSampleBytes, kSampleBytes);
        }
    }
}

/// Column x of the source becomes row x of the target.
template <int kSampleBytes>
void Transpose(const ConstPlane source, const Plane target) {
    const auto [width, height] = source.size;
    for (int band = 0; band < height; band += kBandRows) {
        for (int left = 0; left < width; left += kTileSide) {
            for (int top = band; top < std::min(band + kBandRows, height); top += kTileSide) {
                const RECT tile{left, top, std::min(left + kTileSide, width), std::min(top + kTileSide, height)};
                // The target rectangle has its axes exchanged: source columns 16 to 20 of rows 0
                // to 16 go to target columns 0 to 16 of rows 16 to 20.
                TransposeTile<kSampleBytes>(source.Cropped(tile), target.Cropped({top, left, tile.bottom, tile.right}));
            }
        }
    }
}

// Row 0 of the result is the last row of the plane, and the negative stride walks upwards from
// there. No pixels move. The plane must have at least one row.
template <typename Byte>
BasicPlane<Byte> BottomUp(const BasicPlane<Byte>& plane) {
    return {plane.Row(plane.size.cy - 1), -plane.stride, plane.size, plane.sampleBytes};
}

template <int kSampleBytes>
void RotateSamples(const ConstPlane& source, const Plane& target, Rotation rotation) {
    switch (rotation) {
        case Rotation::None:
            CopyPlane(source, target);
            break;
        case Rotation::Clockwise90:
            // Rows 1 2 3 and 4 5 6, read bottom up and transposed, give 4 1, 5 2 and 6 3, a
            // clockwise turn. For Clockwise270 the target is flipped instead, giving 3 6, 2 5 and
            // 1 4.
            Transpose<kSampleBytes>(BottomUp(source), target);
            break;
        case Rotation::Half:
            for (int y = 0; y < source.size.cy; ++y) {
                ReverseRow<kSampleBytes>(source.Row(y), BottomUp(target).Row(y), source.size.cx);
            }
            break;
        case Rotation::Clockwise270:
            Transpose<kSampleBytes>(source, BottomUp(target));
            break;
    }
}

bool RotateFrame(std::span<const BYTE> source, std::span<BYTE> target, SIZE size, ColorFormat format,
                 Rotation rotation) {
    const auto from = ConstFrame::Over(source, size, format);
    const auto to = Frame::Over(target, TurnedSize(size, rotation), format);
    if (!from || !to || !IsKnownRotation(rotation) || target.size() < PixelCount(size) * 3 / 2) {
        return false;
    }
    // Formats use different numbers of planes; the first one without data ends the loop.
    for (std::size_t i = 0; i < from.planes.size() && from.planes[i].data; ++i) {
        RotatePlane(from.planes[i], to.planes[i], rotation);
    }
    return true;
}

}  // namespace

void RotatePlane(const ConstPlane& source, const Plane& target, Rotation rotation) {
    constexpr std::array kBySampleBytes{RotateSamples<1>, RotateSamples<2>, RotateSamples<3>, RotateSamples<4>};
    // The table starts at one byte per sample. at() throws for sizes outside 1 to 4 instead of
    // calling through a bad pointer.
    kBySampleBytes.at(source.sampleBytes - 1)(source, target, rotation);
}

bool RotateYUV420Planar(std::span<const BYTE> source, std::span<BYTE> target, SIZE size, Rotation rotation) {
    switch (rotation) {
        case Rotation::Clockwise90:
            return RotateYUV420Planar90(source, target, size);
        case Rotation::Half:
            return RotateYUV420Planar180(source, target, size);
        case Rotation::Clockwise270:
            return RotateYUV420Planar270(source, target, size);
        // Rotation::None is copied by RotateFrame, and unknown codes are refused there.
        default:
            return RotateFrame(source, target, size, ColorFormat::Yuv420Planar, rotation);
    }
}

bool RotateYUV420Planar90(std::span<const BYTE> source, std::span<BYTE> target, SIZE size) {
    return RotateFrame(source, target, size, ColorFormat::Yuv420Planar, Rotation::Clockwise90);
}

bool RotateYUV420Planar180(std::span<const BYTE> source, std::span<BYTE> target, SIZE size) {
    return RotateFrame(source, target, size, ColorFormat::Yuv420Planar, Rotation::Half);
}

bool RotateYUV420Planar270(std::span<const BYTE> source, std::span<BYTE> target, SIZE size) {
    return RotateFrame(source, target, size, ColorFormat::Yuv420Planar, Rotation::Clockwise270);
}

bool RotateYUV420SemiPlanar180(std::span<const BYTE> source, std::span<BYTE> target, SIZE size) {
    return RotateFrame(source, target, size, ColorFormat::Yuv420SemiPlanar, Rotation::Half);
}

bool RotateImageBlock(std::span<const BYTE> source, std::span<BYTE> target, Rotation rotation, SIZE sourceSize,
                      int bitsPerPixel, SIZE blockSize) {
    const int pixelBytes = bitsPerPixel / kBitsPerByte;
    if (!IsKnownRotation(rotation) || pixelBytes < 1 || pixelBytes > kMaxSampleBytes || PixelCount(blockSize) == 0 ||
        blockSize.cx > sourceSize.cx || blockSize.cy > sourceSize.cy) {
        return false;
    }

    const bool quarter = IsQuarterTurn(rotation);
    // Centres the block, rounding down: a 5-pixel block in a 10-pixel row starts at column 2.
    const POINT origin =
        quarter ? POINT{} : POINT{(sourceSize.cx - blockSize.cx) / 2, (sourceSize.cy - blockSize.cy) / 2};
    const auto from = ConstPlane::Over(source, sourceSize, pixelBytes);
    // After a quarter turn a row holds blockSize.cy pixels but advances by sourceSize.cy. The
    // check above keeps the block no higher than the source, so rows cannot run into each other.
    // The pixels between them are left untouched.
    const auto to =
        Plane::Over(target, TurnedSize(blockSize, rotation), pixelBytes, quarter ? sourceSize.cy : blockSize.cx);
    if (!from || !to) {
        return false;
    }
    RotatePlane(from.Cropped(RECT::At(origin, blockSize)), to, rotation);
    return true;
}
