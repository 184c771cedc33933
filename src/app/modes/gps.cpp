// The GPS photo profile's search for a position.

#include "app/cam_gfunc.h"
#include "app/camera_app.h"
#include "foundation/utility_library.h"
#include "osd/picture_ids.h"
#include "platform/core/clock.h"

void CVqCameraApp::StartGPS() {
    constexpr DWORD kPositionPeriodMs = 1000;
    constexpr DWORD kSearchPeriodMs = 200;
    if (m_bSuspended) {
        AppLog(u"[CVqCameraApp::StartGPS()] : Can't open gps");
    } else if (InMode(MODE_MENU)) {
        AppLog(u"[CVqCameraApp::StartGPS() : Can not open GPS, on Menu setting]");
    } else if (CurrentType() == ProfileType::GpsPhoto && m_CameraGPS.IsPositionValid()) {
        ArmTimer(GPS_POSITION_EVENT, kPositionPeriodMs);
    } else if (CurrentType() == ProfileType::GpsPhoto) {
        ArmTimer(GPS_START_EVENT, kSearchPeriodMs);
    }
}

void CVqCameraApp::CloseGPS(bool initCameraAgain) {
    if (CurrentType() != ProfileType::GpsPhoto) {
        return;
    }
    if (m_CameraGPS.IsPositionValid()) {
        DisarmTimer(GPS_POSITION_EVENT);
    } else {
        DisarmTimer(IDLE_DETECT_EVENT);
        DisarmTimer(GPS_START_EVENT);
        AppLog(u"[CVqCameraApp::CloseGPS()] : Close Message Box");
        // Only the waiting box's camera was let go; after ExitCameraView an init would hold one that no view uses.
        const bool waitReleasedCamera = InMode(MODE_MSGBOX) && m_nMsgBoxKind == MsgBoxKind::GpsWaiting;
        ConfirmOsdMessageBox();
        if (initCameraAgain && waitReleasedCamera) {
            AppLog(u" : CloseGPS - Init camera : IsCameraView() : %d", IsCameraView());
            Camera_Init();
        }
        AppLog(u"[CVqCameraApp::CloseGPS()] : After Close Message Box");
    }
    m_CameraGPS.CloseDevice();
}

void CVqCameraApp::ShowGpsWaitMessage() {
    constexpr DWORD kCountedSeconds = 10;
    constexpr DWORD kDotCycle = 4;
    const DWORD limit = m_Maker.MaximalGPSInitialTime;
    const DWORD secondsLeft = (limit - std::min(limit, GetTickInterval(m_dwGpsStartTick, GetTickCount()))) / 1000;

    std::u16string text = LoadText(IDS_GPS_SEARCHING);
    if (secondsLeft > kCountedSeconds) {
        for (DWORD dot = 0; dot < m_nGpsWaitRefreshes % kDotCycle; ++dot) {
            text += u". ";
        }
    } else {
        text = Format(text + LoadText(IDS_GPS_SECONDS_LEFT), secondsLeft);
    }
    m_pOsdMgr->SetText(IDC_MSGBOX_TEXT, text);
    ++m_nGpsWaitRefreshes;
}

void CVqCameraApp::SetGpsIconState(bool fixed) {
    m_pOsdMgr->SetState(IDC_OSD_GPS, fixed ? GpsFrame::Fixed : GpsFrame::Searching);
}

void CVqCameraApp::SearchGpsPosition() {
    constexpr DWORD kIdlePeriodMs = 5000;
    // The question where to save comes first.
    if (!m_bNoStorageDialog || CurrentType() != ProfileType::GpsPhoto) {
        return;
    }
    const LogScope scope(u"++++++ GPS initial", u"------ GPS initial");
    if (!m_CameraGPS.InitialGPS()) {
        DisarmTimer(GPS_START_EVENT);
        if (!InMode(MODE_MSGBOX)) {
            ShowOsdMessageBox(IDS_CAPTION_GPS, IDS_ERR_GPS_START, ButtonSet::Done, MsgBoxKind::GpsFailed);
        }
        return;
    }
    if (!InMode(MODE_MSGBOX)) {
        ShowOsdMessageBox(IDS_CAPTION_GPS, IDS_GPS_SEARCHING, ButtonSet::Cancel, MsgBoxKind::GpsWaiting);
        Camera_Deinit();
        ArmTimer(IDLE_DETECT_EVENT, kIdlePeriodMs);
        m_dwGpsStartTick = GetTickCount();
    }
    if (m_nMsgBoxKind != MsgBoxKind::GpsWaiting) {
        return;
    }
    if (m_CameraGPS.IsPositionValid() ||
        GetTickInterval(m_dwGpsStartTick, GetTickCount()) > m_Maker.MaximalGPSInitialTime) {
        AppLog(u"++++++ GPS initial successed");
        ConfirmOsdMessageBox();
        ApplyCameraSettings();
    } else {
        ShowGpsWaitMessage();
    }
}

void CVqCameraApp::FollowGpsPosition() {
    const LogScope scope(u"++++++ Get GPS Position data", u"------ Get GPS Position data");
    if (bool fixed = false; m_CameraGPS.RefreshPosition(fixed)) {
        SetGpsIconState(fixed);
        return;
    }
    AppLog(u"++++++ Get GPS Position disconnect");
    if (!InMode(MODE_REVIEW | MODE_MENU)) {
        ShowOsdMessageBox(IDS_CAPTION_WARNING, IDS_ERR_GPS_LOST, ButtonSet::YesNo, MsgBoxKind::GpsLost);
    }
    CloseGPS(true);
}
