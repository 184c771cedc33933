// What the touch focus, the message box and the services ask of the application.

#include "app/camera_app.h"
#include "osd/picture_ids.h"

void CVqCameraApp::SetTouchHeld(bool held) {
    m_touchFocus = held ? TouchFocus::Held : TouchFocus::None;
}

void CVqCameraApp::SetFocusProperty(DriverProperty property, DWORD value) {
    SetCameraProperty(static_cast<CameraPropertyId>(property), static_cast<LONG>(value));
}

bool CVqCameraApp::RemindsOfLiteUpload() const {
    return m_Preferences.bUploadOperatorLite && m_Preferences.bUploadOperatorLiteReminder;
}

void CVqCameraApp::SetCameraSteady(bool steady) {
    SetCameraProperty(CAMERA_STEADY, LONG{steady});
}

bool CVqCameraApp::AllowsSteadinessFocus() {
    return InMode(MODE_PREVIEW) && !InMode(MODE_MENU | MODE_CONTROL_PANEL) && IsMainCameraActive() &&
           IsNoActiveCall() && m_touchFocus != TouchFocus::Held && !m_dwAutoFocusState.Has(AF_RUNNING);
}

void CVqCameraApp::DropTouchFocus() {
    m_touchFocus = TouchFocus::None;
    if (m_bTouchHeld.exchange(false)) {
        DisarmTimer(TOUCH_CAPTURE_EVENT);
    }
}

void CVqCameraApp::SetVideoShareIcon(bool available) {
    m_OsdMgrMain.SetImage(IDC_CMD_AS_SEND, available ? IDP_SHARE_CLIP : IDP_SHARE_CLIP_UNAVAILABLE);
}

void CVqCameraApp::ShowVideoShareButton(bool show) {
    m_OsdMgrMain.Show(IDC_CMD_VIDEO_SHARE, show);
}
