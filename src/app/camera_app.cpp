/*
 * Provides the shared small operations of the application object: posting to its main window,
 * reaching the camera, playing sounds, and keeping display flags in step with their timers. Posted
 * messages are handled after the caller has gone on. The camera layer may be absent, which the
 * property wrappers report as a failure.
 */
#include "app/camera_app.h"

#include "app/registry_paths.h"
#include "foundation/registry_helpers.h"
#include "imaging/display/key_color.h"
#include "imaging/display/paint_coalescer.h"
#include "platform/window/window.h"
#include "services/sound/sound_player.h"

namespace {

constexpr DWORD kSensorHasSecondCamera = 0x1000;

}  // namespace

CVqCameraApp::CVqCameraApp() = default;

// Both threads run methods of this object, so they must be stopped before its members are
// destroyed.
CVqCameraApp::~CVqCameraApp() {
    // A start that was refused half-way has had no shut-down.
    StopEventsThread();
    StopPowerThread();
    DeinitPlaySound();
}

bool CVqCameraApp::IsPortraitSetting() const {
    return m_dwShootOptions.Get(kShootOrientation) == ShootOrientation::Portrait;
}

bool CVqCameraApp::IsForeground() const {
    return GetForegroundWindow() == m_hWnd;
}

// The id and the code share one WPARAM, 16 bits each.
void CVqCameraApp::PostCommand(UINT id, UINT code) const {
    PostMessage(m_hWnd, WM_COMMAND, MAKEWPARAM(id, code));
}

void CVqCameraApp::PostKeyDown(UINT key) const {
    PostMessage(m_hWnd, WM_KEYDOWN, key);
}

void CVqCameraApp::PostClose() const {
    PostMessage(m_hWnd, WM_CLOSE);
}

bool CVqCameraApp::SetCameraProperty(CameraPropertyId id, const CameraPropertyValue& value) {
    return m_pCamLayer && m_pCamLayer->SetProperty(id, value);
}

// Zero can be a real property value, so failure is an empty result instead.
std::optional<LONG> CVqCameraApp::GetCameraProperty(CameraPropertyId id) {
    LONG value = 0;
    if (m_pCamLayer && m_pCamLayer->GetProperty(id, value)) {
        return value;
    }
    return std::nullopt;
}

void CVqCameraApp::Invalidate(const std::optional<RECT>& area) const {
    COmbrixPaint::InvalidateRect(m_hWnd, area, false);
}

void CVqCameraApp::Repaint(const std::optional<RECT>& area) const {
    Invalidate(area);
    COmbrixPaint::UpdateWindow(m_hWnd);
}

bool CVqCameraApp::HasSecondCamera() const {
    return (m_dwSensorType & kSensorHasSecondCamera) != 0;
}

bool CVqCameraApp::UsesTouchFocus() const {
    return m_FocusSelect.IsEnabled() && CurrentProfile().Has(PROPERTY_TOUCH_FOCUS) && IsMainCameraActive();
}

// The registry is read at each call, so a changed policy counts from the next one.
bool CVqCameraApp::IsDisabledByPolicy() const {
    return RegistryGetDWORD(HKEY_LOCAL_MACHINE, kPolicyKey, kPolicyValue) == 1;
}

void CVqCameraApp::PlayCameraSound(SoundId sound, DWORD flags, int count) {
    if (SoundsOn()) {
        PlayResourceSound(sound, flags, count);
    }
}

void CVqCameraApp::PlayResourceSound(SoundId sound, DWORD flags, int count) const {
    EnsureFesVolume();
    // SND_NODEFAULT asks for silence, not the system's default sound, when the resource is
    // missing.
    PlaySoundEx(sound, m_hResourceLibrary.Get(), SND_RESOURCE | SND_NOWAIT | SND_NODEFAULT | flags, count);
}

// It only arms: when the condition fails, a timer that is already running keeps running.
void CVqCameraApp::RestartSuspendTimer() const {
    if (m_dwSuspendTimeout != 0 && !m_bOnACPower) {
        ArmTimer(ENTER_SUSPEND_EVENT, m_dwSuspendTimeout);
    }
}

void CVqCameraApp::HideFocusAnimation() {
    m_AniAutoFocus.Stop(true);
    m_AniAutoFocus.Show(false);
}

// The caller picks the flags; AF_ALL_PROGRESS (0xFC), for example, leaves AF_ACCEPTING (0x1) set.
void CVqCameraApp::EndFocusDisplay(DWORD clearedFlags) {
    m_dwAutoFocusState.Clear(clearedFlags);
    DisarmTimer(AF_POLL_EVENT);
    m_pOsdMgr->Hide(IDC_OSD_AF_FRAME);
}

void CVqCameraApp::HideOverlay() {
    m_PreviewOverlay.Update(std::nullopt, std::nullopt, kKeyColor, 0);
}

// Draws nothing itself. Each call restarts the period, so repeated calls keep the controls up;
// ModeName has a period of its own.
void CVqCameraApp::MarkControlsShown(OsdShowState state) {
    ArmTimer(HIDE_UI_EVENT, state == OsdShowState::ModeName ? m_Maker.Timer4ShowCamMode : m_Maker.Timer4OsdShowMode);
    m_bUIShown = true;
    m_dwOsdShowMode = OsdShowMode::Normal;
    m_nOsdShowState = state;
}

// Ending the timer keeps HIDE_UI_EVENT from firing for controls already marked as hidden.
// m_nOsdShowState keeps its last value.
void CVqCameraApp::MarkControlsHidden() {
    m_bUIShown = false;
    m_dwOsdShowMode = OsdShowMode::AutoHide;
    DisarmTimer(HIDE_UI_EVENT);
}
