// What a second start of the camera, or another program, asks of the running one by WM_COPYDATA.

#include <algorithm>
#include <cstring>

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "app/startup/command_line.h"
#include "platform/core/text.h"
#include "platform/window/window.h"

namespace {

// The notes program sends its own records to every window under this number.
constexpr DWORD kNotesData = 7;
constexpr DWORD kNotesRecordBytes = 528;

/// A frame of this size is a contact picture, which is shown off the left edge.
constexpr DWORD kContactFrameBytes = 64800;
constexpr int kContactProfileIndex = 3;
constexpr LONG kContactFrameOffset = 30;

/// The text up to its terminator, or to the end of the bytes.
std::u16string TextOf(const COPYDATASTRUCT& data) {
    if (data.lpData == nullptr) {
        return {};
    }
    std::u16string text(data.cbData / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), data.lpData, text.size() * sizeof(char16_t));
    return std::u16string(TextIn(text));
}

}  // namespace

void CVqCameraApp::OnCopyData(const COPYDATASTRUCT& data) {
    AppLog(u"++++++++++ WM_COPYDATA");
    if (!m_bCreated) {
        PostMessage(FindWindow(kMainWindowClass), WM_SET_FOREGROUND_WINDOW);
    } else if (data.dwData == COPYDATA_REVIEW_FRAME) {
        ReviewHandedFrame(data);
    } else if (data.dwData == kNotesData && data.cbData >= kNotesRecordBytes) {
        AppLog(u" : Error, receive WM_COPYDATA from Notes");
    } else {
        m_nPendingCommand = data.dwData == COPYDATA_COMMAND_LINE ? CamGFunc::ParseCommandLine(TextOf(data)).mode
                                                                 : static_cast<int>(data.dwData);
        PostMessage(m_hWnd, CAPTURE_COMMAND);
    }
}

void CVqCameraApp::ReviewHandedFrame(const COPYDATASTRUCT& frame) {
    // A capture under way still needs its own file's name.
    if (InMode(MODE_REC_VIDEO) || (InMode(MODE_REC_IMAGE) && !InMode(MODE_REVIEW))) {
        return;
    }
    WaitDShowSaveImageWithCursor(false);
    m_strLastCapture = GetProfileString(kStringsSection, kLastFileNameValue);
    AppLog(u"m_strLastCapture = %s", m_strLastCapture);
    AppLog(u"lpData = %p, cbData = %d", frame.lpData, frame.cbData);
    if (!IsForeground()) {
        ComeToFront();
    }
    if (frame.cbData == 0 || frame.lpData == nullptr || frame.cbData > ReviewWorkPicture().size()) {
        return;
    }

    if (InMode(MODE_MENU)) {
        OnCommand(IDC_CMD_CLOSE_MENU);
    }
    CloseControlPanel(false);
    DismissReviewAndMessageBox();
    ExitCameraView();
    std::copy_n(static_cast<const BYTE*>(frame.lpData), frame.cbData, ReviewWorkPicture().begin());
    AppLog(u"cbData = %d", frame.cbData);
    if (frame.cbData == kContactFrameBytes && IsProfileIndex(kContactProfileIndex)) {
        m_Preferences.Put(pref::kProfileIndex, kContactProfileIndex);
        m_dwViewState.Put(kShownType, ProfileType::Contact);
        m_Preferences.nPhotoSize = SIZE_160x120;
        m_rcPreview.left = kContactFrameOffset;
        SetWindowText(m_hWnd, Format(u"%s [%s]", m_strWindowTitle, CurrentProfile().szName));
    }
    m_dwCurrentMode.Set(MODE_EXT_REVIEW);
    Invalidate();
    Switch2Review(true, {});
}

void CVqCameraApp::RunPendingCommand() {
    const int command = m_nPendingCommand;
    if (command == CommandLine::kCaptureNow) {
        m_nPendingCommand = CommandLine::kEmpty;
        ActAtOnce();
    } else if (static_cast<ProfileType>(command) <= ProfileType::Last) {
        if (!InMode(MODE_MSGBOX | MODE_REVIEW)) {
            m_nPendingCommand = CommandLine::kEmpty;
            const bool wasSuspended = InMode(MODE_SUSPEND);
            m_dwCurrentMode.Clear(MODE_SUSPEND);
            OnCommand(IDC_CMD_SELECT_MODE_BY_TYPE + command);
            if (wasSuspended && m_bActivate) {
                ToCameraView();
            }
        }
        ComeToFront();
    }
}

void CVqCameraApp::ActAtOnce() {
    AppLog(u"+++ CAPTURE_COMMAND+++");
    const bool covered = InMode(MODE_MSGBOX | MODE_REVIEW) || m_hStartMenu.load();
    if (!IsForeground()) {
        AppLog(u"+++ CAPTURE_COMMAND+++ m_hWnd: %d, GetForegroundWindow(): %d", m_hWnd, GetForegroundWindow());
        if (covered || !m_bActivate) {
            ComeToFront();
        }
    } else if (!covered) {
        ActOnCameraView();
        AppLog(u"--- CAPTURE_COMMAND---");
    } else if (InMode(MODE_REVIEW) && !InMode(MODE_MSGBOX)) {
        OnCommand(InMode(MODE_IPC) ? IDC_CMD_AS_IPC_ACCEPT : IDC_CMD_BACKTOPREVIEW);
    }
}

void CVqCameraApp::ActOnCameraView() {
    if (!IsCameraView()) {
        m_dwCurrentMode.Clear(MODE_SUSPEND);
        ToCameraView();
        return;
    }
    AppLog(u"+++ CAPTURE_COMMAND+++ CurrentMode(): %d", m_dwCurrentMode.Value());
    if (InMode(MODE_MENU)) {
        OnCommand(IDC_CMD_CLOSE_MENU);
    } else if (InMode(MODE_SELFTIMER)) {
        OnCommand(IDC_CMD_CANCEL_SELFTIMER);
    } else if (InMode(MODE_PREVIEW) && !m_bSuppressCapture) {
        OnCommand(IDC_CMD_CAPTURE);
    } else if (InMode(MODE_REC_VIDEO)) {
        OnCommand(IDC_CMD_STOPCAPTURE);
    }
}
