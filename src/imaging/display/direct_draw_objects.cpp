/*
 * Wraps DirectDraw so that its errors are logged and come back as a DDResult or bool, and so that
 * lost surfaces are restored before use. A CDDraw is created first, then surfaces from it; an
 * overlay also needs a destination surface. Drawing goes through PrepareForUse, and showing an
 * overlay through PrepareBothForUse. Restoring gives back a surface's memory but not its picture,
 * so the pixels must be drawn again. Each object owns one reference to its interface, while an
 * overlay merely points to its destination.
 */
#include "imaging/display/direct_draw_objects.h"

#include "foundation/log.h"
#include "platform/core/errors.h"

namespace {

constexpr std::pair<HRESULT, std::u16string_view> kErrorNames[] = {
    {DDERR_OUTOFMEMORY, u"DDERR_OUTOFMEMORY"},
    {DDERR_INVALIDPARAMS, u"DDERR_INVALIDPARAMS"},
    {DDERR_INCOMPATIBLEPRIMARY, u"DDERR_INCOMPATIBLEPRIMARY"},
    {DDERR_INVALIDCAPS, u"DDERR_INVALIDCAPS"},
    {DDERR_INVALIDOBJECT, u"DDERR_INVALIDOBJECT"},
    {DDERR_INVALIDPIXELFORMAT, u"DDERR_INVALIDPIXELFORMAT"},
    {DDERR_NOALPHAHW, u"DDERR_NOALPHAHW"},
    {DDERR_NOCOOPERATIVELEVELSET, u"DDERR_NOCOOPERATIVELEVELSET"},
    {DDERR_NOFLIPHW, u"DDERR_NOFLIPHW"},
    {DDERR_NOOVERLAYHW, u"DDERR_NOOVERLAYHW "},
    {DDERR_OUTOFVIDEOMEMORY, u"DDERR_OUTOFVIDEOMEMORY"},
    {DDERR_PRIMARYSURFACEALREADYEXISTS, u"DDERR_PRIMARYSURFACEALREADYEXISTS "},
};

constexpr DWORD kAlphaBitDepth = 8;

/// Logs a failure with `format`, whose fields are the error and, if it has a second, the thread's last error.
DDResult Check(HRESULT result, std::u16string_view format) {
    if (SUCCEEDED(result)) {
        return DDResult::Success;
    }
    // The last error is read as an argument, before any logging can change it.
    AppLog(format, result, GetLastError());
    PrintDDrawError(result);
    return DDResult::Failure;
}

DDResult Fail(std::u16string_view line) {
    AppLog(line);
    return DDResult::Failure;
}

// Both ends of the key range are equal, so exactly one colour is left out. It is converted for
// `surface`, whose pixels it is compared with; without a surface the key is 0.
DDCOLORKEY KeyFor(IDirectDrawSurface* surface, COLORREF color) {
    const DWORD value = CDDSurface::RGB888ColorConvertForSurface(surface, color).value_or(0);
    return {value, value};
}

}  // namespace

void PrintDDrawError(HRESULT error) {
    for (const auto& [value, name] : kErrorNames) {
        if (value == error) {
            AppLog(name);
            return;
        }
    }
    AppLog(u"DDraw Error: 0x%x", error);
}

void CDDObj::Release() {
    const LogScope scope(u"+CDDObj::Release", u"-CDDObj::Release");
    ReleaseInterface();
}

// Clears the member before releasing, so a second call finds nothing and returns 0. CDDraw and
// CDDSurface call this in their own destructors, because in the base's destructor their GetObject
// and SetObject could no longer be reached.
ULONG CDDObj::ReleaseInterface() {
    IUnknown* object = GetObject();
    SetObject(nullptr);
    return object != nullptr ? object->Release() : 0;
}

// An existing object is kept, along with its window, and counts as success. A new one stays in a
// local ComPtr until both steps have worked, so a refused cooperative level releases it and leaves
// the members unchanged.
DDResult CDDraw::Create(HWND window) {
    if (m_pDDraw != nullptr) {
        AppLog(u"CDDraw::Create, has created");
        return DDResult::Success;
    }
    ComPtr<IDirectDraw> draw;
    // A null window becomes DDERR_INVALIDPARAMS, so it is logged like an error of DirectDraw
    // itself. The `||` keeps `draw` from being used when it was not created.
    if (Check(window ? DirectDrawCreate(draw) : DDERR_INVALIDPARAMS, u"CDDraw::Create Fail") != DDResult::Success ||
        Check(draw->SetCooperativeLevel(window, DDSCL_NORMAL), u"CDDraw::Create(SetCooperativeLevel) Fail") !=
            DDResult::Success) {
        return DDResult::Failure;
    }
    m_pDDraw = draw.Detach();
    m_hWnd = window;
    return DDResult::Success;
}

// An existing surface is kept without comparing it with `description`, so another size or format
// needs a release first.
DDResult CDDSurface::Create(const CDDraw& draw, const DDSURFACEDESC& description) {
    if (m_pSurface != nullptr) {
        AppLog(u"CDDSurface::Create, has created");
        return DDResult::Success;
    }
    if (draw.GetObject() == nullptr) {
        return DDResult::Failure;
    }
    ComPtr<IDirectDrawSurface> surface;
    const HRESULT result = draw.GetObject()->CreateSurface(description, surface);
    m_pSurface = surface.Detach();
    return Check(result, u"CDDSurface::Create fail, hrDDRet: 0x%x %d");
}

// Only records and describes the format; the surface itself is not touched. None yields an empty
// pixel format.
DDPIXELFORMAT CDDSurface::FillPixelFormat(SurfaceFormat format) {
    m_format = format;
    switch (format) {
        case SurfaceFormat::Rgb565:
            return kPixelFormatRgb565;
        case SurfaceFormat::Rgb888:
            return kPixelFormatRgb888;
        case SurfaceFormat::Argb8888:
            return kPixelFormatArgb8888;
        case SurfaceFormat::None:
            break;
    }
    return {};
}

// A missing surface or a failed query yields an empty description, from which GetWidth and
// GetHeight take their 0.
DDSURFACEDESC CDDSurface::Describe() const {
    DDSURFACEDESC description;
    if (m_pSurface == nullptr ||
        Check(m_pSurface->GetSurfaceDesc(description), u"CDDSurface::GetSurfaceDesc Fail! DDraw Error value : 0x%x") !=
            DDResult::Success) {
        return {};
    }
    return description;
}

// Asks DirectDraw anew on each call, so GetBounds costs two queries.
int CDDSurface::GetWidth() const {
    return Describe().dwWidth;
}

int CDDSurface::GetHeight() const {
    return Describe().dwHeight;
}

// A missing surface counts as lost, which is why PrepareForUse tests the pointer separately.
bool CDDSurface::IsSurfaceLost() const {
    return m_pSurface == nullptr || m_pSurface->IsLost() == DDERR_SURFACELOST;
}

bool CDDSurface::RestoreSurface() {
    const LogScope scope(u"++CDDSurface::RestoreSurface", u"--CDDSurface::RestoreSurface");
    if (m_pSurface == nullptr) {
        AppLog(u"Just skip since surface does not exist");
        return false;
    }
    return Check(m_pSurface->Restore(), u"CDDSurface::RestoreSurface Fail! DDraw Error value : 0x%x") ==
           DDResult::Success;
}

// A failed restore is logged but still gives true; the caller's own DirectDraw call then reports
// what became of it.
bool CDDSurface::PrepareForUse() {
    if (m_pSurface != nullptr && IsSurfaceLost()) {
        RestoreSurface();
    }
    return m_pSurface != nullptr;
}

std::optional<DWORD> CDDSurface::RGB888ColorConvertForSurface(IDirectDrawSurface* surface, COLORREF color) {
    if (surface == nullptr) {
        AppLog(u"CDDSurface::RGB888ColorConvertForSurface, surface is NULL");
        return std::nullopt;
    }
    DDSURFACEDESC description;
    surface->GetSurfaceDesc(description);
    const DWORD depth = description.ddpfPixelFormat.dwRGBBitCount;
    // Pure red, 0x0000FF as a COLORREF, becomes 0xF800 at 16 bits and stays 0x0000FF at 24, where
    // the mask is 0xFFFFFF. The shift is done in 64 bits because shifting a 32-bit 1 by 32 is
    // undefined.
    return depth == kPixelFormatRgb565.dwRGBBitCount ? ToRgb565(color)
                                                     : static_cast<DWORD>(color & ((ULONGLONG{1} << depth) - 1));
}

DDResult CDDSurface::Blt(const std::optional<RECT>& to, CDDSurface& source, const std::optional<RECT>& from,
                         RasterOperation operation, COLORREF key) {
    if (!PrepareForUse()) {
        return DDResult::Failure;
    }
    // The key is matched against the source's pixels, so it is converted for the source and not
    // for this surface. DDBLT_KEYSRCOVERRIDE makes it count instead of a key stored in the source.
    const DDBLTFX effects{.dwROP = operation, .ddckSrcColorkey = KeyFor(source.GetObject(), key)};
    return Check(m_pSurface->Blt(to, source.GetObject(), from, DDBLT_KEYSRCOVERRIDE, effects),
                 u"CDDSurface::Blt Fail! DDraw Error value : 0x%x");
}

DDResult CDDSurface::FillSolidRect(const std::optional<RECT>& area, COLORREF color, bool throughGdi) {
    if (!PrepareForUse()) {
        return DDResult::Failure;
    }
    if (throughGdi) {
        // GDI needs a real rectangle, so a missing `area` becomes the bounds; the blit below takes
        // the empty optional as it is.
        return FillThroughGdi(area.value_or(GetBounds()), color);
    }
    // A colour fill writes raw pixel values, hence the conversion to this surface's format.
    const DDBLTFX effects{.dwFillColor = RGB888ColorConvertForSurface(m_pSurface, color).value_or(0)};
    return Check(
        m_pSurface->Blt(area, nullptr, std::nullopt, DDBLT_COLORFILL | DDBLT_WAITNOTBUSY | DDBLT_WAITVSYNC, effects),
        u"CDDSurface::FillSolidRect Fail! DDraw Error value : 0x%x");
}

DDResult CDDSurface::FillThroughGdi(const RECT& area, COLORREF color) {
    HDC dc;
    if (GetDC(dc) != DDResult::Success) {
        return Fail(u"CDDSurface::FillSolidRect GetDC fail");
    }
    FillRect(dc, area, color);
    // DirectDraw keeps the surface locked while its context is out, so a failed release counts as
    // a failed fill.
    return ReleaseDC(dc) == DDResult::Success ? DDResult::Success : Fail(u"CDDSurface::FillSolidRect ReleaseDC fail");
}

DDResult CDDSurface::GetDC(HDC& dc) {
    if (!PrepareForUse()) {
        return DDResult::Failure;
    }
    return Check(m_pSurface->GetDC(dc), u"CDDSurface::GetDC Fail! DDraw Error value : 0x%x");
}

DDResult CDDSurface::ReleaseDC(HDC dc) {
    if (!dc || !PrepareForUse()) {
        return DDResult::Failure;
    }
    return Check(m_pSurface->ReleaseDC(dc), u"CDDSurface::ReleaseDC Fail! DDraw Error value : 0x%x");
}

// Locks only to learn the address and size, then unlocks at once. A pitch of 640 bytes and 480
// rows give 307200 bytes. A failed lock leaves `buffer` empty, but without a surface it keeps what
// it held.
DDResult CDDSurface::GetBuffer(std::span<BYTE>& buffer) {
    if (!PrepareForUse()) {
        return DDResult::Failure;
    }
    buffer = {};
    DDSURFACEDESC locked;
    const DDResult result =
        Check(m_pSurface->Lock(locked, DDLOCK_WRITEONLY), u"CDDSurface::GetBuffer Fail! DDraw Error value : 0x%x %d");
    if (result == DDResult::Success) {
        buffer = {locked.lpSurface, static_cast<std::size_t>(locked.lPitch) * locked.dwHeight};
        m_pSurface->Unlock();
    }
    return result;
}

// The primary surface is the display's own, so neither size nor format is given.
DDResult CDDPrimarySurface::Create(const CDDraw& draw) {
    return CDDSurface::Create(draw, {.dwFlags = DDSD_CAPS, .ddsCaps = DDSCAPS_PRIMARYSURFACE});
}

// FillPixelFormat also stores the format, which Update consults for alpha. The destination is
// remembered only on success; without one PrepareBothForUse refuses.
DDResult CDDOverlaySurface::Create(const CDDraw& draw, CDDSurface& destination, SIZE size, SurfaceFormat format) {
    const DDResult result = CDDSurface::Create(
        draw, {.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT | DDSD_CKSRCOVERLAY,
               .dwHeight = size.cy,
               .dwWidth = size.cx,
               .ddpfPixelFormat = FillPixelFormat(format),
               .ddsCaps = DDSCAPS_OVERLAY | DDSCAPS_VIDEOMEMORY});
    if (result == DDResult::Success) {
        m_pDestSurface = &destination;
    }
    return result;
}

// The overlay's own loss is the trigger. The destination is restored ahead of the overlay, which
// PrepareForUse sees to next.
void CDDOverlaySurface::RestoreDestinationIfLost() {
    if (m_pDestSurface != nullptr && IsSurfaceLost()) {
        m_pDestSurface->RestoreSurface();
    }
}

// After true, callers may use both interfaces without testing them again.
bool CDDOverlaySurface::PrepareBothForUse() {
    if (GetObject() == nullptr || m_pDestSurface == nullptr || m_pDestSurface->GetObject() == nullptr) {
        return false;
    }
    RestoreDestinationIfLost();
    return PrepareForUse();
}

DDResult CDDOverlaySurface::GetDC(HDC& dc) {
    RestoreDestinationIfLost();
    const DDResult result = CDDSurface::GetDC(dc);
    if (result != DDResult::Success) {
        AppLog(u"CDDOverlaySurface::GetDC, fail, hrDDRet: 0x%x", result);
    }
    return result;
}

DDResult CDDOverlaySurface::GetBuffer(std::span<BYTE>& buffer) {
    RestoreDestinationIfLost();
    const DDResult result = CDDSurface::GetBuffer(buffer);
    if (result != DDResult::Success) {
        AppLog(u"CDDOverlaySurface::GetBuffer Fail! DDraw Error value : 0x%x %d", result, GetLastError());
    }
    return result;
}

DDResult CDDOverlaySurface::Update(const std::optional<RECT>& to, const std::optional<RECT>& from, COLORREF key,
                                   int alpha) {
    if (!PrepareBothForUse()) {
        return DDResult::Failure;
    }
    GetObject()->UpdateOverlayZOrder(DDOVERZ_SENDTOFRONT);
    // The alpha is remembered between calls: 128 followed by -1 shows the overlay at 128 again.
    if (alpha >= 0 && alpha <= kOpaque) {
        m_wAlpha = static_cast<WORD>(alpha);
    }

    DWORD flags = DDOVER_SHOW | DDOVER_KEYSRCOVERRIDE;
    DDOVERLAYFX effects{.dckSrcColorkey = KeyFor(GetObject(), key)};
    // Constant alpha is applied to RGB565 only. There, 128 sets the override flag with an 8-bit
    // constant of 128, while 255 leaves the flag out. Another format gets a log line and is shown
    // without constant alpha.
    if (m_wAlpha != kOpaque && GetFormat() == SurfaceFormat::Rgb565) {
        flags |= DDOVER_ALPHACONSTOVERRIDE;
        effects.dwAlphaConstBitDepth = kAlphaBitDepth;
        effects.dwAlphaConst = m_wAlpha;
    } else if (m_wAlpha != kOpaque) {
        AppLog(u"CDDOverlaySurface::Update Warning! You should not assing alpha constnet in this kind of Surface: %d",
               GetFormat());
    }
    return Check(GetObject()->UpdateOverlay(from, *m_pDestSurface->GetObject(), to, flags, effects),
                 u"CDDOverlaySurface::Update Fail! DDraw Error value : 0x%x %d");
}

// Switches visibility alone; rectangles, key and alpha are Update's business.
DDResult CDDOverlaySurface::SetDisplay(bool show) {
    if (!PrepareBothForUse()) {
        return DDResult::Failure;
    }
    return Check(GetObject()->UpdateOverlay(std::nullopt, *m_pDestSurface->GetObject(), std::nullopt,
                                            show ? DDOVER_SHOW : DDOVER_HIDE, std::nullopt),
                 u"CDDOverlaySurface::SetDisplay DDraw return value : 0x%x %d");
}

// `to` places the picture within the overlay, not on the destination. Update then gets the
// overlay's bounds for both sides, so a 100 by 50 overlay appears unscaled at the destination's
// top left corner.
DDResult CDDOverlaySurface::BltAndUpdate(const std::optional<RECT>& to, CDDSurface& source,
                                         const std::optional<RECT>& from, RasterOperation operation, COLORREF key,
                                         int alpha) {
    // Both surfaces are checked before the blit, so no pixels change when there is no destination
    // to show them on.
    if (!PrepareBothForUse() || Blt(to, source, from, operation, key) != DDResult::Success) {
        return DDResult::Failure;
    }
    return Update(GetBounds(), GetBounds(), key, alpha);
}
