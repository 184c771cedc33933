#include "osd/select_focus.h"

#include "foundation/log.h"
#include "foundation/timer_ids.h"
#include "imaging/dib_buffer.h"
#include "imaging/display/paint_coalescer.h"
#include "osd/animation/focus_animation.h"
#include "osd/control_ids.h"
#include "osd/osd_manager.h"
#include "platform/graphics/drawing.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace {

constexpr int kGridCells = 16;
constexpr LONG kFrameRadius = 20;
constexpr UINT kAnimationGraceMs = 100;
constexpr UINT kBlinkPeriodMs = 300;
constexpr int kLastBlinkTick = 5;
constexpr LONG kOutlineMargin = 2;

/// The last cell takes what the division leaves over. A coordinate outside every cell gives the first.
int CellOf(LONG coordinate, LONG start, LONG end) {
    if (coordinate < start || coordinate > end) {
        return 0;
    }
    const LONG cellSize = (end - start) / kGridCells;
    return cellSize > 0 ? std::min((coordinate - start) / cellSize, kGridCells - 1) : 0;
}

/// The right and bottom edges count as inside.
POINT ClampTo(const RECT& rect, POINT point) {
    return {std::min(std::max(point.x, rect.left), rect.right), std::min(std::max(point.y, rect.top), rect.bottom)};
}

RECT Narrowed(const RECT& whole, const RECT& part) {
    const RECT common = whole.Intersection(part);
    return common.IsEmpty() ? whole : common;
}

void DrawDashedOutline(HDC dc, const RECT& rect) {
    const ScopedDCState state(dc);
    const UniquePen pen = CreatePen(PS_DASH, 1, kWhite);
    SelectObject(dc, pen.Get());
    SetBkMode(dc, TRANSPARENT);
    MoveToEx(dc, rect.TopLeft());
    for (const POINT corner :
         {POINT{rect.right, rect.top}, POINT{rect.right, rect.bottom}, POINT{rect.left, rect.bottom}, rect.TopLeft()}) {
        LineTo(dc, corner);
    }
}

/// Gives all of `area` but its key-coloured pixels full alpha.
void MakeDrawnPixelsOpaque(HDC dc, HBITMAP scratchBitmap, const RECT& area) {
    const MemoryDC scratch(dc, scratchBitmap);
    CamGFunc::GradientFillAlpha(scratch.Get(), area, kBlack, kOpaqueAlpha);
    BitBlt(scratch.Get(), area, dc, area.TopLeft(), SRCPAINT);
    CamGFunc::GradientFillAlpha(dc, area, kKeyColor, 0);
    TransparentImage(dc, area, scratch.Get(), area, kKeyColor);
}

}  // namespace

void CSelectFocus::Init(IFocusHost& host, Rotation rotation) {
    m_pHost = &host;
    m_rotation = rotation;
}

void CSelectFocus::Enable(bool enabled) {
    if (std::exchange(m_bEnabled, enabled) && !enabled) {
        ResetToCentre(false, true);
    }
}

void CSelectFocus::SetViewRect(const RECT& view, const RECT& bound, const RECT& active) {
    m_view = view;
    m_limit = Narrowed(view, bound);
    SetActiveRect(active);
}

void CSelectFocus::SetActiveRect(const RECT& active) {
    m_active = Narrowed(m_limit, active);
}

void CSelectFocus::OnTouch(POINT point) {
    if (m_pHost == nullptr || !m_pHost->IsNoActiveCall()) {
        return;
    }
    m_pHost->SetTouchHeld(true);
    const Rotation turn = ScreenRotationOf(m_pHost->GetDisplayAngle());
    MoveFocusPoint(CamGFunc::RotatePointByOrientation(kPortraitScreen, point, turn), true, Placement::Tap, true);
}

void CSelectFocus::ResetToCentre(bool apply, bool animate) {
    if (m_pHost == nullptr || !m_pHost->IsNoActiveCall()) {
        return;
    }
    m_pHost->SetTouchHeld(false);
    const POINT centre{(m_limit.left + m_limit.right) / 2, (m_limit.top + m_limit.bottom) / 2};
    MoveFocusPoint(centre, apply, Placement::Clamp, animate);
}

void CSelectFocus::MoveFocusPoint(POINT wanted, bool apply, Placement placement, bool animate) {
    const POINT old = m_point;
    const bool allowed =
        placement == Placement::Clamp ? ClampTo(m_active, wanted) == wanted : m_active.Contains(wanted);
    if (allowed || placement == Placement::Clamp) {
        m_point = ClampTo(m_active, wanted);
    }
    AppLog(u"[Cam-AP] : SelectFocus -- Focus position(%d , %d)", m_point.x, m_point.y);
    if (!allowed) {
        StartBlink();
        m_pHost->SetTouchHeld(false);
        KillTimer(m_pHost->GetMainWindow(), TOUCH_CAPTURE_EVENT);
    }
    UpdateFocusArea();
    UpdateFocusFrame();

    const bool moved = m_point != old;
    const bool forced = std::exchange(m_bForceRefocus, false);
    if (moved) {
        ApplyFocusArea(apply);
    }
    if ((moved || forced) && animate && m_pHost->IsMainCameraActive()) {
        PlayAnimation();
    }
}

void CSelectFocus::UpdateFocusArea() {
    constexpr int kLast = kGridCells - 1;

    const int column = CellOf(m_point.x, m_view.left, m_view.right);
    const int row = CellOf(m_point.y, m_view.top, m_view.bottom);
    m_area = m_rotation == Rotation::Clockwise90    ? POINT{row, kLast - column}
             : m_rotation == Rotation::Clockwise270 ? POINT{kLast - row, column}
                                                    : POINT{column, row};
    AppLog(u"[Cam-AP] : SelectFocus -- Focus area(%d , %d)", m_area.x, m_area.y);
}

void CSelectFocus::UpdateFocusFrame() {
    const POINT centre = ClampTo(m_active.Inflated(-kFrameRadius, -kFrameRadius), m_point);
    const RECT old = std::exchange(m_frame, RECT::At(centre, {}).Inflated(kFrameRadius, kFrameRadius));
    AppLog(u"[Cam-AP] : SelectFocus -- Draw focus UI position(%d , %d)", centre.x, centre.y);

    if (COsdMgr* osd = m_pHost->GetActiveOsd()) {
        const SIZE size = osd->GetSize(IDC_OSD_AF_FRAME);
        const SIZE placed = osd->GetCoordinates() == OsdCoordinates::Portrait ? size : size.Exchanged();
        osd->SetPosition(IDC_OSD_AF_FRAME, {centre.x - placed.cx / 2, centre.y - placed.cy / 2});
    }
    COmbrixPaint::InvalidateRect(m_pHost->GetMainWindow(), OnDisplay(old.Union(m_frame)), false);
}

void CSelectFocus::PlayAnimation() {
    const HWND window = m_pHost->GetMainWindow();
    CDdrawARGB8888Animation& animation = m_pHost->GetFocusAnimation();
    KillTimer(window, FOCUS_ANI_STOP_EVENT);
    animation.SetPosition(m_point);
    animation.Stop(true);
    animation.Play(PlayMode::OwnThread, kAnimationPriorityUrgent);
    SetTimer(window, FOCUS_ANI_STOP_EVENT, animation.GetFrameCount() * animation.GetInterval() + kAnimationGraceMs);
}

void CSelectFocus::ApplyFocusArea(bool apply) {
    constexpr DWORD kAreaMarker = 0xFF;

    if (m_pHost == nullptr) {
        return;
    }
    if (!m_bEnabled || !apply) {
        m_pHost->SetFocusProperty(DriverProperty::AutoFocus, static_cast<DWORD>(DriverFocusCommand::Reset));
        return;
    }
    const DWORD value = static_cast<DWORD>(m_area.x + m_area.y * kGridCells) << 8 | kAreaMarker;
    m_pHost->SetFocusProperty(DriverProperty::AutoFocus, value);
    m_pHost->SetFocusProperty(DriverProperty::FocusArea, value);
}

void CSelectFocus::StartBlink() {
    if (m_pHost == nullptr || !m_bEnabled) {
        return;
    }
    AppLog(u"[Cam-AP] : SelectFocus -- Start focus layout animation");
    SetTimer(m_pHost->GetMainWindow(), FOCUS_BLINK_EVENT, kBlinkPeriodMs);
    m_nBlinkTicks = 0;
}

void CSelectFocus::StopBlink() {
    if (m_pHost == nullptr) {
        return;
    }
    AppLog(u"[Cam-AP] : SelectFocus -- Stop focus layout animation");
    KillTimer(m_pHost->GetMainWindow(), FOCUS_BLINK_EVENT);
    m_bOutlineShown = false;
    m_nBlinkTicks = 0;
}

void CSelectFocus::OnBlinkTimer() {
    if (m_pHost == nullptr) {
        return;
    }
    m_bOutlineShown = m_nBlinkTicks % 2 == 0;
    if (m_nBlinkTicks++ == kLastBlinkTick) {
        StopBlink();
    }
    if (const HWND window = m_pHost->GetMainWindow(); window == GetForegroundWindow()) {
        COmbrixPaint::InvalidateRect(window, OnDisplay(m_active).Inflated(kOutlineMargin, kOutlineMargin), false);
    }
}

void CSelectFocus::Paint(HDC dc, const RECT& clip) const {
    if (!m_bOutlineShown || clip.Intersection(m_active).IsEmpty()) {
        return;
    }
    DrawDashedOutline(dc, m_active);
    if (HasAlphaChannel(dc)) {
        MakeDrawnPixelsOpaque(dc, m_pHost->GetOsdScratchBitmap(), m_active.Union(m_active.Offset(1, 1)));
    }
}

RECT CSelectFocus::OnDisplay(const RECT& rect) const {
    return CamGFunc::RotateRectByOSAngle(kPortraitScreen, rect, m_pHost->GetDisplayAngle());
}
