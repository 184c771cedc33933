// Into a recording and out of it.

#include "app/camera_app.h"
#include "app/registry_paths.h"
#include "capture/storage/media_names.h"
#include "foundation/error.h"
#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "platform/core/clock.h"
#include "platform/core/thread.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"

namespace {

constexpr DWORD kRecordingTimePeriodMs = 500;
constexpr DWORD kPauseBeforeAviMs = 150;

}  // namespace

void CVqCameraApp::OnEnterRecVideo() {
    if (!InMode(MODE_IDLE)) {
        return;
    }
    if (GetDatedFolderDate() != static_cast<DWORD>(m_Preferences.dwDatedFolderDate)) {
        SelectStorage(0);
    }
    m_bRecordDotShown = true;
    if (const auto error = IsCameraView() ? CatchError([this] { BeginRecording(); }) : std::nullopt) {
        // The notice leaves the recording in the ordinary way, which cleans up.
        m_dwCurrentMode.Change(MODE_IDLE, MODE_REC_VIDEO);
        m_bRecordFailed = true;
        ShowEntryFailure(IDS_ERR_START_RECORDING, error->GetErrorId());
        if (InMode(MODE_REC_VIDEO)) {
            // A box that was up already, such as the storage's, kept the notice out, and with it the leave.
            LeaveCurrentMode();
        }
    }
    AutoTestLog();
}

void CVqCameraApp::BeginRecording() {
    const WaitCursor waiting;
    m_strClipPath.clear();
    if (!m_dwAutoFocusState.Has(AF_PRESSED)) {
        PlayCameraSound(IDW_RECORD_START);  // To its end, or the clip would hold it.
    }
    m_dwAutoFocusState.Clear(AF_PRESSED);
    if (m_Preferences.nVideoFormat == VideoFormat::Avi) {
        Sleep(kPauseBeforeAviMs);
    }

    m_strClipPath = NameNextFile(FormatCodeOf(m_Preferences.nVideoFormat));
    m_strLastCapture = m_strClipPath;
    m_dwCurrentMode.Change(MODE_IDLE, MODE_REC_VIDEO);
    if (UpdateActiveCallState() || !m_Preferences.Get(pref::kRecordAudio)) {
        m_pOsdMgr->Show(IDC_OSD_PROFILE_MARK);
    }
    m_pOsdMgr->Hide({IDC_CMD_TOGGLE_OSD, IDC_OSD_TOGGLE_OSD_2, IDC_OSD_TOGGLE_OSD_3});
    m_RecordReviewBuf.resize(kScreenPictureBytes);

    AppLog(u"  OnEnterRecVideo and file path is %s", m_strClipPath);
    WriteRegString(kEncodeVdoPath, m_strClipPath);
    m_bRecordFailed = false;
    m_bBacklightForced = true;
    if (const int error = Camera_Begin(); error != 0) {
        ThrowError(static_cast<UINT>(error));
    }
    HideFocusAnimation();
    m_dwRecordStartTick = GetTickCount();
    ArmTimer(RECORDING_TIME_EVENT, kRecordingTimePeriodMs);
}

void CVqCameraApp::OnLeaveRecVideo() {
    if (!InMode(MODE_REC_VIDEO)) {
        AppLog(u"Not in a recording now =0x%x", m_dwCurrentMode.Value());
        MessageBeep(MB_SIMPLEBEEP);
        return;
    }
    m_dwCurrentMode.Change(MODE_REC_VIDEO, MODE_IDLE);
    {
        const WaitCursor waiting;
        if (!Camera_End()) {
            m_bRecordFailed = true;  // as when the file is closed on a storage that has just failed
        }
    }
    m_bBacklightForced = false;
    m_RecordReviewBuf = {};

    if (std::span<BYTE> lastFrame;
        m_pCamLayer && m_pCamLayer->GetProperty(CAMERA_VIDEO_REVIEW_BUFFER, lastFrame) && !lastFrame.empty()) {
        ComposeReviewFrame(lastFrame);
    }
    DisarmTimer(RECORDING_TIME_EVENT);
    if (!m_bSuspended) {
        PlayCameraSound(IDW_RECORD_END);
    }
    ResetAutoFocus();
    {
        const OsdUpdateBatch batch(*this);
        m_pOsdMgr->Hide({IDC_OSD_REC_INDICATOR, IDC_OSD_REC_WARN_BAR});
    }
    m_strLastCapture = PathExists(m_strClipPath) ? m_strClipPath : std::u16string();
    AutoTestLog();
}
