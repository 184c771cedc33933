/*
 * Works out where the planes of a frame lie in one block of memory, from a table of what each
 * colour format needs. FrameLayout::Of looks the format up, rejects sizes it cannot have and
 * appends the planes one after another, so the running total ends as the size of the buffer.
 * OwnedFrame allocates by that result. Packed 4:2:2 formats come from a table of their own, which
 * also gives their byte order.
 */
#include "platform/media/codecs/frame.h"

#include <algorithm>
#include <cstring>

namespace {

/// JPEG's limit, and far enough from any overflow.
constexpr int kMaxSide = 65535;

struct FormatTraits {
    ColorFormat format;
    int pixelBytes;    ///< In the first plane.
    int chromaPlanes;  ///< One holds U and V in pairs; two hold them apart.
    SIZE chromaStep;   ///< The pixels that share one chroma sample.
};

constexpr FormatTraits kFormats[] = {
    {ColorFormat::Yuv420SemiPlanar, 1, 1, {2, 2}}, {ColorFormat::Yuv420Planar, 1, 2, {2, 2}},
    {ColorFormat::Yuv422Planar, 1, 2, {2, 1}},     {ColorFormat::Yuv444Planar, 1, 2, {1, 1}},
    {ColorFormat::Yuv444Packed, 3, 0, {1, 1}},     {ColorFormat::Rgb565, 2, 0, {1, 1}},
    {ColorFormat::Rgb555, 2, 0, {1, 1}},           {ColorFormat::Rgb888, 3, 0, {1, 1}},
};

constexpr std::pair<ColorFormat, PackedOrder> kPackedOrders[] = {
    {ColorFormat::PackedY0UY1V, {.y0 = 0, .u = 1, .y1 = 2, .v = 3}},
    {ColorFormat::PackedY0VY1U, {.y0 = 0, .u = 3, .y1 = 2, .v = 1}},
    {ColorFormat::PackedUY0VY1, {.y0 = 1, .u = 0, .y1 = 3, .v = 2}},
    {ColorFormat::PackedUY1VY0, {.y0 = 3, .u = 0, .y1 = 1, .v = 2}},
    {ColorFormat::PackedVY0UY1, {.y0 = 1, .u = 2, .y1 = 3, .v = 0}},
    {ColorFormat::PackedVY1UY0, {.y0 = 3, .u = 2, .y1 = 1, .v = 0}},
    {ColorFormat::PackedY1UY0V, {.y0 = 2, .u = 1, .y1 = 0, .v = 3}},
    {ColorFormat::PackedY1VY0U, {.y0 = 2, .u = 3, .y1 = 0, .v = 1}},
};

std::optional<FormatTraits> TraitsOf(ColorFormat format) {
    // A packed 4:2:2 format stores two pixels in four bytes, hence 2 bytes a pixel in groups two
    // wide.
    if (PackedOrderOf(format)) {
        return FormatTraits{format, 2, 0, {2, 1}};
    }
    const auto* traits = std::ranges::find(kFormats, format, &FormatTraits::format);
    return traits == std::end(kFormats) ? std::nullopt : std::optional(*traits);
}

bool CanHaveSize(const FormatTraits& traits, SIZE size) {
    // A packed pair cannot be split, so its width must be even; formats with chroma planes take
    // odd widths and round down.
    const bool wholeGroups = traits.chromaPlanes > 0 || size.cx % traits.chromaStep.cx == 0;
    return wholeGroups && size.cx >= traits.chromaStep.cx && size.cy >= traits.chromaStep.cy && size.cy <= kMaxSide;
}

}  // namespace

std::optional<FrameLayout> FrameLayout::Of(SIZE size, ColorFormat format, int rowPixels) {
    const auto traits = TraitsOf(format);
    rowPixels = rowPixels == 0 ? size.cx : rowPixels;
    // The width needs no limit of its own, because it cannot exceed rowPixels, which has one.
    if (!traits || !CanHaveSize(*traits, size) || rowPixels < size.cx || rowPixels > kMaxSide) {
        return std::nullopt;
    }

    FrameLayout layout;
    const auto append = [&layout](int index, int stride, SIZE planeSize, int sampleBytes) {
        layout.planes[index] = {layout.bytes, stride, planeSize, sampleBytes};
        layout.bytes += static_cast<std::size_t>(stride) * planeSize.cy;
    };
    append(0, rowPixels * traits->pixelBytes, size, traits->pixelBytes);

    // Rounding down gives a 5x3 planar 4:2:0 frame chroma of 2x1: Y takes 15 bytes, U starts at
    // 15, V at 17, and the total is 19.
    const SIZE chromaSize{size.cx / traits->chromaStep.cx, size.cy / traits->chromaStep.cy};
    if (traits->chromaPlanes == 1) {
        // A pair of U and V spans two pixels, so the chroma stride in bytes equals that of luma.
        append(1, rowPixels, chromaSize, 2);
    } else if (traits->chromaPlanes == 2) {
        append(1, rowPixels / traits->chromaStep.cx, chromaSize, 1);
        append(2, rowPixels / traits->chromaStep.cx, chromaSize, 1);
    }
    return layout;
}

OwnedFrame::OwnedFrame(SIZE size, ColorFormat format) : m_size(size), m_format(format) {
    if (const auto layout = FrameLayout::Of(size, format)) {
        m_length = layout->bytes;
        m_bytes = std::make_unique_for_overwrite<BYTE[]>(m_length);
    }
}

std::optional<PackedOrder> PackedOrderOf(ColorFormat format) {
    for (const auto& [packedFormat, order] : kPackedOrders) {
        if (packedFormat == format) {
            return order;
        }
    }
    return std::nullopt;
}

void CopyPlane(const ConstPlane& source, const Plane& target) {
    for (int y = 0; y < source.size.cy; ++y) {
        // Row by row, since the strides may differ and the bytes between rows may lie outside the
        // plane.
        std::memmove(target.Row(y), source.Row(y), source.RowBytes());
    }
}
