// The commands that change a setting or the controls on the screen.

#include <algorithm>

#include "app/camera_app.h"
#include "platform/window/keys.h"

namespace {

constexpr DWORD kSmoothZoomPeriodMs = 20;

template <typename Value>
struct Choice {
    UINT command;
    Value value;
};

constexpr Choice<SelfTimer> kSelfTimers[] = {
    {IDC_CMD_SELFTIMER_OFF, SelfTimer::Off},
    {IDC_CMD_SELFTIMER_2S, SelfTimer::TwoSeconds},
    {IDC_CMD_SELFTIMER_10S, SelfTimer::TenSeconds},
};

constexpr Choice<BYTE> kZoomIndexes[] = {
    {IDC_CMD_ZOOM_STEP_0, 0}, {IDC_CMD_ZOOM_STEP_5, 5}, {IDC_CMD_ZOOM_STEP_10, 10}, {IDC_CMD_ZOOM_STEP_15, 15}};

constexpr Choice<ReviewTimer> kReviewTimers[] = {
    {IDC_CMD_REVIEW_OFF, ReviewTimer::Off},
    {IDC_CMD_REVIEW_SHORT, ReviewTimer::Short},
    {IDC_CMD_REVIEW_LONG, ReviewTimer::Long},
    {IDC_CMD_REVIEW_NO_TIMEOUT, ReviewTimer::Unlimited},
};

constexpr Choice<VideoFormat> kVideoFormats[] = {
    {IDC_CMD_VIDEO_FORMAT_8, VideoFormat::Avi},          {IDC_CMD_VIDEO_FORMAT_16, VideoFormat::Mp4},
    {IDC_CMD_VIDEO_FORMAT_32, VideoFormat::ThreeGp},     {IDC_CMD_VIDEO_FORMAT_4096, VideoFormat::ThreeG2},
    {IDC_CMD_VIDEO_FORMAT_8192, VideoFormat::Messaging},
};

template <typename Value, std::size_t Count>
std::optional<Value> ChosenBy(UINT command, const Choice<Value> (&choices)[Count]) {
    const auto* found = std::ranges::find(choices, command, &Choice<Value>::command);
    return found != std::end(choices) ? std::optional(found->value) : std::nullopt;
}

}  // namespace

bool CVqCameraApp::OnChoiceCommand(UINT id, UINT code) {
    if (const auto timer = ChosenBy(id, kSelfTimers)) {
        m_dwShootOptions.Put(kSelfTimer, *timer);
        ChangeSelfTimer(false);
    } else if (const auto zoom = ChosenBy(id, kZoomIndexes)) {
        JumpToZoom(*zoom);
    } else if (const auto review = ChosenBy(id, kReviewTimers)) {
        SetReviewTimer(*review);
    } else if (const auto format = ChosenBy(id, kVideoFormats)) {
        ChooseVideoFormat(static_cast<int>(code), *format);
    } else {
        return false;
    }
    return true;
}

void CVqCameraApp::JumpToZoom(BYTE index) {
    if (!InMode(MODE_PREVIEW)) {
        return;
    }
    const BYTE before = std::exchange(m_Preferences.nZoomIndex, index);
    ChangeZoom(Direction::None);
    if (m_Preferences.nZoomIndex != before) {
        ReEnterPreview(false, false);
    }
}

void CVqCameraApp::ChooseVideoFormat(int profileIndex, VideoFormat format) {
    if (IsProfileIndex(profileIndex)) {
        m_aProfiles[profileIndex].CaptureFormat = FormatCodeOf(format);
        m_Preferences.nVideoFormat = format;
        SetRecordFileFormat(format);
    }
}

void CVqCameraApp::ChooseRecordLimit(int profileIndex, int entry) {
    if (!IsProfileIndex(profileIndex)) {
        return;
    }
    CaptureProfile& profile = m_aProfiles[profileIndex];
    profile.dwRecLimit.enabled = entry >= 0;
    if (profile.dwRecLimit.enabled) {
        m_RecordLimits.selected = entry;
        profile.dwRecLimit.isTime = m_RecordLimits.firstTime >= 0 && entry >= m_RecordLimits.firstTime;
        profile.RecLimitSize = m_RecordLimits.entries[entry];
    }
}

void CVqCameraApp::StepStorage(int step) {
    {
        const OsdUpdateBatch batch(*this);
        SelectStorage(step);
        UpdateRemainingCapacity();
    }
    Repaint();
}

void CVqCameraApp::StepBrightness(Direction direction, std::optional<LONG> level) {
    {
        const OsdUpdateBatch batch(*this);
        ChangeBrightness(direction, level);
    }
    Repaint();
}

void CVqCameraApp::OnZoomButton(UINT timer, bool pressed) {
    if (pressed) {
        ArmTimer(timer, kSmoothZoomPeriodMs);
        ContinueSmoothZoom(timer);
    } else {
        DisarmTimer(timer);
    }
}

void CVqCameraApp::ContinueSmoothZoom(UINT timer) {
    const bool zoomsIn = timer == SMOOTH_ZOOM_IN_EVENT;
    AppLog(zoomsIn ? u" : Smooth zoom in. 0x%x" : u" : Smooth zoom out. 0x%x", m_dwCurrentMode.Value());
    if (InMode(MODE_PREVIEW) && !InMode(MODE_MENU | MODE_CONTROL_PANEL)) {
        PostKeyDown(RemapDirectionKey(zoomsIn ? VK_UP : VK_DOWN));
    } else {
        DisarmTimer(timer);
    }
}

void CVqCameraApp::ToggleControls() {
    if (m_dwOsdShowMode == OsdShowMode::AutoHide && InMode(MODE_PREVIEW)) {
        AppLog(u" : Hide UI Show OSD Control");
        MarkControlsShown(OsdShowState::Shown);
        m_FocusSelect.SetActiveRect(kFocusAreaWithControls);
        if (UsesTouchFocus()) {
            m_FocusSelect.ResetToCentre(false, true);  // The brackets follow the point.
        }
        Invalidate();
        UpdateOsdScreen();
    } else if (ControlsWillHide()) {
        AppLog(u" : Hide UI Hide OSD Control");
        if (InMode(MODE_CONTROL_PANEL)) {
            AppLog(u" : Hide UI Hide control panel");
            CloseControlPanel(false);
        }
        OnTimer(HIDE_UI_EVENT);
    }
    AutoTestLog();
}

void CVqCameraApp::HideControls() {
    if (InMode(MODE_SELFTIMER | MODE_MSGBOX | MODE_MENU | MODE_CONTROL_PANEL)) {
        return;
    }
    if (m_nOsdShowState == OsdShowState::ModeName) {
        Invalidate();
    }
    MarkControlsHidden();
    m_nOsdShowState = OsdShowState::Hidden;
    if (UsesTouchFocus()) {
        m_FocusSelect.SetActiveRect(kFocusAreaWithoutControls);
    }
    UpdateOsdScreen();
    AutoTestLog();
}
