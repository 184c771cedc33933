/*
 * Lays items out in one flat list of slots and shows it a page at a time through a fixed set of
 * icon and label controls. Setup must succeed first; Open then draws the current page and starts
 * the timer, and Close undoes both. A tap on a slot reaches OnCommand as the slot's id, and
 * ChooseSlot posts the command of the item shown there. The paging items work the same way: their
 * posted commands come back to OnCommand, which turns the page.
 */
#include "osd/panels/control_panel.h"

#include <algorithm>

#include "foundation/log.h"
#include "foundation/string_ids.h"
#include "foundation/timer_ids.h"
#include "foundation/utility_library.h"
#include "imaging/display/paint_coalescer.h"
#include "osd/osd_manager.h"
#include "osd/picture_ids.h"
#include "platform/window/keys.h"
#include "platform/window/message_ids.h"
#include "platform/window/messages.h"

namespace {

constexpr std::size_t kMaxSlots = 24;
constexpr int kSmallestPage = 3;  ///< room for an item between the two paging items
constexpr UINT kLastSlotCommand = 7118;
constexpr UINT kAutoCloseMs = 10000;

constexpr ControlPanelItem kNextPage{IDC_CPANEL_NEXT_PAGE, IDP_PANEL_NEXT_PAGE, IDS_PANEL_NEXT_PAGE, 2};
constexpr ControlPanelItem kPreviousPage{IDC_CPANEL_PREVIOUS_PAGE, IDP_PANEL_PREVIOUS_PAGE, IDS_PANEL_PREVIOUS_PAGE, 2};
constexpr ControlPanelItem kEmptySlot{.visible = false};

}  // namespace

std::vector<ControlPanelItem> BuildPanelSlots(std::span<const ControlPanelItem> items, int pageSize) {
    std::vector<ControlPanelItem> slots;
    const auto take = [&](std::size_t count) {
        slots.insert(slots.end(), items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count));
        items = items.subspan(count);
    };
    if (std::ssize(items) <= pageSize) {
        take(items.size());
    } else {
        // With 12 items and 6 slots a page, the first page takes 5 items and the next-page item,
        // the second takes 4 and both paging items, and the last takes 3, two empty slots and the
        // previous-page item: 18 slots. The padding keeps the previous-page item in the last slot
        // of its page.
        take(pageSize - 1);
        slots.push_back(kNextPage);
        while (std::ssize(items) >= pageSize) {
            take(pageSize - 2);
            slots.insert(slots.end(), {kPreviousPage, kNextPage});
        }
        const std::size_t emptySlots = pageSize - 1 - items.size();
        take(items.size());
        slots.insert(slots.end(), emptySlots, kEmptySlot);
        slots.push_back(kPreviousPage);
    }
    // This only shortens the list; at 6 slots a page, 24 slots make four pages.
    slots.resize(std::min(slots.size(), kMaxSlots));
    return slots;
}

CControlPanel::Batch::Batch(CControlPanel& panel) : m_panel(panel) {
    m_panel.m_host.DeferPainting(true);
}

CControlPanel::Batch::~Batch() {
    // Deferral ends before the whole window is invalidated. Nothing is painted here, so a caller
    // that wants the result at once paints after the batch has gone out of scope.
    m_panel.m_host.DeferPainting(false);
    COmbrixPaint::InvalidateRect(m_panel.m_pOsd->GetOwner(), std::nullopt, false);
}

bool CControlPanel::Setup(COsdMgr& osd, const ControlPanelSetup& setup) {
    const int pageSize = setup.columns * setup.rows;
    // All checks come before the first assignment, so a refused setup leaves the panel unchanged.
    // The lower limit also lets BuildPanelSlots finish: with 2 slots a page its loop would take no
    // items and never end.
    if (setup.items.empty() || pageSize < kSmallestPage || pageSize > kPanelSlotCount) {
        return false;
    }
    m_pOsd = &osd;
    m_title = LoadText(setup.titleId);
    m_nPageSize = pageSize;
    m_pages = {BuildPanelSlots(setup.items, pageSize)};
    m_openers = {setup.opener, setup.secondOpener};
    m_labelColor = ReadOsdColor(u"ControlPanelTxt", kBlack);
    return true;
}

void CControlPanel::Open(bool redraw) {
    if (m_pOsd == nullptr) {
        return;
    }
    AppLog(u" : ++Open Contorl Panel : CurrentMode : 0x%x", m_host.GetCurrentMode());
    if (m_host.MayOpenControlPanel()) {
        m_bOpen = true;
        m_host.SetControlPanelMode(true);
        {
            // The inner scope ends the deferral before the host is asked to paint below.
            const Batch batch(*this);
            MoveOpenerLooks(+1);
            DrawPage();
        }
        if (redraw) {
            m_host.UpdateOsdAroundPanel();
        }
        StartAutoCloseTimer();
    }
    AppLog(u" : --Open Contorl Panel");
}

void CControlPanel::Close(bool redraw) {
    if (m_pOsd == nullptr) {
        return;
    }
    AppLog(u" : ++Close Contorl Panel : CurrentMode : 0x%x", m_host.GetCurrentMode());
    // The exchange lets only the first of several calls through; otherwise the openers' looks
    // would be moved back twice.
    if (std::exchange(m_bOpen, false)) {
        m_host.SetControlPanelMode(false);
        {
            const Batch batch(*this);
            MoveOpenerLooks(-1);
            HideGrid();
        }
        if (redraw) {
            m_host.UpdateOsdAroundPanel();
        }
        KillTimer(m_pOsd->GetOwner(), CONTROL_PANEL_TIMEOUT_EVENT);
    }
    AppLog(u" : --Close Contorl Panel");
}

void CControlPanel::SetItemState(UINT command, int state, bool visible) {
    const auto item = std::ranges::find(m_pages.slots, command, &ControlPanelItem::command);
    if (item == m_pages.slots.end() || (item->state == state && item->visible == visible)) {
        return;
    }
    // The item is updated even when it is not on screen, and DrawPage uses the new values later.
    item->state = state;
    item->visible = visible;
    // The slots' controls serve every page of every panel, and give way to the brightness scale.
    const auto index = static_cast<int>(item - m_pages.slots.begin());
    // At 6 slots a page, index 7 is slot 1 of page 1, both counted from 0.
    if (m_bOpen && index / m_nPageSize == m_pages.current && m_pOsd->IsVisible(IDC_CPANEL_FRAME)) {
        DrawSlot(index % m_nPageSize, *item);
    }
}

PanelResult CControlPanel::OnCommand(UINT id, int& /*exposure*/) {
    if (!m_bOpen) {
        return PanelResult::NotHandled;
    }
    if (id >= IDC_CPANEL_SLOT && id <= kLastSlotCommand) {
        ChooseSlot(static_cast<int>(id - IDC_CPANEL_SLOT));
    } else if (id == IDC_CPANEL_NEXT_PAGE || id == IDC_CPANEL_PREVIOUS_PAGE) {
        TurnPage(id == IDC_CPANEL_NEXT_PAGE ? +1 : -1);
    } else {
        return PanelResult::NotHandled;
    }
    return PanelResult::Handled;
}

PanelResult CControlPanel::OnKeyDown(UINT key) {
    if (!m_bOpen) {
        return PanelResult::NotHandled;
    }
    if (key == VK_RETURN) {
        Close(true);
        return PanelResult::Closed;
    }
    return key >= VK_LEFT && key <= VK_DOWN ? PanelResult::Handled : PanelResult::NotHandled;
}

void CControlPanel::StartAutoCloseTimer() {
    ArmAutoClose(kAutoCloseMs);
}

void CControlPanel::ArmAutoClose(UINT periodMs) const {
    if (m_pOsd != nullptr) {
        // Setting a timer with an id that is already running replaces it, so the full period
        // starts again.
        SetTimer(m_pOsd->GetOwner(), CONTROL_PANEL_TIMEOUT_EVENT, periodMs);
    }
}

std::span<ControlPanelItem> CControlPanel::ItemsOnPage() {
    // The current page must lie within the list, which TurnPage ensures. The last page may be
    // short, and the span is valid only until the slots are replaced.
    const auto rest = std::span(m_pages.slots).subspan(static_cast<std::size_t>(m_pages.current) * m_nPageSize);
    return rest.first(std::min<std::size_t>(rest.size(), m_nPageSize));
}

void CControlPanel::ChooseSlot(int slot) {
    const auto items = ItemsOnPage();
    if (slot < std::ssize(items) && items[slot].command != 0) {
        const HWND owner = m_pOsd->GetOwner();
        // Posting lets the tap's own handler return before the command is carried out.
        PostMessage(owner, WM_COMMAND, items[slot].command, owner.Value());
    }
}

void CControlPanel::TurnPage(int step) {
    const int page = m_pages.current + step;
    // With 12 slots and 6 a page, page 1 starts at slot 6 and is accepted; page 2 would start at
    // 12 and is refused.
    if (page < 0 || page * m_nPageSize >= std::ssize(m_pages.slots)) {
        return;
    }
    m_pages.current = page;
    {
        const Batch batch(*this);
        DrawPage();
    }
    PaintNow();
}

void CControlPanel::DrawPage() {
    m_pOsd->SetText(IDC_CPANEL_TITLE, m_title);
    m_pOsd->Show({IDC_CPANEL_TITLE, IDC_CPANEL_HEADER, IDC_CPANEL_FRAME});
    const auto items = ItemsOnPage();
    // The loop covers every slot control, not just the page size, so that leftovers of a fuller
    // page or a larger panel are hidden.
    for (int slot = 0; slot < kPanelSlotCount; ++slot) {
        DrawSlot(slot, slot < std::ssize(items) ? items[slot] : kEmptySlot);
    }
}

void CControlPanel::DrawSlot(int slot, const ControlPanelItem& item) {
    const UINT icon = IDC_CPANEL_SLOT + slot;
    const UINT label = IDC_CPANEL_LABEL + slot;
    // An empty slot skips the settings and is only hidden. Any other item sets them all, because
    // the controls may still hold those of another item.
    if (item.command != 0) {
        m_pOsd->Command(icon, OSDCMD_SET_STATE_COUNT, item.stateCount);
        m_pOsd->SetState(icon, item.state);
        m_pOsd->SetImage(icon, item.icon);
        m_pOsd->SetTextColor(label, m_labelColor);
        m_pOsd->SetText(label, LoadText(item.label));
        m_pOsd->LinkLabel(icon, label, m_labelColor);
    }
    m_pOsd->Show({icon, label}, item.visible);
}

void CControlPanel::HideGrid() {
    m_pOsd->Hide({IDC_CPANEL_TITLE, IDC_CPANEL_HEADER, IDC_CPANEL_FRAME});
    m_pOsd->HideRange(IDC_CPANEL_SLOT, kPanelSlotCount);
    m_pOsd->HideRange(IDC_CPANEL_LABEL, kPanelSlotCount);
}

void CControlPanel::PaintNow() const {
    COmbrixPaint::UpdateWindow(m_pOsd->GetOwner());
}

int CControlPanel::OpenLookOffset(UINT opener) const {
    // A strip of 4 looks gives 2, so closed look 1 becomes 3 while the panel is open. An id
    // without a control gives 0.
    return m_pOsd->Command(opener, OSDCMD_GET_STATE_COUNT) / 2;
}

void CControlPanel::MoveOpenerLooks(int sign) {
    for (const UINT opener : m_openers) {
        m_pOsd->SetState(opener, m_pOsd->GetState(opener) + sign * OpenLookOffset(opener));
    }
}

void CControlPanel::SetOpenerState(int state) {
    for (const UINT opener : m_openers) {
        // Adding the offset while open keeps the opener's open look, and lets Close subtract it
        // again to arrive at `state`.
        m_pOsd->SetState(opener, state + (m_bOpen ? OpenLookOffset(opener) : 0));
    }
}
