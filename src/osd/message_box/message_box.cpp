// Opening and closing a box. Its focus and answers are in message_box_focus.cpp.
#include "osd/message_box/message_box.h"

#include <algorithm>

#include "foundation/orientation.h"
#include "foundation/string_ids.h"
#include "foundation/utility_library.h"
#include "osd/control_ids.h"
#include "osd/message_box/combo_box.h"
#include "osd/osd_manager.h"
#include "osd/picture_ids.h"

namespace {

constexpr RECT kPortraitTextArea{60, 40, 420, 600};
constexpr SIZE kTextSize{720, 240};
constexpr SIZE kUpperTextSize{720, 120};

// The column of a list's choices and that of their marks, in the portrait frame.
constexpr POINT kListOrigin{300, 40};
constexpr POINT kListMarkOrigin{303, 43};
constexpr int kListRowHeight = 40;
constexpr int kListRowGap = 4;

constexpr std::size_t kMaxButtons = 3;
constexpr std::size_t kMaxComboRows = 4;

/// Leaves room for the mark.
std::u16string Indented(const std::u16string& text) {
    return u"     " + text;
}

/// Also where the mark is at the right.
std::u16string IndentedForLanguage(const std::u16string& text) {
    return Indented(text) + (CamGFunc::IsRightToLeftLanguage() ? u"    " : u"");
}

/// The first choices that have a text.
std::vector<const MsgBoxChoice*> UsableChoices(const MsgBoxContent& content, std::size_t limit) {
    std::vector<const MsgBoxChoice*> usable;
    for (const MsgBoxChoice& choice : content.choices) {
        if (!choice.text.empty() && usable.size() < limit) {
            usable.push_back(&choice);
        }
    }
    return usable;
}

bool HasBareCheckBox(const MsgBoxContent& content) {
    return content.noBackground && content.buttons.size() == 1;
}

}  // namespace

COsdMessageBox::COsdMessageBox(IMessageBoxHost& host, CMsgComboBox& comboBox)
    : m_host(host), m_comboBox(comboBox), m_colors(ReadColors()), m_textArea(kPortraitTextArea) {}

COsdMessageBox::Colors COsdMessageBox::ReadColors() {
    constexpr COLORREF kAccent = 0xAE4F05;

    return {.background = ReadOsdColor(u"MsgBoxBK", 0xE4BB9B),
            .text = ReadOsdColor(u"MsgBoxTxt", kWhite),
            .title = ReadOsdColor(u"MsgBoxTxtTile", kWhite),
            .greyText = ReadOsdColor(u"MsgBoxTxtGray", 0xB2B2B2),
            .checkFrame = ReadOsdColor(u"MsgBoxCheckBoxFrame", kBlack),
            .upperBar = ReadOsdColor(u"MsgBoxBKUpperBar", 0x313431),
            .middleBar = ReadOsdColor(u"MsgBoxBKMiddleBar", 0xEFEFEF),
            .lowerBar = ReadOsdColor(u"MsgBoxBKLowerBar", 0xE7E7E7),
            .line = ReadOsdColor(u"MsgBoxBKMiddleLine", 0xAAAAAA),
            .focusedOption = ReadOsdColor(u"MsgBoxOptionTxtFocus", kWhite),
            .option = ReadOsdColor(u"MsgBoxOptionTxtUnfocus", kBlack),
            .focusedOptionBackground = ReadOsdColor(u"MsgBoxOptionBKFocus", 0xABABAB),
            .buttonText = ReadOsdColor(u"MsgBoxButtonTxt", kAccent),
            .frame = ReadOsdColor(u"MsgBoxFrame", kAccent),
            .button = ReadOsdColor(u"MsgBoxButton", kAccent),
            .selection = ReadOsdColor(u"MsgBoxSelection", kAccent),
            .focusedComboKey = ReadOsdColor(u"KCLRMsgBoxComboTxtFocus", 0x9A52),
            .separator = ReadOsdColor(u"MsgBoxLine", kWhite)};
}

void COsdMessageBox::ShowMessage(const MsgBoxContent& content) {
    if (!Begin(Kind::Message, content.titleId)) {
        return;
    }
    std::u16string text = LoadText(content.textId) + LoadText(content.secondTextId) + content.extraText;
    m_pOsd->WrapText(IDC_MSGBOX_TEXT, text, m_textArea.Width());
    ShowText(text);
    AddButtons(content.buttons);
    AddDontShowCheck(content.checkTextId);
    if (HasBareCheckBox(content)) {
        m_pOsd->SetBkColor(IDC_MSGBOX_DONT_SHOW, kNoColor);
    }
    const auto first = static_cast<std::size_t>(content.firstFocus);
    SetFocus(first < m_ring.size() ? first : 0);
}

void COsdMessageBox::ShowList(const MsgBoxContent& content) {
    if (!Begin(Kind::List, content.titleId)) {
        return;
    }
    const auto choices = UsableChoices(content, kMsgBoxOptionCount);
    const int count = static_cast<int>(choices.size());
    PlaceButtons(IDC_MSGBOX_OPTION, count, kListOrigin, kListRowHeight, kListRowGap);
    PlaceButtons(IDC_MSGBOX_OPTION_MARK, count, kListMarkOrigin, kListRowHeight, kListRowGap);
    UINT id = IDC_MSGBOX_OPTION;
    for (const MsgBoxChoice* choice : choices) {
        AddChoice(id++, Role::Choice, choice->id, Indented(choice->text), m_colors.option);
    }
    if (content.titleId == IDS_CAPTION_SHARE && m_host.RemindsOfLiteUpload()) {
        AddDontShowCheck(IDS_DONT_REMIND_AGAIN);
        BlendBars();
    }
    AddButtons(content.buttons);
    SetFocus(0);
    SelectOption();
}

void COsdMessageBox::ShowOptions(const MsgBoxContent& content) {
    if (!Begin(Kind::List, content.titleId)) {
        return;
    }
    ShowText(LoadText(content.textId));
    std::size_t chosen = 0;
    UINT id = IDC_MSGBOX_ENTRY;
    for (const MsgBoxChoice* choice : UsableChoices(content, content.questionForm ? 0 : kMsgBoxEntryCount)) {
        if (choice - content.choices.data() == content.chosen) {
            chosen = m_ring.size();
        }
        AddChoice(id++, Role::Choice, choice->id, IndentedForLanguage(choice->text), m_colors.option);
    }
    AddButtons(content.buttons);
    AddDontShowCheck(content.checkTextId);
    if (HasBareCheckBox(content)) {
        m_pOsd->SetBkColor(IDC_MSGBOX_DONT_SHOW, kNoColor);
        m_pOsd->SetControlStyle(IDC_MSGBOX_DONT_SHOW, m_savedStyles.dontShow | OSDS_TEXT_SHADOW);
    }
    SetFocus(chosen);
    SelectOption();
}

void COsdMessageBox::ShowCombo(const MsgBoxContent& content) {
    if (!Begin(Kind::Combo, content.titleId)) {
        return;
    }
    ShowUpperText(content.textId);
    m_pOsd->SetBkColor(IDC_COMBO_VALUE, kNoColor);
    m_pOsd->Show({IDC_COMBO_VALUE, IDC_COMBO_DROP});
    m_ring.push_back({IDC_COMBO_VALUE, Role::ComboValue});

    for (std::size_t row = 0; row < std::min(content.choices.size(), kMaxComboRows); ++row) {
        const MsgBoxChoice& choice = content.choices[row];
        const UINT id = IDC_COMBO_ROW + static_cast<UINT>(row);
        if (choice.text.empty()) {
            m_pOsd->SetText(id, u"  ");
            continue;
        }
        // The first row stands in for a chosen one that has no slot: the buttons answer with the marked slot's id.
        if (m_nMarked == 0 || static_cast<int>(row) == content.chosen) {
            m_nMarked = m_ring.size();
        }
        AddChoice(id, Role::ComboRow, choice.id, choice.text, m_colors.text);
    }
    AddDontShowCheck(content.checkTextId);
    AddButtons(content.buttons);
    SetFocus(0);
}

void COsdMessageBox::ShowCheckBoxes(const MsgBoxContent& content) {
    if (!Begin(Kind::CheckBoxes, content.titleId)) {
        return;
    }
    ShowUpperText(content.textId);
    const auto choices = UsableChoices(content, kMsgBoxCheckCount);
    for (UINT index = 0; index < kMsgBoxCheckCount; ++index) {
        const MsgBoxChoice* choice = index < choices.size() ? choices[index] : nullptr;
        m_pOsd->SetCheck(IDC_MSGBOX_CHECK + index, choice != nullptr && choice->checked);
        if (choice != nullptr) {
            AddChoice(IDC_MSGBOX_CHECK + index, Role::CheckBox, choice->id, IndentedForLanguage(choice->text),
                      m_colors.text);
            m_pOsd->Show(IDC_MSGBOX_CHECK_MARK + index);
        }
    }
    RefreshCheckMarks();
    AddButtons(content.buttons);
    SetFocus(0);
}

void COsdMessageBox::Close() {
    if (m_pOsd == nullptr) {
        return;
    }
    if (const Slot* focused = FocusedSlot()) {
        m_pOsd->SetBkColor(focused->id, m_colors.background);
    }
    HideContents();
    HideComboControls();
    m_pOsd->Hide(IDC_MSGBOX_TITLE);
    m_pOsd->HideRange(IDC_MSGBOX_BAR, kMsgBoxBarCount);
    m_bShown = false;
    m_comboBox.Close();
    m_host.AutoTestLog();
}

void COsdMessageBox::ApplyBarColors() {
    constexpr COLORREF kLineLightening[] = {0, 0x373737, 0x3C3C3C};

    if (m_pOsd == nullptr) {
        return;
    }
    m_pOsd->SetBarColors(IDC_MSGBOX_UPPER_BAR, m_colors.upperBar);
    m_pOsd->SetBarColors(IDC_MSGBOX_MIDDLE_BAR, m_colors.middleBar);
    m_pOsd->SetBarColors(IDC_MSGBOX_LOWER_BAR, m_colors.lowerBar);
    UINT line = IDC_MSGBOX_LINE;
    for (const COLORREF lightening : kLineLightening) {
        m_pOsd->SetBarColors(line++, m_colors.line + lightening);
    }
}

void COsdMessageBox::LayoutForOrientation(SIZE screen, Rotation rotation, bool apply) {
    if (!apply) {
        return;
    }
    switch (rotation) {
        case Rotation::None:
            m_textArea = CamGFunc::RotateRectByOSAngle(screen, kPortraitTextArea, OSAngle::Degrees270);
            break;
        case Rotation::Clockwise90:
            m_textArea = kPortraitTextArea;
            break;
        case Rotation::Clockwise270:
            m_textArea = CamGFunc::RotateRectByOSAngle(screen, kPortraitTextArea, OSAngle::Degrees180);
            break;
        default:
            break;
    }
}

/// Leaves an empty box of that kind on the screen.
bool COsdMessageBox::Begin(Kind kind, UINT titleId) {
    if (m_pOsd == nullptr) {
        return false;
    }
    HideContents();
    if (kind != Kind::Combo) {
        HideComboControls();
    }
    m_bShown = true;
    m_kind = kind;
    SaveStyles();

    ApplyBarColors();
    m_pOsd->ShowRange(IDC_MSGBOX_BAR, kMsgBoxBarCount);
    m_pOsd->SetTextColor(IDC_MSGBOX_TITLE, m_colors.title);
    m_pOsd->SetText(IDC_MSGBOX_TITLE, LoadText(titleId));
    m_pOsd->Show(IDC_MSGBOX_TITLE);
    return true;
}

void COsdMessageBox::SaveStyles() {
    m_savedStyles = {m_pOsd->GetControlStyle(IDC_MSGBOX_TEXT), m_pOsd->GetControlStyle(IDC_MSGBOX_OPTION),
                     m_pOsd->GetControlStyle(IDC_MSGBOX_BUTTON), m_pOsd->GetControlStyle(IDC_MSGBOX_DONT_SHOW)};
}

void COsdMessageBox::RestoreStyles() {
    m_pOsd->SetControlStyle(IDC_MSGBOX_TEXT, m_savedStyles.text);
    m_pOsd->SetControlStyle(IDC_MSGBOX_DONT_SHOW, m_savedStyles.dontShow);
    for (int option = 0; option < kMsgBoxOptionCount; ++option) {
        m_pOsd->SetControlStyle(IDC_MSGBOX_OPTION + option, m_savedStyles.option);
    }
    for (int button = 0; button < kMsgBoxButtonCount; ++button) {
        m_pOsd->SetControlStyle(IDC_MSGBOX_BUTTON + button, m_savedStyles.button);
    }
}

/// Undoes all that a Show operation put between the bars. The check items keep their states for the caller to read.
void COsdMessageBox::HideContents() {
    constexpr std::pair<UINT, int> kRanges[] = {
        {IDC_MSGBOX_ENTRY, kMsgBoxEntryCount},   {IDC_MSGBOX_ENTRY_MARK, kMsgBoxEntryCount},
        {IDC_MSGBOX_OPTION, kMsgBoxOptionCount}, {IDC_MSGBOX_OPTION_MARK, kMsgBoxOptionCount},
        {IDC_MSGBOX_BUTTON, kMsgBoxButtonCount}, {IDC_MSGBOX_BUTTON_LABEL, kMsgBoxButtonCount},
        {IDC_MSGBOX_CHECK, kMsgBoxCheckCount},   {IDC_MSGBOX_CHECK_MARK, kMsgBoxCheckCount},
        {IDC_MSGBOX_ROW, kMsgBoxOptionCount},
    };
    for (const auto& [first, count] : kRanges) {
        m_pOsd->HideRange(first, count);
    }
    m_pOsd->Hide({IDC_MSGBOX_TEXT, IDC_MSGBOX_DONT_SHOW, IDC_MSGBOX_ICON});
    m_pOsd->SetCheck(IDC_MSGBOX_DONT_SHOW, false);
    ResetTextPlace();
    if (m_bShown) {
        RestoreStyles();
    }
    m_bChecked = false;
    m_ring.clear();
    m_nFocused = 0;
    m_nMarked = 0;
}

void COsdMessageBox::HideComboControls() {
    m_pOsd->Hide({IDC_COMBO_VALUE, IDC_COMBO_DROP});
    m_pOsd->HideRange(IDC_COMBO_ROW, kComboRowCount);
}

void COsdMessageBox::ResetTextPlace() {
    m_pOsd->Command(IDC_MSGBOX_TEXT, OSDCMD_UNSHIFT);
    m_pOsd->Command(IDC_MSGBOX_TEXT, OSDCMD_RESTORE_POS);
    m_pOsd->SetSize(IDC_MSGBOX_TEXT, kTextSize);
}

void COsdMessageBox::ShowText(const std::u16string& text) {
    m_pOsd->SetTextColor(IDC_MSGBOX_TEXT, m_colors.text);
    m_pOsd->SetText(IDC_MSGBOX_TEXT, text);
    m_pOsd->Show(IDC_MSGBOX_TEXT);
}

/// Gives the text the upper half of its place.
void COsdMessageBox::ShowUpperText(UINT textId) {
    m_pOsd->Command(IDC_MSGBOX_TEXT, OSDCMD_SHIFT, 0, -kUpperTextSize.cy);
    m_pOsd->SetSize(IDC_MSGBOX_TEXT, kUpperTextSize);
    ShowText(LoadText(textId));
}

void COsdMessageBox::AddChoice(UINT id, Role role, UINT value, const std::u16string& text, COLORREF color) {
    m_ring.push_back({id, role, value});
    Unhighlight(m_ring.back());
    m_pOsd->SetTextColor(id, color);
    m_pOsd->SetText(id, text);
    m_pOsd->Show(id, role != Role::ComboRow);
}

void COsdMessageBox::AddButtons(const std::vector<UINT>& buttons) {
    // A single button is the last of the row of three; the row of two follows that row.
    constexpr UINT kFirstOfRow[kMaxButtons + 1] = {0, 2, 3, 0};

    const std::size_t count = std::min<std::size_t>(std::ranges::find(buttons, 0U) - buttons.begin(), kMaxButtons);
    for (UINT index = 0; index < count; ++index) {
        const UINT button = IDC_MSGBOX_BUTTON + kFirstOfRow[count] + index;
        const UINT label = IDC_MSGBOX_BUTTON_LABEL + kFirstOfRow[count] + index;
        m_pOsd->SetTextColor(label, m_colors.buttonText);
        m_pOsd->SetText(label, LoadText(buttons[index]));
        m_pOsd->LinkLabel(button, label, m_colors.buttonText);
        m_pOsd->SetState(button, ButtonFrame::Normal);
        m_pOsd->Show({button, label});
        m_ring.push_back({button, Role::Button, buttons[index]});
    }
}

void COsdMessageBox::AddDontShowCheck(UINT textId) {
    const std::u16string text = LoadText(textId);
    if (text.empty()) {
        return;
    }
    AddChoice(IDC_MSGBOX_DONT_SHOW, Role::CheckBox, textId, u" " + text, m_colors.text);
    m_pOsd->SetState(IDC_MSGBOX_ICON, CheckFrame::Unchecked);
    m_pOsd->Show(IDC_MSGBOX_ICON);
}

void COsdMessageBox::BlendBars() {
    const DWORD painting = m_host.GetBoxPainting();
    if ((painting & BOX_BLEND_LOWER_BAR) != 0) {
        m_pOsd->SetBarColors(IDC_MSGBOX_LOWER_BAR, kOsdBlendColor);
    }
    if ((painting & BOX_BLEND_MIDDLE_BAR) != 0) {
        m_pOsd->SetBarColors(IDC_MSGBOX_MIDDLE_BAR, kOsdBlendColor);
    }
}

/// Puts `count` controls of consecutive ids in a column around `origin`, from top to bottom as the user sees it.
void COsdMessageBox::PlaceButtons(UINT firstId, int count, POINT origin, int size, int gap) {
    const int half = (count - 1) * (gap / 2) + count * size / 2;
    for (int index = 0; index < count; ++index) {
        const int offset = index * (size + gap);
        const UINT id = firstId + index;
        switch (m_pOsd->GetRotation()) {
            case Rotation::None:
                m_pOsd->Command(id, OSDCMD_SET_POS1, origin.x, origin.y + half + offset);
                break;
            case Rotation::Clockwise270:
                m_pOsd->Command(id, OSDCMD_SET_POS2, origin.x - half + offset, origin.y);
                break;
            default:
                m_pOsd->Command(id, OSDCMD_SET_POS0, origin.x + half - size - offset, origin.y);
                break;
        }
    }
}
