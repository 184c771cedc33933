/*
 * Runs the quick settings panel and the capture mode panel on the controls of the main screen,
 * with the fixture itself as their host. Commands, keys and item states go into a panel, and the
 * tests read back pictures, control states or the whole painted screen. Both panels share that
 * screen and the host's flag for an open panel, so an open one keeps the other shut. One test
 * needs neither: it checks how a list of items is cut into pages of slots.
 */
#include "osd/descriptors/descriptor_sets.h"
#include "osd/panels/capture_mode_panel.h"
#include "osd/panels/quick_settings_panel.h"
#include "osd/picture_ids.h"
#include "osd/toolkit/osd_screen.h"
#include "platform/window/keys.h"

using testing::ElementsAre;

namespace {

class ControlPanelTest : public testing::Test, public ICaptureModeHost {
protected:
    ControlPanelTest() {
        EXPECT_TRUE(m_quick.Setup(m_screen.osd, QuickSettingsSetup()));
        EXPECT_TRUE(m_modes.Setup(m_screen.osd, CaptureModeSetup()));
    }

    DWORD GetCurrentMode() const override { return 0; }
    bool MayOpenControlPanel() const override { return !m_panelMode; }
    void SetControlPanelMode(bool open) override { m_panelMode = open; }
    void DeferPainting(bool) override {}
    void UpdateOsdAroundPanel() override {}
    bool OffersCaptureMode(ProfileType type, CameraModule camera) const override {
        // The main camera offers each mode, the second one just video, which gives the two cameras
        // different numbers of pages.
        return camera == CameraModule::Main || type == ProfileType::Video;
    }
    bool IsSecondCameraMirrored() const override { return false; }

    /// The picture in each slot, or 0.
    std::vector<UINT> Shown() {
        std::vector<UINT> pictures;
        for (UINT id = IDC_CPANEL_SLOT; id < IDC_CPANEL_SLOT + kPanelSlotCount; ++id) {
            pictures.push_back(m_screen.osd.IsVisible(id) ? m_screen.osd.GetImage(id) : 0);
        }
        return pictures;
    }

    test::OsdScreen m_screen{MakeMainDescriptors()};
    bool m_panelMode = false;
    int m_exposure = -1;
    // The panels take a reference to the fixture while it is still being built; declared after the
    // screen, they are destroyed before it.
    CQuickSettingsPanel m_quick{*this};
    CCaptureModePanel m_modes{*this};
};

// With six slots, up to six items need no paging. Beyond that the last slot of a page turns it: 11
// items fall into 5, then 4 followed by both paging items, then 2 with empty slots before the "<".
TEST(PanelSlots, PagingItemsAppearOnlyWhereTheyAreNeeded) {
    const std::pair<int, std::string> cases[] = {
        {5, "xxxxx"}, {6, "xxxxxx"}, {7, "xxxxx>xx...<"}, {10, "xxxxx>xxxxx<"}, {11, "xxxxx>xxxx<>xx...<"},
    };
    for (const auto& [count, expected] : cases) {
        std::string slots;
        for (const ControlPanelItem& slot : BuildPanelSlots(std::vector<ControlPanelItem>(count, {1}), 6)) {
            slots += slot.command == IDC_CPANEL_NEXT_PAGE       ? '>'
                     : slot.command == IDC_CPANEL_PREVIOUS_PAGE ? '<'
                     : slot.visible                             ? 'x'
                                                                : '.';
        }
        EXPECT_EQ(slots, expected);
    }
}

TEST_F(ControlPanelTest, HiddenItemsCloseUpAndStatesOutlastTheClosing) {
    m_quick.SetItemState(IDC_CMD_ISO, 0, false);
    m_quick.Open(true);
    // Without ISO, storage and self-timer move up one slot; the gap opens before the menu item,
    // which keeps the last slot.
    EXPECT_THAT(Shown(), ElementsAre(IDP_PANEL_WHITE_BALANCE, IDP_PANEL_BRIGHTNESS, IDP_PANEL_STORAGE,
                                     IDP_PANEL_SELFTIMER, 0, IDP_PANEL_MENU));
    m_quick.SetItemState(IDC_CMD_SELFTIMER_ALT, 2, true);
    EXPECT_EQ(m_screen.osd.GetState(IDC_CPANEL_SLOT + 3), 2);
    EXPECT_EQ(m_quick.OnKeyDown(VK_RETURN), PanelResult::Closed);

    m_quick.SetItemState(IDC_CMD_ISO, 0, true);
    m_quick.Open(true);
    EXPECT_EQ(Shown()[2], IDP_PANEL_ISO);
    EXPECT_EQ(m_screen.osd.GetState(IDC_CPANEL_SLOT + 4), 2);
}

TEST_F(ControlPanelTest, AStateTouchesTheControlsOnlyWhileItsItemIsShown) {
    m_modes.Open(true);
    m_quick.Open(true);
    EXPECT_FALSE(m_quick.IsOpen());
    const std::vector<WORD> firstPage = m_screen.Paint();
    m_quick.SetItemState(IDC_CMD_ISO, 1, false);
    m_modes.SetItemState(IDC_CMD_SELECT_MODE_BY_TYPE + static_cast<UINT>(ProfileType::Sport), 1, false);
    m_modes.OnCommand(IDC_CPANEL_PREVIOUS_PAGE, m_exposure);
    EXPECT_TRUE(m_screen.Paint() == firstPage);
}

TEST_F(ControlPanelTest, EachCameraKeepsItsModesAndItsPage) {
    m_modes.Open(true);
    m_modes.OnCommand(IDC_CPANEL_NEXT_PAGE, m_exposure);
    m_modes.OnCommand(IDC_CPANEL_NEXT_PAGE, m_exposure);
    m_modes.SyncWithCommand(IDC_CMD_SWITCH_CAMERA, static_cast<int>(CameraModule::Second));
    EXPECT_THAT(Shown(), ElementsAre(IDP_PANEL_VIDEO, 0, 0, 0, 0, 0));
    m_modes.SyncWithCommand(IDC_CMD_SWITCH_CAMERA, static_cast<int>(CameraModule::Main));
    // A middle page would end in the next-page item, so the previous-page item in the last slot
    // means that the main camera is still on its last page.
    EXPECT_EQ(Shown().back(), IDP_PANEL_PREVIOUS_PAGE);

    m_modes.SyncWithCommand(IDC_OSD_CAPTURE_MODE, 3);
    EXPECT_EQ(m_screen.osd.GetState(IDC_CMD_CONTROL_PANEL_1), 13);
    m_modes.Close(true);
    EXPECT_EQ(m_screen.osd.GetState(IDC_CMD_CONTROL_PANEL_1), 3);
}

TEST_F(ControlPanelTest, TheBrightnessScaleReportsChoicesAndGivesTheScreenBack) {
    m_screen.osd.Show(IDC_CMD_CONTROL_PANEL_2);
    const std::vector<WORD> closed = m_screen.Paint();
    m_quick.Open(true);
    EXPECT_EQ(m_quick.OnKeyDown(VK_LEFT), PanelResult::Handled);
    m_quick.OnCommand(IDC_CMD_EXPOSURE, m_exposure);
    EXPECT_EQ(m_quick.OnKeyDown(VK_LEFT), PanelResult::Exposure);
    EXPECT_EQ(m_quick.OnCommand(IDC_OSD_EV_STEP + 3, m_exposure), PanelResult::Exposure);
    EXPECT_EQ(m_exposure, 6);
    m_quick.SetItemState(IDC_CMD_EXPOSURE, 3, true);
    EXPECT_EQ(m_screen.osd.GetState(IDC_OSD_EV_STEP + 1), static_cast<int>(EvStepFrame::Current));

    // The scale is still open here, so closing the panel has to remove both for the two paintings
    // to match.
    m_quick.Close(true);
    EXPECT_TRUE(m_screen.Paint() == closed);
}

}  // namespace
