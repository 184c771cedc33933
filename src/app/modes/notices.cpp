// Telling the user: the camera's own message box, the system's, and what follows the action screen.

#include "app/camera_app.h"
#include "capture/storage/dcf_manager.h"
#include "foundation/utility_library.h"
#include "platform/window/keys.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"

namespace {

std::u16string TextOf(UINT id) {
    return id != 0 ? LoadText(id) : std::u16string();
}

}  // namespace

std::vector<UINT> ButtonsOf(ButtonSet set) {
    switch (set) {
        case ButtonSet::Ok:
            return {IDS_OK};
        case ButtonSet::Done:
            return {IDS_DONE};
        case ButtonSet::YesNo:
            return {IDS_YES, IDS_NO};
        case ButtonSet::SelectCancel:
            return {IDS_SEND, IDS_CANCEL};
        case ButtonSet::OkCancel:
            return {IDS_OK, IDS_CANCEL};
        case ButtonSet::Cancel:
            return {IDS_CANCEL};
    }
    return {};
}

void CVqCameraApp::ShowOsdMessageBox(UINT captionId, const NoticeText& text, ButtonSet buttons, MsgBoxKind kind) {
    if (!WaitLoadRCThread(true)) {
        return;
    }
    if (InMode(MODE_MENU)) {
        OnCommand(IDC_CMD_CLOSE_MENU);
    }
    if (InMode(MODE_MSGBOX)) {
        if (!InMode(MODE_REVIEW)) {
            return;  // Boxes do not stack: the first one stays.
        }
        m_pOsdMsgBox->Close();
    }
    CloseControlPanel(false);

    m_pOsdMsgBox->SetOsdMgr(m_pOsdMgr);
    m_dwCurrentMode.Set(MODE_MSGBOX);
    LeaveCurrentMode();
    DisarmTimer(REVIEW_DURATION_EVENT);
    {
        const OsdUpdateBatch batch(*this);
        m_pOsdMsgBox->ShowMessage({.titleId = captionId,
                                   .textId = text.id,
                                   .secondTextId = text.secondId,
                                   .extraText = text.extra,
                                   .buttons = ButtonsOf(buttons)});
    }
    m_nMsgBoxKind = kind;
    RedrawForMessageBox();
    AutoTestLog();
}

void CVqCameraApp::RedrawForMessageBox() {
    Invalidate();
    if (InMode(MODE_REVIEW)) {
        RedrawReview();
    } else {
        UpdateOsdScreen();
    }
}

int CVqCameraApp::ShowMessageBoxById(HWND owner, UINT captionId, const NoticeText& text, UINT style) {
    const std::u16string message = TextOf(text.id) + TextOf(text.secondId) + text.extra;
    AppLog(u" + MessageBox 0x%x String:%s Type:%d", owner, message, style);
    const int answer = MessageBox(owner, message, captionId != 0 ? LoadText(captionId) : u"Camera", style);
    AppLog(u" - MessageBox");
    if (answer == 0) {
        AppLog(u" : There is not enough memory to create the windows message box ");
        PostMessage(owner, WM_CLOSE);
    }
    return answer;
}

void CVqCameraApp::WarnOfLowMemory() {
    m_dwViewState.Set(VIEW_WARNING_PENDING);
    ShowMessageBoxById(m_hWnd, IDS_APP_TITLE, IDS_ERR_LOW_MEMORY);
}

void CVqCameraApp::ShowStartFailure(const NoticeText& text, ButtonSet buttons) {
    m_dwViewState.Set(VIEW_WARNING_PENDING);
    m_nErrorCode = ErrorCode::CameraStart;
    if ((m_dwOsdSetsBuilt & OSD_SET_MAIN) != 0) {
        ShowOsdMessageBox(IDS_APP_TITLE, text, buttons);
    } else {
        ShowMessageBoxById(m_hWnd, IDS_APP_TITLE, text);
    }
}

void CVqCameraApp::ShowCaptureFailure(const NoticeText& text) {
    m_nErrorCode = ErrorCode::Capture;
    ShowOsdMessageBox(IDS_APP_TITLE, text, ButtonSet::Done);
}

void CVqCameraApp::ConfirmOsdMessageBox() {
    if (InMode(MODE_MSGBOX)) {
        OnKeyDown(VK_RETURN);
    }
}

void CVqCameraApp::ApplyActionScreenResult() {
    if (!WaitLoadRCThread(true)) {
        return;
    }
    WaitDShowSaveImageWithCursor(true);
    if (InMode(MODE_MSGBOX)) {
        return;  // The picture could not be written, so there is nothing to act on.
    }
    const ConfirmAction action = m_dwCameraState.Get(kConfirmAction);
    if (IsSeriesType(CurrentType())) {
        m_strLastCapture = ReviewedShotPath();
    }
    RedrawReview();

    switch (action) {
        case ConfirmAction::Back:
            AppLog(u"AS_BACK_TO_REVIEW");
            OnCommand(IDC_CMD_BACKTOPREVIEW);
            break;
        case ConfirmAction::Delete:
            DeleteReviewedFile();
            break;
        case ConfirmAction::Send:
            SendFile();
            break;
        case ConfirmAction::DetailView:
            AppLog(u"AS_DETAIL_VIEW");
            m_dwCurrentMode.Clear(MODE_REVIEW);
            LaunchAlbum(true);
            break;
        case ConfirmAction::Accept:
        case ConfirmAction::Retake:
        case ConfirmAction::Cancel:
            m_dwCurrentMode.Clear(MODE_REVIEW);
            if (InMode(MODE_IPC)) {
                ApplyRequestChoice(action);
            }
            break;
    }
}

void CVqCameraApp::ApplyRequestChoice(ConfirmAction choice) {
    const HWND requester = m_Require.hWndToNotify;
    if (choice == ConfirmAction::Accept) {
        AppLog(u"    IsWindow()=%d, WndHandle=0x%x", IsWindow(requester), requester);
    } else {
        CDCFManager().RemoveFile(m_strLastCapture, m_Maker.RetryDeleteFileNum);
    }
    if (choice == ConfirmAction::Retake) {
        OnCommand(IDC_CMD_BACKTOPREVIEW);
        return;
    }
    SetWindowLong(m_hAgentWnd, GWL_USERDATA, 0);
    const bool delivered = choice == ConfirmAction::Accept && IsWindow(requester);
    ReturnRequire(delivered ? RequestStatus::Captured : RequestStatus::Cancelled);
    PostClose();
}
