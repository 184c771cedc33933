/*
 * Builds the list of capture modes and shows those that the camera in use offers. Setup filters
 * the list through the host once for the main and once for the second camera, which gives two sets
 * of pages: one for the base class to show and one kept aside. SyncWithCommand follows mode and
 * camera changes; a change of camera swaps the sets, so each keeps the page it was left on.
 */
#include "osd/panels/capture_mode_panel.h"

#include <utility>

#include "foundation/string_ids.h"
#include "osd/picture_ids.h"

namespace {

constexpr ControlPanelItem ModeItem(ProfileType type, UINT icon, UINT label) {
    // OfferedItems subtracts the same base id to get the type back, so the two must change
    // together.
    return {IDC_CMD_SELECT_MODE_BY_TYPE + static_cast<UINT>(type), icon, label, 2};
}

}  // namespace

ControlPanelSetup CaptureModeSetup() {
    using enum ProfileType;
    return {
        .titleId = IDS_CAPTURE_MODES_TITLE,
        .columns = 2,
        .rows = 3,
        .items = {ModeItem(Photo, IDP_PANEL_PHOTO, IDS_MODE_PHOTO), ModeItem(Video, IDP_PANEL_VIDEO, IDS_MODE_VIDEO),
                  ModeItem(Panorama, IDP_PANEL_PANORAMA, IDS_MODE_PANORAMA),
                  ModeItem(MmsVideo, IDP_PANEL_MMS_VIDEO, IDS_MODE_MMS_VIDEO),
                  ModeItem(Contact, IDP_PANEL_CONTACT, IDS_MODE_CONTACT),
                  ModeItem(Burst, IDP_PANEL_BURST, IDS_MODE_BURST), ModeItem(Theme, IDP_PANEL_THEME, IDS_MODE_THEME),
                  ModeItem(Sport, IDP_PANEL_SPORT, IDS_MODE_SPORT),
                  ModeItem(VideoShare, IDP_PANEL_VIDEO_SHARE, IDS_MODE_VIDEO_SHARE),
                  ModeItem(GpsPhoto, IDP_PANEL_GPS_PHOTO, IDS_MODE_GPS_PHOTO)},
        .opener = IDC_CMD_CONTROL_PANEL_1,
        .secondOpener = IDC_OSD_PANEL_1_BACK,
    };
}

bool CCaptureModePanel::Setup(COsdMgr& osd, const ControlPanelSetup& setup) {
    ControlPanelSetup offered = setup;
    offered.items = OfferedItems(setup.items, CameraModule::Main);
    // The base class goes first because it sets PageSize(), which the second camera's pages need
    // below. It refuses an empty list, so Setup fails when the main camera offers no mode.
    if (!CControlPanel::Setup(osd, offered)) {
        return false;
    }
    m_shownCamera = CameraModule::Main;
    m_otherPages = {BuildPanelSlots(OfferedItems(setup.items, CameraModule::Second), PageSize())};
    return true;
}

std::vector<ControlPanelItem> CCaptureModePanel::OfferedItems(std::vector<ControlPanelItem> items,
                                                              CameraModule camera) const {
    std::erase_if(items, [&](const ControlPanelItem& item) {
        return !m_modes.OffersCaptureMode(ProfileType{item.command - IDC_CMD_SELECT_MODE_BY_TYPE}, camera);
    });
    return items;
}

void CCaptureModePanel::SyncWithCommand(UINT command, int value) {
    if (Osd() == nullptr) {
        return;
    }
    if (command == IDC_OSD_CAPTURE_MODE) {
        SetOpenerState(value);
    } else if (command == IDC_CMD_SWITCH_CAMERA) {
        // Mirroring is a step from the second camera, whose modes are then shown already.
        const auto camera = static_cast<CameraModule>(value);
        if (camera == CameraModule::Main || (camera == CameraModule::Second && !m_modes.IsSecondCameraMirrored())) {
            ShowModesOf(camera);
        }
    }
}

void CCaptureModePanel::ShowModesOf(CameraModule camera) {
    // A repeated call for the same camera ends here, since another swap would bring back the wrong
    // pages.
    if (std::exchange(m_shownCamera, camera) == camera) {
        return;
    }
    std::swap(ShownPages(), m_otherPages);
    // A closed panel needs no drawing: Open draws whichever pages are then in place.
    if (IsOpen()) {
        const Batch batch(*this);
        DrawPage();
    }
}
