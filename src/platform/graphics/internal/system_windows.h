// The look of the windows that no program of ours paints: message boxes, the shell's, and those of other programs.
#pragma once

#include "platform/core/types.h"
#include "platform/window/desktop.h"

namespace platform {

/// `view` draws on the upright view.
void DrawSystemWindow(HDC view, const VisibleWindow& window);

}  // namespace platform
