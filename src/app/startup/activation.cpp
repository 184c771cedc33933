// WM_ACTIVATE: the camera, the display and the keys are held only while the main window is active.

#include "app/cam_gfunc.h"
#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "capture/storage/dcf_manager.h"
#include "foundation/registry_helpers.h"
#include "imaging/display/key_color.h"
#include "imaging/display/paint_coalescer.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/thread.h"
#include "platform/devices/wave_out.h"
#include "platform/graphics/drawing.h"
#include "platform/window/display.h"
#include "platform/window/message_box.h"
#include "platform/window/shell.h"
#include "platform/window/window.h"

namespace {

constexpr DWORD kAlbumSyncTimeoutMs = 5000;
constexpr DWORD kRedrawDelayMs = 10;

/// A window of the maker's that repaints the shell and takes the keys over by itself.
bool IsSpecialWindowInFront() {
    std::u16string title;
    // If the title can't be read, the answer is false before any window is looked up.
    return ReadRegString(u"SOFTWARE\\Ombrix\\Customization\\CustomizedKey\\SpecialWndName_2", title, MAX_PATH) &&
           FindWindow(std::nullopt, title) == GetForegroundWindow();
}

void Erase(HWND window) {
    if (window) {
        COmbrixPaint::InvalidateRect(window, std::nullopt, true);
    }
}

// The windows that may have lain under the camera are looked up one by one, since each may be
// missing; Erase passes over a null handle.
void RepaintUncoveredWindows(HWND foreground) {
    Erase(foreground);
    AppLog(u"    Invalidate ForegroundWindow=0x%x", foreground);
    CamGFunc::RedrawWindowTree(foreground);
    // An empty point is (0, 0), so this erases whatever window lies at the screen's top left
    // corner.
    Erase(WindowFromPoint({}));
    Erase(SHFindMenuBar(foreground));
    if (const HWND sipButton = FindWindow(std::nullopt, u"MS_SIPBUTTON"); IsWindowVisible(sipButton)) {
        Erase(sipButton);
    }
    CamGFunc::RedrawWindowTree(FindWindow(u"MS_SOFTKEY_CE_1.0"));
    if (const HWND dialog = FindWindow(platform::kDialogClass);
        (GetWindowLong(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) {
        CamGFunc::RedrawWindowTree(dialog);
    }
}

}  // namespace

// An activation that arrives before creation is done, or while m_bActivate is already set, changes
// nothing but m_bLaunchedOther. Deactivate runs for each WA_INACTIVE, even when the camera is
// inactive already, so its steps must bear being repeated.
void CVqCameraApp::OnActivate(UINT state) {
    AppLog(u"+OnActivat3S/6e(%d)", state);
    m_bLaunchedOther = false;
    if (!m_bCreated) {
        AppLog(u"Fail in OnCreate, Return WM_ACTIVATE message");
        return;
    }
    if (state == WA_INACTIVE) {
        Deactivate();
    } else if (m_bActivate) {
        AppLog(u"+++++++++ IsActivate(): %d , state: %d", m_bActivate, state);
        return;
    } else if (!Activate()) {
        return;
    }
    AppLog(u"-OnActivate(%d)", state);
}

bool CVqCameraApp::Activate() {
    // Set before the first step, so that an activation arriving in the middle of this one stops in
    // OnActivate. It stays set when a step fails; only Deactivate clears it.
    m_bActivate = true;
    if (m_dwViewState.Has(VIEW_WARNING_PENDING) && !InMode(MODE_MSGBOX)) {
        // The activation that follows the closing of a warning ends the program before it takes anything: freeing
        // memory for a camera that will not start waits for seconds.
        m_dwViewState.Clear(VIEW_WARNING_PENDING);
        PostClose();
        return true;
    }
    m_KeyManager.SetKeyEnable(KeyManager::Keys::Claim);
    // GiveBackSharedResources makes the opposite call with false.
    CamGFunc::SwitchScreenOffByRIL(true);
    if (!TakeDisplay()) {
        return false;
    }
    m_nInactivePaintCount = 0;
    // On a first activation TakeDisplay has normally put the startup picture up by now, so the
    // user sees it during the seconds this can take.
    ReclaimMemory();
    if (m_dwCameraState.Has(STATE_FIRST_ACTIVATION) && !SetUpStartupScreen()) {
        return false;
    }
    RunMenuMarquee(true);
    TakeSharedResources();

    if (IsDisabledByPolicy()) {
        // Set before the box opens: the activation that follows its closing finds the flag at the
        // top of this method and closes the program.
        m_dwViewState.Set(VIEW_WARNING_PENDING);
        ShowMessageBoxById(m_hWnd, IDS_APP_TITLE, IDS_ERR_CAMERA_DISABLED);
        return false;
    }
    RefreshMmsLimit();
    if (IsCameraView()) {
        ResumeCameraView();
    } else {
        RestoreView();
    }
    // Cleared this late because TakeDisplay, StartupAnimation and the startup screen step above
    // still read it.
    m_dwCameraState.Clear(STATE_FIRST_ACTIVATION);
    SendFocusMechanism();
    return true;
}

// Turns the screen upright first, so that DirectDraw is opened on the orientation the camera draws
// for. A failure to open it posts the close of the program and ends the activation.
bool CVqCameraApp::TakeDisplay() {
    DEVMODE upright{DMDO_0};
    ChangeDisplaySettingsEx(upright, CDS_RESET);

    AppLog(u"  +OpenDDraw()");
    if (!OpenDDraw()) {
        AppLog(u" : Fail to open DDraw.");
        PostClose();
        return false;
    }
    AppLog(u"  -OpenDDraw()");

    // m_bForceStartupUI can make this true on a later activation too; the window then goes full
    // screen, but StartupAnimation draws nothing, as it asks for the first activation itself.
    if (CanShowStartupUI()) {
        CamGFunc::MoveToFullScreen(m_hWnd);
        StartupAnimation();
    }
    return true;
}

void CVqCameraApp::TakeSharedResources() {
    m_dwCameraState.Set(STATE_RESTORE_SHELL);
    if (!m_strResizedCopy.empty()) {
        // The exchange empties the member before the deletion, so the next activation does not try
        // the same file again.
        DeleteFileWithRetry(std::exchange(m_strResizedCopy, {}), m_Maker.RetryDeleteFileNum);
    }
    // Kept until GiveBackSharedResources puts it back.
    m_dwSavedWaveVolume = waveOutGetVolume();
    // 0 while the camera is active and 1 after it gives way. HandOverToFirstInstance, in a second
    // process, reads it to learn whether the camera in front can take a picture.
    WriteRegDword(kDeActivatePath, 0, HKEY_CURRENT_USER);
    if (m_hAlbumSyncEvent) {
        // A wait that fails or times out is only logged, so the event delays an activation by 5
        // seconds at the most. GiveBackSharedResources sets the event again.
        if (const DWORD result = WaitForSingleObject(m_hAlbumSyncEvent, kAlbumSyncTimeoutMs); result != WAIT_OBJECT_0) {
            AppLog(u" : Wait album sync event failed : %d", result);
        }
    }
}

void CVqCameraApp::RefreshMmsLimit() {
    CaptureProfile* profile = FindProfile(ProfileType::MmsVideo);
    if (InMode(MODE_IPC) || profile == nullptr) {
        return;
    }
    // An answer of 0 keeps the limit the profile already has; an answer of 300 makes it 300.
    if (const DWORD kilobytes = AskMmsLimitKB(); kilobytes != 0) {
        profile->RecLimitSize = kilobytes;
    }
}

void CVqCameraApp::ResumeCameraView() {
    AppLog(u"+++ Activate+++, IsCameraView(): %d", IsCameraView());
    const ProfileType type = CurrentType();
    if (type == ProfileType::Theme) {
        ReloadFrameTemplate();
        RewindThemeLayer();
    } else {
        // The preview overlay is keyed on this colour, so the area has to be filled with it before
        // the preview returns.
        FillRect(WindowDC(m_hWnd).Get(), kOsdRect, kKeyColor);
    }
    UpdateRemainingCapacity();
    if (type == ProfileType::Contact) {
        WaitDShowSaveImageWithCursor(false);
    }
    ReEnterPreview();
    if (type == ProfileType::Theme) {
        UpdateShotCounter();
    }
}

// Handles an activation that finds something other than the camera view: a review or message box
// is drawn again, and anything else goes to the camera view.
void CVqCameraApp::RestoreView() {
    AppLog(u"+++ Activate+++, MoveToFullScreen");
    CamGFunc::MoveToFullScreen(m_hWnd);
    if (InMode(MODE_MSGBOX | MODE_REVIEW)) {
        RestoreReviewOrMessageBox();
    } else {
        AppLog(u"+++ Activate+++, ToCameraView()");
        // While MODE_SUSPEND is set, WaitLoadRCThread skips its check of the loaded pictures, so
        // the mode goes before the camera view comes back.
        m_dwCurrentMode.Clear(MODE_SUSPEND);
        ToCameraView();
    }
    SHFullScreen(m_hWnd, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON);
}

void CVqCameraApp::RestoreReviewOrMessageBox() {
    // The review of a series asks for the display layer and date stamp buffers only; other cases
    // ask for the save buffer as well.
    const DWORD saveBuffer = IsReviewingSeries() ? 0 : DWORD{BUFFER_SAVE};
    // Any result but 0 is a failure. It is noted in m_nErrorCode, and the redraw below still takes
    // place.
    if (PrepareBuffer(BUFFER_DISPLAY_LAYER | BUFFER_DATE_STAMP | saveBuffer) != 0) {
        m_nErrorCode = ErrorCode::CameraStart;
    }
    Sleep(kRedrawDelayMs);
    Invalidate();
    // With both modes set, the review wins.
    if (InMode(MODE_REVIEW)) {
        Switch2Review(true, m_ReviewPicture);
    } else {
        UpdateOsdScreen();
    }
}

// Undoes Activate from the inside out: first what draws or loads in the background, then a pending
// request, then the camera view, then DirectDraw, and last what other programs share. DirectDraw
// must not go before the animations and the view that use it.
void CVqCameraApp::Deactivate() {
    m_bActivate = false;
    m_dwCameraState.Clear(STATE_FIRST_ACTIVATION);
    StopAnimations();
    // With false a failed load shows no box while the window is losing the front; it leaves a
    // pending warning and posts the close.
    WaitLoadRCThread(false);
    m_nInactivePaintCount = 0;

    RunMenuMarquee(false);
    DisarmTimer(SENDEMAIL_BACKTOPREVIEW_EVENT);
    DisarmTimer(UPLOAD_NOTICE_EVENT);
    if (InMode(MODE_IPC) && !m_dwViewState.Has(VIEW_REQUEST_NOTICE)) {
        AbandonRequest();
    }

    ExitCameraView();
    ReleaseDDraw();
    CloseControlPanel(true);
    if (m_bUIShown) {
        MarkControlsHidden();
    }
    m_nDuringUpdateOsd = 0;
    GiveBackSharedResources();
}

void CVqCameraApp::StopAnimations() {
    m_DisplayLayer.DestroyLayerSurface();
    if (InMode(MODE_PREVIEW)) {
        HideOverlay();
    }
    HideFocusAnimation();
    // CreateAnimations makes the flash under this same condition, so the two tests must change
    // together.
    if (!m_Preferences.bDisableCapAnimation) {
        m_AniFlash.Stop(true);
    }
    m_AniFade.Stop(true);
    m_dwCurrentMode.Clear(MODE_STARTUP_FADE);
    // Only now, since the two animations draw into it.
    m_DisplayLayer.FreeLayerBitmap();
}

void CVqCameraApp::AbandonRequest() {
    if (!IsContactChooserRequester()) {
        PostClose();
        SetWindowLong(m_hAgentWnd, GWL_USERDATA, 0);
    }
    if (InMode(MODE_MENU)) {
        OnCommand(IDC_CMD_CLOSE_MENU);
    }
    // The answer depends on how far the request had come: a review reports the lost foreground, a
    // present ClientSide window has the camera called back to the front without an answer, and
    // otherwise the request fails. MODE_REVIEW is read here, so it is cleared only afterwards.
    if (InMode(MODE_REVIEW)) {
        ReturnRequire(RequestStatus::ForegroundLostInReview);
    } else if (FindWindow(u"ClientSide")) {
        PostMessage(m_hWnd, WM_SET_FOREGROUND_WINDOW);
    } else {
        ReturnRequire(RequestStatus::Failed);
    }
    m_dwCurrentMode.Clear(MODE_MSGBOX | MODE_REVIEW);
}

void CVqCameraApp::GiveBackSharedResources() {
    // The exchange leaves no value behind, so a second deactivation in a row does not overwrite a
    // volume the user has set meanwhile.
    if (const auto volume = std::exchange(m_dwSavedWaveVolume, std::nullopt)) {
        waveOutSetVolume(*volume);
    }
    WriteRegDword(kDeActivatePath, 1, HKEY_CURRENT_USER);
    if (m_hAlbumSyncEvent && !SetEvent(m_hAlbumSyncEvent)) {
        AppLog(u" : Set album sync event failed : 0x%x", GetLastError());
    }
    CamGFunc::SwitchScreenOffByRIL(false);
    SHFullScreen(m_hWnd, SHFS_SHOWTASKBAR);

    if (IsSpecialWindowInFront()) {
        // Both the repainting and the release of the keys are then left to that window.
        // TakeSharedResources sets the flag again at the next activation.
        m_dwCameraState.Clear(STATE_RESTORE_SHELL);
    }
    if (m_dwCameraState.Has(STATE_RESTORE_SHELL)) {
        if (!IsForeground()) {
            RepaintUncoveredWindows(GetForegroundWindow());
        }
        m_KeyManager.SetKeyEnable(KeyManager::Keys::Release);
    }
}
