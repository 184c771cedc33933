// The size of the screen and which way it is turned. Any thread may call.
#pragma once

#include "platform/core/geometry.h"

enum SystemMetric { SM_CXSCREEN, SM_CYSCREEN };
/// 480 and 800, exchanged while the screen is turned a quarter.
int GetSystemMetrics(SystemMetric metric);

enum DisplayOrientation : DWORD { DMDO_0 = 0, DMDO_90 = 1, DMDO_180 = 2, DMDO_270 = 4 };

struct DEVMODE {
    DisplayOrientation dmDisplayOrientation = DMDO_0;
};

enum DisplayChange {
    CDS_TEST,   ///< only fills the record with what holds now
    CDS_RESET,  ///< turns the screen; if that is a change, every top-level window gets WM_SETTINGCHANGE
};
void ChangeDisplaySettingsEx(DEVMODE& mode, DisplayChange change);

namespace platform {

/// The screen as it is built in, and the view of a person who holds the phone as a camera. What is upright in the view
/// is turned a quarter clockwise on the screen.
inline constexpr SIZE kScreenSize{480, 800};
inline constexpr SIZE kViewSize = kScreenSize.Exchanged();

constexpr POINT ViewToScreen(POINT pixel) {
    return {kScreenSize.cx - 1 - pixel.y, pixel.x};
}

constexpr POINT ScreenToView(POINT pixel) {
    return {pixel.y, kScreenSize.cx - 1 - pixel.x};
}

constexpr RECT ViewToScreen(const RECT& area) {
    return {kScreenSize.cx - area.bottom, area.left, kScreenSize.cx - area.top, area.right};
}

constexpr RECT ScreenToView(const RECT& area) {
    return {area.top, kScreenSize.cx - area.right, area.bottom, kScreenSize.cx - area.left};
}

}  // namespace platform
