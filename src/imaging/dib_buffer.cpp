/*
 * Creates and reuses bitmaps with padded rows, and fills areas with one colour and alpha.
 * CreateDIBBuffer keeps a bitmap that already fits; otherwise it frees it, so handles and spans
 * taken earlier are no longer valid.
 */
#include "imaging/dib_buffer.h"

#include <algorithm>

#include "foundation/image/dib_image.h"
#include "foundation/log.h"
#include "platform/graphics/drawing.h"

namespace {

constexpr int kDepths[] = {15, 16, 24, 32};
constexpr int kLeastStoredDepth = 16;

// The stored width includes the padding: 5 pixels padded by 3 are stored as 8, which matches a
// request for 5 but not for 6.
bool HasShape(const DibBuffer& buffer, SIZE size, int depth) {
    const auto description = GetObject(buffer.Get());
    return description && description->Size() == SIZE{size.cx + buffer.rowPad, size.cy} &&
           description->bmBitsPixel == depth;
}

}  // namespace

int RGBBitcountPerPixelInDC(HDC dc) {
    const auto description = GetObject(GetCurrentBitmap(dc));
    if (!description) {
        AppLog(u"Error!! GetCurrentObject(hDC,OBJ_BITMAP) is NULL in RGBBitcountPerPixelInDC(hDC)");
        return 0;
    }
    return description->bmBitsPixel;
}

namespace CamGFunc {

bool CreateDIBBuffer(SIZE size, DibBuffer& buffer, int bitsPerPixel, bool clear) {
    if (size.cx <= 0 || size.cy <= 0 || std::ranges::count(kDepths, bitsPerPixel) == 0) {
        return false;
    }
    const int depth = std::max(bitsPerPixel, kLeastStoredDepth);
    if (HasShape(buffer, size, depth)) {
        // Concerns a kept bitmap only; a new section is not filled here.
        if (clear) {
            std::ranges::fill(buffer.bits, 0);
        }
        return true;
    }
    // The old bitmap goes first, so two are never held at once and a failure leaves `buffer`
    // empty.
    buffer = {};
    const int rowPad = RowPaddingFor(size.cx);
    DibSection section = CreateDIBSection({size.cx + rowPad, size.cy}, depth);
    if (!section) {
        return false;
    }
    buffer.bitmap = std::move(section.bitmap);
    buffer.bits = section.bits;
    buffer.rowPad = rowPad;
    return true;
}

bool ReleaseDIBBuffer(DibBuffer& buffer) {
    return static_cast<bool>(std::exchange(buffer, {}));
}

// Both corners get the same colour and alpha, which makes the gradient flat.
bool GradientFillAlpha(HDC dc, const RECT& area, COLORREF color, BYTE alpha) {
    return GradientFill(dc, TRIVERTEX::At(area.TopLeft(), color, alpha),
                        TRIVERTEX::At({area.right, area.bottom}, color, alpha));
}

bool GradientFillAlpha(HDC dc, HDC workDc, const RECT& area, const RECT& workArea, COLORREF color, BYTE alpha) {
    if (!workDc) {
        return GradientFillAlpha(dc, area, color, alpha);
    }
    return GradientFillAlpha(workDc, workArea, color, alpha) && BitBlt(dc, area, workDc, workArea.TopLeft(), SRCPAINT);
}

}  // namespace CamGFunc
