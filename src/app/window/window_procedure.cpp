// The main window's procedure, and the messages that need no file of their own.

#include <algorithm>

#include "app/cam_gfunc.h"
#include "app/camera_app.h"
#include "foundation/low_memory.h"
#include "foundation/path_helpers.h"
#include "imaging/display/paint_coalescer.h"
#include "platform/core/clock.h"
#include "platform/core/process.h"
#include "platform/core/thread.h"
#include "platform/devices/companion_programs.h"
#include "platform/window/message_box.h"
#include "platform/window/shell.h"
#include "platform/window/window.h"

namespace {

constexpr LRESULT kErased = 1;

}  // namespace

LRESULT CVqCameraApp::WndProcMain(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const ShellAppEvent event = HandleShellAppNotify(window, message, wParam, lParam);
    if (event == ShellAppEvent::Close || event == ShellAppEvent::Hibernate) {
        AppLog(u"Receive notify: SAN_EVENT_CLOSE or SAN_EVENT_HIBERNATE");
        message = WM_CLOSE;
    }
    switch (message) {
        case WM_CREATE:
            return OnCreate(window);
        case WM_DESTROY:
            SHChangeNotifyDeregister(window);
            PostQuitMessage(0);
            return 0;
        case WM_ACTIVATE:
            OnActivate(LOWORD(wParam));
            return 0;
        case WM_COPYDATA:
            OnCopyData(*RecordFromLParam<COPYDATASTRUCT>(lParam));
            return 0;
        case WM_ERASEBKGND:
            return kErased;
        case WM_CLAMSHELL_CLOSE:
            return m_bCreated ? OnClamshellClose() : 0;
        case WM_CLOSE:
            OnClose();
            return 0;
        default:
            break;
    }
    // Before the window is complete, and once it has been shut down, there is nothing to act on.
    const bool handled =
        m_bCreated && (OnInputMessage(message, wParam, lParam) || OnSystemMessage(message, wParam, lParam) ||
                       OnCaptureMessage(message, wParam) || OnServiceMessage(message, wParam));
    return handled ? 0 : DefWindowProc(window, message, wParam, lParam);
}

bool CVqCameraApp::OnInputMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
            OnKeyDown(static_cast<UINT>(wParam));
            return true;
        case WM_KEYUP:
            OnKeyUp(static_cast<UINT>(wParam));
            return true;
        case WM_LBUTTONDOWN:
            OnPenDown(wParam, PointFromLParam(lParam));
            return true;
        case WM_LBUTTONUP:
            OnPenUp(PointFromLParam(lParam));
            return true;
        case WM_MOUSEMOVE:
            m_pOsdMgr->OnMouseMove(PointFromLParam(lParam));
            return true;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return true;
        case WM_TIMER:
            OnTimer(static_cast<UINT>(wParam));
            return true;
        case WM_HELP:
            OnCommand(IDC_CMD_HELP);
            return true;
        case WM_HOTKEY:
            AppLog(u" : WM_HOTKEY : %d", wParam);
            return true;
        case WM_NAVI_AF_START:
            SetEvent(m_hProcEvents[EVT_AF_PRESSED]);
            return true;
        case WM_NAVI_AF_RELEASE:
            if (static_cast<BYTE>(wParam) != 0) {
                SetEvent(m_hProcEvents[EVT_AF_RELEASE]);
            }
            return true;
        default:
            return false;
    }
}

bool CVqCameraApp::OnSystemMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(BeginPaint, EndPaint);
            return true;
        case WM_COALESCED_PAINT:
            Paint(COmbrixPaint::BeginPaint, COmbrixPaint::EndPaint);
            return true;
        case WM_SETTINGCHANGE:
            OnSettingChange(wParam);
            return true;
        case SLIDE_KEY:
            OnSlideKey();
            return true;
        case WM_CANCELMODE:
            OnStartMenu();
            return true;
        case WM_NCACTIVATE:
            if (!m_hStartMenu.load() && m_bActivate && wParam == WA_ACTIVE) {
                SHFullScreen(m_hWnd, SHFS_SHOWTASKBAR);
            }
            return true;
        case WM_DEVICECHANGE:
            OnDeviceChange(wParam, RecordFromLParam<DEV_BROADCAST_PORT>(lParam));
            return true;
        case WM_FILECHANGEINFO:
            if (const FILECHANGENOTIFY* record = SHChangeNotifyRecord(lParam)) {
                OnFileChangeInfo(record->fci);
                SHChangeNotifyFree(record);
            }
            return true;
        case WM_HIBERNATE:
            AppLog(u" : Receive WM_HIBERNATE : %d", GetTickCount());
            PostClose();
            return true;
        case WM_SET_FOREGROUND_WINDOW:
            AppLog(u"++++++ WM_SET_FOREGROUND_WINDOW");
            ComeToFront();
            return true;
        case WM_CLAMSHELL_OPEN:
            OnClamshellOpen(wParam, lParam);
            return true;
        case WM_LAUNCH_TASK_MANAGER:
            LaunchTaskManager();
            return true;
        case Camera_DISABLE_KEY:
            OnPolicyChange();
            return true;
        default:
            return message == WM_SIZE || message == WM_INITMENUPOPUP || message == WM_ENTERMENULOOP ||
                   message == WM_EXITMENULOOP || message == WM_SWALLOWED_FIRST || message == WM_SWALLOWED_LAST;
    }
}

bool CVqCameraApp::OnCaptureMessage(UINT message, WPARAM wParam) {
    switch (message) {
        case CAPTURE_COMMAND:
            RunPendingCommand();
            return true;
        case VqM_RECEIVE_REQUIRE:
            if (InMode(MODE_IPC)) {
                ReceiveRequire();
            }
            return true;
        case VqM_CANCEL_REQUIRE:
            ReturnRequire(RequestStatus::Cancelled);
            return true;
        case WM_RECORD_FRAME:
            OnRecordFrame();
            return true;
        case WM_ACTIONSCREEN:
            OnActionScreen();
            return true;
        case WM_BURST_FINISHED:
            OnSeriesFinished(wParam != 0);
            return true;
        case WM_REFRESH_PREVIEW:
            UpdateOsdScreen();
            ReEnterPreview();
            return true;
        case WM_REVIEW_IMAGE_READY:
            OnReviewImageReady(wParam);
            return true;
        case WM_FINISH_LOAD_RC:
            OnResourcesLoaded();
            return true;
        case WM_DSHOW_CAM_FINISH_SAVE_IMAGE: {
            const LogScope scope(u"WM_DSHOW_CAM_FINISH_SAVE_IMAGE");
            WaitDShowSaveImage();
            return true;
        }
        default:
            return false;
    }
}

bool CVqCameraApp::OnServiceMessage(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_RUN_UI_CALLS:
            m_UiCalls.RunNext();
            return true;
        case WM_CHECK_LOW_BATTERY:
            // At once: a posted exit would wait behind what is queued already, which may bring the preview back,
            // open a box or the start menu that refuses commands, or drop the queued commands.
            if (CheckVpdWarning()) {
                OnClose();
            }
            return true;
        case WM_BACKLIGHT_CONTROL:
            wParam == 1 ? KeepBackLight() : ReleaseBacklight();
            return true;
        case WM_SUSPEND_TIMER_CONTROL:
            ControlSuspendTimer(wParam == 1);
            return true;
        case WM_GSENSOR_ORIENTATION:
            m_GSensor.OnSensorMessage(message, wParam);
            return true;
        case WM_HIDE_FOCUS_ANIMATION:
            if (CAnimation::GetPlayingIntanceCount() == 0) {
                m_AniAutoFocus.Show(false);
            }
            return true;
        case WM_VIDEOSHARE_STATUS:
            m_VideoShare.UpdateStatus();
            m_VideoShare.UpdateIcon();
            return true;
        case WM_UPLOAD_PROGRESS:
            m_PhotoApi.OnUploadProgress();
            return true;
        case WM_UPLOAD_ERROR:
            m_PhotoApi.OnUploadError(wParam);
            return true;
        case WM_REFRESH_UPLOAD_ICONS:
            RefreshUploadIcons();
            return true;
        case WM_CONTACT_CHOOSER_FAIL:
            ShowOsdMessageBox(IDS_CAPTION_QUESTION, IDS_ERR_CONTACT_CHOOSER, ButtonSet::Ok);
            return true;
        default:
            return false;
    }
}

void CVqCameraApp::Paint(HDC (*begin)(HWND, PAINTSTRUCT&), bool (*end)(HWND, const PAINTSTRUCT&)) {
    PAINTSTRUCT paint;
    if (const HDC dc = begin(m_hWnd, paint)) {
        OnPaint(dc, paint);
        end(m_hWnd, paint);
    }
}

void CVqCameraApp::ComeToFront() const {
    SetForegroundWindow(WithOwnedWindows(m_hWnd));
}

void CVqCameraApp::OnSettingChange(WPARAM change) {
    const bool inBackground = !m_bActivate;
    if (inBackground) {
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST);
    }
    if (change == SETTINGCHANGE_RESET && !(std::exchange(m_bTurnedBySlideKey, false) && m_hSlideKeyNotify)) {
        const LogScope scope(u" : WM_WININICHANGE : Change OSD UI orientation +++++++++++++++++++",
                             u" : WM_WININICHANGE : Change OSD UI orientation -------------------");
        FollowDisplay(false);
    }
    if (inBackground) {
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL);
    }
}

void CVqCameraApp::OnSlideKey() {
    if (m_Maker.ChangeOsdOrientation) {
        FollowDisplay(true);
        m_bTurnedBySlideKey = true;
    }
}

void CVqCameraApp::FollowDisplay(bool fromSlideKey) {
    OrientationChanged(fromSlideKey);
    if (IsForeground()) {
        SHFullScreen(m_hWnd, SHFS_HIDETASKBAR);
    }
}

void CVqCameraApp::OnPolicyChange() {
    const bool disabled = IsDisabledByPolicy();
    if (disabled) {
        m_dwViewState.Set(VIEW_WARNING_PENDING);
        ShowMessageBoxById(m_hWnd, IDS_APP_TITLE, IDS_ERR_CAMERA_DISABLED);
    }
    AppLog(disabled ? u" : Camera_DISABLE_KEY 1" : u" : Camera_DISABLE_KEY 0");
}

void CVqCameraApp::ControlSuspendTimer(bool run) const {
    if (!InMode(MODE_PREVIEW) || m_dwSuspendTimeout == 0 || m_bOnACPower) {
        return;
    }
    AppLog(run ? u" : Set suspend timer" : u" : Kill suspend timer");
    DisarmTimer(ENTER_SUSPEND_EVENT);
    if (run) {
        RestartSuspendTimer();
    }
}

void CVqCameraApp::OnRecordFrame() {
    if (InMode(MODE_REC_VIDEO)) {
        CamGFunc::DropQueuedMessages(m_hWnd, WM_RECORD_FRAME, WM_RECORD_FRAME);
        DrawRecordFrame();
    }
}

void CVqCameraApp::OnSeriesFinished(bool locationExists) {
    // A series that was ended from outside meanwhile has nothing left to show.
    if (!InMode(MODE_REC_IMAGE) || InMode(MODE_REVIEW)) {
        return;
    }
    if (CurrentType() == ProfileType::Sport) {
        OnFinishBurst();
    } else if (CurrentType() == ProfileType::Burst) {
        OnFinishBurst1(locationExists);
    }
}

void CVqCameraApp::OnReviewImageReady(WPARAM address) {
    // Any program can post this message, so the address counts only when it is known.
    const std::span<BYTE> picture = ReviewWorkPicture();
    if (!InMode(MODE_REVIEW) || picture.empty() || address != reinterpret_cast<WPARAM>(picture.data())) {
        return;
    }
    if (m_CaptureOrientation.sourceRotation != m_Orientation.SensorSourceRotation) {
        TurnReviewPictureAround();
    }
    Invalidate();
    Switch2Review(false, picture);
}

void CVqCameraApp::OnResourcesLoaded() {
    AppLog(u" : +++ Finish load RC, CurrentMode: %d", m_dwCurrentMode.Value());
    if (!m_Maker.ShowUIAfterLaunchCamera && InMode(MODE_PREVIEW) &&
        !m_dwAutoFocusState.Has(AF_PRESSED | AF_RESULT_SHOWN | AF_CAPTURE_WHEN_FOCUSED) && WaitLoadRCThread(true)) {
        UpdateOsdScreen();
    }
}

void CVqCameraApp::OnClamshellOpen(WPARAM wParam, LPARAM lParam) {
    AppLog(u"WM_CLAMSHELL_OPEN %d %d", wParam, lParam);
    // The buffers and the stream of a view that is entered were made for the settings as they are.
    if (!IsCameraView() && !InMode(MODE_IPC | MODE_REVIEW)) {
        ReadStoredPreferences();
    }
    if (IsForeground()) {
        ToCameraView();
    } else {
        DismissReviewAndMessageBox();
        ComeToFront();
    }
}

int CVqCameraApp::OnClamshellClose() {
    AppLog(u"WM_CLAMSHELL_CLOSE");
    ExitCameraView();
    if (InMode(MODE_EXT_REVIEW)) {
        UpdatePreviewLayout();
        m_dwCurrentMode.Clear(MODE_EXT_REVIEW);
    }
    if (InMode(MODE_IPC)) {
        ReturnRequire(RequestStatus::Cancelled);
        m_dwCameraState.Put(kConfirmAction, ConfirmAction::Back);
    } else if (IsForeground()) {
        SetForegroundWindow(FindWindow(platform::kTodayClass, u""));
    }
    return CurrentProfileIndex();
}

void CVqCameraApp::LaunchTaskManager() {
    if (const HWND running = FindWindow(platform::kDialogClass, u"Task Manager")) {
        SetForegroundWindow(WithOwnedWindows(running));
        return;
    }
    const std::u16string places[] = {Format(u"%s\\%s", GetFolderStr(GetModuleFileName(), true), kTaskManager),
                                     Format(u"\\Windows\\%s", kTaskManager)};
    const auto* found = std::ranges::find_if(places, [](const std::u16string& path) { return PathExists(path); });
    if (found == std::end(places) || !CreateProcess(*found)) {
        ShowCaptureFailure(IDS_ERR_TASK_MANAGER);
    }
}
