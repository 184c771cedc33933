// The pages of items: drawing them, moving through them and choosing a row.

#include <algorithm>
#include <utility>

#include "foundation/string_ids.h"
#include "foundation/utility_library.h"
#include "osd/control_ids.h"
#include "osd/menu/menu_control.h"
#include "osd/osd_manager.h"
#include "platform/core/format.h"
#include "platform/window/message_box.h"

namespace {

constexpr int kLastRow = kMenuRowCount - 1;
// The page counter uses the id right behind the values of the rows, which therefore has to stay
// free when ids are assigned.
constexpr UINT kPageCounter = IDC_MENU_VALUE + kMenuRowCount;

}  // namespace

// Row 2 of page 1 is index 6 of the layout. The row is checked before the index is used, so -1
// cannot reach into the previous page. An item whose value is kNoMenuValue leaves its row empty;
// the items behind it do not move up.
std::optional<MenuItem> COsdMenuControl::ItemInRow(int row) const {
    const int index = m_nPage * kMenuRowCount + row;
    if (row < 0 || row > kLastRow || index >= std::ssize(m_layout) || GetItem(m_layout[index]).nValue == kNoMenuValue) {
        return std::nullopt;
    }
    return m_layout[index];
}

void COsdMenuControl::DrawPage() {
    m_osd.SetText(IDC_MENU_TITLE, LoadText(IDS_MENU_TITLE));
    for (int row = 0; row < kMenuRowCount; ++row) {
        DrawRow(row);
    }
    m_osd.SetTextColor(kPageCounter, m_colors.rowText);
    m_osd.SetText(kPageCounter, Format(u"%d / %d", m_nPage + 1, PageCount()));
    m_osd.Show({kPageCounter, IDC_MENU_ITEMS_PREV, IDC_MENU_ITEMS_NEXT}, PageCount() > 1);
    ShowSoftKey(IDC_CMD_CLOSE_MENU, IDC_MENU_BACK_LABEL, IDS_BACK);
}

// An empty row keeps its old texts but hides them, together with the separator below it.
void COsdMenuControl::DrawRow(int row) {
    const std::optional<MenuItem> item = ItemInRow(row);
    if (item) {
        const std::u16string_view valueFormat = m_bRightToLeft                            ? u"    %s    "
                                                : IsMenuItemOfKind(*item, MENU_ITEM_LIST) ? u"%s  "
                                                                                          : u"%s    ";
        m_osd.SetText(IDC_MENU_ITEM + row,
                      Format(m_bRightToLeft ? u"  %s  " : u"  %s", LoadText(GetItem(*item).nTitleId)));
        m_osd.SetText(IDC_MENU_VALUE + row, Format(valueFormat, OptionValueText(*item)));
    }
    m_osd.Show({IDC_MENU_ITEM + row, IDC_MENU_VALUE + row}, item.has_value());
    if (row < kLastRow) {
        m_osd.Show(IDC_MENU_SEPARATOR + row, item.has_value());
    }
    ColorRow(row);
}

// The bar is hidden first, even for an empty row, so that a highlight left by a touch or by an
// earlier item disappears. Grey wins over the focus colour.
void COsdMenuControl::ColorRow(int row) {
    m_osd.Hide(IDC_MENU_ROW_BAR + row);
    const std::optional<MenuItem> item = ItemInRow(row);
    if (!item) {
        return;
    }
    const bool focused = row == m_nFocusedRow;
    const auto color = [&](UINT id, COLORREF normal, COLORREF withFocus) {
        m_osd.SetTextColor(id, IsGrey(*item) ? m_colors.greyText : focused ? withFocus : normal);
        m_osd.Command(id, focused ? OSDCMD_SET_KEY_COLOR : OSDCMD_RESTORE_KEY_COLOR, m_colors.focusedRowKey);
    };
    color(IDC_MENU_ITEM + row, m_colors.rowText, m_colors.focusedRowText);
    color(IDC_MENU_VALUE + row, m_colors.valueText, m_colors.focusedValueText);
    // A grey row has no colour left to show the focus with.
    if (focused && IsGrey(*item)) {
        ShowHighlight(row);
    }
}

void COsdMenuControl::FocusRow(int row) {
    // The exchange stores the new row before the old one is painted, so ColorRow already sees the
    // old row as unfocused.
    ColorRow(std::exchange(m_nFocusedRow, row));
    ColorRow(row);
}

/// An empty row stops the move.
void COsdMenuControl::MoveRow(bool down) {
    const int row = m_nFocusedRow + (down ? 1 : -1);
    // Crossing the edge turns the page just when there is a neighbour on that side. TurnPage
    // itself would wrap around.
    if (row < 0 || row > kLastRow) {
        if (down ? m_nPage + 1 < PageCount() : m_nPage > 0) {
            TurnPage(down);
        }
    } else if (ItemInRow(row)) {
        FocusRow(row);
    } else if (!down) {
        // Moving up onto an empty row jumps to the top row; moving down onto one leaves the focus
        // where it is.
        FocusRow(0);
    }
}

void COsdMenuControl::TurnPage(bool forward) {
    const int pages = PageCount();
    if (pages < 2) {
        return;
    }
    // Adding pages - 1 is a step back without a negative remainder: of five pages, going back from
    // 0 gives 4.
    m_nPage = (m_nPage + (forward ? 1 : pages - 1)) % pages;
    // Going back lands on the last row in use. With eighteen items, page 4 gives min(17 - 16, 3) =
    // 1. If that row shows nothing, the focus goes to row 0.
    const int lastRow = std::min(static_cast<int>(m_layout.size()) - 1 - m_nPage * kMenuRowCount, kLastRow);
    m_nFocusedRow = !forward && ItemInRow(lastRow) ? lastRow : 0;
    DrawPage();
}

void COsdMenuControl::OnRowTouched(int row) {
    if (ItemInRow(row)) {
        // Focusing comes before highlighting, since ColorRow hides the bar and resets the colours.
        FocusRow(row);
        HighlightRow(row);
        m_bRowTouched = true;
    }
}

/// Only a row that will answer the touch lights up.
void COsdMenuControl::HighlightRow(int row) {
    // The row must hold an item, which OnRowTouched has checked.
    const MenuItem item = *ItemInRow(row);
    // Follows the refusals in OpenOptions, where a grey item or a list of fewer than two options
    // just beeps. About and help answer without a list of options.
    if (IsGrey(item) || (AvailableOptions(item).size() < 2 && item != ITEM_ABOUT && item != ITEM_HELP)) {
        return;
    }
    ShowHighlight(row);
    for (const UINT id : {IDC_MENU_ITEM + row, IDC_MENU_VALUE + row}) {
        m_osd.SetKeyColor(id, m_colors.focusedOptionKey);
        m_osd.SetTextColor(id, m_colors.focusedOptionText);
    }
}

MenuResult COsdMenuControl::ChooseRow() {
    // The grey flags must be current before OpenOptions tests them.
    RefreshAvailability();
    m_savedLevels = m_levels;
    const std::optional<MenuItem> item = ItemInRow(m_nFocusedRow);
    if (!item || (item == ITEM_ADJUSTMENTS && Host().HasColorEffect())) {
        MessageBeep(MB_SIMPLEBEEP);
        return MenuResult::Handled;
    }
    OpenOptions(*item);
    // The view is unchanged after a switch between two options or a refusal, so the page is drawn
    // again to show new values and to clear the touch highlight. An opened view has drawn itself.
    if (m_view == View::Items) {
        DrawPage();
    }
    // ValueChanged is also the answer when a list was opened or the choice was refused inside
    // OpenOptions, so it does not prove a new value.
    return m_view == View::Adjustments ? MenuResult::AdjustmentsOpened : MenuResult::ValueChanged;
}
