// CGraphManager: the event thread, which takes the reports of the filter graph and of the driver.
#include <utility>

#include "capture/camera_events.h"
#include "capture/graph/graph_manager.h"
#include "capture/graph/step_log.h"
#include "foundation/command_ids.h"
#include "foundation/messages.h"
#include "platform/core/bytes.h"
#include "platform/core/msg_queue.h"
#include "platform/core/thread.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace {

/// Longer than a frame callback may block.
constexpr DWORD kEventThreadExitWaitMs = 15000;

constexpr DWORD kThreadFailed = 0;
constexpr DWORD kThreadSucceeded = 1;

enum WaitResult : DWORD { kExitRequested = WAIT_OBJECT_0, kGraphEvent, kDriverMessage };

HRESULT ReadDriverMsg(HANDLE queue, CamDriverMsg& message) {
    AppLog(u"%s+ReadDriverMsg", kTagInfo);
    const auto bytesRead = ReadMsgQueue(queue, WritableBytesOf(message), INFINITE);
    if (bytesRead != sizeof message || message.dwSize != sizeof message) {
        const DWORD error = GetLastError();
        AppLog(u"%sReadMsgQueue, bReadMsgRet: %d, read MsgSize: %d, dwNumOfBytesRead: %d", kTagFail,
               bytesRead.has_value(), sizeof message, bytesRead.value_or(0));
        AppLog(u"%sReadMsgQueue, dwSize: %d, LastError: 0x%x", kTagFail, message.dwSize, error);
        return E_FAIL;
    }
    AppLog(u"%s-ReadDriverMsg, MsgID: 0x%x", kTagInfo, message.dwMsgID);
    return S_OK;
}

}  // namespace

HRESULT CGraphManager::CreateResource(HWND owner) {
    if (Has(kEventsCreated)) {
        AppLog(u"%sDShow resource has been created", kTagInfo);
        return S_FALSE;
    }
    AppLog(u"%s+CGraphManager::CreateResource()", kTagInfo);
    const std::u16string ownerClass = GetClassName(owner);
    const auto create = [&ownerClass](UniqueHandle& event, std::u16string_view name) {
        event = CreateEvent(CameraEventName(name, ownerClass));
        return static_cast<bool>(event);
    };

    HRESULT result = S_OK;
    m_hTaskCompleteEvent = CreateEvent();
    if (!m_hTaskCompleteEvent) {
        result = Checked(E_FAIL, u"%sCreate DShow task complete sync event");
    } else if (!create(m_hFocusLockedEvent, kFocusLockedEvent) || !create(m_hFocusFailedEvent, kFocusFailedEvent) ||
               !create(m_hLowLightFocusEvent, kLowLightFocusEvent) || !create(m_hPreFlashEvent, kPreFlashEvent)) {
        result = Checked(E_FAIL, u"%sCreate DShow AutoFocus event");
    }
    if (SUCCEEDED(result)) {
        m_dwBuildFlags |= kEventsCreated;
    } else {
        DestroyResource();
    }
    AppLog(u"%s-CGraphManager::CreateResource(), hrRet: 0x%x", kTagInfo, result);
    return result;
}

HRESULT CGraphManager::DestroyResource() {
    for (auto* event : {&m_hTaskCompleteEvent, &m_hFocusLockedEvent, &m_hFocusFailedEvent, &m_hLowLightFocusEvent,
                        &m_hPreFlashEvent}) {
        event->Reset();
    }
    m_dwBuildFlags &= ~kEventsCreated;
    return S_OK;
}

HRESULT CGraphManager::BeginReceiveDShowEvent() {
    constexpr TraceLines kLines{u"+CGraphManager::BeginReceiveDShowEvent",
                                u"-CGraphManager::BeginReceiveDShowEvent, hrRet: 0x%x"};
    return Traced(kLines, [&] {
        const HRESULT result = m_pFilterGraph ? StartEventThread() : Checked(E_POINTER, u"%sDid't create filter graph");
        if (FAILED(result)) {
            StopReceiveDShowEvent();
        }
        return result;
    });
}

HRESULT CGraphManager::StartEventThread() {
    m_hExitEvent = CreateEvent();
    if (!m_hExitEvent) {
        return Checked(E_FAIL, u"%sCreate DShow exit event");
    }
    ComPtr<IMediaEvent> events;
    Steps steps;
    if (!steps.Do(m_pFilterGraph.As(events), u"%sQuery IMediaEvent") ||
        !steps.Do(events->GetEventHandle(m_hGraphEvent), u"%sGet IMediaEvent oaEvent")) {
        return steps.Result();
    }
    m_hDriverQueue = CreateMsgQueue(kCamDriverQueueName, {.dwFlags = MSGQUEUE_NOPRECOMMIT,
                                                          .dwMaxMessages = kCamDriverQueueLength,
                                                          .cbMaxMessage = sizeof(CamDriverMsg),
                                                          .bReadAccess = true});
    if (!m_hDriverQueue) {
        AppLog(u"%sCreate driver msg queue, LastError: 0x%x", kTagFail, GetLastError());
        return E_FAIL;
    }
    m_hEventThread = CreateThread([this] { return ProcesssEventThread(this); });
    return m_hEventThread ? S_OK : Checked(E_FAIL, u"%s Create dshow event thread");
}

HRESULT CGraphManager::StopReceiveDShowEvent() {
    if (m_hEventThread) {
        EndEventThread();
    }
    AppLog(u"Stop receive dshow event thread");
    m_hExitEvent.Reset();
    m_hGraphEvent = nullptr;
    AppLog(u"+Close read driver message queue");
    m_hDriverQueue.Reset();
    AppLog(u"-Close read driver message queue");
    return S_OK;
}

void CGraphManager::EndEventThread() {
    const UniqueHandle thread = std::move(m_hEventThread);
    SetThreadPriority(thread, THREAD_PRIORITY_HIGHEST);
    SetEvent(m_hExitEvent);
    if (WaitForSingleObject(thread, kEventThreadExitWaitMs) != WAIT_OBJECT_0) {
        AppLog(u"%s+Terminate dshow event thread", kTagFail);
        TerminateThread(thread, kThreadFailed);
        AppLog(u"%s-Terminate dshow event thread", kTagFail);
    }
    if (GetExitCodeThread(thread) != kThreadSucceeded) {
        AppLog(u"%sDshow event thread return err code", kTagFail);
    }
}

DWORD CGraphManager::ProcesssEventThread(CGraphManager* manager) {
    AppLog(u"+CGraphManager::ProcesssEventThread");
    if (manager == nullptr) {
        AppLog(u"%s CGraphManager::ProcesssEventThread, pass invalid pointer", kTagFatal);
        return kThreadFailed;
    }
    const DWORD exitCode = SUCCEEDED(manager->ProcessAllEvent()) ? kThreadSucceeded : kThreadFailed;
    AppLog(u"-CGraphManager::ProcesssEventThread, dwRet: %d", exitCode);
    return exitCode;
}

HRESULT CGraphManager::ProcessAllEvent() {
    ComPtr<IMediaEvent> events;
    Steps steps;
    if (steps.Do(m_pFilterGraph.As(events), u"%s Can't query media event interface")) {
        steps.Do(WaitForReports(*events), u"%sProcessAllEvent, hrRet: 0x%x");
    }
    return steps.Result();
}

HRESULT CGraphManager::WaitForReports(IMediaEvent& events) {
    for (;;) {
        switch (WaitForMultipleObjects({m_hExitEvent, m_hGraphEvent, m_hDriverQueue}, INFINITE)) {
            case kExitRequested:
                AppLog(u"%sExit process DShow event thread", kTagInfo);
                return S_OK;
            case kGraphEvent:
                ProcessDShowEvent(events);
                break;
            case kDriverMessage:
                if (const HRESULT result = ProcessDriverEvent(); FAILED(result)) {
                    AppLog(u"%sClose camera because process driver event", kTagFail);
                    PostMessage(m_hOwnerWnd, WM_CLOSE, 0, 0);
                    return result;
                }
                break;
            case WAIT_FAILED:
                AppLog(u"%s ProcessAllEvent, get WAIT_FAILED event, error code: %d", kTagFail, GetLastError());
                return E_FAIL;
            default:
                AppLog(u"%s ProcessAllEvent, get other event", kTagSerious);
        }
    }
}

bool CGraphManager::FilterDShowEvent(LONG& /*code*/) {
    return true;
}

/// Takes one event. The graph keeps its handle signalled while there are more.
HRESULT CGraphManager::ProcessDShowEvent(IMediaEvent& events) {
    constexpr TraceLines kLines{u"+ProcessDShowEvent", u"-ProcessDShowEvent, hrRet: 0x%x, time: %d"};
    return Traced(kLines, [&] {
        MediaEvent event;
        const HRESULT result = Checked(events.GetEvent(event, 0), u"%s Can't get media event");
        if (SUCCEEDED(result)) {
            AppLog(u"%sProcess dshow event, code: 0x%x, param1: 0x%x, param2: 0x%x", kTagInfo, event.code, event.param1,
                   event.param2);
            if (FilterDShowEvent(event.code)) {
                HandleDShowEvent(event.code);
            }
        }
        return result;
    });
}

void CGraphManager::HandleDShowEvent(LONG code) {
    switch (code) {
        case EC_USERABORT:
            if (m_DShowCamCaptureState == CaptureState::Video) {
                AppLog(u"%sDShowEvent : Limit max video size", kTagInfo);
                PostMessage(m_hOwnerWnd, WM_COMMAND, IDC_CMD_STOPCAPTURE, 0);
            }
            break;
        case EC_STREAM_CONTROL_STOPPED:
            OnCaptureStreamStopped();
            break;
        case EC_STREAM_CONTROL_STARTED:
            AppLog(u"%sDShowEvent : EC_STREAM_CONTROL_STARTED, CamCaptureState: %d", kTagInfo, m_DShowCamCaptureState);
            break;
        case EC_CAP_FILE_COMPLETED:
            OnStillFinished();
            break;
        case EC_CAP_FILE_WRITE_ERROR:
            OnFileWriteError();
            break;
        default:
            break;
    }
}

void CGraphManager::OnCaptureStreamStopped() {
    AppLog(u"%sDShowEvent : EC_STREAM_CONTROL_STOPPED, CamCaptureState: %d", kTagInfo, m_DShowCamCaptureState);
    if (m_DShowCamCaptureState != CaptureState::Video || m_bStreamStopped.exchange(true)) {
        return;
    }
    if (m_bTimeLimited) {
        PostMessage(m_hOwnerWnd, WM_COMMAND, IDC_CMD_STOPCAPTURE, 0);
    }
    SetEvent(m_hTaskCompleteEvent);
}

/// Posts first, so that the notice is in the queue by the time that the shot's EndCam returns.
void CGraphManager::OnStillFinished() {
    PostMessage(m_hOwnerWnd, WM_DSHOW_CAM_FINISH_SAVE_IMAGE, 0, 0);
    SetEvent(m_hTaskCompleteEvent);
}

void CGraphManager::OnFileWriteError() {
    const CaptureState state = m_DShowCamCaptureState;
    if (state != CaptureState::Still && state != CaptureState::Video) {
        return;
    }
    AppLog(u"%sDShowEvent : Write file fail", kTagFail);
    if (state == CaptureState::Still) {
        m_bStillWriteFailed = true;
        OnStillFinished();
    } else {
        // A stop that is under way has left the recording by the time that the command comes, so it looks here.
        m_bClipWriteFailed = true;
        PostMessage(m_hOwnerWnd, WM_COMMAND, MAKELONG(IDC_CMD_STOPCAPTURE, kCommandCodeWriteFailed), 0);
    }
}

HRESULT CGraphManager::ProcessDriverEvent() {
    constexpr TraceLines kLines{u"+ProcessDriverEvent()", u"-ProcessDriverEvent(), hrRet: 0x%x, Time: %d"};
    return Traced(kLines, [&] {
        if (!m_hDriverQueue) {
            return Checked(E_FAIL, u"%sDoesn't create message queue of driver");
        }
        CamDriverMsg message;
        const HRESULT result = ReadDriverMsg(m_hDriverQueue, message);
        if (SUCCEEDED(result)) {
            HandleDriverMessage(message);
        }
        return result;
    });
}

void CGraphManager::HandleDriverMessage(const CamDriverMsg& message) {
    switch (message.dwMsgID) {
        case AUTO_FOCUS_ID:
            OnFocusReport(message.dwStatus);
            break;
        case STILL_ACTION_SCREEN_ID:
            OnStillFrame(message);
            break;
        case VIDEO_ACTION_SCREEN_ID:
            OnVideoReviewFrame(message);
            break;
        case SHARPNESS_FOCUS_ID:
            AppLog(u"%sGet SHARPNESS_FOCUS_ID msg", kTagInfo);
            PostMessage(m_hOwnerWnd, WM_COMMAND, IDC_CMD_AUTOFOCUS, 0);
            break;
        case PREFLASH_LIGHT_ID:
            AppLog(u"%sGet PREFLASH_LIGHT_ID msg", kTagInfo);
            SetEvent(m_hPreFlashEvent);
            break;
        default:
            break;
    }
}

void CGraphManager::OnFocusReport(DWORD status) {
    AppLog(u"%sGet AUTO_FOCUS_ID msg, Status: 0x%x", kTagInfo, status);
    if (status == kFocusStatusLocked) {
        SetEvent(m_hFocusLockedEvent);
    } else if (status == kFocusStatusLowLightDone) {
        SetEvent(m_hLowLightFocusEvent);
    } else {
        SetEvent(m_hFocusFailedEvent);
    }
}

void CGraphManager::OnStillFrame(const CamDriverMsg& message) {
    AppLog(u"%sGet STILL_ACTION_SCREEN_ID msg", kTagInfo);
    std::unique_lock lock(m_sharedMutex);
    const FrameCallback callback = m_stillCallback;
    lock.unlock();

    if (const auto frame = ResolveFrameToken(message.param1); callback && !frame.empty()) {
        callback(frame);
    }
}

void CGraphManager::OnVideoReviewFrame(const CamDriverMsg& message) {
    AppLog(u"%sGet VIDEO_ACTION_SCREEN_ID msg", kTagInfo);
    AppLog(u"%sVideo review frame buf: 0x%x, size: %d", kTagInfo, message.param1, message.param2);
    m_dwVideoReviewToken = message.param1;
}
