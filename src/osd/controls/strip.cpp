#include "osd/controls/strip.h"

#include <algorithm>
#include <optional>

#include "platform/graphics/drawing.h"

namespace {

std::optional<COLORREF> KeyColorOf(const CDibImage& strip) {
    const PaletteBlock* palette = strip.Palette();
    const int index = strip.Transparent();
    if (palette == nullptr || index < 0 || index >= PaletteBlock::kCapacity) {
        return std::nullopt;
    }
    return palette->entries[index].Color();
}

void Recolor(const CDibImage& strip, const StripColors& colors) {
    PaletteBlock* palette = strip.Palette();
    if (palette == nullptr || colors.replacement == kNoReplacement || colors.replacement == colors.toReplace ||
        colors.replacement == KeyColorOf(strip)) {
        return;
    }
    std::ranges::replace_if(
        palette->entries, [&](PALETTEENTRY entry) { return entry.Color() == colors.toReplace; },
        PALETTEENTRY::Of(colors.replacement));
    strip.ApplyPalette();
}

}  // namespace

RECT CenterIn(const RECT& area, SIZE size) {
    return RECT::At({area.left + (area.Width() - size.cx) / 2, area.top + (area.Height() - size.cy) / 2}, size);
}

SIZE FrameSizeOf(const CDibImage& strip, int frameCount) {
    return frameCount > 0 ? SIZE{strip.Width() / frameCount, strip.Height()} : SIZE{};
}

bool DrawGifStripFrame(HDC dc, const RECT& area, const CDibImage& strip, int frameCount, int frame,
                       const StripColors& colors) {
    if (frame < 0 || frame >= frameCount) {
        return false;
    }
    Recolor(strip, colors);

    const SIZE size = FrameSizeOf(strip, frameCount);
    const RECT from = RECT::At({frame * size.cx, 0}, size);
    const RECT to = CenterIn(area, size);
    const MemoryDC source(dc, strip.Bitmap());
    const std::optional<COLORREF> key = KeyColorOf(strip);
    if (!key) {
        return BitBlt(dc, to, source.Get(), from.TopLeft());
    }
    if (colors.fill != kNoReplacement) {
        FillRect(dc, to, colors.fill);
    }
    return TransparentImage(dc, to, source.Get(), from, *key);
}
