// The ring of controls that can have the focus, and what Enter does on each.
#include <algorithm>

#include "imaging/display/paint_coalescer.h"
#include "osd/control_ids.h"
#include "osd/message_box/combo_box.h"
#include "osd/message_box/message_box.h"
#include "osd/osd_manager.h"
#include "osd/picture_ids.h"

namespace {

/// The last button of each row declines, so it answers with its own id.
constexpr UINT kLastOfThree = IDC_MSGBOX_BUTTON + 2;
// The ids of a row of two do not start again at IDC_MSGBOX_BUTTON, so the two last buttons have
// different ids and AnswerOf can tell them by id alone.
constexpr UINT kLastOfTwo = IDC_MSGBOX_BUTTON + 4;

constexpr UINT kLeadingCheck = IDC_MSGBOX_CHECK;
// While the leading check box is checked, this one is drawn as disabled and ToggleCheckItem
// refuses to change it.
constexpr UINT kDependentCheck = IDC_MSGBOX_CHECK + 1;

// Gives the id of the mark beside a choice by keeping its offset: IDC_MSGBOX_OPTION + 2 gives
// IDC_MSGBOX_OPTION_MARK + 2. The test works only while the ids of entries lie below those of
// options.
UINT MarkOf(UINT choiceId) {
    return choiceId >= IDC_MSGBOX_OPTION ? IDC_MSGBOX_OPTION_MARK + (choiceId - IDC_MSGBOX_OPTION)
                                         : IDC_MSGBOX_ENTRY_MARK + (choiceId - IDC_MSGBOX_ENTRY);
}

CheckFrame CheckFrameOf(bool checked, bool disabled) {
    if (disabled) {
        return checked ? CheckFrame::CheckedDisabled : CheckFrame::UncheckedDisabled;
    }
    return checked ? CheckFrame::Checked : CheckFrame::Unchecked;
}

}  // namespace

// Tries the slots one after another around the ring and takes the first that can have the focus.
// With 4 slots and the focus on 1, Next tries 2, 3, 0, 1 and Previous tries 0, 3, 2, 1. Adding
// count - distance keeps the unsigned sum from going below zero, and an empty ring never reaches
// the division.
void COsdMessageBox::MoveFocus(Direction direction) {
    const std::size_t count = m_ring.size();
    for (std::size_t distance = 1; distance <= count; ++distance) {
        const std::size_t index = (m_nFocused + (direction == Direction::Next ? distance : count - distance)) % count;
        if (CanTakeFocus(m_ring[index])) {
            SetFocus(index);
            return;
        }
    }
}

void COsdMessageBox::MoveFocusTo(UINT controlId) {
    if (const std::optional<std::size_t> index = FindSlot(controlId)) {
        SetFocus(*index);
    }
}

void COsdMessageBox::SelectOption() {
    const Slot* focused = FocusedSlot();
    if (focused == nullptr || focused->role != Role::Choice) {
        return;
    }
    // The mark is kept as a ring index, which GetResult compares with the focus and AnswerOf uses
    // to look up the value.
    m_nMarked = m_nFocused;
    for (const Slot& slot : m_ring) {
        if (slot.role == Role::Choice) {
            m_pOsd->Show(MarkOf(slot.id), &slot == focused);
        }
    }
}

int COsdMessageBox::GetResult() {
    const Slot* focused = FocusedSlot();
    if (focused == nullptr) {
        return 0;
    }
    switch (focused->role) {
        case Role::Button:
            return AnswerOf(*focused);
        case Role::Choice:
            // Enter on a choice takes two steps: the first marks it and leaves the box open, and
            // the next one, on the marked choice, answers with its value.
            if (m_nFocused == m_nMarked) {
                return static_cast<int>(focused->value);
            }
            SelectOption();
            return MSGBOX_MARKED;
        case Role::CheckBox:
            return focused->id == IDC_MSGBOX_DONT_SHOW ? ToggleDontShow() : ToggleCheckItem(focused->id);
        // Both the value and the rows of the drop-down list come here. The list is not opened or
        // closed here; the result only tells its state.
        default:
            return m_comboBox.IsOpen() ? MSGBOX_LIST_OPEN : MSGBOX_LIST_CLOSED;
    }
}

// Gives null without a control manager or with an empty ring, so a caller that gets a slot may use
// m_pOsd unchecked. The pointer leads into m_ring and holds only until the ring changes.
const COsdMessageBox::Slot* COsdMessageBox::FocusedSlot() const {
    return m_pOsd != nullptr && m_nFocused < m_ring.size() ? &m_ring[m_nFocused] : nullptr;
}

std::optional<std::size_t> COsdMessageBox::FindSlot(UINT controlId) const {
    const auto found = std::ranges::find(m_ring, controlId, &Slot::id);
    return found != m_ring.end() ? std::optional<std::size_t>(found - m_ring.begin()) : std::nullopt;
}

/// While the drop-down list is open the focus stays among its rows, and otherwise away from them.
bool COsdMessageBox::CanTakeFocus(const Slot& slot) const {
    if (m_kind == Kind::Combo && m_comboBox.IsOpen()) {
        return slot.role == Role::ComboRow && m_pOsd->IsVisible(slot.id);
    }
    return slot.role != Role::ComboRow;
}

// The index must lie within the ring, as only the old focus is checked here.
void COsdMessageBox::SetFocus(std::size_t index) {
    const Slot* old = FocusedSlot();
    if (old == nullptr) {
        return;
    }
    // The old slot is reset before the new one is lit, so that a slot which gets the focus again
    // ends up highlighted.
    Unhighlight(*old);
    m_nFocused = index;
    Highlight(m_ring[index]);
    // Setting a text colour does not repaint by itself, so the window is invalidated once after
    // both changes.
    COmbrixPaint::InvalidateRect(m_pOsd->GetOwner(), std::nullopt, false);
}

void COsdMessageBox::Highlight(const Slot& slot) {
    switch (slot.role) {
        case Role::Button:
            m_pOsd->SetState(slot.id, ButtonFrame::Focused);
            break;
        case Role::CheckBox:
            // In a message the check box gets no frame for the focus.
            if (m_kind != Kind::Message) {
                m_pOsd->SetFrameColor(slot.id, m_kind == Kind::List ? kBlack : m_colors.checkFrame);
            }
            break;
        case Role::Choice:
        case Role::ComboRow:
            m_pOsd->SetTextColor(slot.id, m_colors.focusedOption);
            m_pOsd->SetBkColor(slot.id, m_colors.focusedOptionBackground);
            break;
        case Role::ComboValue:
            m_pOsd->SetTextColor(slot.id, kWhite);
            // The value and its drop button are two controls but one slot, so they are lit
            // together.
            m_pOsd->SetState(IDC_COMBO_DROP, DropButtonFrame::Focused);
            break;
    }
}

// Has to reset whatever Highlight sets for the same role; a new effect there needs its counterpart
// here.
void COsdMessageBox::Unhighlight(const Slot& slot) {
    switch (slot.role) {
        case Role::Button:
            m_pOsd->SetState(slot.id, ButtonFrame::Normal);
            break;
        case Role::CheckBox:
            m_pOsd->SetFrameColor(slot.id, kNoColor);
            break;
        case Role::Choice:
        case Role::ComboRow:
            m_pOsd->SetTextColor(slot.id, m_colors.option);
            m_pOsd->SetBkColor(slot.id, kNoColor);
            break;
        case Role::ComboValue:
            m_pOsd->SetTextColor(slot.id, m_colors.text);
            m_pOsd->SetState(IDC_COMBO_DROP, DropButtonFrame::Normal);
            break;
    }
}

// A confirming button answers for the marked choice, while a declining one, or a box without
// choices, gives the button's own value. With a marked choice of value 40, a confirming button of
// value 7 gives 40, and the last button of a row gives its own value. m_nMarked must be a valid
// ring index.
int COsdMessageBox::AnswerOf(const Slot& button) const {
    const Slot& marked = m_ring[m_nMarked];
    const bool hasChoice = marked.role == Role::Choice || marked.role == Role::ComboRow;
    const bool confirms = button.id != kLastOfThree && button.id != kLastOfTwo;
    return static_cast<int>(hasChoice && confirms ? marked.value : button.value);
}

int COsdMessageBox::ToggleDontShow() {
    // This state lives in m_bChecked, where IsChecked reads it; the control and its icon only
    // follow it.
    m_bChecked = !m_bChecked;
    m_pOsd->SetCheck(IDC_MSGBOX_DONT_SHOW, m_bChecked);
    m_pOsd->SetState(IDC_MSGBOX_ICON, CheckFrameOf(m_bChecked, false));
    return m_bChecked ? MSGBOX_CHECKED : MSGBOX_UNCHECKED;
}

int COsdMessageBox::ToggleCheckItem(UINT id) {
    if (id == kDependentCheck && m_pOsd->IsChecked(kLeadingCheck)) {
        return MSGBOX_CHECKED;
    }
    const bool checked = !m_pOsd->IsChecked(id);
    m_pOsd->SetCheck(id, checked);
    // Comes after SetCheck, because the marks are worked out from the states that the controls
    // hold.
    RefreshCheckMarks();
    return checked ? MSGBOX_CHECKED : MSGBOX_UNCHECKED;
}

// Redoes all marks, since a change of the leading box also alters how the dependent one looks.
// That one keeps its own check while disabled, so it shows the checked or unchecked disabled frame
// and gets its former look back afterwards.
void COsdMessageBox::RefreshCheckMarks() {
    const bool dependentDisabled = m_pOsd->IsChecked(kLeadingCheck);
    m_pOsd->SetTextColor(kDependentCheck, dependentDisabled ? m_colors.greyText : m_colors.text);
    for (int index = 0; index < kMsgBoxCheckCount; ++index) {
        const UINT id = IDC_MSGBOX_CHECK + index;
        m_pOsd->SetState(IDC_MSGBOX_CHECK_MARK + index,
                         CheckFrameOf(m_pOsd->IsChecked(id), id == kDependentCheck && dependentDisabled));
    }
}
