// The commands that focus, capture, stop, review and change the profile.

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "foundation/registry_helpers.h"
#include "platform/window/keys.h"
#include "services/sound/sound_player.h"

namespace {

constexpr DWORD kLongPressMs = 500;
constexpr DWORD kOwnFocusTimeoutMs = 4000;
constexpr DWORD kRunningFocusTimeoutMs = 2000;
constexpr DWORD kFocusAnimationGraceMs = 100;

/// Steps through first .. last, and round.
int Wrapped(int value, Direction direction, int first, int last) {
    const int moved = value + static_cast<int>(direction);
    return moved < first ? last : moved > last ? first : moved;
}

}  // namespace

void CVqCameraApp::OnCapture() {
    if (!m_bForceStopCapture && IsDisabledByPolicy()) {
        PostClose();
        return;
    }
    if (InMode(MODE_CONTROL_PANEL)) {
        m_dwAutoFocusState.Clear(AF_CAPTURE_POSTED);
        CloseControlPanel(true);
        return;
    }
    if (m_nOsdShowState == OsdShowState::ModeName || InMode(MODE_MENU)) {
        m_dwAutoFocusState.Clear(AF_CAPTURE_POSTED | AF_RESULT_SHOWN | AF_PRESSED);
        return;
    }
    AppLog(u"IDC_CMD_CAPTURE, 0x%x", m_dwAutoFocusState.Value());
    if (IsMainCameraActive() && !m_dwAutoFocusState.Has(AF_RESULT_SHOWN) && m_dwAutoFocusState.Has(AF_ACCEPTING) &&
        !m_bForceStopCapture && IsNoActiveCall()) {
        FocusBeforeCapture();
        return;
    }
    m_dwAutoFocusState.Clear(AF_CAPTURE_POSTED);
    OnCaptureButton();
    // A capture that was refused must not leave the keys and the finger locked out.
    if (InMode(MODE_PREVIEW) && m_dwAutoFocusState.Has(AF_RESULT_SHOWN)) {
        EndFocusDisplay(AF_ALL_PROGRESS);
    }
}

void CVqCameraApp::FocusBeforeCapture() {
    if (m_dwAutoFocusState.Has(AF_PRESSED)) {
        m_dwAutoFocusState.Change(AF_HELD_FOR_RELEASE, AF_CAPTURE_WHEN_FOCUSED);
        AppLog(u" : IDC_CMD_CAPTURE : Camera Focusing");
        return;
    }
    AppLog(u" : IDC_CMD_CAPTURE : VK_RETURN - AF Enable");
    if (m_bLongPress.exchange(false)) {
        PlayFocusAnimation();
        StartAutoFocusWithIndicator();
        ArmTimer(GSENSOR_AF_TIMEOUT_EVENT, kOwnFocusTimeoutMs);
        return;
    }
    // The events thread posts the command once more when the focus has settled, and that one captures.
    DisarmTimer(AF_WAIT_TIMEOUT_EVENT);
    m_dwAutoFocusState.Set(AF_CAPTURE_POSTED);
    if (m_dwAutoFocusState.Has(AF_RUNNING)) {
        ArmTimer(GSENSOR_AF_TIMEOUT_EVENT, kRunningFocusTimeoutMs);
    } else {
        m_dwAutoFocusState.Set(AF_RUNNING);
        SetEvent(m_hProcEvents[EVT_AF_LOCK]);
    }
}

void CVqCameraApp::PlayFocusAnimation() {
    m_AniAutoFocus.Stop(true);
    m_AniAutoFocus.SetPosition(m_FocusSelect.GetFocusPoint());
    m_AniAutoFocus.Play(PlayMode::OwnThread, kAnimationPriorityUrgent);
    ArmTimer(FOCUS_ANI_STOP_EVENT,
             m_AniAutoFocus.GetFrameCount() * m_AniAutoFocus.GetInterval() + kFocusAnimationGraceMs);
}

void CVqCameraApp::RefocusOnCentre() {
    // The sensor's thread posts this, so the preview may be over by now.
    if (InMode(MODE_PREVIEW) && !InMode(MODE_MENU)) {
        m_FocusSelect.SetForceRefocus(true);
        m_FocusSelect.ResetToCentre(true, true);
        StartAutoFocus();
    }
}

void CVqCameraApp::OnShutter(bool released) {
    if (!IsMainCameraActive() || InMode(MODE_REC_VIDEO | MODE_SELFTIMER)) {
        if (!released) {
            PostKeyDown(VK_RETURN);
        }
        return;
    }
    if (released) {
        if (DisarmTimer(LONG_PRESS_EVENT)) {
            SetEvent(m_hLongPressEvent);
        }
        SetEvent(m_hProcEvents[EVT_AF_RELEASE]);
        return;
    }
    m_bSuppressCapture = false;
    if (UpdateActiveCallState()) {
        OnCommand(IDC_CMD_CAPTURE);
        return;
    }
    m_bLongPress = false;
    ResetEvent(m_hLongPressEvent);
    ArmTimer(LONG_PRESS_EVENT, kLongPressMs);
    SetEvent(m_hProcEvents[EVT_AF_PRESSED]);
}

void CVqCameraApp::CountSelfTimerDown() {
    if (m_nSelfTimerCount == 0 || !InMode(MODE_SELFTIMER)) {
        return;
    }
    m_pOsdMgr->SetText(IDC_OSD_SELFTIMER_COUNT, Format(u"%d", --m_nSelfTimerCount));
    if (m_nSelfTimerCount > 0) {
        PlayCountdownSound();
        return;
    }
    EndCountdown();
    OnCaptureButton();
    m_dwCurrentMode.Clear(MODE_SELFTIMER);
    AutoTestLog();
}

void CVqCameraApp::CancelSelfTimer() {
    if (InMode(MODE_SELFTIMER)) {
        m_dwCurrentMode.Clear(MODE_SELFTIMER);
        EndCountdown();
        ChangeSelfTimer(false);
    }
}

void CVqCameraApp::EndCountdown() {
    DisarmTimer(SELFTIMER_COUNTDOWN_EVENT);
    PlaySoundEx(IDW_NONE, nullptr, SND_NOWAIT | SND_ASYNC);
    m_pOsdMgr->Hide(IDC_OSD_SELFTIMER_COUNT);
}

void CVqCameraApp::StopRecording(bool writeFailed) {
    if (!InMode(MODE_REC_VIDEO)) {
        return;
    }
    {
        const OsdUpdateBatch batch(*this);
        LeaveCurrentMode();
    }
    DropKeysPressedMeanwhile();
    // The end of the clip may have failed too.
    const bool failed = writeFailed || m_bRecordFailed;
    if (InMode(MODE_MSGBOX)) {
        return;
    }
    if ((m_Preferences.Get(pref::kReviewAfterCapture) && !failed && !m_bSuspended) || InMode(MODE_IPC)) {
        Invalidate();
        Switch2Review(true, ReviewWorkPicture());
        PromptVideoShare();
    } else {
        ReturnFromRecording(failed);
    }
    AppLog(u"  OnCommand-IDC_CMD_STOPCAPTURE SetFilePath as empty");
    WriteRegString(kEncodeVdoPath, {});
}

void CVqCameraApp::ReturnFromRecording(bool failed) {
    if (m_bSuspended && !m_strLastCapture.empty()) {
        CDCFManager().RemoveFile(std::exchange(m_strLastCapture, {}), m_Maker.RetryDeleteFileNum);
    }
    LeaveMissingStorage();
    if (!failed && !m_strLastCapture.empty()) {
        PromptVideoShare();
    }
    ReEnterPreview();
    UpdateOsdScreen();
}

/// A press that came while the clip was being ended was meant for its end, also when a failure had ended it first.
/// What follows the clip is not on the screen yet.
void CVqCameraApp::DropKeysPressedMeanwhile() {
    for (MSG key; PeekMessage(key, m_hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE | PM_QS_POSTMESSAGE);) {
        if (key.wParam == VK_RETURN) {
            m_bSkipNextEnter = false;  // the Enter that it waits for may be this one
        }
    }
}

void CVqCameraApp::BackToPreview() {
    m_dwCurrentMode.Clear(MODE_REVIEW);
    DisarmTimer(REVIEW_DURATION_EVENT);
    DisarmTimer(MSGBOX_TIMEOUT_EVENT);
    WaitDShowSaveImageWithCursor(true);
    if (!IsCameraView()) {
        // In the background the next activation enters the view.
        if (m_bActivate && !InMode(MODE_MSGBOX)) {
            ToCameraView();
        }
        return;
    }
    if (CurrentType() == ProfileType::Theme) {
        if (!ReloadFrameTemplate()) {
            return;
        }
        RewindThemeLayer();
    } else if (CurrentType() == ProfileType::Burst && PrepareBuffer(BUFFER_SAVE) != 0) {
        return;
    }
    {
        const OsdUpdateBatch batch(*this);
        LeaveCurrentMode();
    }
    ReEnterPreview();
}

void CVqCameraApp::ChooseAction(ConfirmAction action) {
    m_dwCameraState.Put(kConfirmAction, action);
    ApplyActionScreenResult();
}

void CVqCameraApp::MoveActionChoice(Direction direction) {
    const bool inRequest = InMode(MODE_IPC);
    const int choice = Wrapped(static_cast<int>(m_dwCameraState.Get(kConfirmAction)), direction,
                               static_cast<int>(inRequest ? ConfirmAction::Accept : ConfirmAction::Back),
                               static_cast<int>(inRequest ? ConfirmAction::Cancel : ConfirmAction::DetailView));
    m_dwCameraState.Put(kConfirmAction, static_cast<ConfirmAction>(choice));
    AppLog(inRequest ? u"VK_TLEFT ConfirmAction() for IPC = %d" : u"VK_TLEFT ConfirmAction() = %d", choice);
    RedrawReview();
}

void CVqCameraApp::TurnReviewedShot(Direction direction) {
    if (IsSeriesType(CurrentType()) && m_Series.shotsTaken > 0) {
        m_Series.reviewIndex = Wrapped(m_Series.reviewIndex, direction, 0, m_Series.shotsTaken - 1);
        ShowReviewedShot();
    }
}

void CVqCameraApp::SwitchProfile(DWORD search, int index) {
    if ((search & SEARCH_NEXT) == 0 && !IsProfileIndex(index)) {
        return;
    }
    if (InMode(MODE_MENU)) {
        OnCommand(IDC_CMD_CLOSE_MENU);
    }
    // The still's end needs the mode that it was taken in.
    WaitDShowSaveImageWithCursor(true);
    LeaveCurrentMode();
    m_dwCurrentMode.Clear(MODE_REVIEW);
    DisarmTimer(REVIEW_DURATION_EVENT);
    LeaveProfile();
    {
        const OsdUpdateBatch batch(*this);
        SearchCaptureMode(search, index);
    }
    SendFocusMechanism();
    if (PrepareBuffer(BUFFERS_OF_PROFILE) != 0) {
        return;
    }
    m_Preferences.nZoomIndex = 0;
    if (IsCameraView()) {
        PreviewNewProfile();
    } else if (m_bActivate && !InMode(MODE_MSGBOX) && !m_bLaunchedOther) {
        ToCameraView();
    }
}

void CVqCameraApp::LeaveProfile() {
    if (CurrentType() == ProfileType::Theme) {
        ResetThemeState();
        StopTemplateSearch();
    } else if (CurrentType() == ProfileType::Panorama) {
        ResetPanoramaCapture();
    } else if (CurrentType() == ProfileType::GpsPhoto) {
        CloseGPS(m_bActivate);
    }
}

void CVqCameraApp::PreviewNewProfile() {
    CloseControlPanel(false);
    ReEnterPreview();
    SendIso();
    // Also without touch focus, or the brackets would stay where the last profile had them.
    m_FocusSelect.ResetToCentre(UsesTouchFocus(), true);
    if (CurrentType() == ProfileType::GpsPhoto) {
        if (m_nOsdShowState == OsdShowState::ModeName) {
            OnTimer(HIDE_UI_EVENT);
        }
        OnTimer(GPS_START_EVENT);
    }
}

void CVqCameraApp::ChooseTemplate(int index) {
    StopTemplateSearch();
    if (CurrentType() != ProfileType::Theme || !InMode(MODE_PREVIEW) || m_Templates.GetCount() == 0) {
        return;
    }
    m_Theme.nTemplateIndex = index % m_Templates.GetCount();
    m_Theme.strFrameFile = m_Templates.GetAt(m_Theme.nTemplateIndex)->strFileName;
    if (ExchangeTemplate()) {
        ReEnterPreview();
    }
}

bool CVqCameraApp::ExchangeTemplate() {
    const CriticalSectionLock lock(m_csPreview);
    const OsdUpdateBatch batch(*this);
    ResetThemeState();
    if (!EnterThemeCapture()) {
        return false;
    }
    AdoptTemplateSize();
    ChangeResolution(false);
    ChangeZoom(Direction::None);
    UpdateRemainingCapacity();
    return true;
}

void CVqCameraApp::ForceStopComposition() {
    // Without a shot to finish, the camera would end the next composition instead.
    if (!IsCompositionUnderWay() || !InMode(MODE_PREVIEW)) {
        return;
    }
    SetCameraProperty(CAMERA_FORCE_STOP_CAPTURE);
    SetCameraProperty(CAMERA_FLASH, LONG{CAMERA_FLASH_OFF});
    m_bForceStopCapture = true;
    m_bSuppressCapture = false;
    OnCommand(IDC_CMD_CAPTURE);
    m_bForceStopCapture = false;
    ChangeFlashMode(false);
}
