// Starts and ends the camera's focus runs. Their results arrive on the events thread.

#include "app/camera_app.h"
#include "osd/picture_ids.h"

namespace {

constexpr DWORD kFocusPollPeriodMs = 250;
constexpr DWORD kFocusTimeoutMs = 10000;

}  // namespace

void CVqCameraApp::StartAutoFocus() {
    if (IsMainCameraActive() && !InMode(MODE_REVIEW)) {
        m_dwAutoFocusState.Set(AF_RUNNING);
        SendFocusStart();
    }
}

void CVqCameraApp::SendFocusStart() {
    if (UsesTouchFocus()) {
        m_FocusSelect.ApplyFocusArea(true);
    } else {
        SetCameraProperty(CAMERA_AUTOFOCUS, LONG{AUTOFOCUS_START});
    }
}

void CVqCameraApp::StartAutoFocusWithIndicator() {
    m_dwAutoFocusState.Set(AF_PRESSED);
    m_pOsdMgr->SetState(IDC_OSD_AF_FRAME, FocusFrame::Normal);
    ArmTimer(AF_POLL_EVENT, kFocusPollPeriodMs);
    ArmTimer(AF_TIMEOUT_EVENT, kFocusTimeoutMs);
    DisarmTimer(AF_WAIT_TIMEOUT_EVENT);
    SendFocusStart();
    if (m_Preferences.bAFSound) {
        PlayCameraSound(IDW_FOCUS_START);
    }
}

void CVqCameraApp::StopAutoFocus() {
    DisarmTimer(AF_TIMEOUT_EVENT);
    DisarmTimer(AF_WAIT_TIMEOUT_EVENT);
    SetCameraProperty(CAMERA_AUTOFOCUS, LONG{AUTOFOCUS_STOP});
    if (UsesTouchFocus()) {
        m_FocusSelect.UpdateFocusFrame();
    }
}

void CVqCameraApp::ResetAutoFocus() {
    SetCameraProperty(CAMERA_AUTOFOCUS, LONG{AUTOFOCUS_RESET});
}

void CVqCameraApp::CancelAutoFocus() {
    EndFocusDisplay(AF_ACCEPTING | AF_ALL_PROGRESS);
    m_pOsdMgr->SetState(IDC_OSD_AF_FRAME, FocusFrame::Normal);
    StopAutoFocus();
}
