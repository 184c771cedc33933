// The panel with a button for each capture mode that the camera in use offers.
#pragma once

#include "foundation/capture_codes.h"
#include "osd/panels/control_panel.h"

/// What the capture-mode panel needs of the application besides.
class ICaptureModeHost : public IControlPanelHost {
public:
    /// Whether there is such a camera, and a profile of that type for it.
    virtual bool OffersCaptureMode(ProfileType type, CameraModule camera) const = 0;
    virtual bool IsSecondCameraMirrored() const = 0;

protected:
    ~ICaptureModeHost() = default;
};

/// With every mode that there can be.
ControlPanelSetup CaptureModeSetup();

class CCaptureModePanel final : public CControlPanel {
public:
    explicit CCaptureModePanel(ICaptureModeHost& host) : CControlPanel(host), m_modes(host) {}

    /// Leaves out the modes that the host does not offer, and starts with the main camera's.
    bool Setup(COsdMgr& osd, const ControlPanelSetup& setup) override;

    /// For IDC_OSD_CAPTURE_MODE the value is a ModeFrame, for IDC_CMD_SWITCH_CAMERA a CameraModule.
    void SyncWithCommand(UINT command, int value);

private:
    std::vector<ControlPanelItem> OfferedItems(std::vector<ControlPanelItem> items, CameraModule camera) const;
    void ShowModesOf(CameraModule camera);

    ICaptureModeHost& m_modes;
    CameraModule m_shownCamera = CameraModule::Main;
    Pages m_otherPages;  ///< the other camera's, as they were left
};
