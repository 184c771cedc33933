// Owners of the DirectDraw object and its surfaces. They restore lost surfaces, convert colour keys and log every
// failure. They hold no lock: one thread at a time uses an object.
#pragma once

#include <optional>
#include <span>

#include "platform/graphics/direct_draw.h"
#include "platform/graphics/drawing.h"

enum class DDResult { Success = 0, Failure = 1 };

enum class SurfaceFormat { None = 0, Rgb565 = 1, Rgb888 = 2, Argb8888 = 3 };

/// Logs the name of a DirectDraw error.
void PrintDDrawError(HRESULT error);

class CDDObj {
public:
    CDDObj() = default;
    CDDObj(const CDDObj&) = delete;
    CDDObj& operator=(const CDDObj&) = delete;
    virtual ~CDDObj() = default;

    /// Takes over the caller's reference, without releasing the interface held before.
    virtual void SetObject(IUnknown* object) = 0;
    virtual IUnknown* GetObject() const = 0;

    /// ReleaseInterface, logged.
    void Release();

    /// Returns the references that are left; 0 without an interface.
    ULONG ReleaseInterface();
};

class CDDraw : public CDDObj {
public:
    ~CDDraw() override { ReleaseInterface(); }

    void SetObject(IUnknown* object) override { m_pDDraw = static_cast<IDirectDraw*>(object); }
    IDirectDraw* GetObject() const override { return m_pDDraw; }

    DDResult Create(HWND window);

private:
    IDirectDraw* m_pDDraw = nullptr;
    HWND m_hWnd;
};

class CDDSurface : public CDDObj {
public:
    ~CDDSurface() override { ReleaseInterface(); }

    void SetObject(IUnknown* object) override { m_pSurface = static_cast<IDirectDrawSurface*>(object); }
    IDirectDrawSurface* GetObject() const override { return m_pSurface; }

    DDResult Create(const CDDraw& draw, const DDSURFACEDESC& description);

    /// 0 without a surface.
    int GetWidth() const;
    int GetHeight() const;
    RECT GetBounds() const { return {0, 0, GetWidth(), GetHeight()}; }

    bool IsSurfaceLost() const;
    bool RestoreSurface();

    /// `color` as a pixel value: RGB565 on a 16-bit surface, otherwise the COLORREF itself, not reordered.
    static std::optional<DWORD> RGB888ColorConvertForSurface(IDirectDrawSurface* surface, COLORREF color);

    /// Copies all but the pixels of the colour `key`. No rectangle means the whole surface, here and below.
    virtual DDResult Blt(const std::optional<RECT>& to, CDDSurface& source, const std::optional<RECT>& from,
                         RasterOperation operation, COLORREF key);
    DDResult FillSolidRect(const std::optional<RECT>& area, COLORREF color, bool throughGdi);

    virtual DDResult GetDC(HDC& dc);
    DDResult ReleaseDC(HDC dc);

    /// The surface's unpadded rows, which stay where they are while it exists.
    virtual DDResult GetBuffer(std::span<BYTE>& buffer);

protected:
    /// Also makes `format` this surface's.
    DDPIXELFORMAT FillPixelFormat(SurfaceFormat format);
    SurfaceFormat GetFormat() const { return m_format; }

    /// Restores the surface if it is lost. False only when there is none.
    bool PrepareForUse();

private:
    DDSURFACEDESC Describe() const;
    DDResult FillThroughGdi(const RECT& area, COLORREF color);

    IDirectDrawSurface* m_pSurface = nullptr;
    SurfaceFormat m_format = SurfaceFormat::None;
};

class CDDPrimarySurface : public CDDSurface {
public:
    DDResult Create(const CDDraw& draw);
};

class CDDOverlaySurface : public CDDSurface {
public:
    static constexpr int kOpaque = 255;

    /// `destination` is what the overlay is shown on, and must outlive its use.
    DDResult Create(const CDDraw& draw, CDDSurface& destination, SIZE size, SurfaceFormat format);

    DDResult GetDC(HDC& dc) override;
    DDResult GetBuffer(std::span<BYTE>& buffer) override;

    /// Shows the pixels as they are now, in front of other overlays. An alpha outside 0 to 255 keeps the last one.
    DDResult Update(const std::optional<RECT>& to, const std::optional<RECT>& from, COLORREF key, int alpha);
    DDResult SetDisplay(bool show);
    virtual DDResult BltAndUpdate(const std::optional<RECT>& to, CDDSurface& source, const std::optional<RECT>& from,
                                  RasterOperation operation, COLORREF key, int alpha);

private:
    void RestoreDestinationIfLost();
    bool PrepareBothForUse();

    CDDSurface* m_pDestSurface = nullptr;
    WORD m_wAlpha = kOpaque;
};

/// Holds a surface's device context for a scope.
class SurfaceDC {
public:
    explicit SurfaceDC(CDDSurface& surface) : m_surface(surface) { surface.GetDC(m_dc); }
    ~SurfaceDC() {
        if (m_dc) {
            m_surface.ReleaseDC(m_dc);
        }
    }
    SurfaceDC(const SurfaceDC&) = delete;
    SurfaceDC& operator=(const SurfaceDC&) = delete;

    HDC Get() const { return m_dc; }
    explicit operator bool() const { return static_cast<bool>(m_dc); }

private:
    CDDSurface& m_surface;
    HDC m_dc;
};
