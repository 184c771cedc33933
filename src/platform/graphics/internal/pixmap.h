// Pixels in memory, and the operations on them that drawing and composing share.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/graphics/color.h"

namespace platform {

/// 0xAARRGGBB: the form in which pixels of every depth are worked on.
using Argb = DWORD;

inline constexpr Argb kColorBits = 0x00FFFFFF;
inline constexpr int kFullWeight = 256;

constexpr Argb ToArgb(COLORREF color) {
    return GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
}

constexpr COLORREF ToColorRef(Argb pixel) {
    return ToArgb(pixel);  // Exchanging red and blue is its own inverse.
}

/// Multiplies all four channels by `weight` / kFullWeight, two at a time.
constexpr Argb Scaled(Argb pixel, DWORD weight) {
    constexpr Argb kEvenChannels = 0x00FF00FF;
    return ((pixel & kEvenChannels) * weight >> 8 & kEvenChannels) |
           ((pixel >> 8 & kEvenChannels) * weight & ~kEvenChannels);
}

/// `weight` parts of `over` and the rest of `under`.
constexpr Argb Mixed(Argb over, Argb under, DWORD weight) {
    return Scaled(over, weight) + Scaled(under, kFullWeight - weight);
}

/// Stretches an alpha of 0 to 255 to a weight of 0 to kFullWeight.
constexpr DWORD WeightOf(DWORD alpha) {
    return alpha + (alpha >> 7);
}

/// A top-down picture of 8, 16, 24 or 32 bits a pixel.
class Pixmap {
public:
    enum class Rows { Packed, AlignedToFourBytes };

    Pixmap(SIZE size, int bitsPerPixel, Rows rows = Rows::Packed);

    /// As the constructor, but null for a size or depth that is not valid, or more than the phone's free memory.
    static std::shared_ptr<Pixmap> Allocate(SIZE size, int bitsPerPixel, Rows rows);

    SIZE Size() const { return m_size; }
    RECT Bounds() const { return RECT::At({}, m_size); }
    int BitsPerPixel() const { return m_bitsPerPixel; }
    int Stride() const { return m_stride; }
    bool IsIndexed() const { return m_bitsPerPixel == 8; }

    std::span<BYTE> Bytes() { return m_bytes; }
    BYTE* At(POINT point) { return m_bytes.data() + OffsetOf(point); }
    const BYTE* At(POINT point) const { return m_bytes.data() + OffsetOf(point); }

    /// Of an indexed pixmap.
    std::span<Argb> Palette() { return m_palette; }

    /// The colour of a stored pixel value.
    Argb Decode(DWORD value) const;

    /// What is read back after `color` is written.
    Argb AsStored(COLORREF color) const;

    /// A run of pixels, which must lie inside one row. An indexed pixmap cannot be written.
    void Read(POINT start, std::span<Argb> pixels) const;
    void Write(POINT start, std::span<const Argb> pixels);

    /// Clips `area`.
    void Fill(const RECT& area, Argb pixel);

private:
    std::size_t OffsetOf(POINT point) const {
        return static_cast<std::size_t>(point.y) * m_stride + static_cast<std::size_t>(point.x) * (m_bitsPerPixel / 8);
    }

    SIZE m_size;
    int m_bitsPerPixel;
    int m_stride;
    std::vector<BYTE> m_bytes;
    std::vector<Argb> m_palette;
};

/// How a source pixel meets the one beneath it.
struct Blend {
    enum class Mode { Copy, Or, PremultipliedAlpha };

    Mode mode = Mode::Copy;
    std::optional<Argb> key;     ///< Source pixels of this colour are left out.
    DWORD weight = kFullWeight;  ///< Of the result against what was there.
};

/// Draws `from` of the source at `to`, scaling by the nearest pixel, inside `clip` and both pixmaps.
void Transfer(Pixmap& target, const RECT& to, const Pixmap& source, const RECT& from, const Blend& blend,
              const std::optional<RECT>& clip = std::nullopt);

}  // namespace platform
