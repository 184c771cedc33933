/*
 * Puts the primary surface and overlay surfaces on top of pixmaps in ordinary memory. A caller
 * makes the draw object, sets its cooperative level, and only then can create surfaces. Lock,
 * GetDC and Blt all work on the surface's own pixmap, and Unlock and Blt then tell the Screen
 * which pixmap was drawn on. An overlay's pixels take a further step: UpdateOverlay copies them
 * into a plane and shows it in the surface's PlaneSlot, so drawing on an overlay changes nothing
 * on the screen until the next such call.
 */
#include "platform/graphics/direct_draw.h"

#include <algorithm>

#include "platform/core/com_object.h"
#include "platform/graphics/internal/objects.h"
#include "platform/graphics/internal/screen.h"
#include "platform/window/window.h"

namespace platform {
namespace {

// What an overlay may ask for. Formats are compared field by field, so 16 bits per pixel with
// masks other than 5-6-5 is refused.
constexpr DDPIXELFORMAT kFormats[] = {kPixelFormatRgb565, kPixelFormatRgb888, kPixelFormatArgb8888};

/// Its memory is the host's, which nobody takes away: it is never lost.
class Surface final : public ComObject<IDirectDrawSurface> {
public:
    Surface(std::shared_ptr<Pixmap> pixels, const DDPIXELFORMAT& format, DWORD caps)
        : m_pixels(std::move(pixels)), m_format(format), m_caps(caps) {
        // Only overlays get a slot, and UpdateOverlay and UpdateOverlayZOrder take an empty slot
        // to mean that the surface is not an overlay.
        if ((caps & DDSCAPS_OVERLAY) != 0) {
            m_overlay.emplace(PlaneSlot::Level::Overlay);
        }
    }

    bool IsPrimary() const { return (m_caps & DDSCAPS_PRIMARYSURFACE) != 0; }

    HRESULT GetSurfaceDesc(DDSURFACEDESC& description) override {
        // Replaces the whole description, so nothing the caller had put in it survives, and
        // lpSurface becomes null.
        description = {.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT,
                       .dwHeight = m_pixels->Size().cy,
                       .dwWidth = m_pixels->Size().cx,
                       .lPitch = m_pixels->Stride(),
                       .ddpfPixelFormat = m_format,
                       .ddsCaps = m_caps};
        return S_OK;
    }

    HRESULT IsLost() override { return S_OK; }
    HRESULT Restore() override { return S_OK; }

    HRESULT Lock(DDSURFACEDESC& description, DWORD) override {
        GetSurfaceDesc(description);
        // Must follow GetSurfaceDesc, which clears the pointer. It leads straight into the pixmap,
        // so Unlock has nothing to copy back.
        description.lpSurface = m_pixels->Bytes().data();
        return S_OK;
    }

    HRESULT Unlock() override {
        Screen::Instance().NoteDrawingOn(*m_pixels);
        return S_OK;
    }

    HRESULT GetDC(HDC& dc) override {
        dc = CreateDCOn(m_pixels, m_pixels->Bounds());
        return S_OK;
    }

    HRESULT ReleaseDC(HDC dc) override { return DeleteDC(dc) ? S_OK : DDERR_INVALIDPARAMS; }

    HRESULT Blt(const std::optional<RECT>& to, IDirectDrawSurface* source, const std::optional<RECT>& from, DWORD flags,
                const DDBLTFX& effects) override {
        const auto lock = LockGraphics();
        const RECT area = to.value_or(m_pixels->Bounds());
        // A fill is tested for first and never looks at `source`, which may then be null.
        if ((flags & DDBLT_COLORFILL) != 0) {
            // The fill colour is a pixel value in this surface's own format: on an RGB565 surface
            // 0xF800 is full red.
            m_pixels->Fill(area, m_pixels->Decode(effects.dwFillColor));
        } else if (const auto* origin = dynamic_cast<Surface*>(source)) {
            // SRCPAINT is the only operation told apart; any other value, including the default 0,
            // copies.
            Blend blend{.mode = effects.dwROP == SRCPAINT ? Blend::Mode::Or : Blend::Mode::Copy};
            if ((flags & DDBLT_KEYSRCOVERRIDE) != 0) {
                // The key is decoded by the source's pixmap, since it is a pixel value of the
                // source, whose depth can differ from the target's.
                blend.key = origin->m_pixels->Decode(effects.ddckSrcColorkey.dwColorSpaceLowValue);
            }
            Transfer(*m_pixels, area, *origin->m_pixels, from.value_or(origin->m_pixels->Bounds()), blend);
        } else {
            // Reached for a null source, or one that is not a Surface. Nothing was drawn, so the
            // Screen is not told.
            return DDERR_INVALIDOBJECT;
        }
        Screen::Instance().NoteDrawingOn(*m_pixels);
        return S_OK;
    }

    HRESULT UpdateOverlay(const std::optional<RECT>& from, IDirectDrawSurface& destination,
                          const std::optional<RECT>& to, DWORD flags,
                          const std::optional<DDOVERLAYFX>& effects) override {
        const auto* screen = dynamic_cast<Surface*>(&destination);
        if (!m_overlay || screen == nullptr || !screen->IsPrimary()) {
            return DDERR_INVALIDOBJECT;
        }
        const auto lock = LockGraphics();
        // Place, key and alpha are replaced together, and also when the same call hides the
        // overlay. Without effects, both rectangles and all flags but DDOVER_HIDE are ignored.
        if (effects) {
            m_lastPlace = {.from = from.value_or(m_pixels->Bounds()),
                           .to = to.value_or(screen->m_pixels->Bounds()),
                           .blend = BlendOf(flags, *effects)};
        }
        // Works on a copy, so that m_lastPlace stays without pixels and keeps no old picture
        // alive.
        Plane plane = m_lastPlace;
        // Hiding shows a plane that has no pixels; the place is still remembered for the next call
        // that shows the overlay.
        if ((flags & DDOVER_HIDE) == 0) {
            // A copy of the pixels, so that later drawing on the surface does not alter what is
            // being shown.
            plane.pixels = std::make_shared<Pixmap>(*m_pixels);
        }
        m_overlay->Show(std::move(plane));
        return S_OK;
    }

    HRESULT UpdateOverlayZOrder(DWORD flags) override {
        if (!m_overlay || flags != DDOVERZ_SENDTOFRONT) {
            return DDERR_INVALIDPARAMS;
        }
        m_overlay->BringToFront();
        return S_OK;
    }

private:
    Blend BlendOf(DWORD flags, const DDOVERLAYFX& effects) const {
        // The format alone decides whether alpha counts per pixel; the flags can only add a key
        // and a constant weight.
        Blend blend{.mode = (m_format.dwFlags & DDPF_ALPHAPIXELS) != 0 ? Blend::Mode::PremultipliedAlpha
                                                                       : Blend::Mode::Copy};
        if ((flags & DDOVER_KEYSRCOVERRIDE) != 0) {
            blend.key = m_pixels->Decode(effects.dckSrcColorkey.dwColorSpaceLowValue);
        }
        if ((flags & DDOVER_ALPHACONSTOVERRIDE) != 0) {
            // Limits the constant to 255 before it is converted, so 300 counts as 255.
            blend.weight = WeightOf(std::min<DWORD>(effects.dwAlphaConst, UINT8_MAX));
        }
        return blend;
    }

    const std::shared_ptr<Pixmap> m_pixels;
    const DDPIXELFORMAT m_format;
    const DWORD m_caps;
    std::optional<PlaneSlot> m_overlay;
    // The place used until effects are first given: source and target are the same rectangle, so
    // the overlay is not scaled. The initialiser reads m_pixels and m_format, which must therefore
    // stay declared above it.
    Plane m_lastPlace{
        .from = m_pixels->Bounds(), .to = m_pixels->Bounds(), .blend = BlendOf(0, {})};  ///< Without pixels.
};

class DirectDraw final : public ComObject<IDirectDraw> {
public:
    HRESULT SetCooperativeLevel(HWND window, DWORD flags) override {
        // The window is only checked, not kept. After one success the object stays cooperative for
        // good.
        if (flags != DDSCL_NORMAL || !IsWindow(window)) {
            return DDERR_INVALIDPARAMS;
        }
        m_cooperating = true;
        return S_OK;
    }

    HRESULT CreateSurface(const DDSURFACEDESC& description, ComPtr<IDirectDrawSurface>& surface) override {
        // Cleared first, so that every failure below leaves the caller with null.
        surface = nullptr;
        if (!m_cooperating) {
            return DDERR_NOCOOPERATIVELEVELSET;
        }
        // Capabilities count only when DDSD_CAPS marks them as given; otherwise they are 0 and end
        // in DDERR_INVALIDCAPS.
        const DWORD caps = (description.dwFlags & DDSD_CAPS) != 0 ? description.ddsCaps : 0;
        if ((caps & DDSCAPS_PRIMARYSURFACE) != 0) {
            // The size and format in the description are ignored here, because the pixmap comes
            // from the Screen and already has both.
            surface = MakeComObject<Surface>(Screen::Instance().Primary(), kPixelFormatRgb565, caps);
            return S_OK;
        }
        return (caps & DDSCAPS_OVERLAY) != 0 ? CreateOverlay(description, surface) : DDERR_INVALIDCAPS;
    }

private:
    static HRESULT CreateOverlay(const DDSURFACEDESC& description, ComPtr<IDirectDrawSurface>& surface) {
        const DDPIXELFORMAT& format = description.ddpfPixelFormat;
        // The flags for size and format are not consulted. A size left at its default of 0 is
        // refused here, as is a negative one.
        if (description.dwWidth <= 0 || description.dwHeight <= 0) {
            return DDERR_INVALIDPARAMS;
        }
        if (std::ranges::count(kFormats, format) == 0) {
            return DDERR_INVALIDPIXELFORMAT;
        }
        // A size equal to the screen's still passes; one more pixel in either direction does not.
        if (description.dwWidth > kScreenSize.cx || description.dwHeight > kScreenSize.cy) {
            return DDERR_OUTOFVIDEOMEMORY;
        }
        const SIZE size{description.dwWidth, description.dwHeight};
        surface =
            MakeComObject<Surface>(std::make_shared<Pixmap>(size, format.dwRGBBitCount), format, description.ddsCaps);
        return S_OK;
    }

    // Atomic because any thread may call and neither method that uses it takes the graphics lock.
    std::atomic<bool> m_cooperating = false;
};

}  // namespace
}  // namespace platform

HRESULT DirectDrawCreate(ComPtr<IDirectDraw>& draw) {
    draw = MakeComObject<platform::DirectDraw>();
    return S_OK;
}
