// Merges the main window's repaint requests into one paint.
#pragma once

#include <optional>

#include "foundation/messages.h"
#include "platform/graphics/device_context.h"

/// Stands in for the system's painting calls. The registered window paints only while it is in the foreground; calls
/// for any other window go to the system.
class COmbrixPaint {
public:
    COmbrixPaint() = delete;

    /// Registers the window; later calls change nothing. False for a null window.
    static bool InitWindow(HWND window);
    static void UninitWindow();

    /// Adds `area`, or the whole client area, to what the next paint covers. Any thread may call it.
    static bool InvalidateRect(HWND window, const std::optional<RECT>& area, bool erase);

    /// Paints now if anything is invalid. Any thread may call it.
    static bool UpdateWindow(HWND window);

    /// For WM_COALESCED_PAINT. Takes the invalid area into `paint`; null when the window must not paint.
    static HDC BeginPaint(HWND window, PAINTSTRUCT& paint);

    /// Ends a paint for which BeginPaint gave a context.
    static bool EndPaint(HWND window, const PAINTSTRUCT& paint);

private:
    static bool OmbrixInvalidateRect(HWND window, const std::optional<RECT>& area, bool erase);
    static bool OmbrixUpdateWindow(HWND window);
};
