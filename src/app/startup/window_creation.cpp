// WM_CREATE of the main window: everything that lives as long as the window does.

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "capture/layer/dshow_cam_layer.h"
#include "foundation/error_ids.h"
#include "foundation/registry_helpers.h"
#include "imaging/display/paint_coalescer.h"
#include "platform/core/clock.h"
#include "services/sound/sound_player.h"

namespace {

constexpr int kAcceptWindow = 0;
constexpr int kRefuseWindow = -1;

/// Holds the largest plan: the save buffer and ten sport frames, or a panorama of six shots.
constexpr DWORD kMemoryPoolBytes = 0x800000;

bool IsPhoneLocked() {
    constexpr DWORD kLocked = 2;
    return ReadRegDwordOr(u"System\\State\\Lock", 0) == kLocked;
}

}  // namespace

int CVqCameraApp::OnCreate(HWND window) {
    AppLog(u"+OnCreate:%d", GetTickCount());
    m_bCreated = false;
    InitPlaySound(ForcedPlayMode::Driver);
    m_hWnd = window;

    if (!CreateCameraObjects()) {
        m_dwViewState.Set(VIEW_WARNING_PENDING);
        ShowMessageBoxById(window, IDS_APP_TITLE, {IDS_ERR_LAUNCH, IDS_ERR_OUT_OF_MEMORY});
        return kRefuseWindow;
    }
    WatchTemplateFiles();
    if (!CreateMessageBox() || !CreateSettingsMenu()) {
        return kRefuseWindow;
    }
    LoadMmsLimitLibrary();
    if (!StartPowerThread() || !StartEventsThread() || IsPhoneLocked()) {
        StopEventsThread();
        StopPowerThread();
        return kRefuseWindow;
    }
    StartServices();

    COmbrixPaint::InitWindow(m_hWnd);
    m_bCreated = true;
    AppLog(u"-OnCreate:%d", GetTickCount());
    return kAcceptWindow;
}

bool CVqCameraApp::CreateCameraObjects() {
    if (!m_MemPool.Reserve(kMemoryPoolBytes)) {
        AppLog(u"Reserve virtual Memory fail!! size : %d", kMemoryPoolBytes);
        return false;
    }
    AppLog(u"++LoadAniResource():%d", GetTickCount());
    if (!LoadAniResource()) {
        return false;
    }
    AppLog(u"--LoadAniResource():%d", GetTickCount());

    RegisterRegistryNotifications();
    if (!m_DisplayLayer.Init()) {
        AppLog(u": Not export camera alpha function)");
    }

    AppLog(u"Create cam middle layer");
    m_pCamLayer = std::make_unique<CDShowCamLayerQct>();
    if (!m_pCamLayer->Create(m_hWnd, nullptr)) {
        AppLog(u"%sCreate cam middle layer failed", kTagInfo);
        return false;
    }
    return true;
}

void CVqCameraApp::RegisterRegistryNotifications() {
    if (m_Maker.ChangeOsdOrientation) {
        m_hSlideKeyNotify = RegistryNotifyWindow(OpenRegKey(u"System\\GDI\\ROTATION"), u"SlideKey", m_hWnd, SLIDE_KEY);
        if (!m_hSlideKeyNotify) {
            AppLog(u" : Register SlideKey Notify failed");
        }
    }
    m_hPolicyNotify = RegistryNotifyWindow(OpenRegKey(kPolicyKey), kPolicyValue, m_hWnd, Camera_DISABLE_KEY);
    if (!m_hPolicyNotify) {
        AppLog(u" : Register Camera Disable Policy Notify failed");
    }
}

void CVqCameraApp::WatchTemplateFiles() const {
    if (m_dwFeatureFlags.Has(FEATURE_THEME_PROFILE)) {
        SHChangeNotifyRegister(m_hWnd, SHCNE_DISKEVENTS);
    }
}

bool CVqCameraApp::CreateMessageBox() {
    m_pOsdMsgBox.reset(new (std::nothrow) COsdMessageBox(*this, m_MsgComboBox));
    if (!m_pOsdMsgBox) {
        AppLog(u"Failed to create OSD/Message");
        return false;
    }
    m_pOsdMsgBox->SetOsdMgr(m_pOsdMgr);
    return true;
}

void CVqCameraApp::LoadMmsLimitLibrary() {
    AppLog(u"+LoadLibrary(GetOmbrixMmsLimitDll.dll):%d", GetTickCount());
    m_hMmsLimitLibrary.Reset(LoadLibrary(kMmsLimitLibrary));
    AppLog(u"-LoadLibrary(GetOmbrixMmsLimitDll.dll):%d", GetTickCount());

    const auto getMenuInfo =
        m_hMmsLimitLibrary ? GetProcAddress<GetMMSCtxMenuInfoFunction>(m_hMmsLimitLibrary.Get(), "getMMSCtxMenuInfo")
                           : nullptr;
    std::vector<MmsMenuEntry> entries;
    if (getMenuInfo != nullptr && SUCCEEDED(getMenuInfo(entries)) && !entries.empty() && entries.front().isEnabled) {
        m_strMmsMenuText = entries.front().text;
    }
    AppLog(u"---LoadLibrary(GetOmbrixMmsLimitDll.dll):%d", GetTickCount());
}

void CVqCameraApp::StartServices() {
    m_VideoShare.Register(this);
    m_VideoShare.UpdateStatus();

    m_hReviewFrameEvent = CreateEvent(EventReset::Auto, EventState::Signalled, u"CAM_REVIEW_FRAME_EVENT");
    if (!m_hReviewFrameEvent) {
        AppLog(u": Create m_hReviewFrameEvent event failed");
    }
    m_hAlbumSyncEvent = CreateEvent(EventReset::Auto, EventState::Signalled, u"OMBRIX_CAMERA_BUFFER_AVAILABLE");
    if (!m_hAlbumSyncEvent) {
        AppLog(u" : Create album sync event failed");
    }

    m_FocusSelect.Init(*this, Rotation::Clockwise90);
    m_FocusSelect.SetActiveRect(kFocusAreaWithoutControls);

    m_KeyManager.Init();
    m_KeyManager.SetKeyEnable(KeyManager::Keys::Claim);
}
