// The finger: it goes to the controls first, and where none takes it, to the touch focus.

#include "app/cam_gfunc.h"
#include "app/camera_app.h"
#include "platform/core/clock.h"
#include "platform/window/keys.h"
#include "platform/window/message_box.h"

namespace {

/// The key state of a press that the system has made up, and not a finger.
constexpr WPARAM kSyntheticPress = 0x400;

constexpr DWORD kTouchCaptureDelayMs = 1000;

}  // namespace

bool CVqCameraApp::IsFocusBusy() const {
    return InMode(MODE_PREVIEW) && m_dwAutoFocusState.Has(AF_PRESSED | AF_RESULT_SHOWN);
}

bool CVqCameraApp::ControlsWillHide() const {
    return m_bUIShown && m_nOsdShowState == OsdShowState::Shown;
}

void CVqCameraApp::OnPenDown(WPARAM keys, POINT point) {
    if (InMode(MODE_SUSPEND)) {
        PostKeyDown(VK_RETURN);
        return;
    }
    if (IsFocusBusy()) {
        AppLog(u" : Ignore WM_LBUTTONDOWN, focus state : 0x%x", m_dwAutoFocusState.Value());
        if (keys != kSyntheticPress) {
            MessageBeep(MB_SIMPLEBEEP);
        }
        return;
    }
    if (keys == kSyntheticPress) {
        return;
    }
    HoldTimersForPen();
    CamGFunc::DropQueuedMessages(m_hWnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN);

    const bool taken = m_pOsdMgr->OnMouseDown(point);
    if (ControlsWillHide()) {
        AppLog(u" : Refresh OSD Control time");
        DisarmTimer(HIDE_UI_EVENT);
    }
    if (!taken) {
        OnTapBesideControls(point);
    }
}

void CVqCameraApp::HoldTimersForPen() const {
    if (InMode(MODE_PREVIEW)) {
        DisarmTimer(ENTER_SUSPEND_EVENT);
    }
    if (InMode(MODE_CONTROL_PANEL)) {
        DisarmTimer(CONTROL_PANEL_TIMEOUT_EVENT);
    }
    if (InMode(MODE_REVIEW)) {
        DisarmTimer(REVIEW_DURATION_EVENT);
    }
}

void CVqCameraApp::OnTapBesideControls(POINT point) {
    AppLog(u" : CurrentMode() : %x, m_nCurLayer : %d", m_dwCurrentMode.Value(), m_nCurLayer);
    if (InMode(MODE_PREVIEW) && !InMode(MODE_SELFTIMER | MODE_MENU | MODE_CONTROL_PANEL) && UsesTouchFocus() &&
        m_nOsdShowState != OsdShowState::ModeName) {
        ArmTimer(TOUCH_CAPTURE_EVENT, kTouchCaptureDelayMs);
        m_bTouchHeld = true;
        m_FocusSelect.OnTouch(point);
    }
    const DWORD now = GetTickCount();
    if (GetTickInterval(std::exchange(m_dwLastTapTick, now), now) >= m_Maker.ContinueKeyInterval) {
        CloseControlPanel(true);
    }
}

void CVqCameraApp::OnPenUp(POINT point) {
    if (m_bTouchHeld.exchange(false)) {
        DisarmTimer(TOUCH_CAPTURE_EVENT);
    }
    CamGFunc::DropQueuedMessages(m_hWnd, WM_LBUTTONDOWN, WM_LBUTTONUP);
    if (InMode(MODE_PREVIEW)) {
        RestartSuspendTimer();
    }
    if (ControlsWillHide()) {
        ArmTimer(HIDE_UI_EVENT, m_Maker.Timer4OsdShowMode);
    }
    RestartPanelAutoClose();
    if (InMode(MODE_MENU)) {
        OnMenuPenUp();
    }
    m_pOsdMgr->OnMouseUp(point);
}
