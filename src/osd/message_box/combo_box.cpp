#include "osd/message_box/combo_box.h"

#include <algorithm>

#include "foundation/log.h"
#include "foundation/orientation.h"
#include "imaging/display/paint_coalescer.h"
#include "osd/control_ids.h"
#include "osd/osd_manager.h"
#include "osd/picture_ids.h"
#include "platform/core/debug_output.h"
#include "platform/core/thread.h"
#include "platform/window/display.h"
#include "platform/window/window.h"

namespace {

constexpr int kMaxRows = 3;
constexpr int kScrolledRows = 2;
constexpr int kSpacePerRow = 80;
constexpr int kDropButtonOffset = 20;
constexpr DWORD kPickHighlightMs = 300;
constexpr COLORREF kDefaultPickedKeyColor = 0x9A52;

/// All that the list moves.
std::vector<UINT> MovedControls() {
    std::vector<UINT> ids{IDC_COMBO_DROP, IDC_COMBO_VALUE, IDC_COMBO_TOP, IDC_COMBO_BOTTOM, IDC_COMBO_ROW_BACK};
    for (const auto& [first, count] : {std::pair{IDC_COMBO_ROW, kMaxRows}, std::pair{IDC_COMBO_PART, kComboPartCount},
                                       std::pair{IDC_COMBO_SCROLL, kComboScrollCount}}) {
        for (int offset = 0; offset < count; ++offset) {
            ids.push_back(first + offset);
        }
    }
    return ids;
}

/// Runs `change` while the application holds back painting, then paints once.
template <typename Change>
void ChangeAndPaint(HWND owner, int& duringUpdate, Change change) {
    duringUpdate = 1;
    change();
    duringUpdate = 0;
    COmbrixPaint::InvalidateRect(owner, std::nullopt, false);
    COmbrixPaint::UpdateWindow(owner);
}

}  // namespace

CMsgComboBox::InsertResult CMsgComboBox::InsertItem(std::u16string_view text, DWORD data) {
    AppLog(u" CMsgComboBox::Insert ++(%s)(%d)", text, data);
    if (m_items.size() >= kMaxItems) {
        AppLog(u" CMsgComboBox::InsertItem: The number of your inserting item is larger than the requirement");
        return InsertResult::Full;
    }
    if (m_items.empty()) {
        m_hOwner = GetForegroundWindow();
    }
    m_items.push_back({std::u16string(text.substr(0, kMaxTextLength)), data});
    return InsertResult::Inserted;
}

void CMsgComboBox::Show(COsdMgr& osd, int selected, std::optional<POINT> position) {
    if (!m_hOwner) {
        return;
    }
    RestoreLayout();
    m_pOsd = &osd;
    m_nSelected = selected >= 0 && selected < ItemCount() ? selected : 0;
    m_textColor = ReadOsdColor(u"MsgBoxTxt", m_textColor);
    m_pickedKeyColor = ReadOsdColor(u"KCLRMenuOptionTxtFocus", kDefaultPickedKeyColor);

    SaveLayout();
    m_position = position.value_or(osd.GetPosition(IDC_COMBO_DROP));
    m_nRowCapacity = m_position.x / kSpacePerRow;
    Layout();

    osd.SetText(IDC_COMBO_VALUE, m_items[m_nSelected].text);
    osd.LinkLabel(IDC_COMBO_DROP, IDC_COMBO_VALUE, m_textColor);
    osd.LinkLabel(IDC_COMBO_PART, IDC_COMBO_VALUE, m_textColor);
    osd.Show({IDC_COMBO_DROP, IDC_COMBO_VALUE});
}

bool CMsgComboBox::HandleCommand(UINT id, UINT code, int& duringUpdate) {
    NKDbgPrintfW(u"MsgComboBox::HandleCommand, nID(%d), nCode(%d)\n", id, code);
    if (!m_hOwner || m_pOsd == nullptr) {
        return false;
    }
    if (id == IDC_COMBO_DROP) {
        ChangeAndPaint(m_hOwner, duringUpdate, [this] { Toggle(); });
        return true;
    }
    if (!m_bOpen) {
        return false;
    }
    if (IsScrolled() && (id == IDC_COMBO_SCROLL_DOWN || id == IDC_COMBO_SCROLL_UP)) {
        ChangeAndPaint(m_hOwner, duringUpdate, [&] { Scroll(id == IDC_COMBO_SCROLL_DOWN ? 1 : -1); });
        return false;
    }
    const std::optional<int> row = RowOf(id);
    if (row) {
        Pick(*row, duringUpdate);
    }
    return row.has_value();
}

void CMsgComboBox::Close() {
    RestoreLayout();
    Reset();
}

void CMsgComboBox::Reset() {
    if (m_pOsd != nullptr) {
        HideRows();
        m_pOsd->Hide({IDC_COMBO_DROP, IDC_COMBO_VALUE});
        m_pOsd->SetImage(IDC_COMBO_DROP, IDP_COMBO_CLOSED);
    }
    m_pOsd = nullptr;
    m_hOwner = nullptr;
    m_items.clear();
    m_savedLayout.clear();
    m_nFirstShown = 0;
    m_nSelected = 0;
    m_bOpen = false;
}

bool CMsgComboBox::IsScrolled() const {
    return ItemCount() >= kScrolledRows && ItemCount() > std::min(kMaxRows, m_nRowCapacity);
}

std::vector<CMsgComboBox::Row> CMsgComboBox::Rows() const {
    constexpr Row kFirst{IDC_COMBO_PART, IDC_COMBO_TOP};
    constexpr Row kBelowArrow{IDC_COMBO_PART + 1, IDC_COMBO_TOP};
    constexpr Row kMiddle{IDC_COMBO_PART + 2, IDC_COMBO_BOTTOM};
    constexpr Row kLast{IDC_COMBO_PART + kComboPartCount - 1, IDC_COMBO_ROW_BACK};

    if (IsScrolled()) {
        return {kBelowArrow, kMiddle};
    }
    switch (ItemCount()) {
        case 1:
            return {kLast};
        case 2:
            return {kFirst, kLast};
        default:
            return {kFirst, kMiddle, kLast};
    }
}

/// The row whose text or background has that id.
std::optional<int> CMsgComboBox::RowOf(UINT id) const {
    int index = 0;
    for (const Row& row : Rows()) {
        if (id == row.background || id == IDC_COMBO_ROW + index) {
            return index;
        }
        ++index;
    }
    return std::nullopt;
}

void CMsgComboBox::SaveLayout() {
    for (const UINT id : MovedControls()) {
        m_savedLayout.emplace_back(id, RECT::At(m_pOsd->GetPosition(id), m_pOsd->GetSize(id)));
    }
}

void CMsgComboBox::RestoreLayout() {
    for (const auto& [id, place] : std::exchange(m_savedLayout, {})) {
        m_pOsd->SetPosition(id, place.TopLeft());
        m_pOsd->SetSize(id, place.Size());
    }
}

void CMsgComboBox::Layout() {
    const auto [x, y] = m_position;
    const SIZE rowSize = m_pOsd->GetSize(IDC_COMBO_PART + kComboPartCount - 1);
    const LONG arrowHeight = m_pOsd->GetSize(IDC_COMBO_SCROLL_DOWN).cy;
    // The small offsets apply only while the display is upright.
    const LONG unit = SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)} == kPortraitScreen ? 1 : 0;
    const LONG overlap = 3 * unit;
    const LONG valueIndent = 10 * unit;

    m_pOsd->SetPosition(IDC_COMBO_DROP, {x - kDropButtonOffset, y});
    m_pOsd->SetPosition(IDC_COMBO_VALUE, {x - overlap, y + valueIndent});

    LONG edge = x;
    POINT textOffset{unit, ItemCount() == kMaxRows ? unit : 0};
    if (IsScrolled()) {
        edge += overlap - arrowHeight;
        textOffset = {2 * unit, 0};
        const POINT down{edge + overlap - kScrolledRows * rowSize.cy - arrowHeight, y};
        m_pOsd->SetPosition(IDC_COMBO_SCROLL_UP, {edge, y});
        m_pOsd->SetPosition(IDC_COMBO_SCROLL_UP_OFF, {edge, y});
        m_pOsd->SetPosition(IDC_COMBO_SCROLL_DOWN, down);
        m_pOsd->SetPosition(IDC_COMBO_SCROLL_DOWN_OFF, down);
    }
    UINT text = IDC_COMBO_ROW;
    for (const Row& row : Rows()) {
        edge -= rowSize.cy;
        m_pOsd->SetPosition(row.background, {edge, y});
        m_pOsd->SetPosition(row.highlight, {edge, y});
        m_pOsd->SetPosition(text, {edge + textOffset.x, y + textOffset.y});
        m_pOsd->SetSize(text++, {rowSize.cx - 2, rowSize.cy - 2});
    }
}

void CMsgComboBox::Toggle() {
    HideRows();
    m_bOpen = !m_bOpen;
    m_pOsd->SetImage(IDC_COMBO_DROP, m_bOpen ? IDP_COMBO_OPEN : IDP_COMBO_CLOSED);
    if (m_bOpen) {
        m_nFirstShown = IsScrolled() ? std::min(m_nSelected, ItemCount() - kScrolledRows) : 0;
        ShowRows();
    }
}

void CMsgComboBox::HideRows() {
    m_pOsd->HideRange(IDC_COMBO_PART, kComboPartCount);
    m_pOsd->HideRange(IDC_COMBO_SCROLL, kComboScrollCount);
    m_pOsd->Hide({IDC_COMBO_TOP, IDC_COMBO_BOTTOM, IDC_COMBO_ROW_BACK});
    for (UINT text = IDC_COMBO_ROW; text < IDC_COMBO_ROW + kMaxRows; ++text) {
        m_pOsd->Hide(text);
        m_pOsd->SetTextColor(text, m_textColor);
        m_pOsd->Command(text, OSDCMD_RESTORE_KEY_COLOR);
    }
}

void CMsgComboBox::ShowRows() {
    int index = 0;
    for (const Row& row : Rows()) {
        m_pOsd->SetText(IDC_COMBO_ROW + index, u" " + m_items[m_nFirstShown + index].text);
        m_pOsd->Show({row.background, IDC_COMBO_ROW + index});
        ++index;
    }
    if (IsScrolled()) {
        const bool atTop = m_nFirstShown == 0;
        const bool atBottom = m_nFirstShown == ItemCount() - kScrolledRows;
        m_pOsd->Show(IDC_COMBO_SCROLL_UP, !atTop);
        m_pOsd->Show(IDC_COMBO_SCROLL_UP_OFF, atTop);
        m_pOsd->Show(IDC_COMBO_SCROLL_DOWN, !atBottom);
        m_pOsd->Show(IDC_COMBO_SCROLL_DOWN_OFF, atBottom);
    }
}

void CMsgComboBox::Scroll(int step) {
    m_nFirstShown = std::clamp(m_nFirstShown + step, 0, ItemCount() - kScrolledRows);
    ShowRows();
    Layout();
}

void CMsgComboBox::Pick(int row, int& duringUpdate) {
    m_nSelected = m_nFirstShown + row;
    ChangeAndPaint(m_hOwner, duringUpdate, [&] {
        Layout();
        m_pOsd->Show(Rows()[row].highlight);
        m_pOsd->SetTextColor(IDC_COMBO_ROW + row, kWhite);
        m_pOsd->SetKeyColor(IDC_COMBO_ROW + row, m_pickedKeyColor);
    });
    Sleep(kPickHighlightMs);
    ChangeAndPaint(m_hOwner, duringUpdate, [this] {
        Toggle();
        m_pOsd->SetText(IDC_COMBO_VALUE, m_items[m_nSelected].text);
    });
}
