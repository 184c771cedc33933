/*
 * Converts, sharpens and recolours RGB pixels in tightly packed buffers. The buffer functions
 * check sizes first and then run a plain loop over the pixels, with small helpers for the
 * different pixel widths. Sharpening alone needs extra memory, because it must read unsharpened
 * neighbours while it overwrites the picture. OffsetColorChannels stands apart and works on one
 * colour value.
 */
#include "imaging/pixels/rgb_pixels.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/graphics/color.h"
#include "platform/media/codecs/frame.h"

namespace {

constexpr int kRgb24Bytes = 3;
constexpr int kRgb32Bytes = 4;
constexpr int kNeighbours = 8;
constexpr int kFullChannel = 255;

// Computes (factor * centre - sum of the 8 neighbours) / (factor - 8). The weights add up to the
// divisor, so flat areas keep their value: with factor 16 and 100 all round, (1600 - 800) / 8 =
// 100. A centre of 110 becomes 120. Row y must have a row above and below it.
void SharpenRow(const ConstPlane& original, int y, BYTE* sharpened, int factor) {
    const BYTE* const above = original.Row(y - 1);
    const BYTE* const row = original.Row(y);
    const BYTE* const below = original.Row(y + 1);
    const auto columnAt = [=](int i) { return above[i] + row[i] + below[i]; };
    // Floats hold these sums exactly and their quotients closely enough, and unlike integers they divide in vectors.
    const auto divisor = static_cast<float>(factor - kNeighbours);
    const int end = original.RowBytes() - kRgb24Bytes;
    // The index counts bytes, not pixels. The same channel of the next pixel is 3 bytes on, and
    // starting and ending one pixel in keeps those reads inside the row.
    for (int i = kRgb24Bytes; i < end; ++i) {
        const int neighbours = columnAt(i - kRgb24Bytes) + above[i] + below[i] + columnAt(i + kRgb24Bytes);
        const auto value = static_cast<int>(static_cast<float>(factor * row[i] - neighbours) / divisor);
        sharpened[i] = static_cast<BYTE>(std::clamp(value, 0, kFullChannel));
    }
}

template <typename Projection>
void ReplaceWords(BYTE* pixels, std::size_t count, DWORD key, Projection comparedForm) {
    for (std::size_t i = 0; i < count; ++i) {
        WORD pixel = 0;
        // The buffer is only known to hold bytes, so words are copied in and out without assuming
        // alignment.
        std::memcpy(&pixel, pixels + i * sizeof pixel, sizeof pixel);
        pixel = comparedForm(pixel) == key ? static_cast<WORD>(key + 1) : pixel;
        std::memcpy(pixels + i * sizeof pixel, &pixel, sizeof pixel);
    }
}

// Bytes 0, 1 and 2 are compared with the key's red, green and blue, so key 0x00302010 matches 10
// 20 30 (hex). In 32-bit pixels the fourth byte is neither compared nor changed.
void ReplaceTriples(BYTE* pixels, std::size_t count, int pixelBytes, DWORD key) {
    const std::array keyBytes{GetRValue(key), GetGValue(key), GetBValue(key)};
    for (std::size_t i = 0; i < count; ++i) {
        BYTE* const pixel = pixels + i * pixelBytes;
        if (std::equal(keyBytes.begin(), keyBytes.end(), pixel)) {
            pixel[0] = keyBytes[1];
        }
    }
}

/// Drops the lowest bit of green.
DWORD As555(WORD pixel) {
    constexpr DWORD kBlueBits = 0x1F;
    // The shift moves red and the upper five green bits down by one, and blue is taken from the
    // unshifted pixel. Full green, 0x07E0, becomes 0x03E0.
    return (pixel >> 1 & ~kBlueBits) | (pixel & kBlueBits);
}

}  // namespace

bool ConvertBGR24ToRGB565(std::span<const BYTE> source, std::span<BYTE> target, SIZE size) {
    const std::size_t count = PixelCount(size);
    // Dividing the buffer sizes avoids a product of the pixel count that could overflow.
    if (source.size() / kRgb24Bytes < count || target.size() / sizeof(WORD) < count) {
        return false;
    }
    // Going forwards is what lets the buffers overlap as the header allows: pixel 5 is read from
    // bytes 15 to 17 and written to 10 and 11, behind whatever is still unread.
    for (std::size_t i = 0; i < count; ++i) {
        const BYTE* const bgr = &source[i * kRgb24Bytes];
        const WORD pixel = ToRgb565(RGB(bgr[2], bgr[1], bgr[0]));
        std::memcpy(&target[i * sizeof pixel], &pixel, sizeof pixel);
    }
    return true;
}

bool SharpenRGB24(std::span<BYTE> image, SIZE size, int factor) {
    const auto pixels = Plane::Over(image, size, kRgb24Bytes);
    if (factor <= kNeighbours || !pixels) {
        return false;
    }
    const std::size_t bytes = PixelCount(size) * kRgb24Bytes;
    const std::unique_ptr<BYTE[]> copy(new (std::nothrow) BYTE[bytes]);
    if (!copy) {
        return false;
    }
    std::copy_n(image.begin(), bytes, copy.get());

    // All factors above this one give the same result: the neighbours change a pixel by less than 1.
    constexpr int kLargestFactor = 4096;
    const auto original = ConstPlane::Over({copy.get(), bytes}, size, kRgb24Bytes);
    // The border rows are skipped. A picture under 3 pixels wide or high has no inner pixel, and
    // comes back unchanged with a result of true.
    for (int y = 1; y < size.cy - 1; ++y) {
        SharpenRow(original, y, pixels.Row(y), std::min(factor, kLargestFactor));
    }
    return true;
}

bool ReplaceColorKeyPixels(std::span<BYTE> pixels, SIZE size, DWORD key, KeyPixelType type) {
    constexpr int kBytesByType[] = {sizeof(WORD), sizeof(WORD), kRgb24Bytes, kRgb32Bytes};
    // A negative type turns into a huge index, so the one upper bound below rejects it as well.
    const auto index = static_cast<std::size_t>(type);
    const std::size_t count = PixelCount(size);
    if (pixels.empty() || index >= std::size(kBytesByType) || pixels.size() / kBytesByType[index] < count) {
        return false;
    }
    if (type == KeyPixelType::Rgb565As555) {
        ReplaceWords(pixels.data(), count, key, As555);
    } else if (type == KeyPixelType::Rgb565) {
        ReplaceWords(pixels.data(), count, key, [](WORD pixel) { return DWORD{pixel}; });
    } else {
        ReplaceTriples(pixels.data(), count, kBytesByType[index], key);
    }
    return true;
}

DWORD OffsetColorChannels(DWORD color, int offset) {
    const auto shifted = [offset](int channel) {
        // The offset is limited before the addition, so even an extreme one can't overflow.
        // Channel 200 with offset 100 gets 55 and ends at 255.
        return channel + std::clamp(offset, -channel, kFullChannel - channel);
    };
    return RGB(shifted(GetRValue(color)), shifted(GetGValue(color)), shifted(GetBValue(color)));
}
