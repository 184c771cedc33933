// Painting the main window. The controls are drawn into the frame buffer, which is copied onto the overlay above the
// camera's picture; its key pixels let that picture through. Translucent controls go into the display layer between.

#include <algorithm>

#include "app/camera_app.h"
#include "app/screen/frame_composition.h"
#include "app/screen/gauges.h"
#include "platform/core/clock.h"

namespace {

constexpr DWORD kDisplayErrorDelayMs = 500;

// A view of the same memory, not a copy, so writing pixels changes the bytes. An odd last byte is
// left out: 5 bytes give 2 pixels.
std::span<WORD> AsPixels(std::span<BYTE> bytes) {
    return {reinterpret_cast<WORD*>(bytes.data()), bytes.size() / sizeof(WORD)};
}

}  // namespace

void CVqCameraApp::OnPaint(HDC dc, const PAINTSTRUCT& paint) {
    AppLog(u"++++++ OnPaint");
    if (!CanPaint()) {
        return;
    }
    // While an update is under way the rectangle is only added to m_rcOsdDirty; the next paint
    // outside zoom mode includes it and empties the member.
    if (m_nDuringUpdateOsd != 0) {
        m_rcOsdDirty = m_rcOsdDirty.Union(paint.rcPaint);
        return;
    }
    // The zoom's paint leaves the controls out, so it cannot take over what they have put off.
    const RECT area = InMode(MODE_ZOOM_UI) ? paint.rcPaint : paint.rcPaint.Union(std::exchange(m_rcOsdDirty, {}));
    // Once drawing has failed for lack of memory, paints are skipped for as long as the flag is
    // set. While the chooser runs, the whole screen is painted instead of the area.
    if (!m_dwViewState.Has(VIEW_OSD_MEMORY_EMPTY) && !area.IsEmpty()) {
        PaintArea(dc, m_bChooserRunning ? CamGFunc::RotateRectByOSAngle(kOsdSize, kOsdRect, m_nOSAngle) : area);
    }
    AppLog(u"------ OnPaint");
}

bool CVqCameraApp::CanPaint() const {
    if (!m_OsdWorkBitmap || m_bLaunchedOther) {
        return false;
    }
    // The rectangles are converted with m_nOSAngle, so a paint that arrives after the system has
    // turned, but before the member has followed, would land in the wrong place.
    if (const OSAngle angle = CamGFunc::GetOSAngle(); angle != m_nOSAngle) {
        AppLog(u" : OnPaint failed : OSAngle() : %d,  CamGFunc::GetOSAngle()", m_nOSAngle, angle);
        return false;
    }
    if (m_dwCameraState.Has(STATE_FIRST_ACTIVATION) && (m_dwOsdSetsBuilt & OSD_SET_STARTUP) == 0) {
        AppLog(u"OSD is not ready, return");
        return false;
    }
    return true;
}

// Works with two forms of one rectangle: onDisplay in the window's coordinates, and area turned
// into the frame buffer's and clipped to it. The frame buffer is drawn in any case, but reaches
// the overlay only when the application is active, in the foreground and has a display.
void CVqCameraApp::PaintArea(HDC windowDc, const RECT& onDisplay) {
    const MemoryDC frame(windowDc, m_OsdFrameBuffer.Get());
    if (!frame) {
        return;
    }
    const RECT area =
        CamGFunc::RotateRectByOrientation(kOsdSize, onDisplay, ScreenRotationOf(m_nOSAngle)).Intersection(kOsdRect);
    const DWORD start = GetTickCount();
    DrawOsd(frame.Get(), onDisplay, area);
    AppLog(u"Draw Time : %d", GetTickCount() - start);

    if (!m_bActivate) {
        BlankInactiveWindow(windowDc, onDisplay);
    } else if (IsForeground() && m_dwViewState.Has(VIEW_DISPLAY_AVAILABLE)) {
        // Must follow DrawOsd and precede the copy: the pictures go where the controls have left
        // key pixels, and the overlay gets the finished frame.
        ComposeUnderOsd(area);
        ShowOnOverlay(frame.Get(), area);
        // DrawOsd does not touch the translucent layer in these two modes, so there is nothing new
        // to update.
        if (!InMode(MODE_STARTUP_FADE | MODE_ZOOM_UI)) {
            m_DisplayLayer.UpdateLayer(DisplayLayerAdapter::kOsdLayerId, DisplayLayerAdapter::kOsdAlpha);
        }
    }
}

OsdDrawContext CVqCameraApp::MakeDrawContext(HDC frame, const RECT& onDisplay) const {
    return {.dc = frame,
            .updateRect = onDisplay,
            .workBitmap = m_OsdWorkBitmap.Get(),
            .orientation = m_Orientation.OsdComponentRotation,
            .scratchBitmap = m_OsdScratchBitmap.Get()};
}

void CVqCameraApp::DrawOsd(HDC frame, const RECT& onDisplay, const RECT& area) {
    const CDisplayLayer& layer = *m_DisplayLayer.GetLayer(DisplayLayerAdapter::kLayerId);
    const bool drawsLayer = !InMode(MODE_ZOOM_UI | MODE_STARTUP_FADE) && layer.GetBitmap();
    const MemoryDC layerDc = drawsLayer ? MemoryDC(frame, layer.GetBitmap()) : MemoryDC();

    // Clears what earlier paints left. Pixels that nothing draws over keep the key colour and let
    // the camera's picture through.
    FillRect(frame, area, kKeyColor);
    if (layerDc) {
        // The mode's name stands on a picture that is dimmed all over.
        const bool dims = m_nOsdShowState == OsdShowState::ModeName;
        // Dimming covers the full layer, even for a small update area; otherwise only the area is
        // reset to the key colour.
        FillRect(layerDc.Get(), dims ? kOsdRect : area, dims ? kBlack : kKeyColor);
    }
    FillBandsBesidePreview(frame, area);
    if (InMode(MODE_MENU)) {
        PaintMenuBackground(frame);
    }
    // In zoom mode the controls are skipped, but the level bar is still drawn with the viewfinder
    // aids below.
    if (!InMode(MODE_ZOOM_UI)) {
        OsdDrawContext context = MakeDrawContext(frame, onDisplay);
        context.secondLayerDc = layerDc.Get();
        DrawControls(context);
    }
    if (!InMode(MODE_REVIEW | MODE_MENU | MODE_CONTROL_PANEL | MODE_MSGBOX)) {
        DrawViewfinderAids(frame, area);
    }
}

// Paints what the preview leaves free above and below. If the preview starts at 60 and the area
// covers rows 50 to 100, only rows 50 to 60 are filled. Black replaces the key colour there, and
// outside the menu the primary surface gets the same bands.
void CVqCameraApp::FillBandsBesidePreview(HDC frame, const RECT& area) {
    const RECT above{0, 0, kOsdSize.cx, m_rcPreview.top};
    const RECT below{0, m_rcPreview.bottom, kOsdSize.cx, kOsdSize.cy};
    for (const RECT& band : {above.Intersection(area), below.Intersection(area)}) {
        if (band.IsEmpty()) {
            continue;
        }
        FillRect(frame, band, kBlack);
        if (!InMode(MODE_MENU)) {
            m_PrimarySurface.FillSolidRect(band, kBlack, true);
        }
    }
}

void CVqCameraApp::DrawControls(OsdDrawContext& context) {
    if (m_pOsdMgr->Draw(context)) {
        return;
    }
    const bool known = m_dwViewState.Has(VIEW_OSD_MEMORY_EMPTY);
    AppLog(u": Draw UI failed, IsOsdMemEmpty() : %d", known);
    // Only the first failure sets the flag and arms the timer; later ones must not start the delay
    // again.
    if (!known) {
        m_dwViewState.Set(VIEW_OSD_MEMORY_EMPTY);
        ArmTimer(DISPLAY_ERR_EVENT, kDisplayErrorDelayMs);
    }
}

void CVqCameraApp::DrawViewfinderAids(HDC frame, const RECT& area) {
    const UniquePen pen = CreatePen(PS_SOLID, 1, kWhite);
    // Declared after the pen, so it is destroyed first and the pen is out of the device context
    // before it is deleted.
    const ScopedSelection selection(frame, pen.Get());
    // Stands before the return below, so ShowsStatusIcons alone decides about the bar in suspend
    // mode and while the mode's name is displayed.
    if (ShowsStatusIcons() && !GetZoomRange().IsEmpty()) {
        DrawLevelBar(frame, m_ZoomBar, m_Orientation.OsdComponentRotation, m_crZoomBar, m_OsdScratchBitmap.Get());
    }
    if (InMode(MODE_SUSPEND) || m_nOsdShowState == OsdShowState::ModeName) {
        return;
    }
    if (m_Preferences.Get(pref::kGrid) && CurrentType() == ProfileType::Photo) {
        DrawFocusGrid(frame, GetPreviewScreenRect(), m_OsdScratchBitmap.Get());
    }
    if (!m_dwAutoFocusState.Has(AF_PRESSED | AF_RESULT_SHOWN) && !m_dwCameraState.Has(STATE_FIRST_ACTIVATION) &&
        IsMainCameraActive()) {
        m_FocusSelect.Paint(frame, area);
    }
}

void CVqCameraApp::BlankInactiveWindow(HDC windowDc, const RECT& onDisplay) {
    // Counts paints while inactive: the first draws nothing, the second only asks for another, and
    // from the third on the area is filled with black.
    const int earlierPaints = m_nInactivePaintCount++;
    if (earlierPaints == 1) {
        Invalidate();
    } else if (earlierPaints > 1) {
        FillRect(windowDc, onDisplay, kBlack);
    }
}

void CVqCameraApp::ComposeUnderOsd(const RECT& area) {
    if (InMode(MODE_PREVIEW) && !InMode(MODE_MENU)) {
        const ProfileType shown = m_dwViewState.Get(kShownType);
        if (shown == ProfileType::Theme && !InMode(MODE_CONTROL_PANEL)) {
            ComposeThemeTemplate(area);
        } else if (shown == ProfileType::Panorama && m_nCurPanoramaShot != 0) {
            PaintPanoramaGuide(m_OsdFrameBuffer.Pixels16());
        }
    }
    if (InMode(MODE_REVIEW)) {
        ComposeReviewPicture(area);
    }
}

void CVqCameraApp::ComposeThemeTemplate(const RECT& area) {
    if (m_ThemePreview.IsEmpty()) {
        return;
    }
    const SIZE size = m_ThemePreview.GetSize();
    std::span<BYTE> picture = m_ThemePreview.GetBits();
    const std::span<const PicThemeLayer> layers = m_ThemePreview.GetLayerTable();
    // The window is marked in the template's own pixels, so once per layer is enough. A layer
    // beyond the table, such as 4 with four entries, stops the test before nMarkedLayer is
    // changed.
    if (m_nCurLayer < std::ssize(layers) && std::exchange(m_Theme.nMarkedLayer, m_nCurLayer) != m_nCurLayer) {
        MarkThemeWindow({AsPixels(picture), size}, layers[m_nCurLayer]);
    }

    // The template is turned as the camera's picture under it is, whichever way the controls are.
    const Rotation rotation = IsPortraitSetting() ? Rotation::None : m_Orientation.SensorSourceRotation;
    const SIZE turned = TurnedSize(size, rotation);
    if (rotation != Rotation::None) {
        // The turned copy goes into a member buffer that later paints use again; its size follows
        // the turned dimensions. If the turn fails, the key pixels stay as they are.
        m_RotationBuf.resize(RawFrameSize(turned, ColorFormat::Rgb565));
        if (!m_pColorConv->fnRotateRGB16(picture, m_RotationBuf, size, turned, rotation)) {
            return;
        }
        picture = m_RotationBuf;
    }
    FillKeyPixels({m_OsdFrameBuffer.Pixels16(), kOsdSize}, area, {AsPixels(picture), turned}, m_rcPreview.TopLeft());
}

void CVqCameraApp::ComposeReviewPicture(const RECT& area) {
    const std::span<BYTE> shown = ReviewShownPicture();
    // Both buffers must hold a full screen picture, as the copies below take kScreenPictureBytes
    // without further checks.
    if (shown.size() < kScreenPictureBytes || m_ReviewPicture.size() < kScreenPictureBytes) {
        return;
    }
    const Dimming dimming = InMode(MODE_MSGBOX) ? Dimming{m_Maker.AlphaBlinding4MSG, m_Maker.MSGAlphaBlindingLevel}
                                                : Dimming{m_Maker.AlphaBlinding4AS, m_Maker.AlphaBlindingLevel};
    WaitForSingleObject(m_hReviewFrameEvent, INFINITE);
    // Sets the event again on leaving the method, so the next wait for it can go on.
    const ScopeExit release([this] { SetEvent(m_hReviewFrameEvent); });
    // Blending writes into the shown picture, so it starts from the untouched one each time;
    // otherwise every paint would blend over the result of the last. If both are the same memory
    // there is nothing to copy.
    if (m_ReviewPicture.data() != shown.data()) {
        std::ranges::copy(m_ReviewPicture.first(kScreenPictureBytes), shown.begin());
    }
    BlendOsdIconOntoFrame({m_OsdFrameBuffer.Pixels16(), kOsdSize}, area, {AsPixels(shown), kOsdSize}, area.TopLeft(),
                          dimming);
    // The whole picture is copied back, not just the area, and the frame buffer then holds picture
    // and controls together.
    std::ranges::copy(shown.first(kScreenPictureBytes), m_OsdFrameBuffer.bits.begin());
}

void CVqCameraApp::ShowOnOverlay(HDC frame, const RECT& area) {
    // The device context lives only inside this statement, so the surface has been released when
    // Update is called. Update runs even if no context could be had.
    if (const SurfaceDC overlay(m_PreviewOverlay); overlay) {
        BitBlt(overlay.Get(), area, frame, area.TopLeft());
    }
    m_PreviewOverlay.Update(std::nullopt, std::nullopt, kKeyColor, CDDOverlaySurface::kOpaque);
}
