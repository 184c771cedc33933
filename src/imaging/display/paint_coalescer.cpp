#include "imaging/display/paint_coalescer.h"

#include <mutex>

#include "foundation/log.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace {

struct PaintState {
    std::mutex lock;
    HWND window;  ///< Null while not initialised.
    RECT dirty;
    bool erase = false;
    HDC dc;
};

constinit PaintState g_state;

// The helpers that read the state need its lock.

bool CheckInitialised(bool initialised, std::u16string_view refusal) {
    if (!initialised) {
        AppLog(refusal, kTagFail);
    }
    return initialised;
}

bool CheckForeground(std::u16string_view refusal) {
    const bool inFront = GetForegroundWindow() == g_state.window;
    if (!inFront) {
        AppLog(refusal, kTagInfo);
    }
    return inFront;
}

bool CheckRegistered(HWND window, std::u16string_view ifNotInitialised, std::u16string_view ifAnotherWindow) {
    if (!CheckInitialised(g_state.window && window, ifNotInitialised)) {
        return false;
    }
    if (window != g_state.window) {
        AppLog(ifAnotherWindow);
        return false;
    }
    return true;
}

void ReleaseHeldDC() {
    if (g_state.dc) {
        ReleaseDC(g_state.window, std::exchange(g_state.dc, nullptr));
    }
}

/// Runs no sent message: a paint comes in the middle of the application's changes, which another program's message
/// would meet half done.
void DropPendingPaints(HWND window) {
    constexpr UINT kPostedOnly = PM_REMOVE | PM_QS_POSTMESSAGE;
    for (MSG message; PeekMessage(message, window, WM_COALESCED_PAINT, WM_COALESCED_PAINT, kPostedOnly);) {
    }
}

}  // namespace

bool COmbrixPaint::InitWindow(HWND window) {
    if (!window) {
        return false;
    }
    const std::lock_guard lock(g_state.lock);
    if (g_state.window) {
        AppLog(u"%sCOmbrixPaint::InitWindow, have init window", kTagInfo);
        return true;
    }
    g_state.window = window;
    g_state.dirty = {};
    g_state.erase = false;
    return true;
}

void COmbrixPaint::UninitWindow() {
    const std::lock_guard lock(g_state.lock);
    ReleaseHeldDC();
    g_state.window = nullptr;
}

bool COmbrixPaint::InvalidateRect(HWND window, const std::optional<RECT>& area, bool erase) {
    return OmbrixInvalidateRect(window, area, erase);
}

bool COmbrixPaint::UpdateWindow(HWND window) {
    return OmbrixUpdateWindow(window);
}

bool COmbrixPaint::OmbrixInvalidateRect(HWND window, const std::optional<RECT>& area, bool erase) {
    std::unique_lock lock(g_state.lock);
    if (window != g_state.window) {
        lock.unlock();
        return ::InvalidateRect(window, area ? &*area : nullptr, erase);
    }
    if (!CheckInitialised(static_cast<bool>(window), u"%sCOmbrixPaint::OmbrixInvalidateRect, doesn't init")) {
        AppLog(u"COmbrixPaint::InvalidateRect hWnd is NULL");
        return false;
    }
    if (CheckForeground(u"%sCOmbrixPaint::OmbrixInvalidateRect, wnd is not foreground")) {
        const RECT client = GetClientRect(window);
        g_state.dirty = g_state.dirty.Union(area.value_or(client)).Intersection(client);
        g_state.erase = erase;
        lock.unlock();
        PostMessage(window, WM_COALESCED_PAINT);
    }
    return true;
}

bool COmbrixPaint::OmbrixUpdateWindow(HWND window) {
    std::unique_lock lock(g_state.lock);
    if (window != g_state.window) {
        lock.unlock();
        return ::UpdateWindow(window);
    }
    if (!CheckInitialised(static_cast<bool>(window), u"%sCOmbrixPaint::OmbrixUpdateWindow, doesn't init")) {
        return false;
    }
    if (CheckForeground(u"%sCOmbrixPaint::OmbrixUpdateWindow, wnd is not foreground") && !g_state.dirty.IsEmpty()) {
        lock.unlock();
        SendMessage(window, WM_COALESCED_PAINT);
    }
    return true;
}

HDC COmbrixPaint::BeginPaint(HWND window, PAINTSTRUCT& paint) {
    std::unique_lock lock(g_state.lock);
    if (!CheckRegistered(window, u"%sCOmbrixPaint::BeginPaint, doesn't init",
                         u"COmbrixPaint::BeginPaint hWnd is not matched or NULL")) {
        return nullptr;
    }
    lock.unlock();
    DropPendingPaints(window);
    lock.lock();

    if (!CheckForeground(u"%sCOmbrixPaint::BeginPaint, wnd is not foreground")) {
        ReleaseHeldDC();
        return nullptr;
    }
    g_state.dc = GetDC(window);
    if (g_state.dc) {
        // Taken now, so that what is invalidated during this paint gets the next one.
        paint = {.hdc = g_state.dc, .fErase = g_state.erase, .rcPaint = std::exchange(g_state.dirty, {})};
    }
    return g_state.dc;
}

bool COmbrixPaint::EndPaint(HWND window, const PAINTSTRUCT& paint) {
    const std::lock_guard lock(g_state.lock);
    if (!CheckRegistered(window, u"%sCOmbrixPaint::EndPaint, doesn't init",
                         u"COmbrixPaint::EndPaint hWnd is not matched or NULL")) {
        return false;
    }
    // Paints may nest, so the record knows better than we do which context ends.
    ReleaseDC(window, paint.hdc);
    g_state.dc = nullptr;
    return true;
}
