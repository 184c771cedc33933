// Each operation changes one setting, sends it to the camera and shows it on its controls.

#include <algorithm>

#include "app/camera_app.h"
#include "foundation/registry_helpers.h"
#include "osd/picture_ids.h"
#include "platform/window/message_box.h"

namespace {

constexpr LONG kBrightnessStep = 2;
constexpr LONG kLastIsoOfPanel = 4;
constexpr LONG kLastIso = 9;
constexpr LONG kVideoIsoCode = 8;
constexpr DWORD kMeteringModes = 2;
constexpr DWORD kMeteringBits = 0x3;

/// In the order of their icons.
constexpr std::array<BYTE, 5> kWhiteBalanceCycle{WHITE_BALANCE_AUTO, WHITE_BALANCE_5000K, WHITE_BALANCE_7500K,
                                                 WHITE_BALANCE_2800K, WHITE_BALANCE_4000K};

/// Any other value counts as automatic.
std::size_t PlaceInCycle(BYTE whiteBalance) {
    return (std::ranges::find(kWhiteBalanceCycle, whiteBalance) - kWhiteBalanceCycle.begin()) %
           kWhiteBalanceCycle.size();
}

}  // namespace

bool CVqCameraApp::ShowsStatusIcons() const {
    return m_nOsdShowState == OsdShowState::Shown && m_dwOsdShowMode == OsdShowMode::Normal &&
           !InMode(MODE_CONTROL_PANEL | MODE_MSGBOX);
}

void CVqCameraApp::ChangeSelfTimer(bool step) {
    if (InMode(MODE_SELFTIMER)) {
        return;
    }
    const bool offered = CurrentProfile().Has(PROPERTY_SELF_TIMER);
    SelfTimer setting = m_dwShootOptions.Get(kSelfTimer);
    if (offered) {
        if (step) {
            setting = setting >= SelfTimer::TenSeconds ? SelfTimer::Off : SelfTimer{static_cast<DWORD>(setting) + 1};
            m_dwShootOptions.Put(kSelfTimer, setting);
        }
        m_nSelfTimerCount = SecondsOf(setting);
        m_pOsdMgr->SetState(IDC_CMD_SELFTIMER, setting);
        AppLog(u" : bShowOSD :%d, bConfirm : %d, SELFTIMER_OFF : %d", m_dwOsdShowMode == OsdShowMode::Normal,
               InMode(MODE_REVIEW), setting == SelfTimer::Off);
    }
    SetQuickSettingState(IDC_CMD_SELFTIMER_ALT, static_cast<int>(setting), offered);
    m_pOsdMgr->Show(IDC_CMD_SELFTIMER,
                    offered && setting != SelfTimer::Off && ShowsStatusIcons() && !InMode(MODE_REVIEW));
    AutoTestLog();
}

void CVqCameraApp::ChangeFlashMode(bool step) {
    if (!m_dwViewState.Has(VIEW_FLASH_FITTED)) {
        m_nStillFlash = 0;
        m_nVideoFlash = 0;
        m_pOsdMgr->Hide(IDC_CMD_FLASH);
    } else if (m_bFlashConflict) {
        m_pOsdMgr->SetState(IDC_CMD_FLASH, FlashFrame::Unavailable);
    } else {
        if (step) {
            m_nFlashMode = static_cast<CameraFlashMode>(m_nFlashMode % CAMERA_FLASH_AUTO + CAMERA_FLASH_OFF);
        }
        m_pOsdMgr->SetState(IDC_CMD_FLASH, m_nFlashMode - CAMERA_FLASH_OFF);
        SetCameraProperty(CAMERA_FLASH, LONG{m_nFlashMode});
    }
    AutoTestLog();
}

void CVqCameraApp::CheckFlashlightConflict() {
    AppLog(u"+CheckFlashlightConflict");
    m_bFlashConflict = true;
    if (UpdateActiveCallState()) {
        AppLog(u"Flashlight Conflict!! Phone call");
    } else if (ReadRegDwordOr(u"Drivers\\BuiltIn\\Battery\\FlashLightPowerUnavailable", 0) != 0) {
        AppLog(u"Flashlight Conflict!! Battery");
    } else {
        m_bFlashConflict = false;
    }
    if (m_bFlashConflict) {
        SetCameraProperty(CAMERA_FLASH, LONG{CAMERA_FLASH_OFF});
    }
    AppLog(u"-CheckFlashlightConflict status:%d", m_bFlashConflict);
}

void CVqCameraApp::ChangeWhiteBalance(bool step, BYTE value) {
    BYTE& setting = m_Preferences.byWhiteBalance;
    if (step) {
        setting = value != 0 ? value : kWhiteBalanceCycle[(PlaceInCycle(setting) + 1) % kWhiteBalanceCycle.size()];
        m_Preferences.byColorSelector = SELECT_WHITE_BALANCE;
        ApplySensorProperties(SensorSetup::Color, false);
    }
    // A value is given only by the menu, under which the panel is not shown.
    if (value == 0) {
        SetQuickSettingState(IDC_CMD_WHITE_BALANCE, static_cast<int>(PlaceInCycle(setting)));
    }
    AutoTestLog();
}

bool CVqCameraApp::ChangeBrightness(Direction direction, std::optional<LONG> level) {
    LONG current = IsMainCameraActive() ? m_Preferences.nEvMain : m_Preferences.nEvSecond;
    bool sent = true;
    if (direction != Direction::None || level) {
        const LONG wanted = level.value_or(std::clamp(current, kMinBrightness, kMaxBrightness) +
                                           static_cast<int>(direction) * kBrightnessStep);
        const LONG reached = std::clamp(wanted, kMinBrightness, kMaxBrightness);
        if (reached != wanted) {
            MessageBeep(MB_OKCANCEL);
        }
        if (std::exchange(current, reached) == reached) {
            return false;
        }
        if (IsMainCameraActive()) {
            AppLog(u"CAMERA_BRIGHTNESS value = %d", current - kMinBrightness);
        }
        sent = SetCameraProperty(CAMERA_BRIGHTNESS, current - kMinBrightness);
    }
    m_Preferences.nEvMain = current;
    m_Preferences.nEvSecond = current;
    AppLog(u"EV() = %lu", current - kMinBrightness);
    SetQuickSettingState(IDC_CMD_EXPOSURE, current - kMinBrightness);
    AutoTestLog();
    return sent;
}

void CVqCameraApp::ChangeISO(bool step) {
    LONG& iso = m_Preferences.nIso;
    const bool offered = CurrentProfile().Has(PROPERTY_STILL) && IsMainCameraActive();
    if (step && offered) {
        iso = iso < kIsoUnset || iso >= kLastIsoOfPanel ? 0 : iso + 1;
        AppLog(u"CAMERA_ISO value = %d", IsoCode());
        SendIso();
    }
    SetQuickSettingState(IDC_CMD_ISO, std::max(iso, 0), offered);
    AutoTestLog();
}

LONG CVqCameraApp::IsoCode() const {
    if (CurrentProfile().Has(PROPERTY_VIDEO)) {
        return kVideoIsoCode;
    }
    const LONG iso = m_Preferences.nIso;
    return iso >= 1 && iso <= kLastIso ? 1 << (iso - 1) : 0;
}

void CVqCameraApp::SendIso() {
    SetCameraProperty(CAMERA_ISO, IsoCode());
}

void CVqCameraApp::SetMeteringArea(bool step, std::optional<DWORD> mode) {
    const bool touchFocus = m_FocusSelect.IsEnabled();
    SetCameraProperty(CAMERA_FOCUS_AREA, LONG{touchFocus});
    if (step && !touchFocus) {
        const DWORD wanted = mode.value_or(m_Preferences.Get(pref::kMetering) + 1) & kMeteringBits;
        const DWORD metering = wanted < kMeteringModes ? wanted : 0;
        m_Preferences.Put(pref::kMetering, metering);
        SetCameraProperty(CAMERA_METERING_AREA, static_cast<LONG>(metering + 1));
    }
    AutoTestLog();
}

void CVqCameraApp::SendFocusMechanism() {
    SetCameraProperty(CAMERA_FOCUS_MECHANISM, LONG{UsesTouchFocus() ? FOCUS_MECHANISM_TOUCH : FOCUS_MECHANISM_NORMAL});
}

void CVqCameraApp::SwitchCamera(bool step, bool apply) {
    if (!HasSecondCamera()) {
        return;
    }
    if (step) {
        const bool toMirror = !IsMainCameraActive() && !m_bSecondMirror && m_Maker.Enable2ndCameraWithMirror;
        m_dwCameraState.Put(kCameraModule,
                            IsMainCameraActive() || toMirror ? CameraModule::Second : CameraModule::Main);
        m_bSecondMirror = toMirror;
    }
    if (apply) {
        RestartWithActiveCamera();
    }
    const CameraFrame second = m_bSecondMirror ? CameraFrame::SecondMirrored : CameraFrame::Second;
    m_pOsdMgr->SetState(IDC_CMD_SWITCH_CAMERA, IsMainCameraActive() ? CameraFrame::Main : second);
    m_pOsdMgr->Show(IDC_CMD_SWITCH_CAMERA, !IsMainCameraActive() && ShowsStatusIcons());
    AutoTestLog();
}

void CVqCameraApp::RestartWithActiveCamera() {
    AppLog(u"Switch camera %lu", ActiveCamera());
    SyncModePanel(IDC_CMD_SWITCH_CAMERA, static_cast<int>(ActiveCamera()));
    ExitCameraView();
    {
        const OsdUpdateBatch batch(*this);
        SearchCaptureMode(SEARCH_GIVEN, CurrentProfileIndex());
    }
    // The other camera may not offer the templates' sizes.
    StopTemplateSearch();
    m_bTemplateSearchDone = false;
    m_Theme.bTemplateChanged = true;
    ToCameraView();
}

void CVqCameraApp::ApplyImageAdjustments() {
    for (const Adjustment adjustment : {ADJUST_CONTRAST, ADJUST_SATURATION, ADJUST_HUE, ADJUST_SHARPNESS}) {
        m_Preferences.nLevel[adjustment] = m_Preferences.SavedLevel(adjustment);
    }
    SetCameraProperty(CAMERA_CONTRAST, m_Preferences.nLevel[ADJUST_CONTRAST] - 1);
    SetCameraProperty(CAMERA_SATURATION, m_Preferences.nLevel[ADJUST_SATURATION] - 1);
    SetCameraProperty(CAMERA_SHARPNESS, m_Preferences.nLevel[ADJUST_SHARPNESS] - 1);
}
