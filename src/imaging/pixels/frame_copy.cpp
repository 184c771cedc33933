/*
 * Splits interleaved chroma into planes and copies clipped rectangles between pictures in the
 * caller's buffers. The two chroma functions take their byte counts from FrameParts and share
 * SplitPairs; the rectangle copy works on plane views instead. Sizes are checked before the first
 * write, so a refused call leaves the target as it was.
 */
#include "imaging/pixels/frame_copy.h"

#include <algorithm>

#include "platform/media/codecs/frame.h"

namespace {

struct FrameParts {
    std::size_t lumaBytes;
    std::size_t chromaPairs;

    // A 6 x 4 frame has 24 luma bytes and 24 / 4 = 6 chroma pairs, so 12 chroma bytes and 36 in
    // all.
    explicit FrameParts(SIZE size) : lumaBytes(PixelCount(size)), chromaPairs(lumaBytes / 4) {}
    std::size_t ChromaBytes() const { return 2 * chromaPairs; }
    std::size_t Bytes() const { return lumaBytes + ChromaBytes(); }
};

/// V, U pairs become all U and then all V.
void SplitPairs(const BYTE* pairs, BYTE* planes, std::size_t count) {
    BYTE* const u = planes;
    BYTE* const v = planes + count;
    for (std::size_t i = 0; i < count; ++i) {
        v[i] = pairs[2 * i];
        u[i] = pairs[2 * i + 1];
    }
}

}  // namespace

bool DeinterleaveChroma(std::span<BYTE> frame, std::span<BYTE> scratch, SIZE size) {
    const FrameParts parts(size);
    if (frame.size() < parts.Bytes() || scratch.size() < parts.ChromaBytes()) {
        return false;
    }
    BYTE* const chroma = frame.data() + parts.lumaBytes;
    // Splitting straight into the frame would overwrite pairs not yet read, hence the detour
    // through `scratch`.
    SplitPairs(chroma, scratch.data(), parts.chromaPairs);
    std::copy_n(scratch.data(), parts.ChromaBytes(), chroma);
    return true;
}

bool CopyFrameDeinterleaveChroma(std::span<const BYTE> source, std::span<BYTE> target, SIZE size) {
    const FrameParts parts(size);
    if (source.size() < parts.Bytes() || target.size() < parts.Bytes()) {
        return false;
    }
    std::copy_n(source.data(), parts.lumaBytes, target.data());
    SplitPairs(source.data() + parts.lumaBytes, target.data() + parts.lumaBytes, parts.chromaPairs);
    return true;
}

bool CopyImageRect(std::span<BYTE> target, SIZE targetSize, POINT position, std::span<const BYTE> source,
                   SIZE sourceSize, const RECT& sourceRect, int bytesPerPixel, bool clear) {
    if (bytesPerPixel < 2 || bytesPerPixel > 4) {
        return false;
    }
    const auto from = ConstPlane::Over(source, sourceSize, bytesPerPixel);
    const auto to = Plane::Over(target, targetSize, bytesPerPixel);
    if (!from || !to) {
        return false;
    }
    // Clearing comes before clipping, so the target is zeroed even if nothing is left to copy.
    if (clear) {
        std::fill_n(to.data, PixelCount(targetSize) * bytesPerPixel, BYTE{0});
    }
    // The target's bounds are moved into source coordinates for clipping. With position.x 10 and
    // sourceRect.left 30, dx is -20: target column 0 matches source column 20, and column 30 lands
    // on 10.
    const LONG dx = position.x - sourceRect.left;
    const LONG dy = position.y - sourceRect.top;
    const RECT copied =
        sourceRect.Intersection(RECT::At({}, sourceSize)).Intersection(RECT::At({-dx, -dy}, targetSize));
    if (!copied.IsEmpty()) {
        CopyPlane(from.Cropped(copied), to.Cropped(copied.Offset(dx, dy)));
    }
    return true;
}
