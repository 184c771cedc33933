// WM_TIMER: the periodic and the delayed work of the camera view.

#include "app/cam_gfunc.h"
#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "foundation/registry_helpers.h"
#include "foundation/utility_library.h"
#include "platform/core/clock.h"
#include "platform/core/process.h"
#include "platform/devices/contact_chooser.h"
#include "platform/devices/power.h"
#include "platform/window/display.h"
#include "platform/window/input.h"
#include "platform/window/keys.h"
#include "platform/window/shell.h"
#include "platform/window/window.h"

namespace {

constexpr DWORD kDisplayErrorPeriodMs = 125;

/// Once in a review, in the tick after this time, a made-up key keeps the phone awake.
constexpr DWORD kReviewKeepAwakeMs = 8000;
constexpr DWORD kReviewPeriodMs = 250;

}  // namespace

void CVqCameraApp::OnTimer(UINT id) {
    using Handler = void (CVqCameraApp::*)();
    static constexpr std::pair<UINT, Handler> kHandlers[] = {
        {SELFTIMER_COUNTDOWN_EVENT, &CVqCameraApp::CountSelfTimerDown},
        {IDLE_DETECT_EVENT, &CVqCameraApp::DetectIdle},
        {DISPLAY_ERR_EVENT, &CVqCameraApp::ReportDisplayError},
        {START_MENU_REPAINT_EVENT, &CVqCameraApp::RepaintAroundStartMenu},
        {ISFOREGROUND_EVENT, &CVqCameraApp::EnterViewWhenInFront},
        {RECORDING_TIME_EVENT, &CVqCameraApp::DrawRecordingIndicator},
        {REVIEW_DURATION_EVENT, &CVqCameraApp::EndReviewWhenDue},
        {HIDE_UI_EVENT, &CVqCameraApp::HideControls},
        {HIDE_UI_ALT_EVENT, &CVqCameraApp::HideControls},
        {ENTER_SUSPEND_EVENT, &CVqCameraApp::EnterSuspend},
        {DETECT_START_MENU_EVENT, &CVqCameraApp::DetectStartMenuEnd},
        {STORAGE_CHECK_EVENT, &CVqCameraApp::CheckStorage},
        {FPS_EVENT, &CVqCameraApp::OnFpsTimer},
        {CONTACT_CHOOSER_DETECT_EVENT, &CVqCameraApp::DetectContactChooser},
        {GPS_START_EVENT, &CVqCameraApp::SearchGpsPosition},
        {GPS_POSITION_EVENT, &CVqCameraApp::FollowGpsPosition},
        {MENU_MARQUEE_EVENT, &CVqCameraApp::OnMenuMarqueeTimer},
        {RESTART_PREVIEW_EVENT, &CVqCameraApp::FinishInterruptedSeries},
        {FULL_SCREEN_CHECK_EVENT, &CVqCameraApp::CheckFullScreen},
        {UPLOAD_NOTICE_EVENT, &CVqCameraApp::ReportMissingUploader},
        {AUTO_CAPTURE_EVENT, &CVqCameraApp::CaptureAutomatically},
        {DELAY_STOP_BURST_EVENT, &CVqCameraApp::StopBurstOfReleasedKey},
        {MSGBOX_TIMEOUT_EVENT, &CVqCameraApp::EndTimedMessageBox},
        {SENDEMAIL_BACKTOPREVIEW_EVENT, &CVqCameraApp::ReturnFromEmail},
    };
    for (const auto& [timer, handler] : kHandlers) {
        if (timer == id) {
            (this->*handler)();
            return;
        }
    }
    if (!OnFocusTimer(id)) {
        OnControlTimer(id);
    }
}

bool CVqCameraApp::OnFocusTimer(UINT id) {
    switch (id) {
        case AF_TIMEOUT_EVENT:
            AppLog(u" : Auto focus timeout : AutoFocusState() : 0x%x", m_dwAutoFocusState.Value());
            SetEvent(m_hProcEvents[EVT_AF_FAILED]);
            break;
        case GSENSOR_AF_TIMEOUT_EVENT:
            AppLog(u"G-Sensor auto focus timeout, AutoFocusState = 0x%x", m_dwAutoFocusState.Value());
            StopAutoFocus();
            SetEvent(m_hProcEvents[EVT_AF_FAILED]);
            break;
        case AF_WAIT_TIMEOUT_EVENT:
            AppLog(u" : Auto focus WAIT timeout : AutoFocusState() : 0x%x", m_dwAutoFocusState.Value());
            PostCommand(IDC_CMD_CAPTURE);
            break;
        case LONG_PRESS_EVENT:
            m_bLongPress = true;
            SetEvent(m_hLongPressEvent);
            break;
        case FOCUS_ANI_STOP_EVENT:
            m_AniAutoFocus.Stop(true);
            break;
        case TOUCH_CAPTURE_EVENT:
            if (m_bTouchHeld.exchange(false)) {
                m_dwAutoFocusState.Set(AF_CAPTURE_POSTED);
                OnCommand(IDC_CMD_CAPTURE);
            }
            break;
        default:
            return false;
    }
    DisarmTimer(id);
    return true;
}

void CVqCameraApp::OnControlTimer(UINT id) {
    switch (id) {
        case CONTROL_PANEL_TIMEOUT_EVENT:
            CloseControlPanel(true);
            break;
        case SMOOTH_ZOOM_IN_EVENT:
        case SMOOTH_ZOOM_OUT_EVENT:
            ContinueSmoothZoom(id);
            break;
        case FOCUS_BLINK_EVENT:
            m_FocusSelect.OnBlinkTimer();
            break;
        case DELAY_SWITCH_MODE_EVENT:
            DisarmTimer(id);
            OnCommand(IDC_CMD_NEXT_CAPTURE_MODE, SEARCH_NEXT);
            break;
        case SELF_KILL_EVENT:
            DisarmTimer(id);
            break;
        default:
            break;
    }
}

void CVqCameraApp::DetectIdle() {
    if (!IsForeground() || m_bSuspended) {
        return;
    }
    SystemIdleTimerReset();
    SHIdleTimerReset();
    if (CurrentType() == ProfileType::GpsPhoto && InMode(MODE_MSGBOX)) {
        return;
    }
    const auto status = GetSystemPowerStatusEx2();
    const bool onMains = status && status->ACLineStatus == AC_LINE_ONLINE;
    AppLog(!status ? u" : ++ IDLE Detect Power state failed" : onMains ? u" :++ IDLE Have AC" : u" : ++ IDLE No AC");
    // Without an answer the timer is not armed anew each time, or it would never run out.
    if (m_dwSuspendTimeout != 0 && std::exchange(m_bOnACPower, onMains) != onMains) {
        DisarmTimer(ENTER_SUSPEND_EVENT);
        if (InMode(MODE_PREVIEW)) {
            RestartSuspendTimer();
        }
    }
}

void CVqCameraApp::EnterSuspend() {
    AppLog(u"   Enter Suspend mode");
    m_dwAutoFocusState.Clear(AF_ACCEPTING);
    if (m_hStartMenu.load()) {
        PostMessage(FindWindow(platform::kStartMenuClass), WM_CANCELMODE);
    }
    if (InMode(MODE_MENU)) {
        m_bRearmHideUI = false;
        OnCommand(IDC_CMD_CLOSE_MENU);
        m_bRearmHideUI = true;
    }
    CloseControlPanel(false);
    CancelSelfTimer();

    m_dwCurrentMode.Set(MODE_SUSPEND);
    m_bStorageChecked = true;
    DisarmTimer(STORAGE_CHECK_EVENT);
    SetCameraProperty(CAMERA_CLEAN_FRAME, LONG{true});
    LeaveCurrentMode();
    Invalidate();
    UpdateOsdScreen();
    ExitCameraView();
    DisarmTimer(ENTER_SUSPEND_EVENT);
}

void CVqCameraApp::ReportDisplayError() {
    const bool memoryEmpty = m_dwViewState.Has(VIEW_OSD_MEMORY_EMPTY);
    AppLog(u": +++ Display err event : CurrentMode() : %x, m_hWnd: %d, IsOsdMemEmpty(): %d", m_dwCurrentMode.Value(),
           m_hWnd, memoryEmpty);
    DisarmTimer(DISPLAY_ERR_EVENT);
    if (!memoryEmpty) {
        ArmTimer(DISPLAY_ERR_EVENT, kDisplayErrorPeriodMs);
    } else if (!m_dwViewState.Has(VIEW_WARNING_PENDING)) {
        m_dwViewState.Set(VIEW_WARNING_PENDING);
        m_nErrorCode = ErrorCode::CameraStart;
        ShowMessageBoxById(m_hWnd, IDS_APP_TITLE, IDS_ERR_DISPLAY);
    }
}

void CVqCameraApp::EnterViewWhenInFront() {
    const LogScope scope(Format(u"+++ ISFOREGROUND_EVENT  IsCameraView():%d", IsCameraView()), u"-ISFOREGROUND_EVENT");
    if (IsForeground() && !IsCameraView()) {
        ToCameraView();
    }
}

void CVqCameraApp::EndReviewWhenDue() {
    const DWORD elapsed = GetTickInterval(m_dwReviewStartTick, GetTickCount());
    AppLog(u"REVIEW_DURATION_EVENT, %d, %d", elapsed, m_dwReviewDuration);
    if (elapsed > kReviewKeepAwakeMs && elapsed <= kReviewKeepAwakeMs + kReviewPeriodMs) {
        AppLog(u"[Camera-App] Review Duration Reset Idle, %d, %d", elapsed, m_dwReviewDuration);
        keybd_event(VK_PRINT, KEYEVENTF_KEYUP | KEYEVENTF_SILENT);
    }
    if (elapsed > m_dwReviewDuration) {
        OnCommand(IDC_CMD_BACKTOPREVIEW);
    }
}

void CVqCameraApp::OnFpsTimer() {
    if (!m_dwCameraState.Has(STATE_SHOW_FRAME_RATE)) {
        DisarmTimer(FPS_EVENT);
    } else if (const auto frames = GetCameraProperty(CAMERA_FRAME_COUNT)) {
        DrawFpsOverlay(*frames);
    }
}

void CVqCameraApp::DetectContactChooser() {
    const HWND chooser = FindWindow(kContactChooserClass);
    if (chooser && GetWindowProcessId(chooser) == GetCurrentProcessId()) {
        WriteRegDword(kContactChooserPath, chooser.Value());
        DisarmTimer(CONTACT_CHOOSER_DETECT_EVENT);
    }
}

void CVqCameraApp::CheckFullScreen() {
    if (!IsCameraView() || !IsForeground()) {
        return;
    }
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (GetWindowRect(m_hWnd).Size() == screen) {
        CamGFunc::MoveToFullScreen(m_hWnd);
        DisarmTimer(FULL_SCREEN_CHECK_EVENT);
    } else {
        MoveWindow(m_hWnd, RECT::At({}, screen), false);
    }
}

void CVqCameraApp::ReportMissingUploader() {
    if (!IsForeground()) {
        return;
    }
    DisarmTimer(UPLOAD_NOTICE_EVENT);
    if (InMode(MODE_MSGBOX)) {
        CloseMessageBox();
    }
    ShowOsdMessageBox(IDS_CAPTION_WARNING, Format(LoadText(IDS_ERR_PROGRAM), u" Uploader "), ButtonSet::Done);
    PostCommand(IDC_CMD_BACKTOPREVIEW);
}

void CVqCameraApp::CaptureAutomatically() {
    if (!m_dwViewState.Has(VIEW_SAVE_SAME_NAME)) {
        return;
    }
    if (InMode(MODE_PREVIEW)) {
        DisarmTimer(AUTO_CAPTURE_EVENT);
    }
    if (InMode(MODE_REC_VIDEO | MODE_PREVIEW | MODE_REVIEW)) {
        PostKeyDown(VK_RETURN);
    }
}

void CVqCameraApp::StopBurstOfReleasedKey() {
    AppLog(u" : ++++++++ Delay stop capture burst timer+++++++++++++");
    if (IsTakingSeries() && CurrentType() == ProfileType::Burst) {
        m_Series.keyReleased = true;
    }
    // It waits only for a burst that is still to come, or it would cut a later one short.
    if (!InMode(MODE_PREVIEW) || !m_dwAutoFocusState.Has(AF_PRESSED | AF_CAPTURE_POSTED)) {
        DisarmTimer(DELAY_STOP_BURST_EVENT);
    }
}

void CVqCameraApp::EndTimedMessageBox() {
    DisarmTimer(MSGBOX_TIMEOUT_EVENT);
    if (InMode(MODE_MSGBOX)) {
        CloseMessageBox();
        OnCommand(IDC_CMD_BACKTOPREVIEW);
    }
}

void CVqCameraApp::ReturnFromEmail() {
    const OSAngle angle = CamGFunc::GetOSAngle();
    AppLog(u"SENDEMAIL_BACKTOPREVIEW_EVENT Checking the foreground window = %d", angle);
    m_bLaunchedOther = false;
    if (!IsForeground()) {
        return;
    }
    if (angle != OSAngle::Degrees0) {
        AppLog(u"SENDEMAIL_BACKTOPREVIEW_EVENT System ori = %d", angle);
        DEVMODE upright{DMDO_0};
        ChangeDisplaySettingsEx(upright, CDS_RESET);
    }
    AppLog(u"SENDEMAIL_BACKTOPREVIEW_EVENT foreground window is camera back to preview");
    DisarmTimer(SENDEMAIL_BACKTOPREVIEW_EVENT);
    CamGFunc::MoveToFullScreen(m_hWnd);
    Invalidate();
    PostCommand(IDC_CMD_BACKTOPREVIEW);
}
