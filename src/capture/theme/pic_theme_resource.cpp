#include "capture/theme/pic_theme_resource.h"

#include <algorithm>
#include <new>

#include "capture/theme/template_layout.h"
#include "foundation/image/image_decoder.h"
#include "foundation/log.h"
#include "foundation/path_helpers.h"
#include "imaging/color/vo_color_conv.h"
#include "imaging/pixels/rgb_pixels.h"
#include "platform/core/bytes.h"
#include "platform/core/units.h"

namespace {

constexpr ColorFormat ColorFormatOf(ThemeFormat format) {
    switch (format) {
        case ThemeFormat::Rgb565:
            return ColorFormat::Rgb565;
        case ThemeFormat::Rgb888:
            return ColorFormat::Rgb888;
        default:
            return ColorFormat::None;
    }
}

constexpr int BytesPerPixelOf(ThemeFormat format) {
    return static_cast<int>(RawFrameSize({1, 1}, ColorFormatOf(format)));
}

bool Refuse(std::u16string_view text) {
    AppLog(text, kTagFail);
    return false;
}

struct DecodedTemplate {
    CImageInfo info;
    ImageFrames frames;
};

/// No frames for a file whose frames leave its picture.
DecodedTemplate DecodeTemplate(std::u16string_view path) {
    DecodedTemplate decoded;
    if (ReadTemplateLayout(path).IsSound()) {
        CImageDecoder().DecodeFileFramesClipped(path, decoded.info, decoded.frames);
    }
    return decoded;
}

bool CopyMask(const CDibImage& pixels, std::vector<BYTE>& mask) {
    try {
        mask.reserve(pixels.Pixels().size());
    } catch (const std::bad_alloc&) {
        return Refuse(u"%sAlloate layer mask buf");
    }
    for (int y = 0; y < pixels.Height(); ++y) {
        const auto row = pixels.Row(y);
        mask.insert(mask.end(), row.begin(), row.end());
    }
    return true;
}

void StorePixel(const PALETTEENTRY& color, ThemeFormat format, BYTE* target) {
    if (format == ThemeFormat::Rgb565) {
        const WORD pixel = ToRgb565(RGB(color.peRed, color.peGreen, color.peBlue));
        std::ranges::copy(BytesOf(pixel), target);
    } else {
        std::ranges::copy(std::array{color.peBlue, color.peGreen, color.peRed}, target);
    }
}

/// The source's length over the target's, along one axis.
class Scale {
public:
    Scale(LONG source, LONG target) : m_factor(static_cast<float>(source) / static_cast<float>(target)) {}

    LONG ToTarget(LONG source) const { return static_cast<LONG>(static_cast<float>(source) / m_factor); }
    LONG ToSource(LONG target) const { return static_cast<LONG>(static_cast<float>(target) * m_factor); }

private:
    float m_factor;
};

PicThemeLayer ScaleLayer(const PicThemeLayer& source, Scale across, Scale down) {
    const RECT& from = source.rect;
    PicThemeLayer scaled{.rect = {across.ToTarget(from.left), down.ToTarget(from.top), across.ToTarget(from.right),
                                  down.ToTarget(from.bottom)},
                         .bytesPerPixel = source.bytesPerPixel};
    if (source.mask.empty()) {
        return scaled;
    }
    // The edges are truncated one by one, so the scaled rectangle may be a pixel larger than its mask allows for.
    for (LONG y = 0; y < scaled.rect.Height(); ++y) {
        const std::ptrdiff_t row = std::min(down.ToSource(y), from.Height() - 1);
        for (LONG x = 0; x < scaled.rect.Width(); ++x) {
            const std::ptrdiff_t pixel = row * from.Width() + std::min(across.ToSource(x), from.Width() - 1);
            std::copy_n(source.mask.begin() + pixel * source.bytesPerPixel, source.bytesPerPixel,
                        std::back_inserter(scaled.mask));
        }
    }
    return scaled;
}

}  // namespace

bool CPicThemeResource::CreateThemeResource(std::u16string_view path, ThemeFormat format) {
    AppLog(u"+CPicThemeResource::CreateThemeResource");
    bool created = false;
    const auto exitLine = LogOnExit(u"-CPicThemeResource::CreateThemeResource, bRet: %d", created);
    const ScopeExit undo([&] {
        if (!created) {
            AppLog(u"%sCPicThemeResource::CreateThemeResource, Theme path: %s", kTagFail, path);
            DestroyThemeResource();
        }
    });
    created = PathExists(path) && BytesPerPixelOf(format) != 0 && LoadFile(path, format);
    return created;
}

bool CPicThemeResource::LoadFile(std::u16string_view path, ThemeFormat format) {
    if (!IsEmpty()) {
        DestroyThemeResource();
    }
    const auto [info, frames] = DecodeTemplate(path);
    if (frames.empty()) {
        return Refuse(u"%sLoad template");
    }
    m_size = info.size;
    m_layers.resize(frames.size());
    AppLog(u"%sTemplate info: %dx%d, nLayers: %d", kTagInfo, m_size.cx, m_size.cy, GetLayerCount());
    if (!CreateTemplateBitmap(format) || !LoadTemplateIntoBmp(frames.front())) {
        return false;
    }
    for (int index = 0; index < GetLayerCount(); ++index) {
        const CDibImage& pixels = frames[index].dib;
        PicThemeLayer& layer = m_layers[index];
        layer.rect = frames[index].frameRect;
        layer.bytesPerPixel = pixels.BytesPerPixel();
        AppLog(u"Template Layer %d info: %dx%dx%d", index, pixels.Width(), pixels.Height(), layer.bytesPerPixel);
        if (GetMaskIndex(index) && !CopyMask(pixels, layer.mask)) {
            return false;
        }
    }
    return true;
}

bool CPicThemeResource::CreateThemeResource(const CPicThemeResource& source, std::span<BYTE> work,
                                            std::optional<SIZE> size, ThemeFormat format) {
    AppLog(u"+CPicThemeResource::CreateThemeResource");
    const bool created = CopyScaled(source, work, size.value_or(source.m_size), format);
    if (!created) {
        AppLog(u"%sCPicThemeResource::CreateThemeResource", kTagFail);
        DestroyThemeResource();
    }
    AppLog(u"-CPicThemeResource::CreateThemeResource, bRet: %d", created);
    return created;
}

bool CPicThemeResource::CopyScaled(const CPicThemeResource& source, std::span<BYTE> work, SIZE size,
                                   ThemeFormat format) {
    if (!IsEmpty()) {
        DestroyThemeResource();
    }
    if (source.IsEmpty()) {
        return Refuse(u"%sWrong source template info");
    }
    m_size = size;
    if (!CreateTemplateBitmap(format) || !ScaleBitmapFrom(source, work)) {
        return false;
    }
    for (const PicThemeLayer& layer : source.m_layers) {
        m_layers.push_back(ScaleLayer(layer, {source.m_size.cx, size.cx}, {source.m_size.cy, size.cy}));
    }
    return true;
}

bool CPicThemeResource::ReloadThemeTemplate(std::u16string_view path) {
    AppLog(u"+CPicThemeResource::ReloadThemeTemplate");
    bool reloaded = false;
    const auto exitLine = LogOnExit(u"-CPicThemeResource::ReloadThemeTemplate, bRet: %d", reloaded);
    reloaded = CheckReloadable() && ReloadFile(path);
    return reloaded;
}

bool CPicThemeResource::ReloadFile(std::u16string_view path) {
    const auto [info, frames] = PathExists(path) ? DecodeTemplate(path) : DecodedTemplate();
    if (frames.empty()) {
        return Refuse(u"%sReLoad template");
    }
    if (info.size != m_size || frames.size() != m_layers.size()) {
        return Refuse(u"%sNot original template");
    }
    return LoadTemplateIntoBmp(frames.front());
}

bool CPicThemeResource::ReloadThemeTemplate(const CPicThemeResource& source, std::span<BYTE> work) {
    AppLog(u"+CPicThemeResource::ReloadThemeTemplate");
    const bool reloaded =
        CheckReloadable() && (source.m_layers.size() == m_layers.size() ? ScaleBitmapFrom(source, work)
                                                                        : Refuse(u"%sNot original template"));
    AppLog(u"-CPicThemeResource::ReloadThemeTemplate, bRet: %d", reloaded);
    return reloaded;
}

bool CPicThemeResource::CheckReloadable() const {
    return !IsEmpty() || Refuse(u"%sDidn't create theme resource. Can't reload template");
}

void CPicThemeResource::DestroyThemeResource() {
    const LogScope scope(u"CPicThemeResource::DestroyThemeResource");
    m_layers.clear();
    CamGFunc::ReleaseDIBBuffer(m_bitmap);
    m_size = {};
    m_format = ThemeFormat::None;
}

bool CPicThemeResource::CreateTemplateBitmap(ThemeFormat format) {
    if (BytesPerPixelOf(format) == 0) {
        return Refuse(u"%sNot supported template bmp format");
    }
    if (!CamGFunc::CreateDIBBuffer(m_size, m_bitmap, BytesPerPixelOf(format) * kBitsPerByte, false)) {
        return Refuse(u"%sCreate template bitmap");
    }
    m_format = format;
    return true;
}

/// What the frame does not cover is black.
bool CPicThemeResource::LoadTemplateIntoBmp(const CImageFrame& frame) {
    const PaletteBlock* palette = frame.dib.Palette();
    const RECT area = RECT::At(frame.frameRect.TopLeft(), frame.dib.Size());
    if (palette == nullptr || area.Intersection(RECT::At({}, m_size)) != area) {
        return Refuse(u"%sCPicThemeResource::LoadTemplateIntoBmp");
    }
    std::ranges::fill(m_bitmap.bits, 0);
    const int bytesPerPixel = BytesPerPixelOf(m_format);
    for (int y = 0; y < area.Height(); ++y) {
        BYTE* target = Row(area.top + y).data() + area.left * bytesPerPixel;
        for (const BYTE index : frame.dib.Row(y)) {
            StorePixel(palette->entries[index], m_format, target);
            target += bytesPerPixel;
        }
    }
    return true;
}

bool CPicThemeResource::ScaleBitmapFrom(const CPicThemeResource& source, std::span<BYTE> work) {
    const ColorFormat format = ColorFormatOf(m_format);
    if (source.m_format != ThemeFormat::Rgb888) {
        return Refuse(u"%sCPicThemeResource::LoadTemplateIntoBmp, Not support bitmap format to process");
    }
    if (work.size() < RawFrameSize(source.m_size, format)) {
        return Refuse(u"%sCPicThemeResource::LoadTemplateIntoBmp");
    }
    // The converter knows no padding, so rows lose theirs on the way in and get it back afterwards.
    const SIZE sourceRow{source.m_size.cx, 1};
    for (int y = 0; y < source.m_size.cy; ++y) {
        const auto target = work.subspan(y * RawFrameSize(sourceRow, format));
        if (m_format == ThemeFormat::Rgb565) {
            ConvertBGR24ToRGB565(source.Row(y), target, sourceRow);
        } else {
            std::ranges::copy(source.Row(y), target.begin());
        }
    }
    if (!COmbrixVoColorConv().fnScaleFrame(work, m_bitmap.bits, source.m_size, m_size, format)) {
        return false;
    }
    for (int y = m_size.cy - 1; y > 0 && m_bitmap.rowPad != 0; --y) {
        const auto row = Row(y);
        std::ranges::copy_backward(m_bitmap.bits.subspan(y * row.size(), row.size()), row.end());
    }
    return true;
}

int CPicThemeResource::GetStride() const {
    return (m_size.cx + m_bitmap.rowPad) * BytesPerPixelOf(m_format);
}

/// Without its padding.
std::span<BYTE> CPicThemeResource::Row(int y) const {
    return m_bitmap.bits.subspan(static_cast<std::size_t>(y) * GetStride(),
                                 RawFrameSize({m_size.cx, 1}, ColorFormatOf(m_format)));
}

std::optional<int> CPicThemeResource::GetMaskIndex(int layer) const {
    const int first = GetFirstWindowLayer();
    return layer >= first && layer < GetLayerCount() ? std::optional(layer - first) : std::nullopt;
}

ThemeInfo CPicThemeResource::GetThemeInfo() {
    ThemeInfo info{.size = m_size,
                   .bits = m_format == ThemeFormat::Rgb888 ? m_bitmap.bits.data() : nullptr,
                   .stride = GetStride()};
    for (const PicThemeLayer& layer : m_layers) {
        info.layers.push_back({layer.rect, layer.mask, layer.bytesPerPixel});
    }
    return info;
}
