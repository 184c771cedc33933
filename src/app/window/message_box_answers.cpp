// What follows the answer to one of the camera's own message boxes.

#include "app/camera_app.h"
#include "platform/window/keys.h"

namespace {

// A storage's answer is its index plus one.
constexpr int kFirstStorageAnswer = 1;
constexpr int kLastStorageAnswer = 5;

bool IsSendTarget(UINT answer) {
    return (answer >= SEND_MMS && answer <= SEND_TARGET_LAST) ||
           (answer >= UPLOAD_TO_OPERATOR && answer <= UPLOAD_CLIP_TASK);
}

}  // namespace

void CVqCameraApp::OnMessageBoxControl(UINT id) {
    if (!InMode(MODE_MSGBOX)) {
        return;
    }
    {
        const OsdUpdateBatch batch(*this);
        m_pOsdMsgBox->MoveFocusTo(id == IDC_COMBO_DROP ? IDC_COMBO_VALUE : id);
    }
    OnKeyDown(VK_RETURN);
    if (InMode(MODE_MSGBOX)) {
        RepaintMessageBox();
    }
}

void CVqCameraApp::RepaintMessageBox() {
    if (InMode(MODE_REVIEW)) {
        Invalidate();
        RedrawReview();
    } else {
        Repaint();
    }
}

void CVqCameraApp::MsgBoxAnswer() {
    MsgBoxOutcome outcome;
    {
        const OsdUpdateBatch batch(*this);
        outcome.answer = m_pOsdMsgBox->GetResult();
    }
    const bool onList = outcome.answer == MSGBOX_LIST_OPEN || outcome.answer == MSGBOX_LIST_CLOSED;
    if (onList && m_MsgComboBox.HandleCommand(IDC_COMBO_DROP, 0, m_nDuringUpdateOsd)) {
        return;
    }
    if (outcome.answer < 0) {
        RedrawForMessageBox();
        return;
    }

    // Closing the box clears all of this.
    outcome.kind = m_nMsgBoxKind;
    outcome.dontAskAgain = m_pOsdMsgBox->IsChecked();
    outcome.checks = {m_pOsdMgr->IsChecked(IDC_MSGBOX_CHECK), m_pOsdMgr->IsChecked(IDC_MSGBOX_CHECK + 1)};
    if (m_MsgComboBox.IsActive()) {
        m_MsgComboBox.Detach();
        outcome.listSelection = m_MsgComboBox.GetCurSel();
    }
    CloseMessageBox();
    ApplyOutcome(outcome);
}

void CVqCameraApp::CloseMessageBox() {
    const OsdUpdateBatch batch(*this);
    m_dwCurrentMode.Clear(MODE_MSGBOX);
    m_pOsdMsgBox->Close();
    m_nMsgBoxKind = MsgBoxKind::Plain;
    m_dwBoxPainting = 0;
    Invalidate();
}

void CVqCameraApp::DismissReviewAndMessageBox() {
    if (InMode(MODE_MSGBOX)) {
        CloseMessageBox();
    }
    m_dwCurrentMode.Clear(MODE_REVIEW);
}

void CVqCameraApp::ApplyOutcome(const MsgBoxOutcome& outcome) {
    const auto answer = static_cast<UINT>(outcome.answer);
    const bool inSeriesReview = IsReviewingSeries();
    if (outcome.answer >= kFirstStorageAnswer && outcome.answer <= kLastStorageAnswer) {
        OnStorageChosen(outcome);
    } else if (IsSendTarget(answer) && InMode(MODE_REVIEW)) {
        OnSendTargetChosen(outcome);
    } else if (answer == DELETE_THIS_SHOT && inSeriesReview) {
        DeleteReviewedShot();
    } else if (answer == DELETE_ALL_SHOTS && inSeriesReview) {
        DeleteAllShots();
    } else if (answer == IDS_YES) {
        RememberChecks(outcome);
        OnYes(outcome.kind);
    } else if (answer == IDS_CANCEL || answer == IDS_NO || answer == IDS_DONE || m_nErrorCode != ErrorCode::None) {
        RememberChecks(outcome);
        OnNo(outcome.kind);
    } else {
        OnCommand(IDC_CMD_BACKTOPREVIEW);
    }
}

void CVqCameraApp::RememberChecks(const MsgBoxOutcome& outcome) {
    const auto switchOff = [&outcome](BOOL& reminder) { reminder = reminder && !outcome.dontAskAgain; };
    switch (outcome.kind) {
        case MsgBoxKind::StorageChoice:
            if (outcome.dontAskAgain) {
                StopAskingForStorage();
            }
            m_bNoStorageDialog = true;
            break;
        case MsgBoxKind::SendContactPicture:
            switchOff(m_Preferences.bQuickSendContact);
            break;
        case MsgBoxKind::SendVideoShare:
            switchOff(m_Preferences.bQuickSendVideoShare);
            break;
        case MsgBoxKind::SendMenu:
            switchOff(m_Preferences.bUploadOperatorLiteReminder);
            break;
        case MsgBoxKind::UploadPrompt:
            m_Preferences.bUploadOperator = outcome.checks[0];
            m_Preferences.bUploadReminder = !outcome.checks[1];
            break;
        default:
            break;
    }
}

void CVqCameraApp::OnStorageChosen(const MsgBoxOutcome& outcome) {
    RememberChecks(outcome);
    m_Preferences.Put(pref::kStorageIndex, outcome.listSelection.value_or(outcome.answer - kFirstStorageAnswer));
    OnCommand(IDC_CMD_STORAGE, kCheckStorageOnly);
    if (!InMode(MODE_MSGBOX)) {
        OnCommand(IDC_CMD_BACKTOPREVIEW);
    }
}

void CVqCameraApp::OnSendTargetChosen(const MsgBoxOutcome& outcome) {
    if (outcome.kind == MsgBoxKind::SendMenu) {
        AppLog(u"REVIEW_SEND_FILE");
        WaitDShowSaveImageWithCursor(false);
        RememberChecks(outcome);
    }
    SendAndLeaveReview(outcome.answer);
}

void CVqCameraApp::SendAndLeaveReview(UINT target) {
    if (HandleSendCommand(target)) {
        m_dwCurrentMode.Clear(MODE_REVIEW);
    }
}

void CVqCameraApp::OnYes(MsgBoxKind kind) {
    switch (kind) {
        case MsgBoxKind::MmsOversize:
            SendSmallerCopy();
            return;
        case MsgBoxKind::SendContactPicture:
        case MsgBoxKind::SendVideoShare:
            SendFile();
            if (InMode(MODE_REVIEW)) {
                RepaintMessageBox();
            }
            return;
        case MsgBoxKind::UploadPrompt:
            UploadCaptureTo(UPLOAD_TO_OPERATOR);
            return;
        case MsgBoxKind::GpsLost:
            StartGPS();
            break;
        case MsgBoxKind::CancelUploads:
            m_PhotoApi.CancelAllUploads();
            break;
        default:
            if (!InMode(MODE_REVIEW)) {
                // The storage was full. On the next one the camera can go on.
                ForgetError();
                OnCommand(IDC_CMD_STORAGE);
            } else if (m_dwCameraState.Get(kConfirmAction) == ConfirmAction::Delete) {
                m_dwCurrentMode.Clear(MODE_REVIEW);
                DeleteReviewedPicture();
            }
            break;
    }
    OnCommand(IDC_CMD_BACKTOPREVIEW);
}

ErrorCode CVqCameraApp::ForgetError() {
    if (m_nErrorCode != ErrorCode::None) {
        m_dwViewState.Clear(VIEW_WARNING_PENDING);
    }
    return std::exchange(m_nErrorCode, ErrorCode::None);
}

void CVqCameraApp::OnNo(MsgBoxKind kind) {
    if (kind == MsgBoxKind::WriteProtected && m_bWriteProtected) {
        ChooseWritableStorage();
    }
    switch (ForgetError()) {
        case ErrorCode::None:
            OnDeclined(kind);
            break;
        case ErrorCode::CameraStart:
            PostClose();
            break;
        case ErrorCode::Request:
            ReturnRequire(RequestStatus::Cancelled);
            OnCommand(IDC_CMD_BACKTOPREVIEW);
            break;
        case ErrorCode::Template:
            SearchCaptureMode(SEARCH_GIVEN, CurrentProfileIndex());
            OnCommand(IDC_CMD_BACKTOPREVIEW);
            break;
        case ErrorCode::Capture:
            OnCommand(IDC_CMD_BACKTOPREVIEW);
            break;
    }
}

void CVqCameraApp::OnDeclined(MsgBoxKind kind) {
    if (InMode(MODE_REVIEW)) {
        kind == MsgBoxKind::MmsOversize ? SendAndLeaveReview(SEND_MMS) : RepaintMessageBox();
        return;
    }
    const bool aboutGps =
        CurrentType() == ProfileType::GpsPhoto &&
        (kind == MsgBoxKind::GpsWaiting || kind == MsgBoxKind::GpsLost || kind == MsgBoxKind::GpsFailed);
    if (aboutGps && !m_CameraGPS.IsPositionValid()) {
        GiveUpGpsPhoto();
        return;
    }
    if (aboutGps && kind == MsgBoxKind::GpsWaiting) {
        DisarmTimer(IDLE_DETECT_EVENT);
        DisarmTimer(GPS_START_EVENT);
        Camera_Init();
    }
    OnCommand(IDC_CMD_BACKTOPREVIEW);
}

void CVqCameraApp::GiveUpGpsPhoto() {
    OnCommand(IDC_CMD_SELECT_MODE_BY_TYPE + static_cast<UINT>(ProfileType::Photo));
    ApplyCameraSettings();
}
