// The moves between idle, preview, still capture and recording that take no picture.

#include "app/camera_app.h"
#include "platform/core/clock.h"
#include "platform/core/scope_exit.h"

void CVqCameraApp::LeaveCurrentMode() {
    if (InMode(MODE_PREVIEW)) {
        OnLeavePreview();
    } else if (InMode(MODE_REC_IMAGE)) {
        OnLeaveRecImage();
    } else if (InMode(MODE_REC_VIDEO)) {
        OnLeaveRecVideo();
        WatchTemplateFiles();
    }
    AutoTestLog();
}

void CVqCameraApp::OnLeavePreview() {
    if (!InMode(MODE_PREVIEW)) {
        return;
    }
    CancelAutoFocus();
    if (InMode(MODE_SELFTIMER)) {
        OnCommand(IDC_CMD_CANCEL_SELFTIMER);
    }
    DisarmTimer(ENTER_SUSPEND_EVENT);
    Camera_End();
    m_dwCurrentMode.Change(MODE_PREVIEW, MODE_IDLE);
    AutoTestLog();
}

void CVqCameraApp::OnLeaveRecImage() {
    if (!InMode(MODE_REC_IMAGE)) {
        return;
    }
    // A series' save thread and its callback use the two events.
    FinishSeriesSaving();
    m_bBacklightForced = false;
    m_dwCurrentMode.Change(MODE_REC_IMAGE, MODE_IDLE);
    m_hImgSnapEvent.Reset();
    m_hCBSyncEvent.Reset();
    ResetAutoFocus();
    AutoTestLog();
}

bool CVqCameraApp::OnEnterPreview() {
    if (!IsCameraView() || InMode(MODE_MSGBOX)) {
        return false;
    }
    if (InMode(MODE_PREVIEW)) {
        return true;
    }
    m_dwCurrentMode.Change(MODE_IDLE, MODE_PREVIEW);
    ForgetLastShot();
    m_bStartingPreview = true;
    const ScopeExit started([this] { m_bStartingPreview = false; });
    Invalidate();
    UpdateOsdScreen();
    if (!InMode(MODE_PREVIEW)) {
        return false;  // a notice that came during the paint, such as a card's, has left the preview
    }

    if (const int error = Camera_Begin(); error != 0) {
        OnLeavePreview();
        if (error == START_OUT_OF_MEMORY) {
            ShowStartFailure(IDS_ERR_LOW_MEMORY, ButtonSet::Ok);
        } else {
            ShowStartFailure({IDS_ERR_PREVIEW, static_cast<UINT>(error)}, ButtonSet::Done);
        }
        return false;
    }
    RestartSuspendTimer();
    if (CurrentType() == ProfileType::GpsPhoto) {
        StartGPS();
    }
    m_dwPreviewStartTick = GetTickCount();
    m_bWriteProtected = false;
    m_dwAutoFocusState.Set(AF_ACCEPTING);
    AutoTestLog();
    return true;
}

void CVqCameraApp::ForgetLastShot() {
    CheckFlashlightConflict();
    EndFocusDisplay(AF_RESULT_SHOWN | AF_HELD_FOR_RELEASE);
    if (InMode(MODE_EXT_REVIEW)) {
        UpdatePreviewLayout();
        m_dwCurrentMode.Clear(MODE_EXT_REVIEW);
    }
    ResetSeries();
    m_bSuspended = false;
    m_bCaptureWhileSuspended = false;
    m_dwCameraState.Put(kConfirmAction, InMode(MODE_IPC) ? ConfirmAction::Accept : ConfirmAction::Back);
}

void CVqCameraApp::ReEnterPreview(bool refreshMenu, bool refreshMsg) {
    AppLog(u"ReEnterPreview, RefreshMenu: %d, RefreshMsg: %d", refreshMenu, refreshMsg);
    if (IsCameraView()) {
        LeaveCurrentMode();
        OnEnterPreview();
    }
}

void CVqCameraApp::OnFileChangeInfo(const FILECHANGEINFO& info) {
    switch (info.wEventId) {
        case SHCNE_RENAMEITEM:
            RemoveTemplateFile(info.dwItem1);
            AddTemplateFile(info.dwItem2);
            break;
        case SHCNE_CREATE:
        case SHCNE_UPDATEITEM:
            AddTemplateFile(info.dwItem1);
            break;
        case SHCNE_DELETE:
            RemoveTemplateFile(info.dwItem1);
            break;
        default:
            break;
    }
}
