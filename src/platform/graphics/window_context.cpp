// Device contexts on windows.
#include "platform/graphics/device_context.h"
#include "platform/graphics/internal/objects.h"
#include "platform/graphics/internal/screen.h"
#include "platform/window/desktop.h"
#include "platform/window/window.h"

HDC GetDC(HWND window) {
    // A null handle is valid and means the whole primary surface; any other must name an existing
    // window.
    if (window && !IsWindow(window)) {
        return nullptr;
    }
    const auto& primary = platform::Screen::Instance().Primary();
    return platform::CreateDCOn(primary, window ? GetWindowRect(window) : primary->Bounds());
}

bool ReleaseDC(HWND, HDC dc) {
    return DeleteDC(dc);
}

HDC BeginPaint(HWND window, PAINTSTRUCT& paint) {
    const platform::InvalidArea invalid = platform::TakeInvalidArea(window);
    // GetDC would answer a null window with a context for the whole screen, so that case is given
    // a null context here.
    paint = {.hdc = window ? GetDC(window) : nullptr, .fErase = invalid.erase, .rcPaint = invalid.rect};
    return paint.hdc;
}

bool EndPaint(HWND window, const PAINTSTRUCT& paint) {
    return ReleaseDC(window, paint.hdc);
}
