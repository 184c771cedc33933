// WM_COMMAND: which commands a mode admits, and what each one does.

#include <algorithm>

#include "app/camera_app.h"
#include "platform/core/process.h"
#include "platform/devices/companion_programs.h"
#include "platform/window/keys.h"
#include "platform/window/message_box.h"

namespace {

constexpr int kConsumed = 0;
constexpr int kUnknown = 1;

/// Closes a control panel as IDC_CMD_CLOSE_CONTROL_PANEL does; no control has it.
constexpr UINT kCloseControlPanelAlt = 7146;

struct IdRange {
    UINT first;
    UINT count = 1;

    constexpr bool Contains(UINT id) const { return id - first < count; }
};

bool IsIn(std::span<const IdRange> ranges, UINT id) {
    return std::ranges::any_of(ranges, [id](const IdRange& range) { return range.Contains(id); });
}

/// The controls of the message box that take the focus and act as Enter does.
constexpr IdRange kAnsweringControls[] = {
    {IDC_MSGBOX_ENTRY, kMsgBoxEntryCount},
    {IDC_COMBO_VALUE},
    {IDC_COMBO_ROW, kComboRowCount},
    {IDC_COMBO_DROP},
    {IDC_MSGBOX_OPTION, kMsgBoxOptionCount},
    {IDC_MSGBOX_BUTTON, kMsgBoxButtonCount},
    {IDC_MSGBOX_DONT_SHOW},
    {IDC_MSGBOX_CHECK, kMsgBoxCheckCount},
};

/// The others that an open box admits.
constexpr IdRange kOtherBoxControls[] = {
    {IDC_MSGBOX_TEXT},
    {IDC_MSGBOX_BUTTON, IDC_MSGBOX_ENTRY_MARK + kMsgBoxEntryCount - IDC_MSGBOX_BUTTON},
    {IDC_COMBO_PART, kComboPartCount},
    {IDC_COMBO_SCROLL, kComboScrollCount},
};

constexpr IdRange kModesByType{IDC_CMD_NEXT_CAPTURE_MODE,
                               IDC_CMD_SELECT_MODE_BY_TYPE_LAST - IDC_CMD_NEXT_CAPTURE_MODE + 1};
constexpr IdRange kModesByIndex{IDC_CMD_SELECT_MODE_BY_INDEX, kMaxProfiles};

}  // namespace

int CVqCameraApp::OnCommand(UINT id, UINT code) {
    AppLog(u"OnCommand: CurrentMode()=0x%x, nID=%d", m_dwCurrentMode.Value(), id);
    if (!PassesGates(id)) {
        return kConsumed;
    }
    const bool known = OnListCommand(id, code) || m_MsgComboBox.HandleCommand(id, code, m_nDuringUpdateOsd) ||
                       OfferCommandToPanelAndMenu(id) || OnCaptureCommand(id, code) || OnReviewCommand(id) ||
                       OnStepCommand(id, code) || OnChoiceCommand(id, code) || OnScreenCommand(id, code) ||
                       OnLeavingCommand(id);
    return known ? kConsumed : kUnknown;
}

bool CVqCameraApp::PassesGates(UINT id) {
    if (m_hStartMenu.load() || (InMode(MODE_SUSPEND) && id != IDC_CMD_EXIT)) {
        return false;
    }
    if (InMode(MODE_PREVIEW)) {
        RestartSuspendTimer();
    }
    if (InMode(MODE_MSGBOX) && !IsIn(kAnsweringControls, id) && !IsIn(kOtherBoxControls, id)) {
        return false;
    }
    if (InMode(MODE_REVIEW)) {
        KeepReviewOpen();
    }
    if (InMode(MODE_PREVIEW)) {
        return !InMode(MODE_SELFTIMER) || id == IDC_CMD_CANCEL_SELFTIMER || id == IDC_CMD_SHUTTER;
    }
    if (InMode(MODE_REC_VIDEO)) {
        return id == IDC_CMD_SHUTTER || id == IDC_CMD_STOPCAPTURE || id == IDC_CMD_EXIT;
    }
    return !IsTakingSeries() || id == IDC_CMD_BACKTOPREVIEW;
}

bool CVqCameraApp::OnListCommand(UINT id, UINT code) {
    if (IdRange{IDC_CMD_MMS_LIMIT_OFF, static_cast<UINT>(m_RecordLimits.entries.size()) + 1}.Contains(id)) {
        ChooseRecordLimit(static_cast<int>(code), static_cast<int>(id - IDC_CMD_MMS_LIMIT_FIRST));
        return true;
    }
    if (CurrentProfile().Has(PROPERTY_THEME_FILTER) &&
        IdRange{IDC_CMD_TEMPLATE_FIRST, static_cast<UINT>(m_Templates.GetCount())}.Contains(id)) {
        if (const auto index = static_cast<int>(id - IDC_CMD_TEMPLATE_FIRST); index != m_Theme.nTemplateIndex) {
            ChooseTemplate(index);
        }
        return true;
    }
    return false;
}

bool CVqCameraApp::OnCaptureCommand(UINT id, UINT code) {
    if (kModesByType.Contains(id)) {
        SwitchProfile(code, FindCaptureModeIndex(ProfileType{id - IDC_CMD_SELECT_MODE_BY_TYPE}));
        return true;
    }
    if (kModesByIndex.Contains(id)) {
        SwitchProfile(code, static_cast<int>(id - kModesByIndex.first));
        return true;
    }
    switch (id) {
        case IDC_CMD_CAPTURE:
            OnCapture();
            return true;
        case IDC_CMD_SHUTTER:
            OnShutter(code == kCommandCodeRelease);
            return true;
        case IDC_CMD_STOPCAPTURE:
            StopRecording(code == kCommandCodeWriteFailed);
            return true;
        case IDC_CMD_BACKTOPREVIEW:
            BackToPreview();
            return true;
        case IDC_CMD_CANCEL_SELFTIMER:
            CancelSelfTimer();
            return true;
        case IDC_CMD_AUTOFOCUS:
            RefocusOnCentre();
            return true;
        case IDC_CMD_NEXT_TEMPLATE:
            ChooseTemplate(m_Theme.nTemplateIndex + 1);
            return true;
        case IDC_CMD_FORCE_STOP_CAPTURE:
            ForceStopComposition();
            return true;
        default:
            return false;
    }
}

bool CVqCameraApp::OnReviewCommand(UINT id) {
    using enum ConfirmAction;
    constexpr std::pair<UINT, ConfirmAction> kButtons[] = {
        {IDC_CMD_AS_BACK, Back},
        {IDC_CMD_AS_DELETE, Delete},
        {IDC_CMD_AS_SEND, Send},
        {IDC_CMD_AS_DETAIL_VIEW, DetailView},
        {IDC_OSD_DETAIL_VIEW_2, DetailView},
        {IDC_CMD_AS_IPC_ACCEPT, Accept},
        {IDC_CMD_AS_IPC_RETAKE, Retake},
        {IDC_CMD_AS_IPC_CANCEL, Cancel},
    };
    const auto* button = std::ranges::find(kButtons, id, &std::pair<UINT, ConfirmAction>::first);
    const bool movesChoice = id == IDC_CMD_AS_PREV || id == IDC_CMD_AS_NEXT;
    const bool turnsShot = id == IDC_CMD_REVIEW_PREV || id == IDC_CMD_REVIEW_NEXT;
    if (button == std::end(kButtons) && !movesChoice && !turnsShot) {
        return false;
    }
    // One that was posted may arrive when the review is over.
    if (!InMode(MODE_REVIEW)) {
        return true;
    }
    const Direction direction =
        id == IDC_CMD_AS_PREV || id == IDC_CMD_REVIEW_PREV ? Direction::Previous : Direction::Next;
    if (movesChoice) {
        MoveActionChoice(direction);
    } else if (turnsShot) {
        TurnReviewedShot(direction);
    } else {
        ChooseAction(button->second);
    }
    return true;
}

bool CVqCameraApp::OnStepCommand(UINT id, UINT code) {
    const auto orBeep = [](bool allowed) {
        if (!allowed) {
            MessageBeep(MB_OKCANCEL);
        }
        return allowed;
    };
    switch (id) {
        case IDC_CMD_WHITE_BALANCE:
            if (orBeep(m_Preferences.byEffect == kNoEffect)) {
                ChangeWhiteBalance(true);
            }
            return true;
        case IDC_CMD_RESOLUTION:
            if (orBeep(RequestAllows(ALLOW_CHANGE_SIZE))) {
                OnResolutionButton();
            }
            return true;
        case IDC_CMD_FLASH:
            if (orBeep(InMode(MODE_PREVIEW))) {
                ChangeFlashMode(true);
            }
            return true;
        case IDC_CMD_STORAGE:
            if (m_bStorageChecked && orBeep(RequestAllows(ALLOW_CHANGE_STORAGE))) {
                StepStorage(code == 0 ? 1 : 0);
            }
            return true;
        case IDC_CMD_SELFTIMER:
        case IDC_CMD_SELFTIMER_ALT:
            ChangeSelfTimer(true);
            return true;
        case IDC_CMD_SWITCH_CAMERA:
        case IDC_CMD_SWITCH_CAMERA_ALT:
            if (orBeep(InMode(MODE_PREVIEW))) {
                SwitchCamera(true, true);
            }
            return true;
        case IDC_CMD_EV_UP:
        case IDC_OSD_EV_UP_BACK:
            StepBrightness(Direction::Next);
            return true;
        case IDC_CMD_EV_DOWN:
        case IDC_OSD_EV_DOWN_BACK:
            StepBrightness(Direction::Previous);
            return true;
        case IDC_CMD_ISO:
            ChangeISO(true);
            return true;
        default:
            return false;
    }
}

bool CVqCameraApp::OnScreenCommand(UINT id, UINT code) {
    switch (id) {
        case IDOK:
        case IDC_CMD_OPEN_CONTROL_PANEL:
            OpenSelectedControlPanel();
            return true;
        case IDC_CMD_CLOSE_CONTROL_PANEL:
        case kCloseControlPanelAlt:
            CloseControlPanel(true);
            return true;
        case IDC_CMD_CONTROL_PANEL_1:
        case IDC_CMD_CONTROL_PANEL_2:
            ToggleControlPanel(id);
            return true;
        case IDC_CMD_MENU:
        case IDC_CMD_MENU_TEXT:
            OpenSettingsMenu();
            return true;
        case IDC_CMD_TOGGLE_OSD:
        case IDC_OSD_TOGGLE_OSD_2:
        case IDC_OSD_TOGGLE_OSD_3:
            ToggleControls();
            return true;
        case IDC_CMD_ARROW_RIGHT:
        case IDC_CMD_ARROW_LEFT:
            PostKeyDown(RemapDirectionKey(id == IDC_CMD_ARROW_RIGHT ? VK_RIGHT : VK_LEFT));
            return true;
        case IDC_CMD_ZOOM_IN:
        case IDC_OSD_ZOOM_IN_ARROW:
            OnZoomButton(SMOOTH_ZOOM_IN_EVENT, code == kCommandCodePress);
            return true;
        case IDC_CMD_ZOOM_OUT:
        case IDC_OSD_ZOOM_OUT_ARROW:
            OnZoomButton(SMOOTH_ZOOM_OUT_EVENT, code == kCommandCodePress);
            return true;
        case IDC_CMD_PANEL_NOTICE:
            ShowOsdMessageBox(IDS_CAPTION_QUESTION, IDS_ASK_CANCEL_UPLOADS, ButtonSet::YesNo,
                              MsgBoxKind::CancelUploads);
            return true;
        default:
            break;
    }
    if (!IsIn(kAnsweringControls, id)) {
        return false;
    }
    OnMessageBoxControl(id);
    return true;
}

bool CVqCameraApp::OnLeavingCommand(UINT id) {
    switch (id) {
        case IDC_CMD_EXIT:
            if (InMode(MODE_IPC) && IsContactChooserRequester()) {
                ReturnRequire(RequestStatus::Cancelled);
            } else {
                PostClose();
            }
            return true;
        case IDC_CMD_ALBUM:
        case IDC_CMD_ALBUM_TEXT:
            LaunchAlbum(false);
            return true;
        case IDC_CMD_VIDEO_SHARE:
            StartLiveVideoShare();
            return true;
        case IDC_CMD_HELP:
            std::ignore =
                CreateProcess(kHelpViewer, Format(u"%s%s%s%s", u"file:", u"camera.htm", u"#", u"cameraintro"));
            return true;
        default:
            return false;
    }
}
