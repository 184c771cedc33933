#include "osd/controls/text_buffer.h"

#include "foundation/log.h"
#include "platform/graphics/bitmap.h"

namespace {

/// A plain handle, because the managers that free it may be destroyed after any static owner.
HBITMAP g_buffer;

}  // namespace

bool ReserveSharedTextBuffer(SIZE size) {
    constexpr int kBitsPerPixel = 16;

    const std::optional<BITMAP> old = GetObject(g_buffer);
    if (old) {
        size = {std::max(size.cx, old->bmWidth), std::max(size.cy, old->bmHeight)};
        if (size == old->Size()) {
            return true;
        }
    }
    FreeSharedTextBuffer();
    g_buffer = CreateDIBSection(size, kBitsPerPixel).bitmap.Release();
    AppLog(old ? u"maximum Text Buffer size =>MAX_WIDTH_FONT:%d,MAX_HEIGHT_FONT:%d"
               : u"maximum Text Buffer size =>width:%d,height:%d",
           size.cx, size.cy);
    return static_cast<bool>(g_buffer);
}

void FreeSharedTextBuffer() {
    if (g_buffer) {
        DeleteObject(std::exchange(g_buffer, nullptr));
    }
}

HBITMAP GetSharedTextBuffer() {
    return g_buffer;
}
