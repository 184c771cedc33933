// The list of an item's options. The adjustment page is such a list too, whose options are the bars.

#include <algorithm>
#include <utility>

#include "foundation/string_ids.h"
#include "foundation/utility_library.h"
#include "osd/control_ids.h"
#include "osd/menu/menu_control.h"
#include "osd/osd_manager.h"
#include "osd/picture_ids.h"
#include "platform/core/format.h"
#include "platform/window/message_box.h"

namespace {

// How far the option texts move aside while the effect preview takes the start of the rows.
// HideListControls undoes the shift.
constexpr int kPreviewWidth = 260;
// A file counter's options are actions, not values: option 0 shows the present number and keeps
// it, and this one starts a new folder.
constexpr int kNewFolderOption = 1;

/// In the portrait frame: at the right end of the row, also of an adjustment bar, whose left end the preview takes.
constexpr POINT MarkPosition(int row) {
    // Rows advance along x, not y: row 0 has its mark at (363, 720) and row 3 at (363 - 240, 720)
    // = (123, 720).
    constexpr POINT kFirstMark{363, 720};
    constexpr int kRowHeight = 80;
    return {kFirstMark.x - kRowHeight * row, kFirstMark.y};
}

/// The place of the value among the options, or of the nearest one before it; the first when there is none.
int EntryOf(int value, const std::vector<int>& options) {
    // The options must be in ascending order, as AvailableOptions returns them. With options 0, 2,
    // 5 and value 3, upper_bound points to index 2, so the result is 1, the place of option 2. A
    // value below the first option would give -1 and is raised to 0.
    return std::max(static_cast<int>(std::ranges::upper_bound(options, value) - options.begin()) - 1, 0);
}

}  // namespace

int COsdMenuControl::OptionList::PageCount() const {
    return PagesFor(options.size());
}

// With six options, page 0 has four rows and page 1 has 6 - 4 = 2.
int COsdMenuControl::OptionList::RowCount() const {
    return std::min(static_cast<int>(options.size()) - page * kMenuRowCount, kMenuRowCount);
}

// Returns the option's number, not its place in the list; the two differ as soon as the mask
// leaves out an option. An empty list or a row past the end makes at() throw.
int COsdMenuControl::OptionList::FocusedOption() const {
    return options.at(page * kMenuRowCount + focusedRow);
}

// Decides what choosing an item does: launch a command, refuse with a beep, switch between two
// options on the spot, or open a view of its own. In the first three cases m_view is not changed,
// by which ChooseRow knows that it has to redraw the page itself.
void COsdMenuControl::OpenOptions(MenuItem item) {
    if (IsMenuItemOfKind(item, MENU_ITEM_LAUNCH)) {
        if (item == ITEM_HELP) {
            PostCommand(GetItem(item).nCommandId);
        }
        return;
    }
    std::vector<int> options = AvailableOptions(item);
    const bool isList = IsMenuItemOfKind(item, MENU_ITEM_LIST);
    if (IsGrey(item) || (isList && options.size() < 2)) {
        MessageBeep(MB_SIMPLEBEEP);
        return;
    }
    // Two options need no list, as choosing means taking the other one. File counters are
    // excepted, since their second option starts a new folder and must be confirmed.
    if (isList && options.size() == 2 && !IsFileCounter(item)) {
        ToggleOption(item, options);
        return;
    }
    // The value is saved before the list can change it, because the effect list writes its choice
    // at once and Cancel has to bring the old value back.
    m_list = {item, std::move(options), SaveValue(item)};
    HideRows();
    if (item == ITEM_ABOUT) {
        OpenAbout();
    } else if (item == ITEM_ADJUSTMENTS) {
        OpenAdjustments();
    } else {
        OpenOptionList();
    }
}

// Takes the first option unless it is the present value, and then the last: with options 0 and 1,
// value 1 becomes 0 and 0 becomes 1. There is no Cancel, so the value is stored first and the
// rules that read it follow directly.
void COsdMenuControl::ToggleOption(MenuItem item, const std::vector<int>& options) {
    PickOption(item, options.front() != GetItem(item).nValue ? options.front() : options.back());
    OnValueCommitted(item);
    ApplyOptionRules();
}

void COsdMenuControl::OpenOptionList() {
    const OsdMenuItem& item = GetItem(m_list.item);
    // Must be set before the page is drawn, since OptionRowText pads the texts according to the
    // view.
    m_view = View::Options;
    m_osd.SetText(IDC_MENU_TITLE, LoadText(item.nTitleId));
    if (m_list.item == ITEM_EFFECT) {
        ShowPreviewBesideOptions();
    }
    ShowSoftKey(IDC_MENU_DONE, IDC_MENU_DONE_LABEL, IDS_DONE);
    ShowSoftKey(IDC_MENU_CANCEL_2, IDC_MENU_CANCEL_2_LABEL, IDS_CANCEL);
    m_osd.SetTextColor(IDC_MENU_PAGE, m_colors.title);
    m_osd.Show({IDC_MENU_OPTIONS_PREV, IDC_MENU_OPTIONS_NEXT, IDC_MENU_PAGE}, m_list.PageCount() > 1);
    // A counter's nValue is a file number, not an option. With number 37 and options 0 and 1,
    // EntryOf would land on the new folder option, so the list starts at the first entry instead.
    DrawOptionPage(IsFileCounter(m_list.item) ? 0 : EntryOf(item.nValue, m_list.options));
}

void COsdMenuControl::ShowPreviewBesideOptions() {
    m_osd.SetBkColor(IDC_MENU_PREVIEW_AREA, kKeyColor);
    m_osd.Show(IDC_MENU_PREVIEW_AREA);
    for (int row = 0; row < kMenuRowCount; ++row) {
        m_osd.Command(IDC_MENU_OPTION + row, OSDCMD_SHIFT, kPreviewWidth, 0);
    }
}

/// Shows the page of that entry of the list, with the entry focused and marked.
void COsdMenuControl::DrawOptionPage(int entry) {
    // The page comes first because RowCount and OptionRowText read it. Entry 6 is row 2 of page 1.
    m_list.page = entry / kMenuRowCount;
    m_osd.SetText(IDC_MENU_PAGE, Format(u"%d / %d", m_list.page + 1, m_list.PageCount()));
    for (int row = 0; row < kMenuRowCount; ++row) {
        const UINT text = IDC_MENU_OPTION + row;
        // Past the last option a row keeps its text control, blank and disabled, while its mark
        // and separator are hidden.
        const bool used = row < m_list.RowCount();
        m_osd.SetTextColor(text, m_colors.optionText);
        m_osd.SetText(text, used ? OptionRowText(row) : u"    ");
        m_osd.Enable(text, used);
        m_osd.Show(text);

        const POINT mark = MarkPosition(row);
        m_osd.Command(IDC_MENU_OPTION_MARK + row, OSDCMD_SET_POS0, mark.x, mark.y);
        m_osd.Show(IDC_MENU_OPTION_MARK + row, used);
        if (row + 1 < kMenuRowCount) {
            m_osd.Show(IDC_MENU_SEPARATOR + row, used);
        }
    }
    // Comes after the loop, which gave the rows their normal text colour and would otherwise wipe
    // out the focused one.
    FocusOption(entry % kMenuRowCount, true);
}

std::u16string COsdMenuControl::OptionRowText(int row) const {
    const std::u16string text = OptionText(m_list.item, m_list.options.at(m_list.page * kMenuRowCount + row));
    return m_view == View::Adjustments ? text : Format(m_bRightToLeft ? u"  %s    " : u"  %s", text);
}

// Focus and mark are separate: moving through an option list shifts just the focus, while choosing
// a row also moves the mark. UnfocusOption has to run before focusedRow changes, since it cleans
// up the row stored there.
void COsdMenuControl::FocusOption(int row, bool mark) {
    UnfocusOption();
    m_list.focusedRow = row;
    if (mark) {
        m_list.markedRow = row;
        for (int other = 0; other < kMenuRowCount; ++other) {
            m_osd.SetState(IDC_MENU_OPTION_MARK + other,
                           other == row ? OptionMarkFrame::Marked : OptionMarkFrame::Unmarked);
        }
    }
    ShowHighlight(row);
    m_osd.SetKeyColor(IDC_MENU_OPTION + row, m_colors.focusedOptionKey);
    m_osd.SetTextColor(IDC_MENU_OPTION + row, m_colors.focusedOptionText);
    // A zero in one of the three settings switches the marquee off. The flag has to be set before
    // MarqueeStart, which does nothing without it.
    m_bMarqueeRunning = m_marquee.speed != 0 && m_marquee.timerId != 0 && m_marquee.periodMs != 0;
    MarqueeStart(true);
}

void COsdMenuControl::UnfocusOption() {
    const UINT text = IDC_MENU_OPTION + m_list.focusedRow;
    // The stop is sent while the flag is still set; clearing the flag first would leave the
    // marquee running.
    MarqueeStart(false);
    m_bMarqueeRunning = false;
    m_osd.Hide(IDC_MENU_ROW_BAR + m_list.focusedRow);
    m_osd.Command(text, OSDCMD_RESTORE_KEY_COLOR);
    m_osd.SetTextColor(text, m_colors.optionText);
    m_osd.SetFrameColor(text, m_colors.optionFrame);
}

/// False at the ends of the page.
bool COsdMenuControl::MoveOption(bool down) {
    const int row = m_list.focusedRow + (down ? 1 : -1);
    // The limit is the number of rows in use, so on a short last page the move ends at the last
    // option, not at an empty row.
    if (row < 0 || row >= m_list.RowCount()) {
        return false;
    }
    // On the adjustment page the mark follows the focus; in an option list it stays where it was.
    FocusOption(row, m_view == View::Adjustments);
    return true;
}

MenuResult COsdMenuControl::MarkOption(int row) {
    if (row >= m_list.RowCount()) {
        MessageBeep(MB_OKCANCEL);
        return MenuResult::Handled;
    }
    FocusOption(row, true);
    // For the other items choosing a row just moves the mark, and the value waits for
    // CommitOption. The effect is stored right away, but without OnValueCommitted, so its rules
    // wait for the commit.
    if (m_list.item != ITEM_EFFECT) {
        return MenuResult::Handled;
    }
    // The preview beside the list shows the effect at once.
    PickOption(ITEM_EFFECT, m_list.FocusedOption());
    return MenuResult::ValueChanged;
}

// Wraps around at both ends and enters the new page at the near side. With six options, going back
// from page 0 gives page 1, whose entries are 4 and min(8, 6) - 1 = 5, and entry 5 is focused.
MenuResult COsdMenuControl::TurnOptionPage(bool forward) {
    const int pages = m_list.PageCount();
    if (pages < 2) {
        MessageBeep(MB_SIMPLEBEEP);
        return MenuResult::Handled;
    }
    const int firstEntry = (m_list.page + (forward ? 1 : pages - 1)) % pages * kMenuRowCount;
    const int lastEntry = std::min(firstEntry + kMenuRowCount, static_cast<int>(m_list.options.size())) - 1;
    DrawOptionPage(forward ? firstEntry : lastEntry);
    // The row is already focused and marked; the call is needed so that turning the page applies
    // an effect just as choosing a row does.
    return MarkOption(m_list.focusedRow);
}

// The rules run between closing and drawing, because they may change or grey other items that the
// page is about to show.
MenuResult COsdMenuControl::FinishOptions(Ending ending) {
    CloseOptions(ending);
    ApplyOptionRules();
    DrawPage();
    return MenuResult::ValueChanged;
}

void COsdMenuControl::CloseOptions(Ending ending) {
    // Just the option list has a value to commit or take back here; the other views merely have
    // their controls hidden. The test needs the old view, so m_view is reset afterwards.
    if (m_view == View::Options && ending == Ending::Commit) {
        CommitOption();
    } else if (m_view == View::Options) {
        RestoreValue(m_list.item, m_list.valueAtOpening);
    }
    HideListControls();
    m_view = View::Items;
    ShowBackground(true);
}

void COsdMenuControl::CommitOption() {
    if (!IsFileCounter(m_list.item)) {
        // Takes the focused option, even when the mark still stands on another row.
        PickOption(m_list.item, m_list.FocusedOption());
        OnValueCommitted(m_list.item);
    } else if (m_list.FocusedOption() == kNewFolderOption) {
        Host().StartNewFolder(GetValue(ITEM_STORAGE), m_list.item);
        // The new folder starts counting at 1. PickOption is avoided for counters because it would
        // replace the file number with the option's number.
        SetValue(m_list.item, 1);
    }
}

void COsdMenuControl::HideListControls() {
    // The lines of the about page occupy the ids from the first line up to the title, so an id
    // inserted between them would be hidden along with them.
    constexpr int kAboutLineCount = IDC_MENU_TITLE - IDC_MENU_ABOUT_LINE;

    UnfocusOption();
    // Serves the closing of whichever view was open, so shifts and sizes are reset without asking
    // whether they were changed.
    for (int row = 0; row < kMenuRowCount; ++row) {
        m_osd.Command(IDC_MENU_OPTION + row, OSDCMD_UNSHIFT);
        m_osd.Command(IDC_MENU_OPTION + row, OSDCMD_RESTORE_SIZE);
    }
    for (const UINT first : {IDC_MENU_OPTION, IDC_MENU_OPTION_MARK, IDC_MENU_ADJ_LABEL}) {
        m_osd.HideRange(first, kMenuRowCount);
    }
    m_osd.HideRange(IDC_MENU_ABOUT_LINE, kAboutLineCount);
    m_osd.Hide({IDC_MENU_OPTIONS_PREV, IDC_MENU_OPTIONS_NEXT, IDC_MENU_PAGE, IDC_MENU_DONE, IDC_MENU_DONE_LABEL,
                IDC_MENU_CANCEL_2, IDC_MENU_CANCEL_2_LABEL, IDC_MENU_PREVIEW_AREA, IDC_MENU_PICTURE,
                IDC_MENU_PICTURE_ARROW_1, IDC_MENU_PICTURE_ARROW_2, IDC_MENU_OK, IDC_MENU_OK_LABEL, IDC_MENU_CANCEL,
                IDC_MENU_CANCEL_LABEL, IDC_MENU_SIDE_BUTTON});
}

void COsdMenuControl::MarqueeStart(bool run) {
    if (m_bMarqueeRunning) {
        m_osd.Command(IDC_MENU_OPTION + m_list.focusedRow, run ? OSDCMD_MARQUEE_START : OSDCMD_MARQUEE_STOP,
                      m_marquee.timerId, m_marquee.periodMs);
    }
}

bool COsdMenuControl::MarqueeStep() {
    return m_bMarqueeRunning && m_osd.Command(IDC_MENU_OPTION + m_list.focusedRow, OSDCMD_MARQUEE_STEP, m_marquee.speed,
                                              m_marquee.leftToRight) != 0;
}
