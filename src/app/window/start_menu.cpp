// The shell's start menu opens over the camera without taking the foreground from it.

#include "app/camera_app.h"
#include "imaging/display/paint_coalescer.h"
#include "platform/core/thread.h"
#include "platform/window/shell.h"
#include "platform/window/window.h"

namespace {

constexpr DWORD kLookPauseMs = 50;
constexpr int kLooks = 10;
constexpr DWORD kDetectPeriodMs = 20;
constexpr DWORD kRestartPeriodMs = 10;

HWND AwaitStartMenu() {
    HWND menu;
    for (int look = 0; look < kLooks && !menu; ++look) {
        Sleep(kLookPauseMs);
        menu = FindWindow(platform::kStartMenuClass);
    }
    return menu;
}

}  // namespace

void CVqCameraApp::OnStartMenu() {
    if (InMode(MODE_REC_VIDEO)) {
        Sleep(kLookPauseMs);
    }
    AppLog(u"++++++ WM_CANCELMODE");
    if (InMode(MODE_CONTROL_PANEL | MODE_MENU)) {
        return;
    }
    UncoverStartMenu();
    if (!IsForeground() || m_hStartMenu.load()) {
        AppLog(u" : Can't execute start menu function");
        return;
    }
    const HWND menu = AwaitStartMenu();
    if (!menu) {
        Invalidate();  // The next paint shows the overlay again.
        return;
    }

    m_DisplayLayer.DestroyLayerSurface();
    InterruptForStartMenu();
    if (m_bUIShown) {
        OnTimer(HIDE_UI_EVENT);
    }
    m_hStartMenu = menu;
    COmbrixPaint::InvalidateRect(menu, std::nullopt, false);
    ArmTimer(DETECT_START_MENU_EVENT, kDetectPeriodMs);
}

void CVqCameraApp::UncoverStartMenu() {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
    m_DisplayLayer.UpdateLayer(DisplayLayerAdapter::kOsdLayerId, 0);
    HideOverlay();
    HideFocusAnimation();
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL);
}

bool CVqCameraApp::IsTakingSeries() const {
    return InMode(MODE_REC_IMAGE) && !InMode(MODE_REVIEW) && IsSeriesType(CurrentType());
}

void CVqCameraApp::InterruptForStartMenu() {
    if (InMode(MODE_SELFTIMER)) {
        OnCommand(IDC_CMD_CANCEL_SELFTIMER);
    } else if (InMode(MODE_REC_VIDEO)) {
        if (!m_bRecordDotShown) {
            OnTimer(RECORDING_TIME_EVENT);
        }
        LeaveCurrentMode();
    } else if (IsTakingSeries()) {
        m_Series.cancelled = true;
        m_bSeriesFinished = false;
        ArmTimer(RESTART_PREVIEW_EVENT, kRestartPeriodMs);
    } else if (CurrentType() == ProfileType::GpsPhoto) {
        CloseGPS(true);
    } else if (m_dwAutoFocusState.Has(AF_PRESSED | AF_RUNNING)) {
        CancelAutoFocus();
    }
}

void CVqCameraApp::FinishInterruptedSeries() {
    WaitDShowSaveImageWithCursor(true);
    LeaveCurrentMode();
    if (CurrentType() == ProfileType::Burst) {
        PrepareBuffer(BUFFER_SAVE);
    }
    DisarmTimer(RESTART_PREVIEW_EVENT);
    m_bSeriesFinished = true;
}

void CVqCameraApp::DetectStartMenuEnd() {
    if (FindWindow(platform::kStartMenuClass) || !m_bSeriesFinished) {
        return;
    }
    AppLog(u"DETECT_START_MENU_EVENT");
    m_hStartMenu = HWND();
    DisarmTimer(DETECT_START_MENU_EVENT);
    if (!m_bActivate) {
        return;
    }
    // The key that closed the menu must not take a picture.
    m_bSuppressCapture = true;
    m_DisplayLayer.CreateLayerSurface(m_hWnd, true);
    Invalidate();

    if (InMode(MODE_REVIEW)) {
        RedrawReview();
    } else if (InMode(MODE_MSGBOX | MODE_SUSPEND)) {
        return;
    } else if (InMode(MODE_IDLE)) {
        ReEnterPreview();
        UpdateOsdScreen();
    } else if (CurrentType() == ProfileType::GpsPhoto) {
        StartGPS();
    } else if (InMode(MODE_PREVIEW)) {
        CancelAutoFocus();
        ResetAutoFocus();
        m_dwAutoFocusState.Set(AF_ACCEPTING);
    }
}

void CVqCameraApp::RepaintAroundStartMenu() {
    DisarmTimer(START_MENU_REPAINT_EVENT);
    m_nDuringUpdateOsd = 0;
    if (!FindWindow(platform::kStartMenuClass)) {
        Invalidate();
        return;
    }
    Invalidate(RECT{m_rcScreen.left, m_rcScreen.top, m_rcScreen.right, m_rcPreview.top});
    Invalidate(RECT{m_rcScreen.left, m_rcPreview.bottom, m_rcScreen.right, m_rcScreen.bottom});
}
