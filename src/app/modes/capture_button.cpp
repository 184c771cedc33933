// The one way into every capture, whether a key, a touch, the self-timer or another program asks for it.

#include "app/cam_gfunc.h"
#include "app/camera_app.h"
#include "capture/storage/dcf_manager.h"
#include "foundation/error.h"
#include "foundation/error_ids.h"
#include "platform/core/clock.h"
#include "platform/core/memory.h"
#include "platform/core/thread.h"
#include "platform/window/message_box.h"
#include "services/sound/sound_player.h"

namespace {

constexpr DWORD kCountdownPeriodMs = 1000;
constexpr int kFinalCountdownSeconds = 3;
constexpr int kFinalSoundsPerSecond = 4;
constexpr DWORD kHideControlsTimeMs = 200;
constexpr int kFlashFrameIntervalMs = 50;
constexpr int kFlashFrames = 3;

DcfMediaType NumberingOf(const CaptureProfile& profile) {
    if (profile.Has(PROPERTY_GPS_NUMBERING)) {
        return DCF_GPS_IMAGE;
    }
    return profile.Has(PROPERTY_VIDEO) ? DCF_VIDEO : DCF_IMAGE;
}

}  // namespace

void CVqCameraApp::OnCaptureButton() {
    AwaitCaptureKeyDelay();
    if (!IsReadyToCapture()) {
        return;
    }
    WaitDShowSaveImageWithCursor(false);
    CheckFlashlightConflict();
    if (!HasRoomForCapture() || !HasMemoryForRecording() || StartsSelfTimer()) {
        return;
    }
    if (!InMode(MODE_PREVIEW)) {
        MessageBeep(MB_SIMPLEBEEP);
        ReEnterPreview();
        return;
    }

    HideControlsForShot();
    const bool flashes = StartCaptureFlash();
    LeavePreviewForShot();
    if (!StartCapture() && flashes) {
        EndCaptureFlash();
    }
}

void CVqCameraApp::AwaitCaptureKeyDelay() const {
    if (m_dwOptionFlags.Has(OPTION_CAPTURE_KEY_DELAY) && !CurrentProfile().Has(PROPERTY_VIDEO)) {
        const DWORD elapsed = GetTickInterval(m_dwPreviewStartTick, GetTickCount());
        Sleep(m_dwCapKeyDelayTime - std::min(elapsed, m_dwCapKeyDelayTime));
    }
}

bool CVqCameraApp::IsReadyToCapture() const {
    if (m_bSuppressCapture) {
        return false;
    }
    if (!m_bStorageChecked) {
        AppLog(u" : Capture flow, not detecting storage card yet");
    }
    if (!InMode(MODE_PREVIEW) || !IsCameraView() || m_bStartingPreview) {
        AppLog(u"    CurrentMode()=0x%x, IsCameraView()=%d, IsFirstFrameReady()=%d", m_dwCurrentMode.Value(),
               IsCameraView(), m_dwViewState.Has(VIEW_FIRST_FRAME_READY));
    } else if (CurrentType() > ProfileType::Last) {
        AppLog(u"    !MIN_MAX_CAPTURE_MODE");
    } else {
        return true;
    }
    MessageBeep(MB_SIMPLEBEEP);
    return false;
}

bool CVqCameraApp::HasRoomForCapture() {
    const CaptureProfile& profile = CurrentProfile();
    if (!profile.Has(PROPERTY_CHECK_CAPACITY)) {
        return true;
    }
    // The figures on the screen may be minutes old.
    UpdateRemainingCapacity();
    const bool noStillFits = profile.Has(PROPERTY_STILL) && m_nRemainingStills == 0;
    const bool noClipFits = profile.Has(PROPERTY_VIDEO) && m_nRemainingSeconds == 0;
    if (!noStillFits && !noClipFits) {
        m_dwViewState.Clear(VIEW_REQUEST_NOTICE);
        return true;
    }
    AppLog(u"Disk Full");
    EndFocusDisplay(AF_ALL_PROGRESS);
    RefuseCapture({noStillFits ? IDS_ERR_CAPTURE : IDS_ERR_RECORD, IDS_ERR_DISK_FULL});
    return false;
}

bool CVqCameraApp::HasMemoryForRecording() {
    if (!CurrentProfile().Has(PROPERTY_VIDEO) || GlobalMemoryStatus().dwAvailPhys >= m_nRecordMemLimit) {
        return true;
    }
    RefuseCapture({IDS_ERR_RECORD, IDS_ERR_OUT_OF_MEMORY});
    return false;
}

void CVqCameraApp::RefuseCapture(const NoticeText& reason) {
    m_dwViewState.Assign(VIEW_REQUEST_NOTICE, InMode(MODE_IPC));
    ShowCaptureFailure(reason);
    if (InMode(MODE_IPC)) {
        m_nErrorCode = ErrorCode::Request;
    }
}

bool CVqCameraApp::StartsSelfTimer() {
    const SelfTimer setting = m_dwShootOptions.Get(kSelfTimer);
    if (!CurrentProfile().Has(PROPERTY_SELF_TIMER) || SecondsOf(setting) == 0) {
        return false;
    }
    m_nSelfTimerCount = SecondsOf(setting);
    if (InMode(MODE_SELFTIMER)) {
        return false;  // The countdown has ended, and this is its shot.
    }

    EndFocusDisplay(AF_ALL_PROGRESS & ~AF_CAPTURE_WHEN_FOCUSED);
    if (m_bUIShown && m_nOsdShowState == OsdShowState::Shown) {
        OnCommand(IDC_OSD_TOGGLE_OSD_2);
    }
    m_dwCurrentMode.Set(MODE_SELFTIMER);
    m_dwViewState.Clear(VIEW_COUNTDOWN_SOUND_STARTED);
    ArmTimer(SELFTIMER_COUNTDOWN_EVENT, kCountdownPeriodMs);
    m_dwSelfTimerStartTick = GetTickCount();
    m_pOsdMgr->SetText(IDC_OSD_SELFTIMER_COUNT, Format(u"%d", m_nSelfTimerCount));
    m_pOsdMgr->Show(IDC_OSD_SELFTIMER_COUNT);
    PlayCountdownSound();
    return true;
}

void CVqCameraApp::PlayCountdownSound() {
    if (m_nSelfTimerCount > kFinalCountdownSeconds) {
        PlayCameraSound(IDW_SELFTIMER_TICK, SND_ASYNC);
    } else if (SoundsOn() && !m_dwViewState.Has(VIEW_COUNTDOWN_SOUND_STARTED)) {
        PlayCameraSound(IDW_SELFTIMER_FINAL, SND_ASYNC | SND_LOOP, m_nSelfTimerCount * kFinalSoundsPerSecond);
        m_dwViewState.Set(VIEW_COUNTDOWN_SOUND_STARTED);
    }
}

void CVqCameraApp::HideControlsForShot() {
    if (m_bUIShown && (CurrentProfile().Has(PROPERTY_VIDEO) || IsSeriesType(CurrentType()))) {
        OnTimer(HIDE_UI_EVENT);
        Sleep(kHideControlsTimeMs);
    }
    if (m_bUIShown) {
        MarkControlsHidden();
        m_nOsdShowState = OsdShowState::Hidden;
        m_FocusSelect.SetActiveRect(kFocusAreaWithoutControls);
    }
}

bool CVqCameraApp::HasCaptureFlash() const {
    const ProfileType type = CurrentType();
    return (type == ProfileType::Photo || type == ProfileType::Contact) && !m_Preferences.bDisableCapAnimation;
}

bool CVqCameraApp::StartCaptureFlash() {
    if (!HasCaptureFlash()) {
        return false;
    }
    m_AniFlash.SetInterval(kFlashFrameIntervalMs);
    m_AniFlash.SetFrameCount(kFlashFrames);
    m_AniFlash.Play(PlayMode::OwnThread, kAnimationPriorityHigh);
    return true;
}

void CVqCameraApp::EndCaptureFlash() {
    if (HasCaptureFlash()) {
        m_AniFlash.Stop(true);
        m_AniFade.Play(PlayMode::CallersThread, kAnimationPriorityUrgent);
        m_AniFade.Stop(false);
    }
}

void CVqCameraApp::LeavePreviewForShot() {
    // The picture runs on while the stream changes.
    SetCameraProperty(CAMERA_ALLOW_STOP_PREVIEW, LONG{false});
    LeaveCurrentMode();
    m_pOsdMgr->Hide(IDC_CMD_FLASH);
    SetCameraProperty(CAMERA_ALLOW_STOP_PREVIEW, LONG{true});
    if (UsesTouchFocus()) {
        Invalidate(kOsdRect);
    }
    EndFocusDisplay(AF_PRESSED | AF_RESULT_SHOWN | AF_RUNNING | AF_CAPTURE_POSTED);
}

bool CVqCameraApp::StartCapture() {
    if (m_bSuspended) {
        m_bCaptureWhileSuspended = true;
        return false;
    }
    bool started = false;
    if (CatchError([&] { started = EnterCapture(); })) {
        ReEnterPreview();
    }
    AppLog(u"  -OnCaptureButton()");
    return started;
}

bool CVqCameraApp::EnterCapture() {
    if (!InMode(MODE_IDLE)) {
        ThrowError(IDS_ERR_INVALID_STATE);
    }
    const CaptureProfile& profile = CurrentProfile();
    if (!m_bForceStopCapture && CDCFManager().CheckDCFSaveFileInfo(StorageIndex(), NumberingOf(profile))) {
        ShowCaptureFailure({IDS_ERR_CAPTURE, IDS_ERR_NUMBERING_FULL});
        return false;
    }
    m_CaptureOrientation = {m_GSensor.GetOrientation(), CamGFunc::IsSlideDown(), m_Orientation.SensorSourceRotation};
    m_dwCameraState.Clear(STATE_POWER_KEY_SEEN);

    if (profile.Has(PROPERTY_STILL)) {
        return TakeStill();
    }
    if (profile.Has(PROPERTY_VIDEO)) {
        // The growing clip would flood the window with notifications.
        SHChangeNotifyDeregister(m_hWnd);
        OnEnterRecVideo();
        if (!InMode(MODE_REC_VIDEO | MODE_MSGBOX)) {
            ThrowError(IDS_ERR_INVALID_STATE);
        }
    }
    return InMode(MODE_REC_VIDEO);
}

bool CVqCameraApp::TakeStill() {
    ApplyDateStamp(m_pSaveBuf, GetImageCaptureSize(), ColorFormat::Yuv420SemiPlanar);
    OnEnterRecImage();
    if (!InMode(MODE_REC_IMAGE)) {
        return false;
    }
    const ProfileType type = CurrentType();
    if (type == ProfileType::Theme) {
        CaptureCompositionImage();
    } else if (IsSeriesType(type)) {
        StartSeriesSaveThread();
    } else if (type == ProfileType::Panorama) {
        CapturePanoramaShot();
    } else if (!CurrentProfile().Has(PROPERTY_NO_CAPTURE_WAIT)) {
        StartCaptureImage();
    }
    return true;
}
