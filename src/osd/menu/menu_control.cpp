// Opening and closing the menu, and what each key and command goes to.
#include "osd/menu/menu_control.h"

#include <algorithm>
#include <utility>

#include "foundation/string_ids.h"
#include "foundation/utility_library.h"
#include "osd/control_ids.h"
#include "osd/osd_manager.h"
#include "osd/picture_ids.h"
#include "platform/core/clock.h"
#include "platform/window/keys.h"
#include "platform/window/message_box.h"
#include "platform/window/message_ids.h"
#include "platform/window/messages.h"

namespace {

constexpr int kOptionIdCount = 8;
constexpr UINT kNextPageText = IDC_MENU_VALUE + kMenuRowCount + 1;

struct IdRange {
    UINT first;
    int count = 1;

    constexpr std::optional<int> IndexOf(UINT id) const {
        return id >= first && id < first + count ? std::optional(static_cast<int>(id - first)) : std::nullopt;
    }
};

constexpr IdRange kRowTitles{IDC_MENU_ITEM, kMenuRowCount + 1};
constexpr IdRange kRowValues{IDC_MENU_VALUE, kMenuRowCount};
constexpr IdRange kOptionTexts{IDC_MENU_OPTION, kOptionIdCount};
constexpr IdRange kOptionMarks{IDC_MENU_OPTION_MARK, kOptionIdCount};
/// Commands that have no meaning in the menu, and must not reach the camera behind it.
constexpr IdRange kSwallowed{4140, 2};

/// The commands that the menu takes on every page, even where they do nothing.
constexpr IdRange kOwnCommands[] = {
    kRowTitles,
    kRowValues,
    kOptionTexts,
    kOptionMarks,
    kSwallowed,
    {IDC_MENU_TITLE},
    {kNextPageText},
    {IDC_MENU_ITEMS_PREV, 4},
    {IDC_MENU_PICTURE},
    {IDC_MENU_SIDE_BUTTON},
    {IDC_MENU_PICTURE_ARROW_1, 4},
    {IDC_MENU_ADJ_PLUS, 2},
    {IDC_MENU_DONE, 2},
};

std::optional<int> IndexIn(UINT id, IdRange first, IdRange second) {
    return first.IndexOf(id) ? first.IndexOf(id) : second.IndexOf(id);
}

}  // namespace

COsdMenuControl::COsdMenuControl(IMenuHost& host, COsdMgr& osd) : CMenuSettings(host), m_osd(osd) {}

void COsdMenuControl::Open(bool forRequest, CameraModule camera) {
    m_layout = BeginEditing(forRequest, camera);
    m_view = View::Items;
    m_nPage = 0;
    m_nFocusedRow = 0;
    m_bRowTouched = false;

    m_osd.SetBarColors(IDC_MENU_BACK_BOTTOM, m_colors.upperBar);
    m_osd.SetBarColors(IDC_MENU_BACK_MIDDLE, m_colors.middleBar);
    m_osd.SetBarColors(IDC_MENU_BACK_TOP, m_colors.lowerBar);
    m_osd.SetTextColor(IDC_MENU_TITLE, m_colors.title);
    for (int row = 0; row < kMenuRowCount - 1; ++row) {
        m_osd.SetBkColor(IDC_MENU_SEPARATOR + row, m_colors.line);
    }
    ShowBackground(true);
    DrawPage();
}

void COsdMenuControl::Close() {
    if (!IsOpen()) {
        return;
    }
    if (IsListOpen()) {
        CloseOptions(Ending::Cancel);
    }
    HideRows();
    ShowBackground(false);
    m_view = View::Closed;
    EndEditing();
}

MenuResult COsdMenuControl::OnKeyDown(UINT key) {
    if (!IsOpen() || (key >= u'1' && key <= u'9')) {
        return MenuResult::NotHandled;
    }
    if (key == VK_RETURN) {
        return OnEnter();
    }
    if (GetTickCount() - m_dwLastKeyTick >= m_dwKeyInterval) {
        if (key == VK_LEFT || key == VK_RIGHT) {
            OnSideKey(key == VK_RIGHT);
        } else if (key == VK_UP || key == VK_DOWN) {
            OnVerticalKey(key == VK_DOWN);
        }
    }
    return MenuResult::Handled;
}

MenuResult COsdMenuControl::OnEnter() {
    if (m_view == View::Items) {
        return ChooseRow();
    }
    const bool onlyMarks = m_view == View::Options && m_list.focusedRow != m_list.markedRow;
    return onlyMarks ? MarkOption(m_list.focusedRow) : FinishOptions(Ending::Commit);
}

void COsdMenuControl::OnSideKey(bool right) {
    if (m_view == View::Items) {
        PostCommand(right ? IDC_MENU_ITEMS_NEXT : IDC_MENU_ITEMS_PREV);
    } else if (m_view == View::Options) {
        PostCommand(right ? IDC_MENU_OPTIONS_NEXT : IDC_MENU_OPTIONS_PREV);
    } else if (m_view == View::Adjustments) {
        PostCommand(right ? IDC_MENU_ADJ_PLUS : IDC_MENU_ADJ_MINUS);
        m_dwLastKeyTick = GetTickCount();
    }
}

void COsdMenuControl::OnVerticalKey(bool down) {
    if (m_view == View::Items) {
        MoveRow(down);
    } else if (!MoveOption(down)) {
        PostCommand(down ? IDC_MENU_OPTIONS_NEXT : IDC_MENU_OPTIONS_PREV);
    }
    m_dwLastKeyTick = GetTickCount();
}

MenuResult COsdMenuControl::OnCommand(UINT id) {
    if (!IsOpen()) {
        return MenuResult::NotHandled;
    }
    if (id == IDC_CMD_CLOSE_MENU) {
        return MenuResult::CloseWanted;
    }
    if (id == IDOK) {
        IsListOpen() ? PostEnter() : PostCommand(IDC_CMD_CLOSE_MENU);
        return MenuResult::Handled;
    }
    if (std::ranges::none_of(kOwnCommands, [id](IdRange range) { return range.IndexOf(id).has_value(); })) {
        return MenuResult::NotHandled;
    }
    return IsListOpen() ? OnListCommand(id) : OnItemsCommand(id);
}

MenuResult COsdMenuControl::OnItemsCommand(UINT id) {
    if (const std::optional<int> row = IndexIn(id, kRowTitles, kRowValues)) {
        OnRowTouched(*row);
    } else if (id == IDC_MENU_ITEMS_PREV || id == IDC_MENU_ITEMS_NEXT || id == kNextPageText) {
        TurnPage(id != IDC_MENU_ITEMS_PREV);
    }
    return MenuResult::Handled;
}

MenuResult COsdMenuControl::OnListCommand(UINT id) {
    if (const std::optional<int> row = IndexIn(id, kOptionTexts, kOptionMarks)) {
        return MarkOption(*row);
    }
    if (kRowTitles.IndexOf(id)) {
        return FinishOptions(Ending::Cancel);
    }
    switch (id) {
        case IDC_MENU_OPTIONS_PREV:
        case IDC_MENU_OPTIONS_NEXT:
            return TurnOptionPage(id == IDC_MENU_OPTIONS_NEXT);
        case IDC_MENU_DONE:
            return FinishOptions(Ending::Commit);
        case IDC_MENU_CANCEL_2:
            return FinishOptions(Ending::Cancel);
        case IDC_MENU_SIDE_BUTTON:
            PostEnter();
            return MenuResult::Handled;
        default:
            return m_view == View::Adjustments ? OnAdjustmentCommand(id) : MenuResult::Handled;
    }
}

bool COsdMenuControl::TakeTouchedRow() {
    return m_view == View::Items && std::exchange(m_bRowTouched, false);
}

void COsdMenuControl::LayoutForOrientation(SIZE screen, Rotation rotation, bool apply, OsdDescriptorSet& descriptors) {
    if (!apply) {
        return;
    }
    m_rcAbout = RECT::At({}, rotation == Rotation::None ? screen.Exchanged() : screen);
    for (OsdControlDesc& control : descriptors.controls) {
        const RECT portrait = RECT::At(control.position.portrait, control.size.Exchanged());
        if (rotation == Rotation::None) {
            control.position.landscape = {portrait.top, screen.cx - portrait.right};
        } else if (rotation == Rotation::Clockwise270) {
            control.position.upsideDown = {screen.cx - portrait.right, screen.cy - portrait.bottom};
        }
    }
}

void COsdMenuControl::PostCommand(UINT id) const {
    PostMessage(m_osd.GetOwner(), WM_COMMAND, id);
}

void COsdMenuControl::PostEnter() const {
    PostMessage(m_osd.GetOwner(), WM_KEYDOWN, VK_RETURN);
}

void COsdMenuControl::ShowSoftKey(UINT icon, UINT label, UINT textId) {
    m_osd.SetState(icon, ButtonFrame::Normal);  // The keys never focus it.
    m_osd.SetTextColor(label, m_colors.softKey);
    m_osd.SetText(label, LoadText(textId));
    m_osd.LinkLabel(icon, label, m_colors.softKey);
    m_osd.Show({icon, label});
}

void COsdMenuControl::ShowBackground(bool show) {
    m_osd.Show({IDC_MENU_BACK_BOTTOM, IDC_MENU_BACK_MIDDLE, IDC_MENU_BACK_TOP, IDC_MENU_TITLE}, show);
}

void COsdMenuControl::ShowHighlight(int row) {
    m_osd.SetBarColors(IDC_MENU_ROW_BAR + row, m_colors.highlight, m_colors.highlightEnd);
    m_osd.Show(IDC_MENU_ROW_BAR + row);
}

void COsdMenuControl::HideRows() {
    m_osd.HideRange(IDC_MENU_ITEM, kMenuRowCount + 1);
    m_osd.HideRange(IDC_MENU_VALUE, kMenuRowCount + 1);
    m_osd.HideRange(IDC_MENU_ROW_BAR, kMenuRowCount);
    m_osd.HideRange(IDC_MENU_SEPARATOR, kMenuRowCount - 1);
    m_osd.Hide({IDC_MENU_ITEMS_PREV, IDC_MENU_ITEMS_NEXT, IDC_CMD_CLOSE_MENU, IDC_MENU_BACK_LABEL});
}

int COsdMenuControl::PagesFor(std::size_t rows) {
    return (static_cast<int>(rows) + kMenuRowCount - 1) / kMenuRowCount;
}
