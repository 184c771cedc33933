// The events thread turns the focus key, the end of a focus run and a low battery into commands. It does the waiting;
// what touches the screen or the settings it has the user-interface thread do.

#include <algorithm>

#include "app/camera_app.h"
#include "osd/picture_ids.h"
#include "platform/core/clock.h"
#include "platform/core/thread.h"
#include "platform/window/keys.h"

namespace {

// By ProcEvent.
constexpr std::array<std::u16string_view, PROC_EVENT_COUNT> kEventNames{
    u"ExitThreadEvent", u"VPDDisableCameraEvent", u"EVT_AF_PRESSED",
    u"EVT_AF_RELEASE",  u"EVT_AF_LOCK",           u"EVT_AF_FAILED",
};

constexpr DWORD kEventsStopTimeoutMs = 2000;
constexpr DWORD kLongPressTimeoutMs = 1000;
constexpr DWORD kSilentLockPauseMs = 50;
constexpr DWORD kHeldFocusCaptureDelayMs = 500;

/// The shoot option with which the focus key also stops a recording or a burst.
constexpr LONG kShootWithFocusKey = 1;

}  // namespace

bool CVqCameraApp::StartEventsThread() {
    for (std::size_t event = 0; event < PROC_EVENT_COUNT; ++event) {
        m_hProcEvents[event] = CreateEvent(Format(u"%s_%s", kEventNames[event], kMainWindowClass));
        if (!m_hProcEvents[event]) {
            AppLog(event >= EVT_AF_PRESSED ? u"Failed to create events for auto focus" : u"Failed to create events");
            return false;
        }
    }
    m_hLongPressEvent = CreateEvent(u"EVENT_FOR_VB_LONG_PRESS");
    m_hProcEventsThread = CreateThread([this] {
        ProcEvents();
        return DWORD{1};
    });
    if (!m_hProcEventsThread) {
        AppLog(u"Failed to create thread(battery)");
    }
    return static_cast<bool>(m_hProcEventsThread);
}

void CVqCameraApp::StopEventsThread() {
    if (m_hProcEventsThread) {
        m_bEndEventsThread = true;
        SetEvent(m_hProcEvents[EVT_EXIT]);
        if (WaitForSingleObject(m_hProcEventsThread, kEventsStopTimeoutMs) != WAIT_OBJECT_0) {
            TerminateThread(m_hProcEventsThread, 0);
        }
        m_hProcEventsThread.Reset();
    }
    m_hProcEvents = {};
}

void CVqCameraApp::ProcEvents() {
    const LogScope scope(u"ProcEvents thread");
    std::array<HANDLE, PROC_EVENT_COUNT> events;
    std::ranges::copy(m_hProcEvents, events.begin());

    while (!m_bEndEventsThread) {
        switch (WaitForMultipleObjects(events, INFINITE) - WAIT_OBJECT_0) {
            case EVT_EXIT:
                AppLog(u"    Receive exit thread event");
                return;
            case EVT_LOW_BATTERY:
                AppLog(u"    Receive low battery event");
                // The thread goes on: a warning that is over when the check reads the battery leaves the camera
                // running, and every capture of the main camera waits for the focus events that this thread handles.
                // A camera that must close is ended by the close handling, which also ends this thread.
                PostMessage(m_hWnd, WM_CHECK_LOW_BATTERY);
                break;
            case EVT_AF_PRESSED:
                AppLog(u"(%d)Receive EVT_AF_PRESSED event 0x%x", GetTickCount(), m_dwAutoFocusState.Value());
                OnFocusKeyPressed();
                break;
            case EVT_AF_RELEASE:
                AppLog(u"(%d)Receive EVT_AF_RELEASE event 0x%x", GetTickCount(), m_dwAutoFocusState.Value());
                PostToUiThread([this] { OnFocusKeyReleased(); });
                break;
            case EVT_AF_LOCK:
                AppLog(u"(%d)Receive EVT_AF_LOCK event 0x%x", GetTickCount(), m_dwAutoFocusState.Value());
                OnFocusResult(true);
                break;
            case EVT_AF_FAILED:
                AppLog(u"(%d)Receive EVT_AF_FAILED event 0x%x", GetTickCount(), m_dwAutoFocusState.Value());
                OnFocusResult(false);
                break;
            default:
                return;
        }
    }
}

void CVqCameraApp::OnFocusKeyPressed() {
    if (m_dwAutoFocusState.Has(AF_PRESSED) || !IsMainCameraActive() || m_hStartMenu.load() || !IsNoActiveCall()) {
        return;
    }
    // Waiting for this lets a preview that is just beginning become ready for the press.
    const auto keepAwake = [this] { ControlSuspendTimer(true); };
    if (InMode(MODE_PREVIEW) && !m_UiCalls.Call(m_hWnd, keepAwake, m_hProcEvents[EVT_EXIT])) {
        return;
    }
    if (m_dwAutoFocusState.Has(AF_ACCEPTING) && !InMode(MODE_SELFTIMER | MODE_CONTROL_PANEL | MODE_MENU) &&
        m_nOsdShowState != OsdShowState::ModeName) {
        WaitForMultipleObjects({m_hLongPressEvent, m_hProcEvents[EVT_EXIT]}, kLongPressTimeoutMs);
        if (m_bLongPress) {
            PostCommand(IDC_CMD_CAPTURE);
        } else if (!m_dwAutoFocusState.Has(AF_CAPTURE_POSTED)) {
            m_dwAutoFocusState.Set(AF_CAPTURE_POSTED);
            PostCommand(IDC_CMD_CAPTURE);
        }
    } else if (InMode(MODE_REC_VIDEO)) {
        PostToUiThread([this] {
            if (m_Preferences.nShootOption == kShootWithFocusKey && InMode(MODE_REC_VIDEO)) {
                PostKeyDown(VK_RETURN);
            }
        });
    }
}

void CVqCameraApp::OnFocusKeyReleased() {
    if (!m_dwAutoFocusState.Has(AF_CAPTURE_WHEN_FOCUSED | AF_CAPTURE_POSTED) &&
        m_dwAutoFocusState.HasAll(AF_HELD_FOR_RELEASE | AF_ACCEPTING) && IsMainCameraActive() &&
        !InMode(MODE_SELFTIMER | MODE_MENU)) {
        EndFocusDisplay(AF_PRESSED | AF_RESULT_SHOWN | AF_CAPTURE_WHEN_FOCUSED | AF_HELD_FOR_RELEASE);
        m_pOsdMgr->SetState(IDC_OSD_AF_FRAME, FocusFrame::Normal);
        StopAutoFocus();
        ResetAutoFocus();
    }
    if (CurrentType() == ProfileType::Burst && m_Preferences.nShootOption == kShootWithFocusKey) {
        PostMessage(m_hWnd, WM_KEYUP, VK_RETURN, 1);
    }
}

void CVqCameraApp::OnFocusResult(bool locked) {
    // The answer outlives this call when the program ends meanwhile.
    const auto feedback = std::make_shared<std::optional<FocusFeedback>>();
    const auto show = [this, feedback, locked] { *feedback = ShowFocusResult(locked); };
    if (!m_UiCalls.Call(m_hWnd, show, m_hProcEvents[EVT_EXIT]) || !*feedback) {
        return;
    }

    if ((*feedback)->playsSound) {
        PlayResourceSound(IDW_FOCUS_LOCK);
    } else if ((*feedback)->isSilent) {
        Sleep(kSilentLockPauseMs);
    }
    PostToUiThread([this, locked] { CaptureAfterFocus(locked); });
}

std::optional<FocusFeedback> CVqCameraApp::ShowFocusResult(bool locked) {
    DisarmTimer(GSENSOR_AF_TIMEOUT_EVENT);
    const bool awaited =
        m_dwAutoFocusState.Has(AF_PRESSED) || m_dwAutoFocusState.HasAll(AF_RUNNING | AF_CAPTURE_POSTED);
    if (!awaited || !m_dwAutoFocusState.Has(AF_ACCEPTING) || m_dwAutoFocusState.Has(AF_RESULT_SHOWN) ||
        InMode(MODE_SELFTIMER | MODE_MENU) || !IsMainCameraActive() || m_hStartMenu.load()) {
        EndFocusRun();
        return std::nullopt;
    }
    m_dwAutoFocusState.Set(AF_RESULT_SHOWN);
    DisarmTimer(AF_POLL_EVENT);
    m_pOsdMgr->SetState(IDC_OSD_AF_FRAME, locked ? FocusFrame::Locked : FocusFrame::Failed);
    if (locked) {
        AppLog(u" : Show AF LOCK \n");
    }
    return FocusFeedback{.playsSound = locked && SoundsOn() && m_Preferences.bAFSound == 1, .isSilent = !SoundsOn()};
}

void CVqCameraApp::CaptureAfterFocus(bool locked) {
    const ScopeExit end([this] { EndFocusRun(); });
    // Something else may have taken the picture, or left the preview, while the sound played.
    if (!m_dwAutoFocusState.HasAll(AF_RESULT_SHOWN | AF_ACCEPTING)) {
        return;
    }
    if (locked) {
        StopAutoFocus();
    }
    if (m_dwAutoFocusState.Has(AF_HELD_FOR_RELEASE) &&
        !m_dwAutoFocusState.Has(AF_CAPTURE_WHEN_FOCUSED | AF_CAPTURE_POSTED)) {
        ArmTimer(AF_WAIT_TIMEOUT_EVENT, kHeldFocusCaptureDelayMs);
        return;
    }
    AppLog(locked ? u" : Has Focused and capture : 0x%x" : u" : Failed Has Focused and capture : 0x%x",
           m_dwAutoFocusState.Value());
    PostCommand(IDC_CMD_CAPTURE);
}

void CVqCameraApp::EndFocusRun() {
    m_dwAutoFocusState.Clear(AF_CAPTURE_WHEN_FOCUSED | AF_RUNNING);
    if (m_touchFocus == TouchFocus::Held) {
        m_touchFocus = TouchFocus::Done;
    }
}
