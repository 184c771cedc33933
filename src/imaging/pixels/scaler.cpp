/*
 * Resizes a picture to 24-bit pixels with weighted sums over its columns and rows. ScaleImage
 * builds a weight table for each direction that changes, then runs the horizontal pass, the
 * vertical pass, both by way of a middle picture, or a plain copy. The passes check frame, target
 * and tables before they write. RowReader turns source rows into packed words, WeighColumns adds
 * them up and Store brings the sums back to bytes; until then a sum keeps the factor
 * kScaleWeightSum.
 */
#include "imaging/pixels/scaler.h"

#include <algorithm>
#include <new>

#include "imaging/pixels/page_size.h"
#include "platform/media/codecs/frame.h"

namespace {

/// Blue, green and red side by side in one word, so that one multiplication weighs all three. YUV is clamped only after
/// filtering, so a channel may be negative; each carries a bias that keeps it from borrowing from its neighbour.
using WidePixel = std::uint64_t;
// Three channels take 63 of the 64 bits. Blue gets largest, 255 + 225 + the bias of 256 = 736, and
// 100 times that is 73600, far below 2^21, so a sum over one direction cannot run into the next
// channel.
constexpr int kChannelBits = 21;
// Must outweigh the lowest channel value, which is blue with Y and U at 0: 1772 * -128 / 1000 =
// -226, or 30 with the bias.
constexpr int kChannelBias = 256;
constexpr int kSampleValues = 256;

// Multiplies instead of joining bits, because a channel may be negative. It then borrows from the
// channel above until kBias is added, which restores both.
constexpr WidePixel Widen(int blue, int green, int red) {
    return static_cast<WidePixel>(blue + std::int64_t{green} * (1 << kChannelBits) +
                                  std::int64_t{red} * (std::int64_t{1} << 2 * kChannelBits));
}

constexpr WidePixel kBias = Widen(kChannelBias, kChannelBias, kChannelBias);

/// One channel of a weighted sum of pixels, without the bias.
constexpr int ChannelOf(WidePixel sum, int channel) {
    // Correct only when the weights in `sum` add up to kScaleWeightSum, since the bias then counts
    // 256 * 100 = 25600. The result is still 100 times the channel and may be negative.
    return static_cast<int>(sum >> channel * kChannelBits & ((1 << kChannelBits) - 1)) - kChannelBias * kScaleWeightSum;
}

// Rounds to nearest and clamps before dividing, so the quotient fits a byte. With a divisor of
// 100, 12350 gives 12400 / 100 = 124, -500 gives 0 and 27700 gives 255.
template <int kDivisor>
constexpr BYTE RoundToByte(int sum) {
    return static_cast<BYTE>(static_cast<unsigned>(std::clamp(sum + kDivisor / 2, 0, (kSampleValues - 1) * kDivisor)) /
                             kDivisor);
}

void Store(WidePixel sum, BYTE* pixel) {
    for (int channel = 0; channel < kScaledPixelBytes; ++channel) {
        pixel[channel] = RoundToByte<kScaleWeightSum>(ChannelOf(sum, channel));
    }
}

/// What each value of Y, U and V adds to a pixel. Every term is truncated by itself.
struct YuvTerms {
    // Full-range coefficients, in thousandths.
    static constexpr int kWhole = 1000;
    static constexpr int kBlueFromU = 1772;
    static constexpr int kGreenFromU = -344;
    static constexpr int kGreenFromV = -714;
    static constexpr int kRedFromV = 1402;

    std::array<WidePixel, kSampleValues> y{}, u{}, v{};

    constexpr YuvTerms() {
        for (int value = 0; value < kSampleValues; ++value) {
            const int chroma = value - kSampleValues / 2;
            // Only the Y term carries the bias, so that Y + U + V holds it exactly once, as
            // ChannelOf expects.
            y[value] = Widen(value, value, value) + kBias;
            // For U = V = 228, chroma is 100: U adds 177 to blue and -34 to green, V adds -71 to
            // green and 140 to red. With Y = 100, green comes to -5, which the bias lifts to 251.
            u[value] = Widen(kBlueFromU * chroma / kWhole, kGreenFromU * chroma / kWhole, 0);
            v[value] = Widen(0, kGreenFromV * chroma / kWhole, kRedFromV * chroma / kWhole);
        }
    }
};
constexpr YuvTerms kYuvTerms;

/// Empty unless the kind and the format match.
ConstFrame FrameOf(const ScaleSource& source) {
    const bool rgb = source.kind == ScaleSourceKind::Rgb24 && IsOfFamily(source.format, ColorFamily::Rgb24);
    const bool yuv = source.kind == ScaleSourceKind::Yuv420 && IsOfFamily(source.format, ColorFamily::Yuv420);
    if (!rgb && !yuv) {
        return {};
    }
    // Every accepted RGB format is read as Rgb888 from here on, so the code below compares with
    // that one value. The last argument is the row length in pixels, padding included.
    return ConstFrame::Over(source.bytes, source.size, rgb ? ColorFormat::Rgb888 : source.format,
                            source.size.cx + source.rowPadding);
}

Plane PlaneOf(const ScaleTarget& target, int pixelBytes) {
    if (pixelBytes != kScaledPixelBytes) {
        return {};
    }
    return Plane::Over(target.bytes, target.size, pixelBytes, target.size.cx + target.rowPadding);
}

// The largest entry of `last` is the highest sample that a pass will read. The sizes are compared
// first because max must not get an empty range, such as a table that was never built.
bool Fits(const ScaleWeightTable& table, int sourceSize, int targetSize) {
    return std::ssize(table.last) == targetSize && std::ranges::max(table.last) < sourceSize;
}

/// Reads the rows of a source as wide pixels.
class RowReader {
public:
    explicit RowReader(const ConstFrame& frame) : m_frame(frame), m_row(frame.size.cx) {}

    /// Valid until the next call.
    const WidePixel* Read(int y) {
        if (m_frame.format == ColorFormat::Rgb888) {
            ReadRgb(m_frame.planes[0].Row(y), m_row.data(), m_frame.size.cx);
            return m_row.data();
        }
        const BYTE* const luma = m_frame.planes[0].Row(y);
        // Two luma rows share a chroma row. The limit matters for an odd height whose chroma plane
        // is rounded down: with 5 rows over 2 chroma rows, y = 4 gives 2 and is held to 1.
        const int chromaRow = std::min(y / 2, m_frame.planes[1].size.cy - 1);
        const BYTE* const chroma = m_frame.planes[1].Row(chromaRow);
        if (m_frame.format == ColorFormat::Yuv420SemiPlanar) {
            // V comes first in each chroma pair, so U starts one byte later and both advance by
            // two.
            ReadYuv<2>(luma, chroma + 1, chroma, m_row.data(), m_frame.size.cx);
        } else {
            ReadYuv<1>(luma, chroma, m_frame.planes[2].Row(chromaRow), m_row.data(), m_frame.size.cx);
        }
        return m_row.data();
    }

private:
    static void ReadRgb(const BYTE* bgr, WidePixel* row, int width) {
        for (int x = 0; x < width; ++x, bgr += kScaledPixelBytes) {
            row[x] = Widen(bgr[0], bgr[1], bgr[2]) + kBias;
        }
    }

    template <int kChromaStep>
    static void ReadYuv(const BYTE* luma, const BYTE* u, const BYTE* v, WidePixel* row, std::ptrdiff_t width) {
        WidePixel chroma = 0;
        for (std::ptrdiff_t pair = 0; pair < width / 2; ++pair) {
            chroma = kYuvTerms.u[u[pair * kChromaStep]] + kYuvTerms.v[v[pair * kChromaStep]];
            row[2 * pair] = kYuvTerms.y[luma[2 * pair]] + chroma;
            row[2 * pair + 1] = kYuvTerms.y[luma[2 * pair + 1]] + chroma;
        }
        // An odd last pixel takes the chroma of the pair before it. A width of 1 has no such pair,
        // so chroma stays 0 and the pixel comes out grey.
        if (width % 2 != 0) {
            row[width - 1] = kYuvTerms.y[luma[width - 1]] + chroma;
        }
    }

    ConstFrame m_frame;
    std::vector<WidePixel> m_row;
};

WidePixel WeighColumns(const WidePixel* row, const ScaleWeightTable& columns, int x) {
    const WidePixel* sample = row + columns.first[x];
    WidePixel sum = 0;
    for (const WidePixel weight : columns.WeightsOf(x)) {
        sum += weight * *sample++;
    }
    return sum;
}

/// Bytes need no conversion and their sums fit 16 bits, which makes for wide vectors.
void ScaleRgbRows(const ConstPlane& from, const Plane& to, const ScaleWeightTable& rows) {
    std::vector<std::uint16_t> sums(to.RowBytes());
    for (int y = 0; y < to.size.cy; ++y) {
        // Starting at half the divisor makes the division below round to nearest. The sum cannot
        // pass 50 + 100 * 255 = 25550, and nothing in it is negative, so no clamping is needed.
        std::ranges::fill(sums, kScaleWeightSum / 2);
        int sourceRow = rows.first[y];
        for (const std::uint16_t weight : rows.WeightsOf(y)) {
            std::transform(
                sums.begin(), sums.end(), from.Row(sourceRow++), sums.begin(),
                [weight](std::uint16_t sum, BYTE value) { return static_cast<std::uint16_t>(sum + weight * value); });
        }
        std::ranges::transform(sums, to.Row(y),
                               [](std::uint16_t sum) { return static_cast<BYTE>(sum / kScaleWeightSum); });
    }
}

// Converts a source row each time an output row uses it. The weighted words keep their bias until
// Store takes it off.
void ScaleYuvRows(const ConstFrame& from, const Plane& to, const ScaleWeightTable& rows) {
    RowReader reader(from);
    std::vector<WidePixel> sums(to.size.cx);
    for (int y = 0; y < to.size.cy; ++y) {
        std::ranges::fill(sums, 0);
        int sourceRow = rows.first[y];
        for (const WidePixel weight : rows.WeightsOf(y)) {
            std::transform(sums.begin(), sums.end(), reader.Read(sourceRow++), sums.begin(),
                           [weight](WidePixel sum, WidePixel pixel) { return sum + weight * pixel; });
        }
        for (int x = 0; x < to.size.cx; ++x) {
            Store(sums[x], to.Row(y) + x * kScaledPixelBytes);
        }
    }
}

bool ScaleBothWays(const ScaleSource& source, std::span<BYTE> temporary, const ScaleTarget& target,
                   const ScaleWeightTable& columns, const ScaleWeightTable& rows) {
    // The middle picture has the target's width and the source's height: 640x480 to 320x240 needs
    // 320 * 480 * 3 = 460800 bytes.
    const SIZE middleSize{target.size.cx, source.size.cy};
    const std::size_t middleBytes = RawFrameSize(middleSize, ColorFormat::Rgb888);
    std::unique_ptr<BYTE[]> allocated;
    if (temporary.size() < middleBytes) {
        allocated.reset(new (std::nothrow) BYTE[RoundUpToPage(middleBytes)]);
        if (!allocated) {
            // One pass needs no middle picture, only row buffers, at the price of filtering the
            // columns anew for every row weight.
            return ScaleImageOnePass(source, target, columns, rows, kScaledPixelBytes);
        }
        temporary = {allocated.get(), middleBytes};
    }
    // The defaults of ScaleSource make the middle picture an unpadded Rgb888 one, so the second
    // pass sums bytes even when the source was YUV. It reads what the first pass wrote and is
    // skipped when that fails.
    return ScaleImageHorizontal(source, {temporary, middleSize}, columns, kScaledPixelBytes) &&
           ScaleImageVertical({temporary, middleSize}, target, rows, kScaledPixelBytes);
}

bool CopyUnscaled(const ScaleSource& source, const ScaleTarget& target) {
    if (source.bytes.data() == target.bytes.data()) {
        return true;
    }
    if (source.kind == ScaleSourceKind::Rgb24) {
        const ConstFrame from = FrameOf(source);
        const Plane to = PlaneOf(target, kScaledPixelBytes);
        if (from && to) {
            CopyPlane(from.planes[0], to);
        }
        return from && to;
    }

    // YUV is copied as one block: 640x480 takes 460800 bytes in 4:2:0 and 614400 in 4:2:2. A
    // format of neither family gives 0 and fails.
    const std::size_t pixels = PixelCount(source.size);
    const std::size_t bytes = IsOfFamily(source.format, ColorFamily::Yuv420)   ? pixels * 3 / 2
                              : IsOfFamily(source.format, ColorFamily::Yuv422) ? pixels * 2
                                                                               : 0;
    if (bytes == 0 || source.bytes.size() < bytes || target.bytes.size() < bytes) {
        return false;
    }
    std::copy_n(source.bytes.begin(), bytes, target.bytes.begin());
    return true;
}

}  // namespace

bool ScaleImageHorizontal(const ScaleSource& source, const ScaleTarget& target, const ScaleWeightTable& columns,
                          int pixelBytes) {
    const ConstFrame from = FrameOf(source);
    const Plane to = PlaneOf(target, pixelBytes);
    if (!from || !to || from.size.cy != to.size.cy || !Fits(columns, from.size.cx, to.size.cx)) {
        return false;
    }
    RowReader reader(from);
    for (int y = 0; y < to.size.cy; ++y) {
        const WidePixel* const row = reader.Read(y);
        for (int x = 0; x < to.size.cx; ++x) {
            Store(WeighColumns(row, columns, x), to.Row(y) + x * kScaledPixelBytes);
        }
    }
    return true;
}

bool ScaleImageVertical(const ScaleSource& source, const ScaleTarget& target, const ScaleWeightTable& rows,
                        int pixelBytes) {
    const ConstFrame from = FrameOf(source);
    const Plane to = PlaneOf(target, pixelBytes);
    if (!from || !to || from.size.cx != to.size.cx || !Fits(rows, from.size.cy, to.size.cy)) {
        return false;
    }
    // Plain bytes can be summed in 16 bits; YUV needs the wide words for its negative and
    // oversized channels.
    if (from.format == ColorFormat::Rgb888) {
        ScaleRgbRows(from.planes[0], to, rows);
    } else {
        ScaleYuvRows(from, to, rows);
    }
    return true;
}

bool ScaleImageOnePass(const ScaleSource& source, const ScaleTarget& target, const ScaleWeightTable& columns,
                       const ScaleWeightTable& rows, int pixelBytes) {
    const ConstFrame from = FrameOf(source);
    const Plane to = PlaneOf(target, pixelBytes);
    if (!from || !to || !Fits(columns, from.size.cx, to.size.cx) || !Fits(rows, from.size.cy, to.size.cy)) {
        return false;
    }
    RowReader reader(from);
    // Both filters multiply, so a sum reaches 100 * 100 times the channel. With its bias blue
    // could come to 736 * 10000 = 7360000, more than 21 bits hold, so each channel gets an int,
    // without the bias.
    std::vector<int> sums(to.RowBytes());
    for (int y = 0; y < to.size.cy; ++y) {
        std::ranges::fill(sums, 0);
        int sourceRow = rows.first[y];
        for (const int weight : rows.WeightsOf(y)) {
            const WidePixel* const row = reader.Read(sourceRow++);
            for (int x = 0; x < to.size.cx; ++x) {
                const WidePixel pixel = WeighColumns(row, columns, x);
                for (int channel = 0; channel < kScaledPixelBytes; ++channel) {
                    sums[x * kScaledPixelBytes + channel] += weight * ChannelOf(pixel, channel);
                }
            }
        }
        // The only rounding on this path. Two passes round twice, so their bytes may differ
        // slightly from these.
        std::ranges::transform(sums, to.Row(y), RoundToByte<kScaleWeightSum * kScaleWeightSum>);
    }
    return true;
}

bool ScaleImage(const ScaleSource& source, std::span<BYTE> temporary, const ScaleTarget& target) {
    if (source.kind == ScaleSourceKind::Unsupported || PixelCount(source.size) == 0) {
        return false;
    }
    const bool widthChanges = source.size.cx != target.size.cx;
    const bool heightChanges = source.size.cy != target.size.cy;
    ScaleWeightTable columns;
    ScaleWeightTable rows;
    // A table is made only for a direction that changes; the other stays empty, and no branch
    // below passes it on.
    if ((widthChanges && !BuildScaleWeightTable(source.size.cx, target.size.cx, columns)) ||
        (heightChanges && !BuildScaleWeightTable(source.size.cy, target.size.cy, rows))) {
        return false;
    }

    if (widthChanges && heightChanges) {
        return ScaleBothWays(source, temporary, target, columns, rows);
    }
    if (widthChanges) {
        return ScaleImageHorizontal(source, target, columns, kScaledPixelBytes);
    }
    return heightChanges ? ScaleImageVertical(source, target, rows, kScaledPixelBytes) : CopyUnscaled(source, target);
}
