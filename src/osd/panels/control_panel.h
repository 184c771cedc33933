// A grid of buttons that opens over the preview. A tap posts the button's command; the panel itself only turns its
// pages, shows states and has itself closed after a while. All calls come from the user-interface thread.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "osd/control_ids.h"
#include "platform/graphics/color.h"

class COsdMgr;

inline constexpr UINT IDC_CPANEL_NEXT_PAGE = 7119;  ///< The commands of the two paging items.
inline constexpr UINT IDC_CPANEL_PREVIOUS_PAGE = 7120;

/// What a panel needs of the application.
class IControlPanelHost {
public:
    virtual DWORD GetCurrentMode() const = 0;
    virtual bool MayOpenControlPanel() const = 0;
    /// Notes that a panel has opened or closed.
    virtual void SetControlPanelMode(bool open) = 0;
    /// While it is on, paints only collect their area.
    virtual void DeferPainting(bool defer) = 0;
    /// Brings the controls around the panel up to date, and paints.
    virtual void UpdateOsdAroundPanel() = 0;

protected:
    ~IControlPanelHost() = default;
};

struct ControlPanelItem {
    UINT command = 0;  ///< 0 in an empty slot
    UINT icon = 0;
    UINT label = 0;
    int stateCount = 1;  ///< with the pressed looks
    int state = 0;
    bool visible = true;
};

struct ControlPanelSetup {
    UINT titleId = 0;
    int columns = 0;
    int rows = 0;
    std::vector<ControlPanelItem> items;
    UINT opener = 0;  ///< the icon that opens the panel, and its copy in the second layer
    UINT secondOpener = 0;
};

enum class PanelResult {
    NotHandled = 0,
    Handled = 1,
    Closed = 2,
    Exposure = 3,  ///< the caller is to change the brightness
};

/// Spreads the items over pages of `pageSize` slots, with the paging items between them.
std::vector<ControlPanelItem> BuildPanelSlots(std::span<const ControlPanelItem> items, int pageSize);

/// Does nothing before its Setup.
class CControlPanel {
public:
    explicit CControlPanel(IControlPanelHost& host) : m_host(host) {}
    virtual ~CControlPanel() = default;
    CControlPanel(const CControlPanel&) = delete;
    CControlPanel& operator=(const CControlPanel&) = delete;

    /// `osd` holds the main set and outlives the panel. False without items, or for a grid that the set cannot show.
    virtual bool Setup(COsdMgr& osd, const ControlPanelSetup& setup);

    /// The host may refuse it. With `redraw`, the screen is up to date afterwards.
    virtual void Open(bool redraw);
    virtual void Close(bool redraw);
    bool IsOpen() const { return m_bOpen; }

    virtual void SetItemState(UINT command, int state, bool visible);

    /// `exposure` is set, to an index from 0 to 8, with PanelResult::Exposure.
    virtual PanelResult OnCommand(UINT id, int& exposure);
    virtual PanelResult OnKeyDown(UINT key);

    /// Starts CONTROL_PANEL_TIMEOUT_EVENT anew; the owner closes the panel when it fires.
    virtual void StartAutoCloseTimer();

protected:
    struct Pages {
        std::vector<ControlPanelItem> slots;
        int current = 0;
    };

    /// Runs changes to the controls without a paint for each, and leaves the window invalid.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(CControlPanel& panel);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        CControlPanel& m_panel;
    };

    /// Null before Setup.
    COsdMgr* Osd() const { return m_pOsd; }
    int PageSize() const { return m_nPageSize; }
    Pages& ShownPages() { return m_pages; }

    void DrawPage();
    void HideGrid();
    void PaintNow() const;
    void ArmAutoClose(UINT periodMs) const;
    /// `state` is the look while the panel is closed.
    void SetOpenerState(int state);

private:
    std::span<ControlPanelItem> ItemsOnPage();
    void DrawSlot(int slot, const ControlPanelItem& item);
    void TurnPage(int step);
    void ChooseSlot(int slot);
    /// An opener's strip holds its closed looks and then its open ones.
    int OpenLookOffset(UINT opener) const;
    void MoveOpenerLooks(int sign);

    IControlPanelHost& m_host;
    COsdMgr* m_pOsd = nullptr;
    std::u16string m_title;
    int m_nPageSize = 0;
    Pages m_pages;
    std::vector<UINT> m_openers;
    COLORREF m_labelColor = kBlack;
    bool m_bOpen = false;
};
