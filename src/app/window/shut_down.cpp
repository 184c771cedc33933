// WM_CLOSE: the orderly end of the program.

#include "app/cam_gfunc.h"
#include "app/camera_app.h"
#include "foundation/auto_test.h"
#include "imaging/display/paint_coalescer.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/devices/contact_chooser.h"
#include "platform/window/window.h"
#include "services/sound/sound_player.h"

void CVqCameraApp::OnClose() {
    if (!CloseContactChooserFirst() && !CloseWarningFirst()) {
        ShutDown();
    }
}

bool CVqCameraApp::CloseContactChooserFirst() {
    if (!FindWindow(kContactChooserClass) || std::exchange(m_bChooserCloseRequested, true)) {
        return false;
    }
    AppLog(u" : Contact chooser receive WM_CLOSE");
    EnumWindows([this](HWND window) { return EnumCloseContactChooserProc(window, m_hWnd); });
    PostClose();
    return true;
}

bool CVqCameraApp::CloseWarningFirst() {
    if (!m_dwViewState.Has(VIEW_WARNING_PENDING) || std::exchange(m_bWarningCloseRequested, true)) {
        return false;
    }
    // The activation that follows the box's end then closes the program.
    bool found = false;
    EnumWindows([&](HWND window) {
        found = !EnumCloseWarnDialogProc(window, m_hWnd);
        return !found;
    });
    AppLog(u" : -WM_CLOSE WarnMessage()");
    return found;
}

void CVqCameraApp::ShutDown() {
    if (!m_bCreated) {
        return;
    }
    AppLog(u" : +WM_CLOSE : %d", GetTickCount());
    SetWindowLong(m_hAgentWnd, GWL_USERDATA, 0);
    ReturnRequire(RequestStatus::Cancelled);
    CamGFunc::SwitchScreenOffByRIL(false);
    m_KeyManager.SetKeyEnable(KeyManager::Keys::Release);
    m_KeyManager.Deinit();
    StopEventsThread();

    ExitCameraView();
    HideFocusAnimation();
    m_bCreated = false;
    ReleaseCameraObjects();
    StopPowerThread();

    COmbrixPaint::UninitWindow();
    GiveUpActivation();
    DestroyWindow(m_hAgentWnd);
    DestroyWindow(m_hWnd);
    RememberWhetherCardIsPresent();
    DeinitPlaySound();

    if (!SetEvent(m_hAlbumSyncEvent)) {
        AppLog(u"[Cam-AP] : Set album sync event in WM_CLOSE failed : 0x%x", GetLastError());
    }
    m_hAlbumSyncEvent.Reset();
    m_hLongPressEvent.Reset();
    AutoTestLib::Deinitialize();
    AppLog(u" : -WM_CLOSE");
}

void CVqCameraApp::ReleaseCameraObjects() {
    m_pCamLayer->Destroy();
    m_pCamLayer.reset();
    ReleaseDDraw();
    ReleaseMemoryBuffer();
    m_MemPool.VirtualFree(true);
    m_AniAutoFocus.FreeAniResource(m_AniResources);
    m_hSlideKeyNotify.Reset();
    m_hReviewFrameEvent.Reset();
    m_hPolicyNotify.Reset();
}

void CVqCameraApp::GiveUpActivation() {
    // The deactivation that comes with the window's end finds no camera to release, and does nothing.
    if (m_bActivate.exchange(false)) {
        AutoTestLog();
        GiveBackSharedResources();
    }
}
