// The course of another program's capture request: it is stored, served and answered.

#include "app/cam_gfunc.h"
#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "app/settings/maker_values.h"
#include "foundation/registry_helpers.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/core/thread.h"
#include "platform/devices/contact_chooser.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"

namespace {

constexpr std::u16string_view kIpcIconSetting = u"General\\TarnvexChangeIPCIcon";

void SendReply(HWND requester, const Reply& reply) {
    if (IsWindow(requester)) {
        SendCopyData(requester, nullptr, reply.dwData, reply.bytes);
    }
}

void HandForegroundTo(HWND requester, HWND camera) {
    if (const HWND foreground = GetForegroundWindow(); foreground == camera || foreground == GetParent(camera)) {
        const HWND parent = GetParent(requester);
        SetForegroundWindow(WithOwnedWindows(parent ? parent : requester));
    }
}

/// A requester of the long form opens a dialog on the reply. The maker's settings know it by its title.
void BringRequesterDialogForward() {
    constexpr int kLooks = 10;
    constexpr DWORD kPauseMs = 50;
    const std::u16string title = ReadRegStringOr(MakerPath(u"General\\RequesterDialogTitle"));
    for (int look = 0; look < kLooks && !title.empty(); ++look) {
        Sleep(kPauseMs);
        if (const HWND dialog = FindWindow(platform::kDialogClass, title)) {
            SetForegroundWindow(dialog);
            return;
        }
    }
}

}  // namespace

LRESULT CVqCameraApp::WndProcAgent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            // It stays 1 until the program is about to end.
            SetWindowLong(window, GWL_USERDATA, 1);
            return 0;
        case WM_COPYDATA:
            return AcceptRequest(*reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? 1 : 0;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

bool CVqCameraApp::AcceptRequest(const COPYDATASTRUCT& message) {
    AppLog(u"Receive the IPC requirement");
    if (!m_bCreated) {
        if (const HWND mainWindow = FindWindow(kMainWindowClass)) {
            PostMessage(mainWindow, WM_SET_FOREGROUND_WINDOW);
        }
        return false;
    }
    auto request = ParseRequest(message.dwData, {static_cast<const BYTE*>(message.lpData), message.cbData});
    if (!request) {
        AppLog(u"  WndProcAgent: return FALSE");
        return false;
    }
    LimitMmsRequest(request->block, m_dwMmsLimitKB);

    const HWND displaced = InMode(MODE_IPC) ? m_Require.hWndToNotify : nullptr;
    const RequestKind displacedKind = m_dwCameraState.Get(kRequestKind);
    m_dwCurrentMode.Set(MODE_IPC);
    m_dwReceiveMsg = message.dwData;
    m_Require = request->block;
    m_dwCameraState.Put(kRequestKind, request->kind);
    CloseMenuAndReview();
    PostMessage(m_hWnd, VqM_RECEIVE_REQUIRE);

    // It is not brought forward: losing the foreground would end the new request.
    if (displaced != request->block.hWndToNotify) {
        SendReply(displaced, MakeFailureReply(displacedKind, RequestStatus::Cancelled));
    }
    return true;
}

void CVqCameraApp::CloseMenuAndReview() {
    DismissReviewAndMessageBox();
    if (InMode(MODE_MENU)) {
        OnCommand(IDC_CMD_CLOSE_MENU);
    }
    CloseControlPanel(false);
}

void CVqCameraApp::ReceiveRequire() {
    AppLog(u"  IPC parameter - m_dwReceiveMsg = %d", m_dwReceiveMsg);
    if (IsCameraView()) {
        ExitCameraView();
    }
    m_bSkipSaveOnce = true;
    if (m_dwReceiveMsg != kRequestForm1 && m_dwReceiveMsg != kRequestForm2) {
        ReturnRequire(RequestStatus::NotRecognised);
        return;
    }
    m_bIpcIconChanged = MakerSwitch(kIpcIconSetting);
    WriteRegDword(MakerPath(kIpcIconSetting), 0);

    if (m_IpcBackup) {
        RestoreSettings(*m_IpcBackup);  // Nothing of a displaced request is left for this one.
    } else {
        m_IpcBackup = BackUpSettings();
    }
    if (!CheckRequireParameter(m_Require) || !ApplyRequestSettings()) {
        AppLog(u"    IPC parameters are invalid");
        ReturnRequire(RequestStatus::Invalid);
        return;
    }

    const bool launchedForIt = m_bIpcLaunch;
    AppLog(u"  Prepare to enter camera view");
    if (!IsForeground()) {
        SetForegroundWindow(WithOwnedWindows(m_hWnd));
    }
    CamGFunc::MoveToFullScreen(m_hWnd);
    EnterViewForRequest();
    if (launchedForIt && !IsCameraView()) {
        ReturnRequire(RequestStatus::NoCameraView);
    }
}

void CVqCameraApp::EnterViewForRequest() {
    // In the background, the next activation enters the view.
    if (!m_bActivate || InMode(MODE_MSGBOX)) {
        return;
    }
    m_dwCurrentMode.Clear(MODE_SUSPEND);
    m_bForceStartupUI = std::exchange(m_bIpcLaunch, false);
    ToCameraView();
    m_bForceStartupUI = false;
    SendFocusMechanism();
    if (IsCameraView() && m_nOsdShowState == OsdShowState::ModeName) {
        OnTimer(HIDE_UI_EVENT);  // No capture is taken while the mode's name shows.
    }
}

void CVqCameraApp::ReturnRequire(RequestStatus status) {
    if (!InMode(MODE_IPC)) {
        return;
    }
    m_dwCurrentMode.Clear(MODE_IPC);
    m_strRequireFolder.clear();
    m_dwViewState.Clear(VIEW_REQUEST_NOTICE);
    m_bIpcIconChanged = false;
    AppLog(u"  Return Require = %d, CurrentMode()=0x%x", status, m_dwCurrentMode.Value());

    const bool cameraWorks = status != RequestStatus::NoCameraView;
    const ReceivedRequest request{m_dwCameraState.Get(kRequestKind), m_Require};
    if (request.block.nDataType == kDataTypePath && m_strLastCapture.empty() && status != RequestStatus::Failed) {
        status = RequestStatus::Cancelled;
    }
    const Reply reply = status == RequestStatus::Captured ? MakeSuccessReply(request, DescribeLastCapture())
                                                          : MakeFailureReply(request.kind, status);
    AppLog(u" %d : ++Clear IPC data.", GetTickCount());
    m_Require = {};
    AppLog(u" %d : --Clear IPC data.", GetTickCount());

    // Whatever still runs must end under the settings that it began with.
    if (IsCameraView()) {
        CloseMenuAndReview();
        ExitCameraView();
    }
    if (const auto backup = std::exchange(m_IpcBackup, std::nullopt)) {
        RestoreSettings(*backup);
    }

    const HWND requester = request.block.hWndToNotify;
    if (request.kind == RequestKind::LongForm2) {
        SendReply(requester, reply);
        BringRequesterDialogForward();
    } else {
        HandForegroundTo(requester, m_hWnd);
        SendReply(requester, reply);
    }
    if (cameraWorks && GetWindowLong(m_hAgentWnd, GWL_USERDATA) != 0) {
        EnterViewForRequest();
    }
}

CaptureResult CVqCameraApp::DescribeLastCapture() const {
    return {.profile = CurrentProfile(),
            .camera = ActiveCamera(),
            .container = m_Preferences.nVideoFormat,
            .size = GetImageCaptureSize(),
            .folder = m_strSaveFolder,
            .path = m_strLastCapture};
}

bool CVqCameraApp::RequestAllows(RequestPermission permission) const {
    return !InMode(MODE_IPC) || (m_Require.dwAllowChangeParams & permission) != 0;
}

bool CVqCameraApp::IsContactChooserRequester() {
    const HWND chooser(ReadRegDwordOr(kContactChooserPath, 0));
    return IsWindow(chooser) && EqualsNoCase(GetClassName(chooser), kContactChooserClass);
}
