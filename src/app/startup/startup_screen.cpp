// What shows while the camera starts, and the loading of the controls' pictures meanwhile.

#include <algorithm>

#include "app/camera_app.h"
#include "foundation/image/bitmap_holder.h"
#include "foundation/registry_helpers.h"
#include "imaging/display/key_color.h"
#include "osd/picture_ids.h"
#include "platform/core/clock.h"
#include "platform/core/debug_output.h"
#include "platform/core/thread.h"
#include "platform/graphics/drawing.h"
#include "platform/window/window.h"

namespace {

constexpr int kLayerFrameIntervalMs = 60;
constexpr int kFlashFrames = 5;
constexpr int kFocusFrameIntervalMs = 40;
constexpr int kFocusFrames = 25;
// After these two minutes WaitLoadRCThread gives the loading thread up and ends it.
constexpr DWORD kLoadTimeoutMs = 120000;

std::u16string StartupPicturePath(ProfileType type) {
    // By ProfileType.
    constexpr std::u16string_view kNames[] = {
        u"Photo.bmp",    u"Video.bmp", u"PictureTheme.bmp", u"Contact.bmp", u"MmsVideo.bmp",
        u"Panorama.bmp", u"Burst.bmp", u"Sport.bmp",        u"Gps.bmp",     u"VideoShare.bmp",
    };
    // A type past Last falls back to index 0, Photo.bmp; index 3 gives \Windows\Contact.bmp. A new
    // type needs its name at the matching place before Last moves.
    return Format(u"\\Windows\\%s", kNames[type <= ProfileType::Last ? static_cast<std::size_t>(type) : 0]);
}

// Composes the picture in the frame buffer, not in the window; the caller copies it to the
// overlay. Only missing device contexts give false. Without a picture file the result is true and
// the frame stays blank, so the launch still shows something of its own.
bool DrawStartupPicture(HWND window, const DibBuffer& frame, ProfileType type) {
    const WindowDC windowDc(window);
    const MemoryDC frameDc(windowDc.Get(), frame.Get());
    const MemoryDC pictureDc(windowDc.Get());
    if (!windowDc || !frameDc || !pictureDc) {
        AppLog(u"Fatal - create ani DC fail");
        return false;
    }
    // The picture may be smaller than the frame, so what an earlier use left around it has to go.
    std::ranges::fill(frame.bits, 0);

    CBitmapHolder picture;
    if (picture.LoadFile(StartupPicturePath(type)) != CBitmapHolder::kSuccess) {
        AppLog(u"Fatal - Load ani mode icon failed");
        return true;
    }
    const ScopedSelection selection(pictureDc.Get(), picture.Bitmap());
    const SIZE size = picture.Description().Size();
    // Half of the space left over goes to each side: in an area of 480 by 800, a picture of 200 by
    // 100 would start at (140, 350).
    const POINT centred{(kOsdSize.cx - size.cx) >> 1, (kOsdSize.cy - size.cy) >> 1};
    BitBlt(frameDc.Get(), RECT::At(centred, size), pictureDc.Get(), {});
    AppLog(u"[Launch][%d] : Bitblt image", GetTickCount());
    return true;
}

/// Each picture is loaded once, for all the icons that name it.
bool LoadIconPictures(OsdDescriptorSet& set, COsdMgr& manager, HMODULE module) {
    for (const OsdIconDesc& icon : set.icons) {
        if (icon.loaded) {
            continue;
        }
        // The kind of the first icon that names a picture decides how it is loaded for all the
        // others. A failure leaves the marks already made, so a later call goes on with the
        // pictures still missing.
        if (!manager.ReloadResource(icon.pictureId, icon.imageKind, module)) {
            return false;
        }
        // This pass also marks the icon the outer loop stands on.
        for (OsdIconDesc& other : set.icons) {
            if (other.pictureId == icon.pictureId && !other.loaded) {
                other.loaded = true;
            }
        }
    }
    return true;
}

}  // namespace

bool CVqCameraApp::CanShowStartupUI() const {
    // The startup picture is held back while a video call engine's window exists or VSCRunning is
    // not 0; a missing value counts as 0.
    return m_bForceStartupUI || (m_dwCameraState.Has(STATE_FIRST_ACTIVATION) && !FindWindow(u"Ombrix_VT_ENGINE") &&
                                 ReadRegDwordOr(u"SOFTWARE\\Ombrix\\Videoshare\\VSCRunning", 0) == 0);
}

// Shows one still frame: it is drawn into m_OsdFrameBuffer and copied to the preview overlay.
// Without the three bitmaps, or after the first activation, it does nothing, and the launch goes
// on without a picture.
void CVqCameraApp::StartupAnimation() {
    const DWORD start = GetTickCount();
    if (!m_OsdFrameBuffer || !m_OsdWorkBitmap || !m_OsdScratchBitmap || !m_dwCameraState.Has(STATE_FIRST_ACTIVATION)) {
        AppLog(u"[Cam-AP]: Fail - Can't create animation.");
        return;
    }
    AppLog(u"+StartupAnimation()");
    std::span<BYTE> overlay;
    // The frame is drawn whether or not the window is in front, but the overlay is touched only if
    // it is. Its buffer must hold at least kScreenPictureBytes before the copy.
    if (DrawStartupPicture(m_hWnd, m_OsdFrameBuffer, CurrentType()) && IsForeground() &&
        m_PreviewOverlay.GetBuffer(overlay) == DDResult::Success && overlay.size() >= kScreenPictureBytes) {
        std::ranges::copy(m_OsdFrameBuffer.bits, overlay.begin());
        m_PreviewOverlay.Update(m_rcScreen, m_rcScreen, kKeyColor, CDDOverlaySurface::kOpaque);
        NKDbgPrintfW(u"[AppLaunchTime]Camera.exe:T1=%d;\n", GetTickCount());
    }
    AppLog(u"-StartupAnimation(), Time : %d", GetTickCount() - start);
}

// Prepares the small startup set of controls and the animations; the main and menu sets follow in
// SetUpMainScreen, which also moves m_pOsdMgr on to the main manager.
bool CVqCameraApp::SetUpStartupScreen() {
    const DWORD start = GetTickCount();
    m_pOsdMgr = &m_OsdMgrStartup;
    if (!SetupOsdScreen(OSD_SET_STARTUP)) {
        WarnOfLowMemory();
        AppLog(u"Failed to init StartUp OSD manager");
        return false;
    }
    AppLog(u": Load startup UI time : %d", GetTickCount() - start);
    CreateAnimations();
    return true;
}

// The flash and the fade draw into the same display layer, which is why StopAnimations stops both
// before it frees the layer's bitmap. The focus animation has an overlay surface of its own.
void CVqCameraApp::CreateAnimations() {
    CDisplayLayer* layer = m_DisplayLayer.GetLayer(DisplayLayerAdapter::kLayerId);
    if (!m_Preferences.bDisableCapAnimation) {
        m_AniFlash.Create(m_hWnd, m_FlashResources, true, kWhite);
        m_AniFlash.SetDestLayer(layer);
        m_AniFlash.SetInterval(kLayerFrameIntervalMs);
        m_AniFlash.SetFrameCount(kFlashFrames);
    }
    m_AniFade.Create(m_hWnd, false, kWhite);
    m_AniFade.SetDestLayer(layer);
    m_AniFade.SetInterval(kLayerFrameIntervalMs);
    // The number of frames sets the length of the fade: 10 frames at 60 ms take about 600 ms.
    m_AniFade.SetFrameCount(m_Preferences.nLaunchAniAmount);

    m_AniAutoFocus.Create(m_hWnd, CDdrawARGB8888Animation::kPictureCount, m_AniResources);
    m_AniAutoFocus.SetOverlaySurface(&m_AnimationOverlay);
    m_AniAutoFocus.SetInterval(kFocusFrameIntervalMs);
    m_AniAutoFocus.SetFrameCount(kFocusFrames);
}

bool CVqCameraApp::LoadAniResource() {
    AppLog(u"+LoadAniResource()");
    const DWORD start = GetTickCount();
    const bool loaded = m_AniAutoFocus.LoadAniResource(m_AniResources);
    if (loaded) {
        AppLog(u"Load all animation bmp time : %d", GetTickCount() - start);
    } else {
        AppLog(u"[Fatal] Load DdrawARGB8888 ani bmp failed");
    }
    AppLog(u"-LoadAniResource(), bRet : %d", loaded);
    return loaded;
}

// Builds the main and menu controls, then loads their pictures in one of two ways. With
// ShowUIAfterLaunchCamera set they are loaded here, before the method returns; otherwise a thread
// loads them while the camera goes on starting.
bool CVqCameraApp::SetUpMainScreen() {
    const DWORD start = GetTickCount();
    bool built = false;
    {
        // The batch ends with this block, before the long loading of pictures begins.
        const OsdUpdateBatch batch(*this);
        NKDbgPrintfW(u"[AppLaunchTime]Camera.exe:T2=%d;\n", start);
        m_pOsdMgr = &m_OsdMgrMain;
        built = SetupOsdScreen(OSD_SET_MAIN | OSD_SET_MENU);
    }
    if (!built || (m_Maker.ShowUIAfterLaunchCamera && !LoadRCResource(m_hResourceLibrary.Get()))) {
        WarnOfLowMemory();
        return false;
    }
    // StartLoadRCThread shows its own warning when it fails, so none is added here.
    if (!m_Maker.ShowUIAfterLaunchCamera && !StartLoadRCThread()) {
        return false;
    }
    AppLog(u" : Load main and menu UI time : %d", GetTickCount() - start);
    return true;
}

bool CVqCameraApp::StartLoadRCThread() {
    // Two loaders must not mark the same icon descriptors at once, hence this call before a new
    // thread is made.
    WaitLoadRCThread(false);
    // The result becomes the thread's exit code, 1 or 0, which WaitLoadRCThread reads. The thread
    // works on this object, so the object has to outlive it.
    const auto LoadRCThread = [this, module = m_hResourceLibrary.Get()] { return DWORD{LoadRCResource(module)}; };
    m_hLoadRCThread = CreateThread(LoadRCThread);
    if (!m_hLoadRCThread) {
        AppLog(u": Create load RC thread failed");
        m_dwViewState.Set(VIEW_WARNING_PENDING);
        ShowMessageBoxById(m_hWnd, IDS_APP_TITLE, {IDS_ERR_CAMERA_INIT, IDS_ERR_CAMERA_BEGIN});
        return false;
    }
    // Loading gives way to the starting camera. WaitLoadRCThread raises the priority once somebody
    // has to wait for the result.
    SetThreadPriority(m_hLoadRCThread, THREAD_PRIORITY_BELOW_NORMAL);
    return true;
}

// Runs on the caller's thread or on the loading thread, depending on ShowUIAfterLaunchCamera. The
// first step that fails, a null module included, skips the rest.
bool CVqCameraApp::LoadRCResource(HMODULE module) {
    const DWORD start = GetTickCount();
    AppLog(u": ++ Load resource");
    const bool loaded = module && LoadIconPictures(m_MainDescriptors, m_OsdMgrMain, module) &&
                        LoadIconPictures(m_MenuDescriptors, m_OsdMgrMenu, module) && LoadControlPanelResources(module);
    if (!m_Maker.ShowUIAfterLaunchCamera) {
        // Sent after a failure too, so its arrival doesn't mean that the pictures are there. It is
        // posted because the window's thread may be waiting for this one in WaitLoadRCThread, and
        // a sent message would then block both.
        PostMessage(m_hWnd, WM_FINISH_LOAD_RC);
    }
    NKDbgPrintfW(u"[AppLaunchTime]Camera.exe:T3=%d;\n", GetTickCount());
    AppLog(u": -- Load resource time : %d, result: %d", GetTickCount() - start, loaded);
    return loaded;
}

bool CVqCameraApp::LoadControlPanelResources(HMODULE module) {
    // Stops at the first picture that can't be had and logs the text of its group. The groups are
    // joined by && below, so one failure also leaves out the groups after it.
    const auto load = [&](std::initializer_list<UINT> pictures, std::u16string_view failure) {
        const bool loaded = std::ranges::all_of(
            pictures, [&](UINT id) { return m_OsdResManager.GetGifResource(id, module) != nullptr; });
        if (!loaded) {
            AppLog(failure);
        }
        return loaded;
    };
    const DWORD start = GetTickCount();
    const bool loaded =
        module &&
        load({IDP_PANEL_WHITE_BALANCE, IDP_PANEL_BRIGHTNESS, IDP_PANEL_ISO, IDP_PANEL_STORAGE, IDP_PANEL_SELFTIMER,
              IDP_PANEL_MENU},
             u" : Load Quick control RC failed.") &&
        load({IDP_PANEL_PHOTO, IDP_PANEL_VIDEO, IDP_PANEL_PANORAMA, IDP_PANEL_MMS_VIDEO, IDP_PANEL_CONTACT,
              IDP_PANEL_BURST, IDP_PANEL_THEME, IDP_PANEL_SPORT, IDP_PANEL_VIDEO_SHARE, IDP_PANEL_GPS_PHOTO},
             u" : Load Mode control RC failed.") &&
        load({IDP_PANEL_NEXT_PAGE, IDP_PANEL_PREVIOUS_PAGE}, u" : Load control panel RC failed.");
    AppLog(u": Perfom Load control panel RC time: %d", GetTickCount() - start);
    return loaded;
}

// Collects the result of the loading thread. With no thread to collect, the answer is true, so
// callers may ask at any time.
bool CVqCameraApp::WaitLoadRCThread(bool showError) {
    if (!m_hLoadRCThread) {
        return true;
    }
    // The handle stays in place, so a call after the suspend mode still gets the thread's real
    // result.
    if (InMode(MODE_SUSPEND)) {
        AppLog(u": At suspend mode, we don't check resource state");
        return true;
    }
    AppLog(u": +++ Wait load rc thread");
    // Taken out of the member first: a call made while the warning below is open finds no thread
    // and returns at once. The handle is closed when this method ends.
    const UniqueHandle thread = std::move(m_hLoadRCThread);
    SetThreadPriority(thread, THREAD_PRIORITY_HIGHEST);
    if (WaitForSingleObject(thread, kLoadTimeoutMs) != WAIT_OBJECT_0) {
        TerminateThread(thread, 0);
    }
    const DWORD exitCode = GetExitCodeThread(thread).value_or(0);
    // TerminateThread does not wait for the thread's end, so the exit code can still read
    // STILL_ACTIVE. That, an exit code of 0 and an unreadable one all count as a failed load.
    const bool loaded = exitCode != 0 && exitCode != STILL_ACTIVE;
    AppLog(u": --- Wait load rc thread, ExitCode: %d", loaded);
    if (loaded) {
        return true;
    }

    if (showError) {
        WarnOfLowMemory();
    } else {
        m_dwViewState.Set(VIEW_WARNING_PENDING);
        AppLog(u": Load resource fail, close camera directly");
        PostClose();
    }
    return false;
}

void CVqCameraApp::OnFirstCameraView() {
    // The exchange sets the flag before the work starts, so the setup runs once, even if a step
    // below leads back here.
    if (std::exchange(m_bFirstViewDone, true)) {
        return;
    }
    SetupControlPanels();
    m_OsdMgrMain.SetBarColors(IDC_CPANEL_FRAME, kWhite, kBlack);
    StartUploadClients();
    if (m_pOsdMsgBox) {
        m_pOsdMsgBox->ApplyBarColors();
    }
    ChangeUILayout();
}

// One working client is enough to keep uploading on. If only the agent starts, bUpload stays set
// while both lite options go off; if neither starts, bUpload is cleared and the indicator is
// hidden.
void CVqCameraApp::StartUploadClients() {
    if (m_Preferences.bUpload) {
        m_Preferences.bUploadReminder = FALSE;
        const bool hasPhotoApi = m_PhotoApi.Init(this);
        if (!hasPhotoApi) {
            m_Preferences.bUploadOperatorLite = FALSE;
            m_Preferences.bUploadOperatorLiteReminder = FALSE;
        }
        // Called in a statement of its own, so the agent is started even when the photo client has
        // been.
        const bool hasAgent = m_UploaderAgent.Init(this);
        m_Preferences.bUpload = hasPhotoApi || hasAgent;
    }
    if (!m_Preferences.bUpload) {
        m_bShowUploadIndicator = false;
    }
}

bool CVqCameraApp::IsUploadModeAllowed() const {
    const ProfileType type = CurrentType();
    // A still picture type other than Contact passes, provided uploading is on and no request is
    // being served.
    return m_Preferences.bUpload && !InMode(MODE_IPC) && type <= ProfileType::Last && !IsRecordingType(type) &&
           type != ProfileType::Contact;
}
