/*
 * Stores pixels at four depths and moves blocks between them, with Argb as the common form.
 * Transfer clips the target area, uses two Axis objects to find the source pixel for each target
 * pixel, and then either copies raw rows or, for a change of size or depth or for a blend, has
 * BlendRows read, combine and write one row at a time. Read, Write and the row functions do no
 * clipping, so their callers must pass areas that lie inside the pixmap.
 */
#include "platform/graphics/internal/pixmap.h"

#include <algorithm>
#include <cstring>

#include "platform/core/memory.h"

namespace platform {
namespace {

constexpr int kPaletteEntries = 256;
constexpr LONG kLongestSide = 1 << 20;  // Keeps a row's bytes within an int.

// A packed 24-bit row of 5 pixels takes 15 bytes, an aligned one 16.
int StrideOf(LONG width, int bitsPerPixel, Pixmap::Rows rows) {
    const int bytes = width * (bitsPerPixel / 8);
    return rows == Pixmap::Rows::Packed ? bytes : (bytes + 3) / 4 * 4;
}

// Repeats each channel's top bits in the low bits that 565 lacks, so that full intensity stays
// full: 0xF800 first gives 0xF80000 and then 0xFF0000, not a slightly darker red.
constexpr Argb Expand565(DWORD pixel) {
    const DWORD high = (pixel & 0xF800) << 8 | (pixel & 0x07E0) << 5 | (pixel & 0x001F) << 3;
    return high | (high >> 5 & 0x070007) | (high >> 6 & 0x000300);
}

// Drops the low bits and the alpha. A red of 100 is stored as 12 and reads back as 99.
constexpr WORD Pack565(Argb pixel) {
    return static_cast<WORD>((pixel >> 8 & 0xF800) | (pixel >> 5 & 0x07E0) | (pixel >> 3 & 0x001F));
}

static_assert(Expand565(0x1234) == ToArgb(FromRgb565(0x1234)) && Pack565(Expand565(0x1234)) == 0x1234);

/// Maps the pixels of one axis of a target span to those of a source span.
class Axis {
public:
    Axis(LONG toStart, LONG toLength, LONG fromStart, LONG fromLength)
        : m_toStart(toStart), m_toLength(toLength), m_fromStart(fromStart), m_fromLength(fromLength) {}

    /// The source pixel under the centre of target pixel `position`.
    LONG SourceOf(LONG position) const {
        // Works in half pixels to hit the centre: stretching 2 source pixels over 4 target pixels
        // gives sources 0, 0, 1, 1. With equal lengths the extra half is cut off and each step is
        // exactly one pixel. The 64-bit members keep the product from overflowing.
        return static_cast<LONG>(m_fromStart + (2 * (position - m_toStart) + 1) * m_fromLength / (2 * m_toLength));
    }

    /// Narrows a target span to the pixels whose source is in 0 to `sourceLimit`.
    void Narrow(LONG& start, LONG& end, LONG sourceLimit) const {
        // Sources never decrease along the axis, so the unusable pixels sit at the two ends.
        // Trimming the target instead of the source rectangle leaves the scale as it was.
        while (start < end && SourceOf(start) < 0) {
            ++start;
        }
        while (start < end && SourceOf(end - 1) >= sourceLimit) {
            --end;
        }
    }

private:
    LONGLONG m_toStart;
    LONGLONG m_toLength;
    LONGLONG m_fromStart;
    LONGLONG m_fromLength;
};

/// Replaces `over` by what it makes of `under`. Each case is a loop of its own so that it is vectorised.
void Combine(std::span<Argb> over, std::span<const Argb> under, const Blend& blend) {
    // Without a key this is a value with the top byte set, which a pixel masked to its colour bits
    // can never equal.
    const Argb key = blend.key ? *blend.key & kColorBits : ~kColorBits;
    const auto apply = [&](auto combine) {
        for (std::size_t i = 0; i < over.size(); ++i) {
            const Argb beneath = under[i];
            const Argb combined = combine(over[i], beneath);
            over[i] = (over[i] & kColorBits) == key ? beneath : combined;
        }
    };
    switch (blend.mode) {
        case Blend::Mode::Copy:
            apply([](Argb top, Argb) { return top; });
            break;
        case Blend::Mode::Or:
            apply([](Argb top, Argb bottom) { return top | bottom; });
            break;
        case Blend::Mode::PremultipliedAlpha:
            // The top pixel already contains its alpha, so only the lower one is scaled: an alpha
            // of 255 leaves nothing of it, and 0 leaves all of it.
            apply([](Argb top, Argb bottom) { return top + Scaled(bottom, kFullWeight - WeightOf(top >> 24)); });
            break;
    }
    if (blend.weight != kFullWeight) {
        const DWORD weight = blend.weight;
        for (std::size_t i = 0; i < over.size(); ++i) {
            // Mixed rounds both parts down, so mixing a channel of 255 with itself at weight 128
            // would give 127 + 127 = 254. Equal pixels, among them those left out by the key, are
            // therefore kept as they are.
            over[i] = over[i] == under[i] ? under[i] : Mixed(over[i], under[i], weight);
        }
    }
}

// Moves stored bytes without decoding them, so both pixmaps must have the same depth. The rows
// must not overlap, as memcpy requires.
void CopyRows(Pixmap& target, const RECT& area, const Pixmap& source, POINT from) {
    const std::size_t bytes = static_cast<std::size_t>(area.Width()) * (target.BitsPerPixel() / 8);
    for (LONG row = 0; row < area.Height(); ++row) {
        std::memcpy(target.At({area.left, area.top + row}), source.At({from.x, from.y + row}), bytes);
    }
}

void BlendRows(Pixmap& target, const RECT& area, const Pixmap& source, const Axis& columns, const Axis& rows,
               const Blend& blend) {
    const LONG firstColumn = columns.SourceOf(area.left);
    std::vector<Argb> sourceRow(columns.SourceOf(area.right - 1) - firstColumn + 1);
    std::vector<Argb> over(area.Width());
    std::vector<Argb> under(area.Width());
    for (LONG y = area.top; y < area.bottom; ++y) {
        const POINT from{firstColumn, rows.SourceOf(y)};
        // Equal counts mean that each target column advances the source by exactly one pixel, so
        // the row can be read straight into `over`.
        if (sourceRow.size() == over.size()) {
            source.Read(from, over);
        } else {
            source.Read(from, sourceRow);
            for (LONG x = area.left; x < area.right; ++x) {
                over[x - area.left] = sourceRow[columns.SourceOf(x) - firstColumn];
            }
        }
        target.Read({area.left, y}, under);
        Combine(over, under, blend);
        target.Write({area.left, y}, over);
    }
}

}  // namespace

Pixmap::Pixmap(SIZE size, int bitsPerPixel, Rows rows)
    : m_size(size),
      m_bitsPerPixel(bitsPerPixel),
      m_stride(StrideOf(size.cx, bitsPerPixel, rows)),
      m_bytes(static_cast<std::size_t>(m_stride) * size.cy) {
    for (int grey = 0; IsIndexed() && grey < kPaletteEntries; ++grey) {
        m_palette.push_back(ToArgb(RGB(grey, grey, grey)));
    }
}

std::shared_ptr<Pixmap> Pixmap::Allocate(SIZE size, int bitsPerPixel, Rows rows) {
    const bool validDepth = bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    // The sides are checked before the stride is worked out, and the total is multiplied in 64
    // bits: the largest 32-bit pixmap would need 2^42 bytes.
    if (!validDepth || std::min(size.cx, size.cy) <= 0 || std::max(size.cx, size.cy) > kLongestSide) {
        return nullptr;
    }
    if (static_cast<ULONGLONG>(StrideOf(size.cx, bitsPerPixel, rows)) * size.cy > GlobalMemoryStatus().dwAvailPhys) {
        return nullptr;
    }
    return std::make_shared<Pixmap>(size, bitsPerPixel, rows);
}

Argb Pixmap::Decode(DWORD value) const {
    switch (m_bitsPerPixel) {
        case 8:
            return m_palette[static_cast<BYTE>(value)];
        case 16:
            return Expand565(value);
        default:
            return value;
    }
}

// Combine compares a key with pixels that have been read back, so a key for a 16-bit source
// matches only after the same loss of low bits.
Argb Pixmap::AsStored(COLORREF color) const {
    return m_bitsPerPixel == 16 ? Expand565(ToRgb565(color)) : ToArgb(color);
}

void Pixmap::Read(POINT start, std::span<Argb> pixels) const {
    const BYTE* bytes = At(start);
    switch (m_bitsPerPixel) {
        case 8:
            std::transform(bytes, bytes + pixels.size(), pixels.begin(),
                           [this](BYTE index) { return m_palette[index]; });
            break;
        case 16:
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                WORD pixel = 0;
                std::memcpy(&pixel, bytes + i * sizeof pixel, sizeof pixel);
                pixels[i] = Expand565(pixel);
            }
            break;
        case 24:
            for (Argb& pixel : pixels) {
                // The bytes lie in the order blue, green, red, and the alpha byte comes out as 0.
                pixel = bytes[0] | bytes[1] << 8 | bytes[2] << 16;
                bytes += 3;
            }
            break;
        default:
            std::memcpy(pixels.data(), bytes, pixels.size_bytes());
    }
}

void Pixmap::Write(POINT start, std::span<const Argb> pixels) {
    BYTE* bytes = At(start);
    switch (m_bitsPerPixel) {
        case 16:
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                const WORD pixel = Pack565(pixels[i]);
                std::memcpy(bytes + i * sizeof pixel, &pixel, sizeof pixel);
            }
            break;
        case 24:
            for (const Argb pixel : pixels) {
                // Takes the three low bytes of the pixel, which on a little-endian machine are
                // blue, green and red, as Read expects them.
                std::memcpy(bytes, &pixel, 3);
                bytes += 3;
            }
            break;
        case 32:
            std::memcpy(bytes, pixels.data(), pixels.size_bytes());
    }
}

void Pixmap::Fill(const RECT& area, Argb pixel) {
    const RECT inside = area.Intersection(Bounds());
    if (inside.IsEmpty()) {
        return;
    }
    // Only the first row is converted to the stored form; the others are copied from it.
    Write(inside.TopLeft(), std::vector<Argb>(inside.Width(), pixel));
    for (LONG y = inside.top + 1; y < inside.bottom; ++y) {
        CopyRows(*this, {inside.left, y, inside.right, y + 1}, *this, inside.TopLeft());
    }
}

void Transfer(Pixmap& target, const RECT& to, const Pixmap& source, const RECT& from, const Blend& blend,
              const std::optional<RECT>& clip) {
    RECT area = to.Intersection(clip.value_or(to)).Intersection(target.Bounds());
    if (area.IsEmpty() || from.IsEmpty() || blend.weight == 0) {
        return;
    }
    if (&target == &source) {
        // The copy is a different object, so the inner call does not come back here.
        Transfer(target, to, Pixmap(source), from, blend, clip);  // The blocks may overlap.
        return;
    }
    const Axis columns(to.left, to.Width(), from.left, from.Width());
    const Axis rows(to.top, to.Height(), from.top, from.Height());
    // From here on each remaining target pixel has a source pixel inside the source, which the row
    // functions rely on.
    columns.Narrow(area.left, area.right, source.Size().cx);
    rows.Narrow(area.top, area.bottom, source.Size().cy);
    if (area.IsEmpty()) {
        return;
    }
    const bool plainCopy = blend.mode == Blend::Mode::Copy && !blend.key && blend.weight == kFullWeight;
    if (plainCopy && to.Size() == from.Size() && target.BitsPerPixel() == source.BitsPerPixel()) {
        // The source corner follows what was clipped: if `to` starts at 10, the area at 15 and
        // `from` at 3, copying starts at source column 8.
        CopyRows(target, area, source, {columns.SourceOf(area.left), rows.SourceOf(area.top)});
    } else {
        BlendRows(target, area, source, columns, rows, blend);
    }
}

}  // namespace platform
