// The two control panels, and what they need of the application.

#include "app/camera_app.h"
#include "osd/picture_ids.h"
#include "platform/window/keys.h"

namespace {

/// A picture theme can be given other settings until it has gone past this layer.
constexpr int kLastLayerWithPanel = 2;

}  // namespace

void CVqCameraApp::SetupControlPanels() {
    m_QuickSettingsPanel.Setup(m_OsdMgrMain, QuickSettingsSetup());
    m_CaptureModePanel.Setup(m_OsdMgrMain, CaptureModeSetup());
    // Points at one of the two panel members or is null, so it never owns anything. It says which
    // panel is selected, while IsOpen() says whether that panel is showing.
    m_pControlPanel = nullptr;
    SyncModePanel(IDC_OSD_CAPTURE_MODE, static_cast<int>(ModeFrameOf(CurrentType())));
}

void CVqCameraApp::CloseControlPanel(bool redraw) {
    // The pointer is cleared before Close runs, so whatever Close sets off already finds no panel
    // selected.
    if (CControlPanel* panel = std::exchange(m_pControlPanel, nullptr)) {
        panel->Close(redraw);
    }
}

void CVqCameraApp::ToggleControlPanel(UINT opener) {
    CControlPanel* wanted = &m_QuickSettingsPanel;
    if (opener == IDC_CMD_CONTROL_PANEL_1) {
        wanted = &m_CaptureModePanel;
    }
    // Has to be read before CloseControlPanel, which would change the answer. When another panel
    // is about to open, the old one closes without a redraw, as Open follows at once.
    const bool closes = wanted->IsOpen();
    CloseControlPanel(closes);
    if (!closes) {
        m_pControlPanel = wanted;
        OpenSelectedControlPanel();
    }
    AutoTestLog();
}

void CVqCameraApp::OpenSelectedControlPanel() {
    if (m_pControlPanel != nullptr) {
        m_pControlPanel->Open(true);
    }
}

void CVqCameraApp::RestartPanelAutoClose() {
    if (m_pControlPanel != nullptr && m_pControlPanel->IsOpen()) {
        m_pControlPanel->StartAutoCloseTimer();
    }
}

void CVqCameraApp::SetQuickSettingState(UINT command, int state, bool visible) {
    m_QuickSettingsPanel.SetItemState(command, state, visible);
}

void CVqCameraApp::SyncModePanel(UINT command, int value) {
    m_CaptureModePanel.SyncWithCommand(command, value);
}

bool CVqCameraApp::OfferKeyToPanelAndMenu(UINT key) {
    const PanelResult result = m_pControlPanel != nullptr ? m_pControlPanel->OnKeyDown(key) : PanelResult::NotHandled;
    // The menu is offered the key even if the panel has taken it, and its claim comes before the
    // panel's result.
    if (OfferToMenu([key](COsdMenuControl& menu) { return menu.OnKeyDown(key); })) {
        return true;
    }
    if (result == PanelResult::Closed) {
        // The panel has already closed itself, so it is just forgotten here and Close isn't called
        // again.
        m_pControlPanel = nullptr;
    } else if (result == PanelResult::Exposure) {
        OnCommand(key == VK_LEFT ? IDC_CMD_EV_DOWN : IDC_CMD_EV_UP);
    }
    return result != PanelResult::NotHandled;
}

bool CVqCameraApp::OfferCommandToPanelAndMenu(UINT id) {
    int exposure = 0;
    const PanelResult result =
        m_pControlPanel != nullptr ? m_pControlPanel->OnCommand(id, exposure) : PanelResult::NotHandled;
    if (OfferToMenu([id](COsdMenuControl& menu) { return menu.OnCommand(id); })) {
        return true;
    }
    if (result == PanelResult::Exposure) {
        {
            const OsdUpdateBatch batch(*this);
            // The panel counts exposure steps from 0, so 0 stands for kMinBrightness. The inner
            // block ends the batch before Repaint runs.
            ChangeBrightness(Direction::Next, exposure + kMinBrightness);
        }
        Repaint();
    }
    return result != PanelResult::NotHandled;
}

bool CVqCameraApp::MayOpenControlPanel() const {
    return InMode(MODE_PREVIEW) && !InMode(MODE_SELFTIMER | MODE_MENU | MODE_CONTROL_PANEL) &&
           m_nCurPanoramaShot == 0 && m_Series.shotsTaken == 0 && m_nCurLayer <= kLastLayerWithPanel;
}

void CVqCameraApp::SetControlPanelMode(bool open) {
    m_dwCurrentMode.Assign(MODE_CONTROL_PANEL, open);
    SetOkButtonStyle(open);
    // The hide timer starts again once the panel is gone, and only if there are controls on show
    // to hide.
    if (!open && m_bUIShown) {
        ArmTimer(HIDE_UI_EVENT, m_Maker.Timer4OsdShowMode);
    }
}

void CVqCameraApp::UpdateOsdAroundPanel() {
    Invalidate();
    UpdateOsdScreen();
}

bool CVqCameraApp::OffersCaptureMode(ProfileType type, CameraModule camera) const {
    const int index = FindCaptureModeIndex(type);
    // The index test comes first because it guards the array access. For the main camera a profile
    // is enough, while the second camera must also exist and be allowed by that profile.
    return index != kNoProfile &&
           (camera == CameraModule::Main || (HasSecondCamera() && m_aProfiles[index].Has(PROPERTY_SECOND_CAMERA)));
}
