// The message boxes that offer choices, and the questions that follow a capture.

#include <algorithm>

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "foundation/registry_helpers.h"
#include "foundation/utility_library.h"

namespace {

constexpr int kMostStorages = 5;

// The ids of the upload question's check boxes.
constexpr UINT kAlwaysUpload = 20030;
constexpr UINT kNeverRemind = 20031;

/// A storage's answer is its index plus one.
std::vector<MsgBoxChoice> StorageChoices(const CStorageList& storages) {
    std::vector<MsgBoxChoice> choices;
    for (int index = 0; index < std::min(storages.GetCount(), kMostStorages); ++index) {
        choices.push_back({.text = storages.GetName(index), .id = static_cast<UINT>(index + 1)});
    }
    return choices;
}

}  // namespace

void CVqCameraApp::ShowOsdDialog(const OsdDialog& dialog) {
    if (!WaitLoadRCThread(true) || InMode(MODE_MSGBOX | MODE_MENU)) {
        return;
    }
    const std::optional<MsgBoxContent> content = ComposeDialog(dialog);
    if (!content) {
        return;
    }
    CloseControlPanel(false);
    m_dwCurrentMode.Set(MODE_MSGBOX);
    if (InMode(MODE_PREVIEW)) {
        LeaveCurrentMode();
    }
    DisarmTimer(REVIEW_DURATION_EVENT);
    OpenDialogBox(dialog, *content);
    m_nMsgBoxKind = dialog.kind;
    RedrawForMessageBox();
    AutoTestLog();
}

std::optional<MsgBoxContent> CVqCameraApp::ComposeDialog(const OsdDialog& dialog) {
    MsgBoxContent content;
    content.titleId = dialog.captionId;
    content.textId = dialog.textId;
    content.buttons = ButtonsOf(dialog.buttons);
    content.noBackground = dialog.noBackground;
    if (!dialog.noSecondText) {
        content.checkTextId = dialog.kind == MsgBoxKind::SendMenu ? IDS_DONT_REMIND_AGAIN : IDS_DONT_ASK_AGAIN;
    }

    switch (dialog.kind) {
        case MsgBoxKind::StorageChoice:
            if (DWORD suggestion = 0; ReadRegDword(kStorageSuggestionPath, suggestion)) {
                content.chosen = std::min(StorageTypeToIndex(suggestion), kMostStorages - 1);
            }
            content.choices = StorageChoices(m_StorageList);
            break;
        case MsgBoxKind::SendContactPicture:
        case MsgBoxKind::SendVideoShare:
            content.questionForm = true;
            break;
        case MsgBoxKind::UploadPrompt:
            content.choices = {{.text = LoadText(IDS_ALWAYS_UPLOAD), .id = kAlwaysUpload},
                               {.text = LoadText(IDS_DONT_REMIND_AGAIN), .id = kNeverRemind}};
            break;
        case MsgBoxKind::SendMenu:
            if (auto menu = PrepareSendMenu(SendMenuKind::AfterCapture)) {
                content.choices = std::move(*menu);
                break;
            }
            return std::nullopt;
        default:
            return content;
    }
    m_dwCameraState.Set(STATE_DIALOG_HAS_CHECK);
    return content;
}

void CVqCameraApp::OpenDialogBox(const OsdDialog& dialog, const MsgBoxContent& content) {
    const OsdUpdateBatch batch(*this);
    m_pOsdMsgBox->SetOsdMgr(m_pOsdMgr);
    if (dialog.kind == MsgBoxKind::SendMenu || dialog.kind == MsgBoxKind::UploadPrompt) {
        m_dwBoxPainting = BOX_BLEND_MIDDLE_BAR | BOX_BLEND_LOWER_BAR;
    }
    if (dialog.comboForm) {
        m_pOsdMsgBox->ShowCombo(content);
        for (const MsgBoxChoice& choice : content.choices) {
            m_MsgComboBox.InsertItem(choice.text, choice.id);
        }
        m_MsgComboBox.Show(*m_pOsdMgr, content.chosen);
    } else if (dialog.textId == 0) {
        m_pOsdMsgBox->ShowList(content);
    } else if (dialog.kind == MsgBoxKind::UploadPrompt) {
        m_pOsdMsgBox->ShowCheckBoxes(content);
    } else {
        m_pOsdMsgBox->ShowOptions(content);
    }
}

void CVqCameraApp::PromptVideoShare() {
    if (!IsVideoShareProfile() || !m_Preferences.bQuickSendVideoShare || InMode(MODE_IPC) ||
        !m_VideoShare.IsEnabled()) {
        return;
    }
    Repaint();
    ShowOsdDialog({.captionId = IDS_MODE_VIDEO_SHARE,
                   .textId = IDS_ASK_VIDEO_SHARE,
                   .buttons = ButtonSet::YesNo,
                   .kind = MsgBoxKind::SendVideoShare,
                   .noBackground = true});
}

void CVqCameraApp::PromptUploadAfterCapture(bool ask, bool direct) {
    if (!IsUploadModeAllowed()) {
        return;
    }
    const PreferenceValues& values = m_Preferences;
    if (direct && values.bUploadOperator) {
        UploadCaptureTo(UPLOAD_TO_OPERATOR);
    } else if (ask && !values.bUploadOperator && values.bUploadReminder) {
        ShowOsdDialog({.captionId = IDS_CAPTION_QUESTION,
                       .textId = IDS_ASK_UPLOAD,
                       .buttons = ButtonSet::YesNo,
                       .kind = MsgBoxKind::UploadPrompt});
    } else if (ask && RemindsOfLiteUpload()) {
        ShowOsdDialog({.captionId = IDS_CAPTION_SHARE,
                       .buttons = ButtonSet::SelectCancel,
                       .kind = MsgBoxKind::SendMenu,
                       .noBackground = true});
    }
}
