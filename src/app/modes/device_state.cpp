// The battery, the memory, the backlight, the volume and the telephone, as far as the camera minds them.

#include "app/camera_app.h"
#include "foundation/low_memory.h"
#include "foundation/registry_helpers.h"
#include "platform/core/errors.h"
#include "platform/devices/power.h"
#include "platform/devices/wave_out.h"
#include "platform/window/window.h"

bool CVqCameraApp::CheckVpdWarning() {
    if (RegistryGetDWORD(HKEY_LOCAL_MACHINE, kBatteryDriverKey, kDisableCameraValue).value_or(0) == 0) {
        return false;
    }
    m_dwViewState.Set(VIEW_WARNING_PENDING);
    // This tells the battery driver that the camera gives way.
    const UniqueHandle gaveWay = CreateEvent(u"VPDWarningCameraEvent");
    SetEvent(gaveWay);
    LeaveCurrentMode();
    AppLog(u" : Low battery, then close camera AP");
    return true;
}

void CVqCameraApp::ReclaimMemory() {
    constexpr DWORD kApplicationBytes = 15000000;
    if (m_bIpcLaunch || InMode(MODE_IPC)) {
        return;
    }
    const DWORD driverBytes = ReadRegDwordOr(u"Drivers\\BuiltIn\\Camera\\JpegLibMemory", 0);
    CalMemRequired(BUFFERS_OF_VIEW);
    AppLog(u"Memory parameter to PrepareFreeMemory AP:%d, Driver:%d", kApplicationBytes + driverBytes, driverBytes);
    if (!PrepareFreeMemory(kApplicationBytes + driverBytes, 0)) {
        AppLog(u"Memory not enough. Please close more application and try again.");
    }
}

void CVqCameraApp::SetOkButtonStyle(bool on) {
    SetWindowLong(m_hWnd, GWL_EXSTYLE, on ? WS_EX_CAPTIONOKBTN : 0);
}

void CVqCameraApp::KeepBackLight() {
    AppLog(u"++++++++KeepBackLight== m_bBacklightKeeped: %d, m_hLCDPower: %d", m_bBacklightKeeped, m_hLCDPower.Get());
    if (m_bBacklightKeeped || !WantsBacklight() || !m_bActivate) {
        AppLog(u"--------KeepBackLight== Reject ");
        return;
    }
    if (!m_hLCDPower) {
        m_hLCDPower = SetPowerRequirement(kBacklightDeviceName, D0);
        if (!m_hLCDPower) {
            AppLog(u" : SetPowerRequirement Error : %x", GetLastError());
            return;
        }
    }
    m_bBacklightKeeped = true;
    AppLog(u"--------KeepBackLight== m_bBacklightKeeped: %d, m_hLCDPower: %d", m_bBacklightKeeped, m_hLCDPower.Get());
    SetCameraProperty(CAMERA_BACKLIGHT, LONG{BACKLIGHT_RAISE});
}

void CVqCameraApp::ReleaseBacklight() {
    AppLog(u"++++++++ReleaseBacklight== m_bBacklightKeeped: %d, m_hLCDPower: %d", m_bBacklightKeeped,
           m_hLCDPower.Get());
    if (!m_bBacklightKeeped || !WantsBacklight()) {
        return;
    }
    const HANDLE requirement = m_hLCDPower;
    if (ReleasePowerRequirement(std::move(m_hLCDPower)) != ERROR_SUCCESS) {
        AppLog(u"++++++++ReleaseBacklight Failed----------------Error handle: %d", requirement);
    }
    m_bBacklightKeeped = false;
    AppLog(u"--------ReleaseBacklight== m_bBacklightKeeped: %d, m_hLCDPower: %d", m_bBacklightKeeped,
           m_hLCDPower.Get());
}

void CVqCameraApp::EnsureFesVolume() const {
    if (m_bFES && waveOutGetVolume() == 0) {
        waveOutSetVolume(m_dwFesVolume);
    }
}

bool CVqCameraApp::UpdateActiveCallState() const {
    return ReadRegDwordOr(u"System\\State\\Phone\\Active Call Count", 0) != 0;
}
