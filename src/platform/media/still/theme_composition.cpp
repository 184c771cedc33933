// Picture themes: each shot fills one window of a frame.
#include <algorithm>

#include "platform/media/codecs/frame_converter.h"
#include "platform/media/still/composition.h"

namespace platform {
namespace {

constexpr std::size_t kPhotoLayer = 1;
constexpr int kBytesPerPixel = 3;

/// Empty when the record describes no bitmap.
Frame BitmapOf(const ThemeInfo& theme) {
    // Rows are reached through the stride, so padding may follow the pixels, but a row 100 pixels
    // wide needs at least 300 bytes.
    if (theme.bits == nullptr || RECT::At({}, theme.size).IsEmpty() || theme.stride < theme.size.cx * kBytesPerPixel) {
        return {};
    }
    return {ColorFormat::Rgb888, theme.size, {Plane{theme.bits, theme.stride, theme.size, kBytesPerPixel}}};
}

bool HasWholeMask(const ThemeLayer& layer) {
    // The product is taken in 64 bits so that a large rectangle cannot overflow it. A 100 x 50
    // layer with 1 byte per pixel needs 5000 bytes; a longer mask passes too.
    return !layer.rect.IsEmpty() && layer.bytesPerPixel > 0 &&
           std::ssize(layer.mask) >= LONGLONG{layer.rect.Width()} * layer.rect.Height() * layer.bytesPerPixel;
}

/// Copies the photo, which lies at `photoRect`, into the bitmap wherever the layer's mask is open.
void FillWindow(const Plane& bitmap, const ThemeLayer& layer, const ConstPlane& photo, const RECT& photoRect) {
    const ConstPlane mask{layer.mask.data(), layer.rect.Width() * layer.bytesPerPixel, layer.rect.Size(),
                          layer.bytesPerPixel};
    // In template coordinates. Clipping to the window, the photo and the bitmap keeps the three
    // row pointers below in range. With the window's left edge at 40 and the photo's at 30, x = 45
    // tests mask pixel 5, reads photo pixel 15 and writes from byte 135 of the bitmap's row.
    const RECT area = layer.rect.Intersection(photoRect).Intersection(RECT::At({}, bitmap.size));
    for (LONG y = area.top; y < area.bottom; ++y) {
        const BYTE* const maskRow = mask.Row(y - layer.rect.top);
        const BYTE* const photoRow = photo.Row(y - photoRect.top);
        for (LONG x = area.left; x < area.right; ++x) {
            if (maskRow[(x - layer.rect.left) * mask.sampleBytes] == 0) {
                std::copy_n(photoRow + (x - photoRect.left) * kBytesPerPixel, kBytesPerPixel,
                            bitmap.Row(y) + x * kBytesPerPixel);
            }
        }
    }
}

// Keeps nothing of the template between shots but their count: the picture grows in the resource's
// own bitmap, which Finish encodes.
class ThemePicture final : public Composition {
public:
    explicit ThemePicture(ThemeResource& resource) : m_resource(resource) {}

    Progress Add(const ConstFrame& shot) override {
        const ThemeInfo theme = m_resource.GetThemeInfo();
        const Frame bitmap = BitmapOf(theme);
        // With a single window, the photo's own layer is that window.
        const std::size_t firstWindow = theme.layers.size() == kPhotoLayer + 1 ? kPhotoLayer : kPhotoLayer + 1;
        // With four layers the shots go to layers 2 and 3, and the second completes the picture;
        // with two, a single shot goes to layer 1.
        const std::size_t window = firstWindow + m_shots;
        // Also stops a template of fewer than two layers before the photo's layer is read.
        if (!bitmap || window >= theme.layers.size() || !HasWholeMask(theme.layers[window])) {
            return Progress::Failed;
        }
        const RECT& photoRect = theme.layers[kPhotoLayer].rect;
        OwnedFrame photo(photoRect.Size(), ColorFormat::Rgb888);
        if (!ConvertFrame(shot, photo.View())) {
            return Progress::Failed;
        }
        FillWindow(bitmap.planes[0], theme.layers[window], photo.View().planes[0], photoRect);
        // Counted last, so that after a failed conversion the next shot aims at the same window.
        ++m_shots;
        return window + 1 == theme.layers.size() ? Progress::Complete : Progress::NeedsMore;
    }

    StillSample Finish(const PhotoSettings& settings) override {
        return m_shots == 0 ? NoFileDue{} : EncodePhoto(BitmapOf(m_resource.GetThemeInfo()), settings);
    }

private:
    ThemeResource& m_resource;
    std::size_t m_shots = 0;
};

}  // namespace

std::unique_ptr<Composition> StartThemePicture(ThemeResource& resource) {
    return std::make_unique<ThemePicture>(resource);
}

}  // namespace platform
