// The panel of the settings that are changed most, with the brightness scale that opens in its place.
#pragma once

#include "osd/panels/control_panel.h"

ControlPanelSetup QuickSettingsSetup();

class CQuickSettingsPanel final : public CControlPanel {
public:
    using CControlPanel::CControlPanel;

    /// Hidden items leave no gaps: the others move up for as long as the panel is open.
    void Open(bool redraw) override;
    void Close(bool redraw) override;

    /// The state of IDC_CMD_EXPOSURE is the brightness, from 0 to 8.
    void SetItemState(UINT command, int state, bool visible) override;

    PanelResult OnCommand(UINT id, int& exposure) override;
    PanelResult OnKeyDown(UINT key) override;
    void StartAutoCloseTimer() override;

private:
    void CloseGaps();
    void RestoreOrder();
    void ShowExposure(int index);
    void OpenExposureScale();
    void CloseExposureScale();
    void ShowScaleControls(bool show);

    std::vector<UINT> m_keptOrder;      ///< the slots' commands before the gaps were closed
    std::vector<UINT> m_hiddenByScale;  ///< the buttons whose place the scale has taken
    bool m_bScaleOpen = false;
};
