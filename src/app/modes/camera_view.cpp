// Entering and leaving the camera view, for which the camera hardware and the buffers are held.

#include <algorithm>

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "foundation/registry_helpers.h"
#include "imaging/display/key_color.h"
#include "platform/core/bytes.h"
#include "platform/core/thread.h"

namespace {

constexpr DWORD kStorageCheckDelayMs = 1000;
constexpr DWORD kFullScreenCheckPeriodMs = 500;

/// What lies under the preview while the start-up picture fades.
constexpr COLORREF kFadeBackground = 0x000040;

}  // namespace

int CVqCameraApp::ToCameraView() {
    if (!m_hWnd) {
        AppLog(u"    ToCameraView() failed - !m_hWnd");
        return START_NO_WINDOW;
    }
    if (IsCameraView() || m_bIpcLaunch) {
        AppLog(IsCameraView() ? u"    already ToCameraView()" : u"    IPC mode");
        return START_OK;
    }
    AppLog(u"  ToCameraView:CurrentMode()=0x%x", m_dwCurrentMode.Value());
    m_dwShootOptions.Put(kShootOrientation, ShootOrientation::Landscape);
    UpdatePreviewLayout();
    if (const int error = PrepareBuffer(BUFFERS_OF_VIEW); error != 0) {
        // A theme that cannot be entered has gone to the first profile, which its notice's answer shows.
        if (m_nErrorCode != ErrorCode::Template) {
            m_nErrorCode = ErrorCode::CameraStart;
        }
        return error;
    }

    if (const int error = StartPreview(); error != START_OK) {
        AppLog(u"  ToCameraView() fail");
        if (!InMode(MODE_MSGBOX)) {
            ExitCameraView();
        }
        return error;
    }
    ApplyCameraSettings();
    if ((m_dwCameraState.Has(STATE_FIRST_ACTIVATION) || m_bForceStartupUI) && !SetUpMainScreen()) {
        return START_FAILED;
    }
    OnFirstCameraView();
    EndStartupFade();
    // What lies under the preview shows whenever that is hidden for a shot.
    m_PrimarySurface.FillSolidRect(std::nullopt, kBlack, false);

    m_FocusSelect.ResetToCentre(true, true);
    AppLog(u"  ToCameraView() OK");
    StartViewChecks();
    return START_OK;
}

int CVqCameraApp::StartPreview() {
    m_Series.shotsTaken = 0;
    m_dwViewState.Clear(VIEW_FIRST_FRAME_READY);
    if (const int error = Camera_Init(); error != START_OK) {
        return error;
    }
    if (m_PrimarySurface.GetObject() != nullptr) {
        m_DisplayLayer.CreateLayerSurface(m_hWnd, true);
    } else {
        AppLog(u"Skip to Create MDPL since OpenDDraw fail");
    }
    FindRememberedStorage();

    const bool withStartupScreen = CanShowStartupUI();
    if (m_dwOsdShowMode == OsdShowMode::AutoHide && !InMode(MODE_MENU | MODE_CONTROL_PANEL)) {
        if (withStartupScreen) {
            m_nOsdShowState = OsdShowState::Hidden;
        } else {
            MarkControlsShown(OsdShowState::ModeName);
        }
    }
    if (withStartupScreen) {
        m_dwCurrentMode.Set(MODE_STARTUP_FADE);
        m_PrimarySurface.FillSolidRect(std::nullopt, kFadeBackground, false);
        m_AniFade.UpdateFrameBuffer(m_OsdFrameBuffer.bits);
    }

    const bool previewing = OnEnterPreview();
    if (InMode(MODE_MENU)) {
        SetCameraProperty(CAMERA_PREVIEW_WINDOW, POINT{});
    }
    if (withStartupScreen && !m_Maker.ShowUIAfterLaunchCamera) {
        if (previewing) {
            m_AniFade.Play(PlayMode::OwnThread, kAnimationPriorityUrgent);
        } else {
            PlayStartupFadeNow();
        }
    }
    OpenGSensor();
    return previewing ? START_OK : START_PREVIEW_REFUSED;
}

void CVqCameraApp::FindRememberedStorage() {
    if (m_bStorageChecked || StorageIndex() == kMainMemoryStorage) {
        return;
    }
    m_StorageList.Enumerate();
    if (const int index = m_StorageList.IndexOf(m_strStorageName); index != CStorageList::kNotFound) {
        m_Preferences.Put(pref::kStorageIndex, index);
        m_bStorageChecked = true;
    }
}

void CVqCameraApp::OpenGSensor() {
    DeviceOrientation orientation{};
    if (!m_GSensor.Open(m_hWnd) || !m_GSensor.GetRealTimeSensorOrientation(orientation)) {
        orientation = CGSensor::ScreenToSensorOrientation(static_cast<int>(m_Orientation.OsdComponentRotation));
    }
    m_GSensor.SetOrientation(orientation);
}

void CVqCameraApp::PlayStartupFadeNow() {
    m_AniFade.Play(PlayMode::CallersThread, kAnimationPriorityHigh);
    m_AniFade.Stop(false);
    m_dwCurrentMode.Clear(MODE_STARTUP_FADE);
}

void CVqCameraApp::EndStartupFade() {
    if (m_Maker.ShowUIAfterLaunchCamera && !InMode(MODE_MENU | MODE_CONTROL_PANEL)) {
        MarkControlsShown(OsdShowState::Shown);
        if (CanShowStartupUI()) {
            PlayStartupFadeNow();
        }
        Invalidate();
        UpdateOsdScreen();
    } else if (CanShowStartupUI() && !m_Maker.ShowUIAfterLaunchCamera) {
        m_AniFade.Stop(false);
        m_dwCurrentMode.Clear(MODE_STARTUP_FADE);
        AutoTestLog();
    }
}

void CVqCameraApp::StartViewChecks() {
    OnTimer(IDLE_DETECT_EVENT);
    if (m_bStorageChecked) {
        m_bNoStorageDialog = true;
    } else {
        ArmTimer(STORAGE_CHECK_EVENT, kStorageCheckDelayMs);
    }
    if (std::exchange(m_bDefaultsApplied, false)) {
        ChangeBrightness(Direction::None);
    }
    ArmTimer(FULL_SCREEN_CHECK_EVENT, kFullScreenCheckPeriodMs);
    if (m_hLoadRCThread) {
        SetThreadPriority(m_hLoadRCThread, THREAD_PRIORITY_NORMAL);
    }
}

void CVqCameraApp::ApplyCameraSettings() {
    SetCameraProperty(CAMERA_FLICKER, LONG{m_Preferences.byFlicker});
    SetMeteringArea(true, m_Preferences.Get(pref::kMetering));

    const auto isUnread = [](LONG level) { return level == kLevelUnread; };
    const bool neverSet = IsMainCameraActive()
                              ? std::ranges::all_of(m_Preferences.nLevel, isUnread) && m_Preferences.nIso == kIsoUnset
                              : isUnread(m_Preferences.nEvSecond);
    ApplySensorProperties(neverSet ? SensorSetup::Defaults : SensorSetup::Stored, false);
}

void CVqCameraApp::ExitCameraView() {
    DisarmTimer(RESERVED_152_EVENT);
    SetCameraProperty(CAMERA_BACKLIGHT, LONG{BACKLIGHT_RESTORE});
    DisarmTimer(FULL_SCREEN_CHECK_EVENT);
    DisarmTimer(REVIEW_DURATION_EVENT);
    WaitLoadRCThread(true);
    WaitDShowSaveImageWithCursor(true);
    FinishSeriesSaving();
    LeaveCurrentMode();

    m_AniFlash.Stop(true);
    m_AniFade.Stop(true);
    m_DisplayLayer.DestroyLayerSurface();
    m_DisplayLayer.FreeLayerBitmap();
    if (m_nOsdShowState == OsdShowState::Shown && IsForeground()) {
        // No stale preview may stay on the screen.
        m_PrimarySurface.FillSolidRect(std::nullopt, kKeyColor, false);
        m_PreviewOverlay.Update(std::nullopt, std::nullopt, kKeyColor, CDDOverlaySurface::kOpaque);
    }
    Camera_Deinit();
    CloseGPS(false);
    m_GSensor.Close();

    ResetPanoramaCapture();
    ResetThemeState();
    ReleaseViewBuffers();

    if (!m_bSkipSaveOnce) {
        WriteProfileBinary(kPreferencesSection, kPreferencesValue, BytesOf(m_Preferences));
    }
    WriteRegString(kEncodeVdoPath, {});
}
