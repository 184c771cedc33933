// Views of the planes of a frame in any colour format.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

#include "platform/core/geometry.h"
#include "platform/media/color_format.h"

/// 0 unless both sides are positive.
constexpr std::size_t PixelCount(SIZE size) {
    return size.cx > 0 && size.cy > 0 ? static_cast<std::size_t>(size.cx) * size.cy : 0;
}

/// A rectangle of samples in somebody else's memory.
template <typename Byte>
struct BasicPlane {
    Byte* data = nullptr;
    int stride = 0;  ///< Bytes from one row to the next.
    SIZE size;       ///< In samples.
    int sampleBytes = 1;

    /// The plane at the start of `bytes`, with rows `rowSamples` apart; 0 stands for the width. It is empty when they
    /// cannot hold it.
    static constexpr BasicPlane Over(std::span<Byte> bytes, SIZE size, int sampleBytes, int rowSamples = 0) {
        rowSamples = rowSamples == 0 ? size.cx : rowSamples;
        if (PixelCount(size) == 0 || rowSamples < size.cx ||
            bytes.size() / sampleBytes < PixelCount({rowSamples, size.cy - 1}) + size.cx) {
            return {};
        }
        return {bytes.data(), rowSamples * sampleBytes, size, sampleBytes};
    }

    constexpr explicit operator bool() const { return data != nullptr; }
    constexpr Byte* Row(int y) const { return data + static_cast<std::ptrdiff_t>(y) * stride; }
    constexpr int RowBytes() const { return size.cx * sampleBytes; }

    constexpr BasicPlane Cropped(const RECT& region) const {
        return {Row(region.top) + region.left * sampleBytes, stride, region.Size(), sampleBytes};
    }

    constexpr operator BasicPlane<const Byte>() const requires(!std::is_const_v<Byte>) {
        return {data, stride, size, sampleBytes};
    }
};
using Plane = BasicPlane<BYTE>;
using ConstPlane = BasicPlane<const BYTE>;

/// Where the planes of a frame lie in its buffer. Chroma sizes are rounded down.
struct FrameLayout {
    struct PlaneLayout {
        std::size_t offset = 0;
        int stride = 0;
        SIZE size;
        int sampleBytes = 1;
    };

    /// Nothing for an unknown format, or a size that the format cannot have. `rowPixels` is the distance between
    /// rows; 0 stands for the width.
    static std::optional<FrameLayout> Of(SIZE size, ColorFormat format, int rowPixels = 0);

    std::array<PlaneLayout, 3> planes;
    std::size_t bytes = 0;
};

/// A frame in somebody else's memory. Planar formats have the planes Y, U and V; the semi-planar one has Y and a plane
/// of two-byte samples; all others have one plane whose samples are pixels.
template <typename Byte>
struct BasicFrame {
    ColorFormat format = ColorFormat::None;
    SIZE size;
    std::array<BasicPlane<Byte>, 3> planes;

    /// The frame at the start of `bytes`. It is empty, and refused wherever it is passed, when they cannot hold it.
    static BasicFrame Over(std::span<Byte> bytes, SIZE size, ColorFormat format, int rowPixels = 0) {
        const auto layout = FrameLayout::Of(size, format, rowPixels);
        if (!layout || bytes.size() < layout->bytes) {
            return {};
        }
        BasicFrame frame{format, size, {}};
        for (std::size_t i = 0; i < frame.planes.size() && layout->planes[i].stride != 0; ++i) {
            const auto& plane = layout->planes[i];
            frame.planes[i] = {bytes.data() + plane.offset, plane.stride, plane.size, plane.sampleBytes};
        }
        return frame;
    }

    constexpr explicit operator bool() const { return planes[0].data != nullptr; }

    constexpr operator BasicFrame<const Byte>() const requires(!std::is_const_v<Byte>) {
        return {format, size, {planes[0], planes[1], planes[2]}};
    }
};
using Frame = BasicFrame<BYTE>;
using ConstFrame = BasicFrame<const BYTE>;

/// A frame with memory of its own, which starts out with unspecified content.
class OwnedFrame {
public:
    OwnedFrame() = default;
    /// Empty when the format cannot have this size.
    OwnedFrame(SIZE size, ColorFormat format);

    explicit operator bool() const { return m_bytes != nullptr; }
    Frame View() { return Frame::Over(Bytes(), m_size, m_format); }
    ConstFrame View() const { return ConstFrame::Over(Bytes(), m_size, m_format); }
    std::span<BYTE> Bytes() { return {m_bytes.get(), m_bytes ? m_length : 0}; }
    std::span<const BYTE> Bytes() const { return {m_bytes.get(), m_bytes ? m_length : 0}; }

private:
    SIZE m_size;
    ColorFormat m_format = ColorFormat::None;
    std::size_t m_length = 0;
    std::unique_ptr<BYTE[]> m_bytes;
};

/// Where the four bytes of a pixel pair lie in a packed 4:2:2 format.
struct PackedOrder {
    int y0;
    int u;
    int y1;
    int v;
};

/// Nothing unless the format is a packed 4:2:2 one.
std::optional<PackedOrder> PackedOrderOf(ColorFormat format);

/// Copies the samples of one plane into another of the same size.
void CopyPlane(const ConstPlane& source, const Plane& target);
