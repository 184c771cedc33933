/*
 * Answers for the screen's size and orientation from the shared desktop state, and tells the
 * windows when a change has turned it.
 */
#include "platform/window/display.h"

#include "platform/window/internal/delivery.h"
#include "platform/window/internal/session.h"

using namespace platform;

int GetSystemMetrics(SystemMetric metric) {
    const DisplayOrientation orientation = ReadDesktop()->orientation;
    // At DMDO_90 the 480 x 800 screen measures 800 x 480; at DMDO_180 it keeps its sides.
    const SIZE size = orientation == DMDO_90 || orientation == DMDO_270 ? kScreenSize.Exchanged() : kScreenSize;
    return metric == SM_CXSCREEN ? size.cx : size.cy;
}

void ChangeDisplaySettingsEx(DEVMODE& mode, DisplayChange change) {
    if (change == CDS_TEST) {
        mode.dmDisplayOrientation = ReadDesktop()->orientation;
        return;
    }
    DisplayOrientation previous = DMDO_0;
    ChangeDesktop([&](DesktopState& state) { previous = std::exchange(state.orientation, mode.dmDisplayOrientation); });
    if (previous != mode.dmDisplayOrientation) {
        // Comes after the change of state, so that a window asking for the metrics in answer gets
        // the new ones.
        Broadcast({.kind = Envelope::Kind::Send, .message = WM_SETTINGCHANGE, .wParam = SETTINGCHANGE_RESET});
    }
}
