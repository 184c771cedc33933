// A picture-theme template in memory.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "imaging/dib_buffer.h"
#include "platform/media/still_filters.h"

struct CImageFrame;

enum class ThemeFormat : int { None = 0, Rgb565 = 1, Rgb888 = 2 };

/// One frame of the template's GIF.
struct PicThemeLayer {
    RECT rect;
    /// The rectangle's pixels, rows unpadded; 0 marks the photo window. Empty for a layer that takes no shot.
    std::vector<BYTE> mask;
    int bytesPerPixel = 0;
};

/// Layer 0 is the frame picture, which the bitmap shows, and layer 1 the place of the photo. With two layers that is
/// the one window; with more, each layer from 2 on is a window that takes a shot of its own.
///
/// The application keeps two: the full-size Rgb888 one, into which the custom image filter writes each shot while a
/// still is under way, and an Rgb565 copy at the preview's size, which it shows.
class CPicThemeResource : public ThemeResource {
public:
    /// Decodes a GIF file in place of what is held. False for a file that is missing or whose frames leave the
    /// picture; throws CError for one that cannot be decoded. Either way the resource is empty afterwards.
    bool CreateThemeResource(std::u16string_view path, ThemeFormat format);

    /// Becomes a copy of an Rgb888 resource, scaled to `size` if that is given. `work` has to hold the source's picture
    /// in the new format.
    bool CreateThemeResource(const CPicThemeResource& source, std::span<BYTE> work, std::optional<SIZE> size,
                             ThemeFormat format);

    /// Wipes the shots out of the bitmap by decoding the same template again. Throws as CreateThemeResource does.
    bool ReloadThemeTemplate(std::u16string_view path);

    /// Brings a copy's bitmap up to date with its source's.
    bool ReloadThemeTemplate(const CPicThemeResource& source, std::span<BYTE> work);

    void DestroyThemeResource();

    bool IsEmpty() const { return !m_bitmap; }
    SIZE GetSize() const { return m_size; }
    ThemeFormat GetFormat() const { return m_format; }
    HBITMAP GetBitmap() const { return m_bitmap.Get(); }
    /// Top row first.
    std::span<BYTE> GetBits() const { return m_bitmap.bits; }
    /// Bytes from row to row.
    int GetStride() const;

    int GetLayerCount() const { return static_cast<int>(m_layers.size()); }
    std::span<const PicThemeLayer> GetLayerTable() const { return m_layers; }
    /// Which shot, from 0, the layer takes; none for a layer that takes no shot.
    std::optional<int> GetMaskIndex(int layer) const;
    /// The layer that takes the first shot.
    int GetFirstWindowLayer() const { return GetLayerCount() > 2 ? 2 : 1; }

    ThemeInfo GetThemeInfo() override;

private:
    bool LoadFile(std::u16string_view path, ThemeFormat format);
    bool CheckReloadable() const;
    bool ReloadFile(std::u16string_view path);
    bool CopyScaled(const CPicThemeResource& source, std::span<BYTE> work, SIZE size, ThemeFormat format);
    bool CreateTemplateBitmap(ThemeFormat format);
    bool LoadTemplateIntoBmp(const CImageFrame& frame);
    bool ScaleBitmapFrom(const CPicThemeResource& source, std::span<BYTE> work);
    std::span<BYTE> Row(int y) const;

    std::vector<PicThemeLayer> m_layers;
    SIZE m_size;
    ThemeFormat m_format = ThemeFormat::None;
    DibBuffer m_bitmap;
};
