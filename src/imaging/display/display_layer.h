// The translucent layer between the camera's picture and the OSD.
#pragma once

#include <mutex>
#include <span>

#include "imaging/dib_buffer.h"
#include "platform/graphics/display_processor.h"

/// A bitmap that the display processor blends over the screen. Draw into it, then call UpdateDisplayLayer.
/// Any thread may call any operation; the pixels themselves are not guarded.
class CDisplayLayer {
public:
    CDisplayLayer() = default;
    ~CDisplayLayer();

    /// Opens the display processor, after closing it if it was open.
    bool Init();
    bool Reinit() { return Init(); }

    /// Whether it was open.
    bool Deinit();

    /// Both destroy a surface that shows the old bitmap.
    bool CreateBitmap(SIZE size, int bitsPerPixel);
    void FreeBitmap();

    std::span<BYTE> GetBits() const;
    HBITMAP GetBitmap() const;
    SIZE GetSize() const;
    int GetBitsPerPixel() const;

    /// Describes the bitmap to the display processor. `clearFirst` fills it with the key, and needs a `dc`.
    bool CreateSurface(DWORD id, COLORREF key, bool alphaOn, int alpha, bool clearFirst, HDC dc);

    /// Shows the bitmap as it is now, with an alpha of 0 to MDP_ALPHA_OPAQUE.
    bool UpdateDisplayLayer(int alpha);

    /// Whether there was a surface.
    bool DestroySurface();

private:
    bool FillWithKey(COLORREF key, HDC dc);
    MdpSurfaceDesc Describe(DWORD id, COLORREF key, int alpha) const;

    mutable std::recursive_mutex m_lock;
    MdpSurfaceDesc m_description;
    HMDP m_hService;
    HMDPSURFACE m_hSurface;  ///< Exists only while the service and the bitmap do.
    DibBuffer m_bitmap;
    SIZE m_size;
    int m_nBitsPerPixel = 0;
};

/// The application's one layer, which covers the screen.
class DisplayLayerAdapter : private CDisplayLayer {
public:
    static constexpr int kLayerId = 9;
    /// The name under which the OSD's painting updates the same layer.
    static constexpr int kOsdLayerId = 10;
    /// The alpha of the OSD's translucent plates.
    static constexpr int kOsdAlpha = 144;

    bool Init();
    bool CreateLayerBitmap();
    bool FreeLayerBitmap();
    bool CreateLayerSurface(HWND window, bool clearFirst);
    bool DestroyLayerSurface();

    /// Null unless `id` is kLayerId.
    CDisplayLayer* GetLayer(int id);

    /// Does nothing for an id other than the two above.
    void UpdateLayer(int id, int alpha);
};
