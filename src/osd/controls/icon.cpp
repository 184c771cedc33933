// An icon's picture, state and drawing. Its input is in icon_input.cpp.
#include "osd/controls/icon.h"

#include "foundation/log.h"
#include "osd/osd_manager.h"
#include "osd/resource_manager.h"

namespace {

constexpr std::size_t kMaxPopUpEntries = 10;
constexpr int kPopUpGap = 5;
constexpr COLORREF kDefaultSelectionColor = RGB(0x66, 0x66, 0x66);

enum StripListFrame { kFirstCell = 0, kMiddleCell = 1, kLastCell = 2 };

}  // namespace

bool COsdIcon::Create(const OsdControlDesc& common, const OsdDescriptorSet& set, std::size_t index) {
    InitFromDesc(common);
    if (index >= set.icons.size()) {
        return false;
    }
    const OsdIconDesc& desc = set.icons[index];
    m_picture.id = desc.pictureId;
    m_imageKind = desc.imageKind;
    m_nStateCount = desc.stateCount;
    m_colors = {desc.colorToReplace, desc.replacementColor};
    m_bAlphaFirst = desc.alphaFirst;
    return !desc.loaded || LoadPicture(desc.pictureId);
}

COsdIcon::Picture COsdIcon::GetPicture() const {
    const std::lock_guard lock(m_pictureLock);
    return m_picture;
}

void COsdIcon::OfferPicture(UINT pictureId, const CDibImage& picture) {
    const std::lock_guard lock(m_pictureLock);
    if (m_picture.id == pictureId) {
        m_picture.strip = &picture;
    }
}

bool COsdIcon::LoadPicture(UINT id) {
    const CDibImage* strip = m_manager.GetResources()->GetGifResource(id, m_manager.GetModule());
    if (strip == nullptr) {
        return false;
    }
    const std::lock_guard lock(m_pictureLock);
    m_picture = {id, strip};
    return true;
}

void COsdIcon::SetImage(UINT id) {
    const UINT oldId = GetPicture().id;
    if (id != oldId && !LoadPicture(id)) {
        LoadPicture(oldId);
    }
}

bool COsdIcon::SetState(int state) {
    if (state < 0 || state >= m_nStateCount) {
        return false;
    }
    if (std::exchange(m_nState, state) != state) {
        RedrawIfVisible(GetPlacement());
    }
    return true;
}

void COsdIcon::RedrawIfVisible(const RECT& area) const {
    if (!IsHidden()) {
        Redraw(area, Paint::Now);
    }
}

int COsdIcon::Command(OsdCommand op, LPARAM a, LPARAM b) {
    if (const std::optional<int> answer = EnableCommand(op, a)) {
        return *answer;
    }
    if (const std::optional<int> answer = PopUpCommand(op, a, b)) {
        return *answer;
    }
    switch (op) {
        case OSDCMD_CLICK:
            return Click();
        case OSDCMD_FIRE:
            return Fire((a & 1) != 0);
        case OSDCMD_SHOW:
            // A hidden icon never sees the release, and would come back pressed.
            if (a == 0 && m_bCaptured) {
                EndPress();
                m_bPressed = false;
            }
            return COsdControl::Command(op, a, b);
        case OSDCMD_SET_STATE:
            return SetState(static_cast<int>(b));
        case OSDCMD_GET_STATE:
            return m_nState;
        case OSDCMD_SET_STATE_COUNT:
            m_nStateCount = static_cast<int>(a);
            return 0;
        case OSDCMD_GET_STATE_COUNT:
            return m_nStateCount;
        case OSDCMD_SET_IMAGE:
            SetImage(static_cast<UINT>(b));
            RedrawIfVisible(GetPlacement());
            return 1;
        case OSDCMD_GET_IMAGE:
            return static_cast<int>(GetPicture().id);
        case OSDCMD_SET_LIST:
            if (!HasStyle(OSDS_ICON_STRIP_LIST) || !Owner()) {
                return -1;
            }
            m_nCellCount = static_cast<int>(a);
            m_cellDirection = static_cast<StripDirection>(b);
            RedrawIfVisible(GetPlacement());
            return 1;
        case OSDCMD_LINK_LABEL:
            if (a != 0 && b >= 0) {
                m_label.id = static_cast<UINT>(a);
                m_label.textColor = static_cast<COLORREF>(b);
            }
            return 0;
        case OSDCMD_SET_LINK_COLORS:
            if (b >= 0) {
                m_label.pressedTextColor = static_cast<COLORREF>(a);
                m_label.pressedKeyColor = static_cast<COLORREF>(b);
            }
            return 0;
        default:
            return COsdControl::Command(op, a, b);
    }
}

std::optional<int> COsdIcon::PopUpCommand(OsdCommand op, LPARAM a, LPARAM b) {
    switch (op) {
        case OSDCMD_GET_POPUP:
            return a == 1 ? m_popUp.open : m_bPopUpEnabled;
        case OSDCMD_ENABLE_POPUP:
            m_bPopUpEnabled = a != 0;
            RedrawIfVisible(GetPlacement());
            return 1;
        case OSDCMD_OPEN_POPUP:
            OpenPopUp(static_cast<DWORD>(a), static_cast<int>(b));
            return 1;
        case OSDCMD_CLOSE_POPUP:
            ClosePopUp();
            return 1;
        case OSDCMD_GET_POPUP_SEL:
            return m_popUp.selection ? m_popUp.states[*m_popUp.selection] : -1;
        case OSDCMD_MOVE_POPUP_SEL:
            MovePopUpSelection(a == 1);
            return 1;
        case OSDCMD_SET_POPUP_COLOR:
            m_selectionColor = static_cast<COLORREF>(a) > kWhite ? kDefaultSelectionColor : static_cast<COLORREF>(a);
            return 1;
        default:
            return std::nullopt;
    }
}

void COsdIcon::OpenPopUp(DWORD stateMask, int count) {
    if (!m_bPopUpEnabled || m_popUp.open) {
        return;
    }
    const std::size_t wanted = std::min<std::size_t>(std::max(count, 0), kMaxPopUpEntries);
    for (int state = 0; stateMask != 0 && m_popUp.states.size() < wanted; ++state, stateMask >>= 1) {
        if ((stateMask & 1) == 0) {
            continue;
        }
        if (state == m_nState) {
            m_popUp.selection = m_popUp.states.size();
        }
        m_popUp.states.push_back(state);
    }
    m_popUp.open = true;
    RedrawIfVisible(PopUpArea());
}

void COsdIcon::ClosePopUp() {
    if (m_popUp.open) {
        const RECT area = PopUpArea();
        m_popUp = {};
        RedrawIfVisible(area);
    }
}

void COsdIcon::MovePopUpSelection(bool forward) {
    const std::size_t count = m_popUp.states.size();
    if (count == 0) {
        return;
    }
    const std::size_t from = m_popUp.selection.value_or(forward ? count - 1 : 0);
    m_popUp.selection = (from + (forward ? 1 : count - 1)) % count;
    RedrawIfVisible(GetPlacement());
}

RECT COsdIcon::PopUpArea() const {
    RECT area = GetPlacement();
    area.right += static_cast<LONG>(m_popUp.states.size() + 1) * area.Width();
    return area;
}

bool COsdIcon::Draw(OsdDrawContext& context) {
    if (IsHidden()) {
        return true;
    }
    if (GetPicture().strip == nullptr) {
        AppLog(u": Draw, RC is not assigned: %d", GetId());
        return true;
    }
    if (HasStyle(OSDS_ICON_STRIP_LIST)) {
        return Render(context, {Cells::Kind::StripList, m_nCellCount, m_cellDirection});
    }
    if (HasStyle(OSDS_ICON_POPUP)) {
        return Render(context, {Cells::Kind::PopUp, static_cast<int>(m_popUp.states.size())});
    }
    return Render(context, {});
}

bool COsdIcon::DrawContent(HDC dc) {
    if (m_imageKind == OsdImageKind::Strip) {
        DrawImage(dc, *GetPicture().strip);
    }
    return true;
}

void COsdIcon::DrawImage(HDC dc, const CDibImage& strip) const {
    if (HasStyle(OSDS_ICON_STRIP_LIST)) {
        DrawStripList(dc, strip);
        return;
    }
    DrawGifStripFrame(dc, Bounds(), strip, m_nStateCount, m_nState, m_colors);
    DrawPopUp(dc, strip);
}

void COsdIcon::DrawStripList(HDC dc, const CDibImage& strip) const {
    RECT cell = Bounds();
    POINT step;
    switch (m_cellDirection) {
        case StripDirection::Up:
            break;
        case StripDirection::Down:
            step = IsQuarterTurn(GetRotation()) ? POINT{cell.Width(), 0} : POINT{0, cell.Height()};
            break;
        case StripDirection::Left:
            step.x = cell.Width();
            break;
        case StripDirection::Right:
            step.x = cell.Width() - 1;
            break;
        default:
            return;
    }
    for (int index = 0; index < m_nCellCount; ++index) {
        const int frame = index == 0 ? kFirstCell : index == m_nCellCount - 1 ? kLastCell : kMiddleCell;
        DrawGifStripFrame(dc, cell, strip, m_nStateCount, frame, m_colors);
        cell = cell.Offset(step.x, step.y);
    }
}

void COsdIcon::DrawPopUp(HDC dc, const CDibImage& strip) const {
    RECT cell = Bounds().Offset(kPopUpGap, 0);
    for (std::size_t entry = 0; entry < m_popUp.states.size(); ++entry) {
        cell = cell.Offset(cell.Width() + 1, 0);
        StripColors colors = m_colors;
        colors.fill = entry == m_popUp.selection ? m_selectionColor : kNoReplacement;
        DrawGifStripFrame(dc, cell, strip, m_nStateCount, m_popUp.states[entry] + m_nStateCount / 2, colors);
    }
}
