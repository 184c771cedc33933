// Handing the last capture to one of the two upload services.

#include "app/camera_app.h"

namespace {

constexpr DWORD kNoticeShownMs = 3000;
/// By then the uploader's own window should be in front.
constexpr DWORD kUploaderDeadlineMs = 5000;

struct UploadRoute {
    UploadTaskType task;
    UINT captionId;
    UINT noticeId;
};

constexpr UploadRoute RouteOf(UINT id) {
    switch (id) {
        case UPLOAD_PICTURE_TASK:
            return {UploadTaskType::AgentPicture, IDS_CAPTION_UPLOAD_PICTURE, IDS_PICTURE_UPLOAD_STARTING};
        case UPLOAD_CLIP_TASK:
            return {UploadTaskType::AgentClip, IDS_CAPTION_UPLOAD_CLIP, IDS_CLIP_UPLOAD_STARTING};
        default:
            return {UploadTaskType::PhotoApi, IDS_CAPTION_QUESTION, IDS_UPLOAD_STARTING};
    }
}

}  // namespace

void CVqCameraApp::UploadCaptureTo(UINT id) {
    AppLog(u" Upload to %d", id);
    WaitDShowSaveImageWithCursor(true);
    if (IsSeriesType(CurrentType())) {
        m_strLastCapture = ReviewedShotPath();
    }
    const std::u16string path = m_strLastCapture;
    SendAndLeaveReview(id);
    if (m_bUploadTaskAdded) {
        AppLog(u" Upload %s to %d success!", path, id);
    }
}

bool CVqCameraApp::UploadLastCapture(UINT id) {
    const UploadRoute route = RouteOf(id);
    const bool prompts = route.task == UploadTaskType::PhotoApi ? m_PhotoApi.WillPromptForMetaData(route.task)
                                                                : m_UploaderAgent.WillPromptForMetaData(route.task);
    if (id == UPLOAD_PICTURE_TASK && prompts) {
        ShowOsdMessageBox(IDS_CAPTION_QUESTION, IDS_UPLOAD_ASKS_DETAILS, ButtonSet::Ok);
    }

    m_bUploadTaskAdded = AddUploadTask(id);
    if (!m_bUploadTaskAdded) {
        AppLog(u"[Upload] Add task %s fail", m_strLastCapture);
        CloseMessageBox();
        OnCommand(IDC_CMD_BACKTOPREVIEW);
        return true;
    }
    AppLog(u"[Upload] Add task %s success", m_strLastCapture);
    if (prompts) {
        CloseMessageBox();
        ShowOsdMessageBox(route.captionId, route.noticeId, ButtonSet::Ok);
        Repaint();
        ArmTimer(MSGBOX_TIMEOUT_EVENT, kNoticeShownMs);
    } else {
        ArmTimer(UPLOAD_NOTICE_EVENT, kUploaderDeadlineMs);
    }
    return id != UPLOAD_PICTURE_TASK || !m_Preferences.bUploadOperatorLite;
}

bool CVqCameraApp::AddUploadTask(UINT id) {
    switch (id) {
        case UPLOAD_TO_OPERATOR:
            return m_PhotoApi.UploadFileToOperator(m_strLastCapture);
        case UPLOAD_PICTURE_TASK:
            return m_UploaderAgent.AddUploadPhotoTasks(m_strLastCapture);
        case UPLOAD_CLIP_TASK:
            return m_UploaderAgent.AddUploadVideoTasks(m_strLastCapture);
        default:
            return m_PhotoApi.UploadFileDefault(m_strLastCapture);
    }
}
