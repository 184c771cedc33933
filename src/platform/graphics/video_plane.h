// The plane in which the camera's renderer shows frames: above the primary surface, below all else.
#pragma once

#include <functional>
#include <span>

#include "platform/core/geometry.h"

namespace platform {

/// Draws a frame so that it fills `pixels`: unpadded rows of `size` in the screen's own (portrait) orientation, each
/// pixel the bytes blue, green, red and one that is ignored (libyuv's "ARGB").
using FramePainter = std::function<void(std::span<DWORD> pixels, SIZE size)>;

/// Shows a frame in `window`, wherever that is and while it is visible, until the next one. Any thread may call it.
///
/// The painter runs only if somebody looks at the screen before the next frame, on another thread and perhaps more
/// than once, so a headless preview converts nothing. It must therefore own all that it reads.
void PresentFrame(HWND window, FramePainter painter);

/// Drops the frame that `window` shows, if any.
void WithdrawFrame(HWND window);

}  // namespace platform
