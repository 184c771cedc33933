// How the display is turned, and the turns of points and rectangles that go with it.
#pragma once

#include "platform/core/geometry.h"
#include "platform/media/color_format.h"
#include "platform/window/display.h"

/// The screen of the phone held upright.
inline constexpr SIZE kPortraitScreen = platform::kScreenSize;

/// The angle by which the system has turned the display. The logs show these codes.
enum class OSAngle : int { Unknown = 0, Degrees0 = 1, Degrees90 = 2, Degrees270 = 3, Degrees180 = 4 };

/// The turn between the portrait frame, in which the camera draws, and the display. It follows quarter turns only.
constexpr Rotation ScreenRotationOf(OSAngle angle) {
    switch (angle) {
        case OSAngle::Degrees90:
            return Rotation::Clockwise90;
        case OSAngle::Degrees270:
            return Rotation::Clockwise270;
        default:
            return Rotation::None;
    }
}

namespace CamGFunc {

OSAngle GetOSAngle();

/// Whether the slide keyboard is out.
bool IsSlideDown();

/// Whether the user's language is Hebrew or Arabic.
bool IsRightToLeftLanguage();

/// From a display turned by a quarter into the portrait frame of the size `screen`. Other turns change nothing.
[[nodiscard]] constexpr POINT RotatePointByOrientation(SIZE screen, POINT point, Rotation rotation) {
    switch (rotation) {
        case Rotation::Clockwise90:
            return {point.y, screen.cy - point.x};
        case Rotation::Clockwise270:
            return {screen.cx - point.y, point.x};
        default:
            return point;
    }
}

/// As RotatePointByOrientation.
[[nodiscard]] constexpr RECT RotateRectByOrientation(SIZE screen, const RECT& rect, Rotation rotation) {
    switch (rotation) {
        case Rotation::Clockwise90:
            return {rect.top, screen.cy - rect.right, rect.bottom, screen.cy - rect.left};
        case Rotation::Clockwise270:
            return {screen.cx - rect.bottom, rect.left, screen.cx - rect.top, rect.right};
        default:
            return rect;
    }
}

/// From the portrait frame of the size `screen` onto the turned display.
[[nodiscard]] constexpr RECT RotateRectByOSAngle(SIZE screen, const RECT& rect, OSAngle angle) {
    switch (angle) {
        case OSAngle::Degrees90:
            return {screen.cy - rect.bottom, rect.left, screen.cy - rect.top, rect.right};
        case OSAngle::Degrees270:
            return {rect.top, screen.cx - rect.right, rect.bottom, screen.cx - rect.left};
        case OSAngle::Degrees180:
            return {screen.cx - rect.right, screen.cy - rect.bottom, screen.cx - rect.left, screen.cy - rect.top};
        default:
            return rect;
    }
}

}  // namespace CamGFunc
