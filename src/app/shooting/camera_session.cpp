// The camera is opened once for each camera view, and within that runs one stream at a time.

#include "app/camera_app.h"
#include "platform/core/clock.h"
#include "platform/core/thread.h"
#include "platform/window/input.h"

namespace {

constexpr int kBeginTries = 15;
constexpr DWORD kBeginRetryPauseMs = 200;
constexpr DWORD kIdleDetectPeriodMs = 5000;

}  // namespace

int CVqCameraApp::Camera_Init() {
    if (IsCameraView()) {
        return START_OK;
    }
    if (!m_pConcurrence) {
        m_pConcurrence = std::make_unique<CConcurrenceClient>(m_hWnd);
    }
    if (m_pConcurrence->IsHigherPriorityAppRunning(CConcurrenceClient::kRequestCamera)) {
        AppLog(u" : Camera can't be executed. System has high priority program");
        return START_FAILED;
    }

    AppLog(u" : Camera use HW resource");
    AppLog(u"+Camera_Init()");
    const bool opened = m_pCamLayer && m_pCamLayer->InitCam(HasSecondCamera() ? ActiveCamera() : CameraModule::Main);
    AppLog(u"-Camera_Init");
    if (!opened) {
        AppLog(u"    Init ErrorCode = %d, GetLastError() = %d", 0, GetLastError());
        ShowStartFailure({IDS_ERR_CAMERA_INIT, IDS_ERR_CAMERA_BEGIN}, ButtonSet::Done);
        return START_FAILED;
    }
    m_dwViewState.Set(VIEW_ENTERED);
    return START_OK;
}

int CVqCameraApp::Camera_Begin() {
    m_dwViewState.Clear(VIEW_FIRST_FRAME_READY);
    CamMiddleLayerParams params;
    FillCameraParameter(params.camera);
    AppLog(u"    +Camera_Begin()");

    for (int attempt = 0; attempt < kBeginTries; ++attempt) {
        if (FillBeginCamParams(params) && m_pCamLayer && m_pCamLayer->BeginCam(params)) {
            AppLog(u"    -Camera_Begin()");
            m_FrameRate = {.frames = 0, .startTick = GetTickCount()};
            ArmTimer(IDLE_DETECT_EVENT, kIdleDetectPeriodMs);
            KeepBackLight();
            return 0;
        }
        AppLog(u"[Cam-AP %u] : Retry camera begin", GetTickCount());
        Sleep(kBeginRetryPauseMs);
    }
    AppLog(u"    CameraBegin failed = %d", GetLastError());
    return IDS_ERR_CAMERA_BEGIN;
}

bool CVqCameraApp::Camera_End() {
    AppLog(u"    +Camera_End()");
    const bool ended = m_pCamLayer && m_pCamLayer->EndCam();
    AppLog(u"    -Camera_End() = %d", ended);
    if (InMode(MODE_REC_IMAGE | MODE_REC_VIDEO)) {
        ResetAutoFocus();
    }
    DisarmTimer(IDLE_DETECT_EVENT);
    // A key that means nothing, from which the phone counts its idle time.
    keybd_event(VK_PRINT, KEYEVENTF_KEYUP | KEYEVENTF_SILENT);
    ReleaseBacklight();
    if ((m_dwFrameFlags & FRAME_SHOW_STREAM_RATE) != 0) {
        DisarmTimer(FPS_EVENT);
    }
    return ended;
}

void CVqCameraApp::Camera_Deinit() {
    if (IsCameraView()) {
        const LogScope scope(u"    +Camera_Deinit()", u"    -Camera_Deinit()");
        ResetAutoFocus();
        CancelAutoFocus();
        m_PrimarySurface.FillSolidRect(std::nullopt, kBlack, false);
        if (m_pCamLayer) {
            m_pCamLayer->DeInitCam();
        }
        m_dwViewState.Clear(VIEW_ENTERED);
    }
    m_pConcurrence.reset();
}
