#include "osd/controls/control.h"

#include <utility>

#include "imaging/display/paint_coalescer.h"
#include "osd/osd_manager.h"
#include "platform/window/message_box.h"
#include "platform/window/message_ids.h"
#include "platform/window/messages.h"

void COsdControl::InitFromDesc(const OsdControlDesc& desc) {
    m_type = desc.type;
    m_id = desc.id;
    m_dwStyle = desc.style;
    m_bSecondLayer = desc.secondLayer;
    m_bHidden = !desc.visible;
    m_transparentColor = m_initialTransparentColor = desc.transparentColor;
    m_size = m_savedSize = desc.size;
    m_position = m_savedPosition = desc.position;
}

int COsdControl::Command(OsdCommand op, LPARAM a, LPARAM b) {
    const POINT point{static_cast<LONG>(a), static_cast<LONG>(b)};
    switch (op) {
        case OSDCMD_SHOW:
            if (std::exchange(m_bHidden, a == 0) != (a == 0)) {
                Redraw(Paint::Now);
            }
            return 1;
        case OSDCMD_IS_VISIBLE:
            return !m_bHidden;
        case OSDCMD_SET_POS0:
            if (point != m_position.portrait) {
                SetPosition(OsdCoordinates::Portrait, point);
                if (m_rotation == Rotation::None) {
                    Redraw(Paint::Now);
                }
            }
            return 1;
        case OSDCMD_SET_POS1:
            SetPosition(OsdCoordinates::Landscape, point);
            if (m_rotation == Rotation::Clockwise270) {
                Redraw(Paint::Now);
            }
            return 1;
        case OSDCMD_SET_POS2:
            SetPosition(OsdCoordinates::UpsideDown, point);
            Redraw(Paint::Now);
            return 1;
        case OSDCMD_SET_XY:
            SetPosition(m_coordinates, point);
            return 1;
        case OSDCMD_RESTORE_POS:
            m_position = m_savedPosition;
            Redraw(Paint::Now);
            return 1;
        case OSDCMD_SHIFT:
            m_shift = point;
            MoveBy(point);
            return 1;
        case OSDCMD_UNSHIFT:
            if (const POINT shift = std::exchange(m_shift, {}); shift != POINT{}) {
                MoveBy({-shift.x, -shift.y});
            }
            return 1;
        case OSDCMD_GET_X:
            return m_position[m_coordinates].x;
        case OSDCMD_GET_Y:
            return m_position[m_coordinates].y;
        case OSDCMD_GET_WIDTH:
            return m_size.cx;
        case OSDCMD_GET_HEIGHT:
            return m_size.cy;
        case OSDCMD_SET_COLOR:
            m_controlColor = static_cast<COLORREF>(a);
            return 1;
        default:
            return 0;
    }
}

std::optional<int> COsdControl::EnableCommand(OsdCommand op, LPARAM a) {
    switch (op) {
        case OSDCMD_ENABLE:
            m_bDisabled = a == 0;
            return 1;
        case OSDCMD_IS_ENABLED:
            return !m_bDisabled;
        default:
            return std::nullopt;
    }
}

std::optional<int> COsdControl::SizeCommand(OsdCommand op, LPARAM a, LPARAM b) {
    switch (op) {
        case OSDCMD_SET_SIZE:
            m_savedSize = std::exchange(m_size, {static_cast<LONG>(a), static_cast<LONG>(b)});
            return 0;
        case OSDCMD_RESTORE_SIZE:
            m_size = m_savedSize;
            return 0;
        default:
            return std::nullopt;
    }
}

bool COsdControl::IsInputTarget() const {
    return m_dwStyle == OSDS_ICON_PRESS_LOOK || m_dwStyle == OSDS_ICON_CYCLE || m_dwStyle == OSDS_ICON_PRESS_RELEASE ||
           HasStyle(OSDS_CLICKABLE);
}

void COsdControl::SetOrientation(Rotation rotation, OsdCoordinates coordinates) {
    m_rotation = IsQuarterTurn(rotation) ? rotation : Rotation::None;
    m_coordinates = coordinates;
}

HWND COsdControl::Owner() const {
    return m_manager.GetOwner();
}

RECT COsdControl::GetPlacement() const {
    return RECT::At(m_position[m_coordinates], IsQuarterTurn(m_rotation) ? m_size.Exchanged() : m_size);
}

RECT COsdControl::RotateRect(const RECT& rect) const {
    if (m_screenRotation == Rotation::None) {
        return rect;
    }
    const OSAngle angle = m_screenRotation == Rotation::Clockwise90 ? OSAngle::Degrees90 : OSAngle::Degrees270;
    return CamGFunc::RotateRectByOSAngle(m_screenSize, rect, angle);
}

void COsdControl::Redraw(const RECT& area, Paint when) const {
    if (!Owner()) {
        return;
    }
    COmbrixPaint::InvalidateRect(Owner(), RotateRect(area), false);
    if (when == Paint::Now) {
        COmbrixPaint::UpdateWindow(Owner());
    }
}

void COsdControl::Notify(UINT code) const {
    if (Owner()) {
        SendMessage(Owner(), WM_COMMAND, MAKELONG(static_cast<int>(m_id), static_cast<int>(code)), Owner().Value());
    }
}

bool COsdControl::RefusesClick() const {
    if (m_bDisabled && !IsHidden()) {
        MessageBeep(MB_SIMPLEBEEP);
    }
    return IsHidden() || m_bDisabled;
}

void COsdControl::SetPosition(OsdCoordinates coordinates, POINT position) {
    m_savedPosition[coordinates] = std::exchange(m_position[coordinates], position);
}

void COsdControl::MoveBy(POINT shift) {
    const auto move = [](POINT& position, LONG dx, LONG dy) { position = {position.x + dx, position.y + dy}; };
    move(m_position.portrait, -shift.y, shift.x);
    move(m_position.landscape, shift.y, -shift.x);
    move(m_position.upsideDown, shift.x, shift.y);
    Redraw(Paint::Now);
}
