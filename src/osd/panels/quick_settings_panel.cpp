/*
 * Extends the grid with a brightness scale that takes its place, and closes the gaps that hidden
 * items would leave. Open packs the visible items together before the base class draws them, and
 * Close puts the old order back. Choosing the brightness item opens the scale, and m_bScaleOpen
 * then decides what the arrow keys do and how long the panel stays. The panel only reports a wish
 * to change the exposure; marks and text move when SetItemState receives the new index.
 */
#include "osd/panels/quick_settings_panel.h"

#include <algorithm>
#include <array>

#include "foundation/string_ids.h"
#include "foundation/utility_library.h"
#include "osd/osd_manager.h"
#include "osd/picture_ids.h"
#include "platform/window/keys.h"

namespace {

constexpr UINT kScaleAutoCloseMs = 5000;
constexpr int kExposuresPerMark = 2;

struct ExposureLook {
    int mark;
    const char16_t* text;
};

// Half steps share the mark of the next whole step away from zero, so -0.5 is shown at the mark of
// -1.0, and the middle mark means exactly 0.0.
constexpr std::array<ExposureLook, 9> kExposures{{
    {0, u"-2.0"},
    {0, u"-1.5"},
    {1, u"-1.0"},
    {1, u"-0.5"},
    {2, u"0.0"},
    {3, u"+0.5"},
    {3, u"+1.0"},
    {4, u"+1.5"},
    {4, u"+2.0"},
}};

constexpr UINT kButtonsUnderScale[] = {IDC_CMD_ALBUM,        IDC_OSD_ALBUM_BACK,      IDC_CMD_CONTROL_PANEL_1,
                                       IDC_OSD_PANEL_1_BACK, IDC_CMD_CONTROL_PANEL_2, IDC_OSD_PANEL_2_BACK};

}  // namespace

ControlPanelSetup QuickSettingsSetup() {
    // Six items fill the one page of 2 by 3 exactly, so no paging items are added; CloseGaps and
    // RestoreOrder work on the first page only.
    return {
        .titleId = IDS_QUICK_SETTINGS,
        .columns = 2,
        .rows = 3,
        .items = {{IDC_CMD_WHITE_BALANCE, IDP_PANEL_WHITE_BALANCE, IDS_ITEM_WHITE_BALANCE, 10},
                  {IDC_CMD_EXPOSURE, IDP_PANEL_BRIGHTNESS, IDS_PANEL_BRIGHTNESS, 2},
                  {IDC_CMD_ISO, IDP_PANEL_ISO, IDS_ITEM_ISO, 12},
                  {IDC_CMD_STORAGE, IDP_PANEL_STORAGE, IDS_ITEM_STORAGE, 10},
                  {IDC_CMD_SELFTIMER_ALT, IDP_PANEL_SELFTIMER, IDS_ITEM_SELFTIMER, 6},
                  {IDC_CMD_MENU, IDP_PANEL_MENU, IDS_PANEL_MENU, 2}},
        .opener = IDC_CMD_CONTROL_PANEL_2,
        .secondOpener = IDC_OSD_PANEL_2_BACK,
    };
}

void CQuickSettingsPanel::Open(bool redraw) {
    // An open panel is packed already, and packing again would add its changed order to
    // m_keptOrder.
    if (Osd() != nullptr && !IsOpen()) {
        CloseGaps();
    }
    CControlPanel::Open(redraw);
    // The host may have refused, and then the packing has to be undone here.
    if (!IsOpen()) {
        RestoreOrder();
    }
}

void CQuickSettingsPanel::Close(bool redraw) {
    if (m_bScaleOpen) {
        CloseExposureScale();
    }
    // Without a saved order this does nothing, so closing a closed panel is harmless.
    RestoreOrder();
    CControlPanel::Close(redraw);
}

void CQuickSettingsPanel::CloseGaps() {
    Pages& pages = ShownPages();
    pages.current = 0;
    for (const ControlPanelItem& item : pages.slots) {
        m_keptOrder.push_back(item.command);
    }
    // The last slot keeps its item. Not the ranges form: clang cannot build the subrange that it returns over a span
    // with GCC 12's library.
    const auto movable = std::span(pages.slots).first(std::min<std::size_t>(pages.slots.size(), PageSize() - 1));
    // If ISO is hidden, storage and self-timer each move up one slot, ISO goes behind them, and
    // the menu stays last.
    std::stable_partition(movable.begin(), movable.end(), [](const ControlPanelItem& item) { return item.visible; });
}

/// Only the order goes back: the states that changed meanwhile stay.
void CQuickSettingsPanel::RestoreOrder() {
    // Taking the list out leaves it empty for the next Open.
    const std::vector<UINT> order = std::exchange(m_keptOrder, {});
    const auto movable = std::span(ShownPages().slots).first(std::min<std::size_t>(order.size(), PageSize()));
    // Each item is sorted by the place of its command in the saved order.
    std::ranges::sort(movable, {},
                      [&](const ControlPanelItem& item) { return std::ranges::find(order, item.command); });
}

void CQuickSettingsPanel::SetItemState(UINT command, int state, bool visible) {
    // The brightness item's own slot is never changed: its state is an index into kExposures and
    // goes to the scale, even while that is hidden, and `visible` is ignored.
    if (command != IDC_CMD_EXPOSURE) {
        CControlPanel::SetItemState(command, state, visible);
    } else if (Osd() != nullptr && state >= 0 && state < std::ssize(kExposures)) {
        ShowExposure(state);
    }
}

void CQuickSettingsPanel::ShowExposure(int index) {
    const ExposureLook& look = kExposures[index];
    for (int mark = 0; mark < kEvStepCount; ++mark) {
        const EvStepFrame frame = mark == look.mark ? EvStepFrame::Current : EvStepFrame::Other;
        Osd()->SetState(IDC_OSD_EV_STEP + mark, frame);
        Osd()->SetState(IDC_OSD_EV_STEP_BACK + mark, frame);
    }
    Osd()->SetText(IDC_OSD_EV_VALUE, look.text);
    Osd()->SetText(IDC_OSD_EV_VALUE_BACK, look.text);
}

PanelResult CQuickSettingsPanel::OnCommand(UINT id, int& exposure) {
    if (IsOpen() && id >= IDC_OSD_EV_STEP && id < IDC_OSD_EV_STEP + kEvStepCount) {
        // A tap can choose whole steps only: mark 3 gives index 6, which is +1.0.
        exposure = static_cast<int>(id - IDC_OSD_EV_STEP) * kExposuresPerMark;
        return PanelResult::Exposure;
    }
    if (IsOpen() && id == IDC_CMD_EXPOSURE) {
        OpenExposureScale();
        return PanelResult::Handled;
    }
    return CControlPanel::OnCommand(id, exposure);
}

PanelResult CQuickSettingsPanel::OnKeyDown(UINT key) {
    // No index is passed on here; the caller has to tell the direction from the key.
    const bool changesExposure = m_bScaleOpen && (key == VK_LEFT || key == VK_RIGHT);
    return changesExposure ? PanelResult::Exposure : CControlPanel::OnKeyDown(key);
}

void CQuickSettingsPanel::StartAutoCloseTimer() {
    if (m_bScaleOpen) {
        ArmAutoClose(kScaleAutoCloseMs);
    } else {
        CControlPanel::StartAutoCloseTimer();
    }
}

void CQuickSettingsPanel::OpenExposureScale() {
    // Set before StartAutoCloseTimer below, which chooses the shorter period by it.
    m_bScaleOpen = true;
    {
        const Batch batch(*this);
        HideGrid();
        for (const UINT button : kButtonsUnderScale) {
            // Only buttons that were visible are noted, so that closing the scale does not show
            // one that was hidden before.
            if (Osd()->IsVisible(button)) {
                m_hiddenByScale.push_back(button);
                Osd()->Hide(button);
            }
        }
        Osd()->SetText(IDC_OSD_EV_TITLE, LoadText(IDS_PANEL_BRIGHTNESS));
        Osd()->SetText(IDC_OSD_EV_TITLE_BACK, LoadText(IDS_PANEL_BRIGHTNESS));
        ShowScaleControls(true);
    }
    PaintNow();
    StartAutoCloseTimer();
}

void CQuickSettingsPanel::CloseExposureScale() {
    m_bScaleOpen = false;
    // The batch lasts to the end of the function and the grid is not drawn again, as Close goes on
    // to hide it.
    const Batch batch(*this);
    ShowScaleControls(false);
    for (const UINT button : std::exchange(m_hiddenByScale, {})) {
        Osd()->Show(button);
    }
}

void CQuickSettingsPanel::ShowScaleControls(bool show) {
    Osd()->Show({IDC_OSD_EV_TITLE, IDC_OSD_EV_TITLE_BACK, IDC_OSD_EV_VALUE, IDC_OSD_EV_VALUE_BACK, IDC_CMD_EV_UP,
                 IDC_OSD_EV_UP_BACK, IDC_CMD_EV_DOWN, IDC_OSD_EV_DOWN_BACK},
                show);
    Osd()->ShowRange(IDC_OSD_EV_STEP, kEvStepCount, show);
    Osd()->ShowRange(IDC_OSD_EV_STEP_BACK, kEvStepCount, show);
}
