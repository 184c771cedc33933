// The power-handling thread follows the phone's suspending and resuming. It raises the flags that a capture under way
// must see at once, and leaves the rest to the user-interface thread, for which it never waits.

#include "app/camera_app.h"
#include "platform/core/bytes.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/msg_queue.h"
#include "platform/core/thread.h"
#include "platform/devices/power.h"
#include "platform/window/keys.h"
#include "services/sound/sound_player.h"

namespace {

constexpr DWORD kPowerStopTimeoutMs = 10000;
constexpr MSGQUEUEOPTIONS kQueueOptions{
    .dwFlags = MSGQUEUE_NOPRECOMMIT, .dwMaxMessages = 10, .cbMaxMessage = sizeof(POWER_BROADCAST), .bReadAccess = true};

bool WasMade(const UniqueHandle& handle, std::u16string_view failureFormat) {
    if (!handle) {
        AppLog(failureFormat, GetTickCount());
    }
    return static_cast<bool>(handle);
}

/// Nothing when the thread is to end.
std::optional<POWER_BROADCAST> AwaitBroadcast(HANDLE exitEvent, HANDLE queue) {
    const DWORD woken = WaitForMultipleObjects({exitEvent, queue}, INFINITE);
    if (woken == WAIT_OBJECT_0) {
        AppLog(u"(%lu)Receive exit Proc4Powerhandling Thread", GetTickCount());
        return std::nullopt;
    }
    if (woken == WAIT_OBJECT_0 + 1) {
        POWER_BROADCAST broadcast;
        if (ReadMsgQueue(queue, WritableBytesOf(broadcast), INFINITE)) {
            return broadcast;
        }
        AppLog(u"(%lu)ReadMsgQueue() fail : %d", GetTickCount(), GetLastError());
    }
    AppLog(u"(%lu)ProcWaitPowerEvent  Wait fail", GetTickCount());
    return std::nullopt;
}

}  // namespace

bool CVqCameraApp::StartPowerThread() {
    m_hExitPowerHandlingEvent = CreateEvent(u"ExitPowerHandlingThreadEvent");
    if (!WasMade(m_hExitPowerHandlingEvent, u"(%lu)CreateEvent() exit power handling thread event")) {
        return false;
    }
    m_hPowerMsgQueue = CreateMsgQueue(u"PowerMsgQueue", kQueueOptions);
    if (!WasMade(m_hPowerMsgQueue, u"(%lu)CreateMsgQueue() fail")) {
        return false;
    }
    m_hPowerNotify = RequestPowerNotifications(m_hPowerMsgQueue, POWER_NOTIFY_ALL);
    if (!WasMade(m_hPowerNotify, u"(%lu)RequestPowerNotifications() fail")) {
        return false;
    }
    m_htPowerHandling = CreateThread([this] {
        Proc4Powerhandling();
        return DWORD{1};
    });
    if (!WasMade(m_htPowerHandling, u"(%lu)CreateThread Proc4Powerhandling() fail")) {
        return false;
    }
    SetThreadPriority(m_htPowerHandling, THREAD_PRIORITY_HIGHEST);
    AppLog(u"(%d)Main Thread %x\n", GetTickCount(), GetCurrentThreadId());
    AppLog(u"(%d)PowerHandling Thread %x\n", GetTickCount(), GetThreadId(m_htPowerHandling));
    return true;
}

void CVqCameraApp::StopPowerThread() {
    if (m_htPowerHandling) {
        const TickLogScope scope(u"(%d) : WaitForSingleObject m_htPowerHandling +++",
                                 u"(%d) : WaitForSingleObject m_htPowerHandling ---");
        constexpr int kTries = 2;
        bool ended = false;
        for (int attempt = 0; attempt < kTries && !ended; ++attempt) {
            SetEvent(m_hExitPowerHandlingEvent);
            ended = WaitForSingleObject(m_htPowerHandling, kPowerStopTimeoutMs) != WAIT_TIMEOUT;
            if (!ended) {
                AppLog(u"(%d):WAIT_TIMEOUT WaitForSingleObject m_htPowerHandling", GetTickCount());
            }
        }
        // It works on this object, which does not outlive the program: its waits must fail before the handles go.
        if (!ended) {
            TerminateThread(m_htPowerHandling, 0);
        }
    }
    m_htPowerHandling.Reset();
    m_hExitPowerHandlingEvent.Reset();
    m_hPowerNotify.Reset();
    m_hPowerMsgQueue.Reset();
}

void CVqCameraApp::Proc4Powerhandling() {
    const TickLogScope scope(u"(%lu)Proc4Powerhandling Thread +++", u"(%lu)Proc4Powerhandling Thread ---");
    bool suspended = false;
    bool backlightWasKept = false;
    while (const auto broadcast = AwaitBroadcast(m_hExitPowerHandlingEvent, m_hPowerMsgQueue)) {
        AppLog(u"(%lu)ProcWaitPowerEvent = %x, %x +++++", GetTickCount(), broadcast->Message, broadcast->Flags);
        const DWORD state = broadcast->Message == PBT_TRANSITION ? broadcast->Flags : 0;
        const bool suspends = (state & (POWER_STATE_SUSPEND | POWER_STATE_UNATTENDED)) != 0;
        if (suspended && (state & POWER_STATE_ON) != 0) {
            suspended = false;
            OnPowerOn(backlightWasKept);
        } else if (suspends && suspended) {
            AppLog(u" camera have suspend!!----------------");
        } else if (suspends) {
            suspended = true;
            backlightWasKept = m_bBacklightKeeped;
            OnPowerOff();
        }
        AppLog(u"(%lu)ProcWaitPowerEvent = %x, %x ----", GetTickCount(), broadcast->Message, broadcast->Flags);
    }
}

void CVqCameraApp::OnPowerOff() {
    m_bSuspended = true;
    PostMessage(m_hWnd, WM_BACKLIGHT_CONTROL, false);
    if (InMode(MODE_REC_IMAGE) && !InMode(MODE_REVIEW) && IsSeriesType(m_dwViewState.Get(kShownType))) {
        m_Series.poweredOff = true;
        AppLog(u" : Power handling thread stop sport function");
    }
    PostToUiThread([this] { PauseForPowerOff(); });
    AppLog(u"(%lu) ReleaseBackLight()----------------", GetTickCount());
}

void CVqCameraApp::PauseForPowerOff() {
    if (InMode(MODE_PREVIEW)) {
        DisarmTimer(ENTER_SUSPEND_EVENT);
        if (UsesTouchFocus()) {
            AppLog(u" : Power-off reset selective focus");
            m_FocusSelect.ResetToCentre(false, false);
        }
    }
    ResetAutoFocus();
    if (InMode(MODE_REVIEW)) {
        DisarmTimer(REVIEW_DURATION_EVENT);
    }
    if (InMode(MODE_SELFTIMER)) {
        PostCommand(IDC_CMD_CANCEL_SELFTIMER);
    }
    if (CurrentType() == ProfileType::GpsPhoto && InMode(MODE_PREVIEW)) {
        AppLog(u"[Power Off] : Detect GPS Mode");
        m_bCaptureWhileSuspended = true;  // Resuming then restores the view.
        CloseGPS(true);
    }
}

void CVqCameraApp::OnPowerOn(bool backlightWasKept) {
    PlaySoundEx(IDW_NONE);
    if (backlightWasKept) {
        PostMessage(m_hWnd, WM_BACKLIGHT_CONTROL, true);
    }
    PostMessage(m_hWnd, WM_SUSPEND_TIMER_CONTROL, true);
    AppLog(u"(%lu)Power ON Notification----------------", GetTickCount());
    PostToUiThread([this] { ResumeAfterPowerOn(); });
}

void CVqCameraApp::ResumeAfterPowerOn() {
    // Entering the preview clears m_bSuspended; until then it tells that the capture under way spanned a suspend.
    if (InMode(MODE_REC_VIDEO)) {
        PostKeyDown(VK_RETURN);
    } else if (!m_bCaptureWhileSuspended) {
        m_bSuspended = false;
    } else if (CurrentType() == ProfileType::Theme) {
        PostMessage(m_hWnd, WM_REFRESH_PREVIEW);
    } else if (m_bActivate) {
        PostCommand(IDC_CMD_BACKTOPREVIEW);
    }
}
