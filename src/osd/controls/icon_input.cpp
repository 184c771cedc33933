// How an icon answers the finger.
#include "foundation/command_ids.h"
#include "osd/controls/icon.h"
#include "osd/osd_manager.h"
#include "platform/window/input.h"
#include "platform/window/message_box.h"

namespace {

/// A release here ends the press without a word to the owner.
constexpr POINT kSilentReleasePoint{-100, -100};

}  // namespace

bool COsdIcon::HitTestImage(POINT point) const {
    const CDibImage* strip = GetPicture().strip;
    if (strip == nullptr) {
        return false;
    }
    const SIZE frame = FrameSizeOf(*strip, m_nStateCount);
    const RECT place = GetPlacement();
    return place.Contains(point) &&
           CenterIn(place, IsQuarterTurn(GetRotation()) ? frame.Exchanged() : frame).Contains(point);
}

bool COsdIcon::OnMouseDown(POINT point) {
    if (m_bCaptured) {
        EndPress();
        Redraw(Paint::Later);
    }
    m_bPressed = false;
    if (IsHidden() || !HitTestImage(point)) {
        return false;
    }
    if (m_bDisabled) {
        if (!HasStyle(OSDS_ICON_CYCLE)) {
            MessageBeep(MB_SIMPLEBEEP);
        }
        return true;
    }
    if (HasStyle(OSDS_ICON_PRESS_LOOK | OSDS_ICON_PRESS_RELEASE)) {
        BeginPress();
    }
    Click();
    return true;
}

bool COsdIcon::OnMouseMove(POINT point) {
    if (!HasStyle(OSDS_ICON_PRESS_RELEASE)) {
        return false;
    }
    return HitTestImage(point) || (m_bPressed && m_bCaptured && OnMouseUp(point));
}

bool COsdIcon::OnMouseUp(POINT point) {
    if (!m_bCaptured) {
        return std::exchange(m_bPressed, false) || HitTestImage(point);
    }
    EndPress();
    if (HasStyle(OSDS_ICON_SILENT | OSDS_CLICKABLE | OSDS_ICON_CYCLE)) {
        return true;
    }
    m_bPressed = false;
    if (HitTestImage(point) || HasStyle(OSDS_ICON_PRESS_RELEASE)) {
        Fire(point == kSilentReleasePoint);
    } else {
        Redraw(Paint::Now);
    }
    return true;
}

void COsdIcon::BeginPress() {
    m_bPressed = true;
    m_bCaptured = true;
    if (m_label.id != 0) {
        m_manager.SetTextColor(m_label.id, m_label.pressedTextColor);
        m_manager.SetKeyColor(m_label.id, m_label.pressedKeyColor);
    }
    ShowPressed(m_nStateCount / 2);
    SetCapture(Owner());
}

void COsdIcon::EndPress() {
    m_bCaptured = false;
    if (m_label.id != 0) {
        m_manager.SetTextColor(m_label.id, m_label.textColor);
        m_manager.Command(m_label.id, OSDCMD_RESTORE_KEY_COLOR);
    }
    if (HasStyle(OSDS_ICON_PRESS_LOOK | OSDS_ICON_PRESS_RELEASE)) {
        ShowPressed(-(m_nStateCount / 2));
    } else {
        m_nState = 0;
    }
    ReleaseCapture();
}

void COsdIcon::ShowPressed(int stateChange) {
    if (const int state = m_nState + stateChange; state >= 0 && state < m_nStateCount) {
        m_nState = state;
    }
    if (m_bSecondLayer && m_pMirror != nullptr) {
        m_pMirror->Command(OSDCMD_SET_STATE, 0, m_nState);
    }
}

int COsdIcon::Click() {
    if (RefusesClick()) {
        return 0;
    }
    if (HasStyle(OSDS_ICON_CYCLE)) {
        m_nState = m_nState + 1 < m_nStateCount ? m_nState + 1 : 0;
        if (m_nStateCount > 1) {
            Redraw(Paint::Now);
            Notify(kCommandCodePress);
        }
    } else if (HasStyle(OSDS_CLICKABLE)) {
        Fire(false);
        Notify(kCommandCodePress);
    } else {
        Redraw(Paint::Now);
        if (HasStyle(OSDS_ICON_PRESS_RELEASE)) {
            Notify(kCommandCodePress);
        }
    }
    return 1;
}

int COsdIcon::Fire(bool silentRelease) {
    if (IsHidden() || HasStyle(OSDS_ICON_SILENT)) {
        return 0;
    }
    Redraw(Paint::Now);
    if (HasStyle(OSDS_ICON_PRESS_RELEASE)) {
        if (!silentRelease) {
            Notify(kCommandCodeRelease);
        }
    } else if (!HasStyle(OSDS_CLICKABLE)) {
        Notify(kCommandCodePress);
    }
    return 1;
}
