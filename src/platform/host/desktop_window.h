// A window on the desktop that shows one picture, scaled to fit.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace platform::host {

enum class DesktopKey { Enter, Space, F, Up, Down, Left, Right, Escape };

/// Held keys do not repeat, and only the mouse's main button counts.
struct DesktopEvent {
    enum class Kind { KeyDown, KeyUp, ButtonDown, Drag, ButtonUp, CloseRequest };

    Kind kind;
    DesktopKey key{};
    POINT point;  ///< In the picture's pixels, whatever the window's size; it may lie outside.
};

/// Belongs to the thread that opened it, except for Wake.
class DesktopWindow {
public:
    virtual ~DesktopWindow() = default;

    /// Rows of 0x..RRGGBB. The window keeps a copy, and redraws itself from it.
    virtual void Present(std::span<const DWORD> picture) = 0;
    virtual void ShowBusyCursor(bool busy) = 0;

    /// Sleeps until something happens, which may be nothing that is reported.
    virtual std::vector<DesktopEvent> WaitForEvents() = 0;

    /// Ends the current or the next wait. Any thread may call it.
    virtual void Wake() = 0;
};

/// Null when the phone is headless or the display cannot be opened.
std::unique_ptr<DesktopWindow> OpenDesktopWindow(const char* title, SIZE pictureSize);

}  // namespace platform::host
