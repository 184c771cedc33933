#include "foundation/image/dib_image.h"

#include <limits>
#include <utility>

#include "foundation/error.h"
#include "platform/core/units.h"

namespace {

DibSection CreateSection(SIZE size, int bytesPerPixel) {
    DibSection section = CreateDIBSection(size, bytesPerPixel * kBitsPerByte);
    if (!section) {
        ThrowError(IDS_ERR_OUT_OF_MEMORY);
    }
    return section;
}

}  // namespace

CDibImage& CDibImage::operator=(CDibImage&& source) noexcept {
    MoveFrom(source);
    return *this;
}

void CDibImage::Create(int width, int height, int bytesPerPixel, bool withMask) {
    Reset();
    if (width <= 0 || height <= 0) {
        m_state.bytesPerPixel = bytesPerPixel;
        return;
    }
    if (width > std::numeric_limits<int>::max() - RowPaddingFor(width)) {
        ThrowError(IDS_ERR_OUT_OF_MEMORY);
    }
    State state{.size = {width, height}, .padding = RowPaddingFor(width), .bytesPerPixel = bytesPerPixel};
    const SIZE padded{width + state.padding, height};
    state.pixels = CreateSection(padded, bytesPerPixel);
    if (withMask) {
        state.mask = CreateSection(padded, 1);
    }
    if (bytesPerPixel == 1) {
        state.palette = AllocateOrThrow({}, [] { return std::make_unique<PaletteBlock>(); });
    }
    m_state = std::move(state);
}

void CDibImage::MoveFrom(CDibImage& source) noexcept {
    m_state = std::exchange(source.m_state, {});
}

std::span<BYTE> CDibImage::Row(int y) const {
    return Pixels().subspan(y * RowBytes(), static_cast<std::size_t>(Width()) * BytesPerPixel());
}

void CDibImage::ApplyPalette() const {
    if (const PaletteBlock* palette = Palette()) {
        SetDIBColorTable(Bitmap(), palette->entries);
    }
}
