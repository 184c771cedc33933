#include "imaging/pixels/rotate.h"

#include <algorithm>
#include <cstring>

namespace {

/// A tile's source and target rows stay in the first-level cache while it is turned.
constexpr int kTileSide = 32;
constexpr int kMaxSampleBytes = 4;

template <int kSampleBytes>
void ReverseRow(const BYTE* source, BYTE* target, std::ptrdiff_t count) {
    for (std::ptrdiff_t x = 0; x < count; ++x) {
        std::memcpy(target + x * kSampleBytes, source + (count - 1 - x) * kSampleBytes, kSampleBytes);
    }
}

template <int kSampleBytes>
void GatherColumn(const BYTE* source, std::ptrdiff_t stride, BYTE* target, std::ptrdiff_t count) {
    for (std::ptrdiff_t y = 0; y < count; ++y) {
        std::memcpy(target + y * kSampleBytes, source + y * stride, kSampleBytes);
    }
}

/// Column x of the source becomes row x of the target.
template <int kSampleBytes>
void Transpose(const ConstPlane source, const Plane target) {
    for (int left = 0; left < source.size.cx; left += kTileSide) {
        const int right = std::min(left + kTileSide, source.size.cx);
        for (int top = 0; top < source.size.cy; top += kTileSide) {
            const int rows = std::min(kTileSide, source.size.cy - top);
            for (int x = left; x < right; ++x) {
                const BYTE* const column = source.Row(top) + x * kSampleBytes;
                BYTE* const row = target.Row(x) + top * kSampleBytes;
                if (rows == kTileSide) {  // With a constant count the loop is unrolled.
                    GatherColumn<kSampleBytes>(column, source.stride, row, kTileSide);
                } else {
                    GatherColumn<kSampleBytes>(column, source.stride, row, rows);
                }
            }
        }
    }
}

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
    for (std::size_t i = 0; i < from.planes.size() && from.planes[i].data; ++i) {
        RotatePlane(from.planes[i], to.planes[i], rotation);
    }
    return true;
}

}  // namespace

void RotatePlane(const ConstPlane& source, const Plane& target, Rotation rotation) {
    constexpr std::array kBySampleBytes{RotateSamples<1>, RotateSamples<2>, RotateSamples<3>, RotateSamples<4>};
    kBySampleBytes.at(source.sampleBytes - 1)(source, target, rotation);
}

bool RotateYUV420Planar(std::span<const BYTE> source, std::span<BYTE> target, SIZE size, Rotation rotation) {
    return RotateFrame(source, target, size, ColorFormat::Yuv420Planar, rotation);
}

bool RotateYUV420Planar90(std::span<const BYTE> source, std::span<BYTE> target, SIZE size) {
    return RotateYUV420Planar(source, target, size, Rotation::Clockwise90);
}

bool RotateYUV420Planar180(std::span<const BYTE> source, std::span<BYTE> target, SIZE size) {
    return RotateYUV420Planar(source, target, size, Rotation::Half);
}

bool RotateYUV420Planar270(std::span<const BYTE> source, std::span<BYTE> target, SIZE size) {
    return RotateYUV420Planar(source, target, size, Rotation::Clockwise270);
}

bool RotateYUV420SemiPlanar180(std::span<const BYTE> source, std::span<BYTE> target, SIZE size) {
    return RotateFrame(source, target, size, ColorFormat::Yuv420SemiPlanar, Rotation::Half);
}

bool RotateImageBlock(std::span<const BYTE> source, std::span<BYTE> target, Rotation rotation, SIZE sourceSize,
                      int bitsPerPixel, SIZE blockSize) {
    const int pixelBytes = bitsPerPixel / 8;
    if (!IsKnownRotation(rotation) || pixelBytes < 1 || pixelBytes > kMaxSampleBytes || PixelCount(blockSize) == 0 ||
        blockSize.cx > sourceSize.cx || blockSize.cy > sourceSize.cy) {
        return false;
    }

    const bool quarter = IsQuarterTurn(rotation);
    const POINT origin =
        quarter ? POINT{} : POINT{(sourceSize.cx - blockSize.cx) / 2, (sourceSize.cy - blockSize.cy) / 2};
    const auto from = ConstPlane::Over(source, sourceSize, pixelBytes);
    const auto to =
        Plane::Over(target, TurnedSize(blockSize, rotation), pixelBytes, quarter ? sourceSize.cy : blockSize.cx);
    if (!from || !to) {
        return false;
    }
    RotatePlane(from.Cropped(RECT::At(origin, blockSize)), to, rotation);
    return true;
}
