/*
 * Unpacks pixel pairs of two luma and two shared chroma bytes into separate planes, optionally
 * with a quarter turn. The public functions narrow down the format and rotation, then reach
 * ConvertTo420 or, for the fuller chroma layouts, an unpacker chosen in ConvertPacked422ToPlanar.
 * A PackedOrder gives the byte positions of both lumas, U and V, so the same row loops serve the
 * different orders. Turned output goes through small unpacked tiles that RotatePlane puts in
 * place.
 */
#include "imaging/pixels/packed422.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "imaging/pixels/rotate.h"
#include "platform/core/units.h"

namespace {

// A pixel pair is read as one word and its bytes are shifted out, so that one loop vectorises for every byte order.
static_assert(std::endian::native == std::endian::little);

using YuvPlanes = std::array<Plane, 3>;

// Position 0 is the byte at the lowest address, which little-endian loading puts in the low bits.
// Bytes 10 20 30 40 (hex) load as 0x40302010, and position 2 shifts by 16 to give 0x30.
BYTE ByteOfPair(const BYTE* row, std::ptrdiff_t pair, int position) {
    DWORD word = 0;
    std::memcpy(&word, row + pair * sizeof word, sizeof word);
    return static_cast<BYTE>(word >> (kBitsPerByte * position));
}

void CopyLuma(const BYTE* row, PackedOrder order, BYTE* luma, std::ptrdiff_t pairs) {
    for (std::ptrdiff_t pair = 0; pair < pairs; ++pair) {
        // The left pixel goes into the low byte, so the little-endian store writes it first.
        const auto both =
            static_cast<WORD>(ByteOfPair(row, pair, order.y0) | ByteOfPair(row, pair, order.y1) << kBitsPerByte);
        std::memcpy(luma + pair * sizeof both, &both, sizeof both);
    }
}

void AverageChroma(const BYTE* upper, const BYTE* lower, int position, BYTE* chroma, std::ptrdiff_t pairs) {
    for (std::ptrdiff_t pair = 0; pair < pairs; ++pair) {
        // The sum is formed as an int, so 255 + 255 does not wrap. The shift rounds down: 100 and
        // 103 give 101.
        chroma[pair] = static_cast<BYTE>((ByteOfPair(upper, pair, position) + ByteOfPair(lower, pair, position)) >> 1);
    }
}

// Each pair has one sample per chroma channel. Writing it twice makes the chroma row as wide as
// the luma row; writing it once keeps half the width.
template <int kCopies>
void RepeatChroma(const BYTE* row, int position, BYTE* chroma, std::ptrdiff_t pairs) {
    for (std::ptrdiff_t pair = 0; pair < pairs; ++pair) {
        std::fill_n(chroma + pair * kCopies, kCopies, ByteOfPair(row, pair, position));
    }
}

void UnpackTo420(const ConstPlane& packed, PackedOrder order, const YuvPlanes& target) {
    const int pairs = packed.size.cx / 2;
    // Two rows are taken at a time because they share one chroma row. With 5 rows, y is 0 and then
    // 2, and row 4 is never read.
    for (int y = 0; y + 1 < packed.size.cy; y += 2) {
        const BYTE* const upper = packed.Row(y);
        const BYTE* const lower = packed.Row(y + 1);
        CopyLuma(upper, order, target[0].Row(y), pairs);
        CopyLuma(lower, order, target[0].Row(y + 1), pairs);
        AverageChroma(upper, lower, order.u, target[1].Row(y / 2), pairs);
        AverageChroma(upper, lower, order.v, target[2].Row(y / 2), pairs);
    }
}

/// To planar 4:2:2 with one copy of each chroma sample, to 4:4:4 with two.
template <int kCopies>
void UnpackEveryRow(const ConstPlane& packed, PackedOrder order, const YuvPlanes& target) {
    const int pairs = packed.size.cx / 2;
    for (int y = 0; y < packed.size.cy; ++y) {
        CopyLuma(packed.Row(y), order, target[0].Row(y), pairs);
        RepeatChroma<kCopies>(packed.Row(y), order.u, target[1].Row(y), pairs);
        RepeatChroma<kCopies>(packed.Row(y), order.v, target[2].Row(y), pairs);
    }
}

/// Where a quarter turn of a picture of `size` takes `area`.
RECT TurnedArea(const RECT& area, SIZE size, Rotation rotation) {
    // For an 8 x 4 picture, the area from (0, 0) to (2, 2) moves to (2, 0) when turned clockwise,
    // the top right of the 4 x 8 result. The other formula, for Clockwise270, moves it to (0, 6),
    // the bottom left. Any rotation but Clockwise90 gets that second formula, so only quarter
    // turns may be passed.
    const POINT origin = rotation == Rotation::Clockwise90 ? POINT{size.cy - area.bottom, area.left}
                                                           : POINT{area.top, size.cx - area.right};
    return RECT::At(origin, area.Size().Exchanged());
}

/// Unpacks tile by tile on the stack, and turns each tile into its place.
void UnpackTo420Turned(const ConstPlane& packed, PackedOrder order, const YuvPlanes& target, Rotation rotation) {
    // Both sides must stay even: a tile then starts and ends on whole pixel pairs and row pairs,
    // and no chroma sample is shared by two tiles.
    constexpr SIZE kTile{128, 128};
    std::array<BYTE, RawFrameSize(kTile, ColorFormat::Yuv420Planar)> tileBytes;
    // The height is rounded down to even, and the turn is computed from this size too. A 5-row
    // source thus fills target columns 0 to 3 and leaves column 4 unwritten, whichever way it
    // turns.
    const RECT whole{0, 0, packed.size.cx, packed.size.cy / 2 * 2};
    for (int top = 0; top < whole.bottom; top += kTile.cy) {
        for (int left = 0; left < whole.right; left += kTile.cx) {
            const RECT area = RECT::At({left, top}, kTile).Intersection(whole);
            // Tiles at the right and bottom edges can be smaller, so the planes are laid out anew
            // over the same bytes for each tile's own size.
            const YuvPlanes tile = Frame::Over(tileBytes, area.Size(), ColorFormat::Yuv420Planar).planes;
            UnpackTo420(packed.Cropped(area), order, tile);

            const RECT luma = TurnedArea(area, whole.Size(), rotation);
            // The halves are exact because tile edges and picture sides are even here. Chroma
            // therefore lands on the samples that belong to the luma area.
            const RECT chroma{luma.left / 2, luma.top / 2, luma.right / 2, luma.bottom / 2};
            RotatePlane(tile[0], target[0].Cropped(luma), rotation);
            RotatePlane(tile[1], target[1].Cropped(chroma), rotation);
            RotatePlane(tile[2], target[2].Cropped(chroma), rotation);
        }
    }
}

// A view, not a copy: doubling the stride skips the rows between. `first` 0 selects rows 0, 2, 4
// and so on, `first` 1 the odd ones.
Plane EverySecondRow(const Plane& plane, int first) {
    return {plane.Row(first), 2 * plane.stride, {plane.size.cx, plane.size.cy / 2}, plane.sampleBytes};
}

/// The pixels of a pair become neighbours in a column, so the result is the turned 4:2:0 one with each chroma row
/// twice.
void UnpackTo422Turned(const ConstPlane& packed, PackedOrder order, const YuvPlanes& target) {
    // The turned 4:2:0 chroma has half as many rows as the target's, so it is written to the even
    // rows first. The copies below then fill the odd rows, and must come after the unpacking.
    const YuvPlanes evenRows{target[0], EverySecondRow(target[1], 0), EverySecondRow(target[2], 0)};
    UnpackTo420Turned(packed, order, evenRows, Rotation::Clockwise90);
    CopyPlane(evenRows[1], EverySecondRow(target[1], 1));
    CopyPlane(evenRows[2], EverySecondRow(target[2], 1));
}

bool ConvertTo420(std::span<const BYTE> source, SIZE size, std::span<BYTE> target, ColorFormat format,
                  Rotation rotation) {
    const auto from = ConstFrame::Over(source, size, format);
    // Room is needed for the luma and two quarter-size chroma planes, 24 + 2 * 6 = 36 bytes for 6
    // x 4 pixels.
    if (!from || target.size() < PixelCount(size) + 2 * (PixelCount(size) / 4)) {
        return false;
    }
    // A single row has no partner to average with, so the call succeeds and writes nothing.
    if (size.cy == 1) {
        return true;
    }
    const auto to = Frame::Over(target, TurnedSize(size, rotation), ColorFormat::Yuv420Planar);
    // The callers have tested the format or pass a fixed one, so that value() finds an order to
    // return.
    const PackedOrder order = PackedOrderOf(format).value();
    if (IsQuarterTurn(rotation)) {
        UnpackTo420Turned(from.planes[0], order, to.planes, rotation);
    } else {
        UnpackTo420(from.planes[0], order, to.planes);
    }
    return true;
}

// Limits what the 422A functions accept; for any other format they return false before touching a
// buffer.
bool StartsWithV(ColorFormat format) {
    return format == ColorFormat::PackedVY0UY1 || format == ColorFormat::PackedVY1UY0;
}

bool IsCameraOrder(ColorFormat format) {
    return PackedOrderOf(format) && format != ColorFormat::PackedY1UY0V && format != ColorFormat::PackedY1VY0U;
}

}  // namespace

bool ConvertPacked422ToYUV420(std::span<const BYTE> source, SIZE size, std::span<BYTE> target, ColorFormat sourceFormat,
                              Rotation rotation) {
    // Formats other than this one go to the 422A functions, which refuse those that don't start
    // with V. A half turn falls to the default branch and is converted unturned.
    const bool startsWithU = sourceFormat == ColorFormat::PackedUY1VY0;
    switch (rotation) {
        case Rotation::Clockwise90:
            return startsWithU ? ConvertPacked422BToYUV420Rot90(source, size, target)
                               : ConvertPacked422AToYUV420Rot90(source, size, target, sourceFormat);
        case Rotation::Clockwise270:
            return startsWithU ? ConvertPacked422BToYUV420Rot270(source, size, target)
                               : ConvertPacked422AToYUV420Rot270(source, size, target, sourceFormat);
        default:
            return startsWithU ? ConvertPacked422BToYUV420(source, size, target)
                               : ConvertPacked422AToYUV420(source, size, target, sourceFormat);
    }
}

bool ConvertPacked422AToYUV420(std::span<const BYTE> source, SIZE size, std::span<BYTE> target,
                               ColorFormat sourceFormat) {
    return StartsWithV(sourceFormat) && ConvertTo420(source, size, target, sourceFormat, Rotation::None);
}

bool ConvertPacked422AToYUV420Rot90(std::span<const BYTE> source, SIZE size, std::span<BYTE> target,
                                    ColorFormat sourceFormat) {
    return StartsWithV(sourceFormat) && ConvertTo420(source, size, target, sourceFormat, Rotation::Clockwise90);
}

bool ConvertPacked422AToYUV420Rot270(std::span<const BYTE> source, SIZE size, std::span<BYTE> target,
                                     ColorFormat sourceFormat) {
    return StartsWithV(sourceFormat) && ConvertTo420(source, size, target, sourceFormat, Rotation::Clockwise270);
}

bool ConvertPacked422BToYUV420(std::span<const BYTE> source, SIZE size, std::span<BYTE> target) {
    return ConvertTo420(source, size, target, ColorFormat::PackedUY1VY0, Rotation::None);
}

bool ConvertPacked422BToYUV420Rot90(std::span<const BYTE> source, SIZE size, std::span<BYTE> target) {
    return ConvertTo420(source, size, target, ColorFormat::PackedUY1VY0, Rotation::Clockwise90);
}

bool ConvertPacked422BToYUV420Rot270(std::span<const BYTE> source, SIZE size, std::span<BYTE> target) {
    return ConvertTo420(source, size, target, ColorFormat::PackedUY1VY0, Rotation::Clockwise270);
}

bool ConvertPacked422ToPlanar(std::span<BYTE> target, ColorFormat targetFormat, Rotation rotation,
                              std::span<const BYTE> source, SIZE size, ColorFormat sourceFormat) {
    // The one turn on offer is tied to both its source and target format. Any other combination
    // with a rotation is refused just below.
    const bool supportedTurn = rotation == Rotation::Clockwise90 && sourceFormat == ColorFormat::PackedY0UY1V &&
                               targetFormat == ColorFormat::Yuv422Planar;
    if (!IsCameraOrder(sourceFormat) || (rotation != Rotation::None && !supportedTurn)) {
        return false;
    }
    // Only Rotation::None can arrive here, since the supported turn requires a 4:2:2 target.
    if (targetFormat == ColorFormat::Yuv420Planar) {
        return ConvertTo420(source, size, target, sourceFormat, rotation);
    }

    const auto from = ConstFrame::Over(source, size, sourceFormat);
    const auto to = Frame::Over(target, TurnedSize(size, rotation), targetFormat);
    if (!from || !to || (targetFormat != ColorFormat::Yuv422Planar && targetFormat != ColorFormat::Yuv444Planar)) {
        return false;
    }
    // The turn has to be tested first: its target is Yuv422Planar too, and the second test would
    // pick the unturned unpacker. The three functions share one signature, so a single call serves
    // them.
    const auto unpack = supportedTurn                               ? UnpackTo422Turned
                        : targetFormat == ColorFormat::Yuv422Planar ? UnpackEveryRow<1>
                                                                    : UnpackEveryRow<2>;
    unpack(from.planes[0], PackedOrderOf(sourceFormat).value(), to.planes);
    return true;
}
