#include "services/sound/wave_image.h"

#include <cstring>

std::optional<WaveImage> WaveImage::Parse(std::span<const BYTE> bytes) {
    constexpr std::size_t kFormatOffset = 20;
    constexpr std::size_t kHeaderBytes = 44;
    static_assert(sizeof(WAVEFORMATEX) == 16, "the record is copied from the header as it is");

    if (bytes.size() < kHeaderBytes) {
        return std::nullopt;
    }
    WaveImage image{.samples = bytes.subspan(kHeaderBytes)};
    std::memcpy(&image.format, &bytes[kFormatOffset], sizeof image.format);
    return image;
}
