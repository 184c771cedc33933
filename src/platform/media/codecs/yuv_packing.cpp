/*
 * Moves YUV samples between interleaved frames and separate planes. Semi-planar 4:2:0 goes through
 * libyuv, while the packed formats share one byte loop that is driven by a table of lanes and
 * serves both directions. AsPlanar builds on the unpacking and copies only when the frame is not
 * planar yet.
 */
#include "platform/media/codecs/yuv_packing.h"

#include <libyuv/planar_functions.h>

#include <vector>

namespace platform {
namespace {

/// Where the bytes of one plane lie in the rows of a packed frame.
struct Lane {
    // The offsets and steps count bytes: the offset is that of the first group in a row, the step
    // leads to the next group.
    int plane;
    int planeOffset;
    int planeStep;
    int packedOffset;
    int packedStep;
};

std::vector<Lane> LanesOf(ColorFormat packedFormat) {
    if (const auto order = PackedOrderOf(packedFormat)) {
        // Four bytes hold two pixels, so luma needs two lanes, for the even and the odd samples,
        // and each chroma plane one.
        return {{0, 0, 2, order->y0, 4}, {0, 1, 2, order->y1, 4}, {1, 0, 1, order->u, 4}, {2, 0, 1, order->v, 4}};
    }
    return {{0, 0, 1, 0, 3}, {1, 0, 1, 1, 3}, {2, 0, 1, 2, 3}};
}

/// Calls `move` with each byte of the packed frame and the byte of the planar one that corresponds to it.
template <typename PackedFrame, typename PlanarFrame, typename Move>
void ForEachByte(const PackedFrame& packed, const PlanarFrame& planar, Move move) {
    const auto lanes = LanesOf(packed.format);
    // The chroma width is the number of groups: one for each pixel pair in 4:2:2, one for each
    // pixel in 4:4:4. In PackedY0UY1V, group 1 starts at byte 4 and fills Y samples 2 and 3 and
    // sample 1 of U and V.
    const int groups = planar.planes[1].size.cx;
    for (int y = 0; y < packed.size.cy; ++y) {
        for (const Lane lane : lanes) {
            auto* const packedRow = packed.planes[0].Row(y) + lane.packedOffset;
            auto* const planeRow = planar.planes[lane.plane].Row(y) + lane.planeOffset;
            for (int group = 0; group < groups; ++group) {
                move(packedRow[group * lane.packedStep], planeRow[group * lane.planeStep]);
            }
        }
    }
}

}  // namespace

ColorFormat PlanarFormatOf(ColorFormat format) {
    if (IsOfFamily(format, ColorFamily::Yuv420)) {
        return ColorFormat::Yuv420Planar;
    }
    // Whatever is in neither subsampled family ends as 4:4:4, so callers must pass YUV formats
    // only.
    return IsOfFamily(format, ColorFamily::Yuv422) ? ColorFormat::Yuv422Planar : ColorFormat::Yuv444Planar;
}

void UnpackYuv(const ConstFrame& interleaved, const Frame& planar) {
    if (interleaved.format != ColorFormat::Yuv420SemiPlanar) {
        ForEachByte(interleaved, planar, [](BYTE packed, BYTE& sample) { sample = packed; });
        return;
    }
    const auto& [y, u, v] = planar.planes;
    const ConstPlane& pairs = interleaved.planes[1];
    CopyPlane(interleaved.planes[0], y);
    // libyuv sends the first byte of each pair to its first destination. The pairs here start with
    // V, so V takes the place where U is usual; PackYuv does the same.
    libyuv::SplitUVPlane(pairs.data, pairs.stride, v.data, v.stride, u.data, u.stride, u.size.cx, u.size.cy);
}

void PackYuv(const ConstFrame& planar, const Frame& interleaved) {
    if (interleaved.format != ColorFormat::Yuv420SemiPlanar) {
        ForEachByte(interleaved, planar, [](BYTE& packed, BYTE sample) { packed = sample; });
        return;
    }
    const auto& [y, u, v] = planar.planes;
    const Plane& pairs = interleaved.planes[1];
    CopyPlane(y, interleaved.planes[0]);
    libyuv::MergeUVPlane(v.data, v.stride, u.data, u.stride, pairs.data, pairs.stride, u.size.cx, u.size.cy);
}

ConstFrame AsPlanar(const ConstFrame& frame, OwnedFrame& storage) {
    const ColorFormat planarFormat = PlanarFormatOf(frame.format);
    // The result borrows the caller's pixels here and those of `storage` otherwise, so both must
    // outlive it.
    if (frame.format == planarFormat) {
        return frame;
    }
    storage = OwnedFrame(frame.size, planarFormat);
    UnpackYuv(frame, storage.View());
    return storage.View();
}

}  // namespace platform
