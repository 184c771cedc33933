/*
 * Condenses a codec's findings into a CImageInfo, overwriting all its fields.
 */
#include "foundation/image/image_info.h"

#include <algorithm>

void FillImageInfo(CImageInfo& info, const CodecImageInfo& codecInfo) {
    // Caps the shift: 32 bits per pixel count as 1 << 24 = 16777216 colors, since 1 << 32 does not
    // fit an int.
    constexpr int kMaxColorBits = 24;
    info = {.format = codecInfo.format,
            .size = codecInfo.size,
            .colorCount = codecInfo.hasExtraPaletteEntry ? PaletteBlock::kCapacity + 1
                                                         : 1 << std::min(codecInfo.bitsPerPixel, kMaxColorBits),
            .background = codecInfo.background,
            .frameCount = codecInfo.frameCount,
            .flags = codecInfo.flags};
}
