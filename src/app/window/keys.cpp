// The capture key, the arrows and the power key.

#include "platform/window/keys.h"
#include "app/cam_gfunc.h"
#include "app/camera_app.h"
#include "app/screen/arrow_keys.h"
#include "platform/core/clock.h"
#include "platform/window/message_box.h"

namespace {

/// Goes with the navigation wheel's touch, which must not beep.
constexpr UINT kWheelTouchKey = 233;

constexpr DWORD kBurstReleaseDelayMs = 300;

bool IsArrow(UINT key) {
    return key >= VK_LEFT && key <= VK_DOWN;
}

bool IsSilentKey(UINT key) {
    return (key >= VK_F1 && key <= VK_F24) || key == kWheelTouchKey;
}

bool KeepsReviewOpen(UINT key) {
    return (key >= '0' && key <= '9') || IsArrow(key) || key == VK_F8 || key == VK_F9;
}

}  // namespace

void CVqCameraApp::OnKeyDown(UINT key) {
    AppLog(u"OnKeyDown, nKey=%d", key);
    m_bSuppressCapture = false;
    if (!AcceptsKey(key)) {
        return;
    }
    if (InMode(MODE_SUSPEND)) {
        if (key == VK_RETURN) {
            m_dwCurrentMode.Clear(MODE_SUSPEND);
            ToCameraView();
        }
        return;
    }
    if (InMode(MODE_PREVIEW)) {
        RestartSuspendTimer();
        RestartPanelAutoClose();
    }
    if (InMode(MODE_REVIEW) && KeepsReviewOpen(key)) {
        KeepReviewOpen();
    }
    if (InMode(MODE_REVIEW | MODE_MSGBOX) && key != VK_RETURN && !IsArrow(key)) {
        return;
    }

    // From the phone's own arrows to those of the person who looks at the controls.
    key = TurnArrowKey(key, Inverse(ArrowTurnFor(m_nOSAngle, m_Orientation.OsdComponentRotation)));
    if (OfferKeyToPanelAndMenu(key)) {
        return;
    }
    if (key == VK_RETURN) {
        OnCaptureKey();
    } else if (IsArrow(key) && GetTickInterval(m_dwLastArrowKeyTick, GetTickCount()) >= m_Maker.ContinueKeyInterval2 &&
               OnArrowKey(key)) {
        m_dwLastArrowKeyTick = GetTickCount();
    }
}

bool CVqCameraApp::AcceptsKey(UINT& key) {
    if (m_hStartMenu.load()) {
        return false;
    }
    if (key != VK_RETURN && IsFocusBusy()) {
        AppLog(u"OnKeyDown-AF handling 0x%x", m_dwAutoFocusState.Value());
        if (!IsSilentKey(key)) {
            MessageBeep(MB_SIMPLEBEEP);
        }
        return false;
    }
    if (key == VK_RETURN && std::exchange(m_bSkipNextEnter, false)) {
        return false;
    }
    if (!InMode(MODE_REC_VIDEO | MODE_SELFTIMER)) {
        return !IsTakingSeries();
    }
    // Some keypads report the capture key as VK_F23 first, and then as VK_RETURN.
    if (key == VK_F23) {
        m_bSkipNextEnter = true;
        key = VK_RETURN;
    }
    return key == VK_RETURN;
}

void CVqCameraApp::KeepReviewOpen() const {
    if (m_Preferences.Get(pref::kReviewTimer) != ReviewTimer::Off) {
        DisarmTimer(REVIEW_DURATION_EVENT);
    }
}

void CVqCameraApp::OnCaptureKey() {
    if (InMode(MODE_SELFTIMER)) {
        OnCommand(IDC_CMD_CANCEL_SELFTIMER);
    } else if (InMode(MODE_PREVIEW) && IsDisabledByPolicy()) {
        PostClose();
    } else if (InMode(MODE_PREVIEW)) {
        OnCommand(IDC_CMD_CAPTURE);
    } else if (InMode(MODE_REC_VIDEO)) {
        OnCommand(IDC_CMD_STOPCAPTURE);
    } else if (InMode(MODE_MSGBOX)) {
        MsgBoxAnswer();
    } else if (InMode(MODE_REVIEW)) {
        ChooseAction(InMode(MODE_IPC) ? ConfirmAction::Accept : ConfirmAction::Back);
    } else {
        MessageBeep(MB_SIMPLEBEEP);
    }
}

bool CVqCameraApp::OnArrowKey(UINT key) {
    const bool upright = key == VK_UP || key == VK_DOWN;
    const bool back = key == VK_UP || key == VK_LEFT;
    if (InMode(MODE_PREVIEW) && InMode(MODE_CONTROL_PANEL)) {
        if (upright) {
            MessageBeep(MB_OKCANCEL);
        } else {
            OnCommand(back ? IDC_CMD_EV_DOWN : IDC_CMD_EV_UP);
        }
    } else if (InMode(MODE_PREVIEW) && upright) {
        if (m_nOsdShowState == OsdShowState::ModeName) {
            return false;
        }
        StepZoom(key == VK_UP ? Direction::Next : Direction::Previous);
    } else if (InMode(MODE_PREVIEW)) {
        SwitchCaptureProfile(back ? Direction::Previous : Direction::Next);
    } else if (InMode(MODE_MSGBOX)) {
        {
            const OsdUpdateBatch batch(*this);
            m_pOsdMsgBox->MoveFocus(back ? COsdMessageBox::Direction::Previous : COsdMessageBox::Direction::Next);
        }
        RepaintMessageBox();
    } else if (InMode(MODE_REVIEW) && IsSeriesType(CurrentType()) && upright) {
        OnCommand(back ? IDC_CMD_REVIEW_PREV : IDC_CMD_REVIEW_NEXT);
    }
    return true;
}

void CVqCameraApp::StepZoom(Direction direction) {
    const OsdUpdateBatch batch(*this);
    AppLog(u" : Zoom step count : %d", 1);
    if (ChangeZoom(direction)) {
        ShowZoomUI();
    } else {
        CamGFunc::FlushInputMessages(m_hWnd, true, CamGFunc::INPUT_KEYS | CamGFunc::INPUT_HOTKEYS);
    }
}

void CVqCameraApp::OnKeyUp(UINT key) {
    if (InMode(MODE_SUSPEND)) {
        return;
    }
    if (key == VK_F18) {
        m_dwCameraState.Set(STATE_POWER_KEY_SEEN);
        AppLog(u"  (X) Receive Power Button Event(VK_F18)");
    }
    if (key != VK_RETURN || CurrentType() != ProfileType::Burst) {
        return;
    }
    if (IsTakingSeries()) {
        m_Series.keyReleased = true;
    } else if (m_dwAutoFocusState.Has(AF_PRESSED | AF_CAPTURE_POSTED)) {
        // The burst that this press asked for has not begun yet.
        ArmTimer(DELAY_STOP_BURST_EVENT, kBurstReleaseDelayMs);
    }
}
