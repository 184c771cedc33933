/*
 * Turns keys and touches into window messages, choosing the target from a snapshot of the shared
 * desktop state. Keys go to the foreground window. A touch goes to the open start menu, else to
 * the window with the capture, else to a foreground window that covers the turned display, else to
 * the one under the finger. Either is dropped when the target or one of its ancestors is disabled.
 * The capture is part of the shared state, while the cursor is this program's own.
 */
#include "platform/window/input.h"

#include <algorithm>
#include <atomic>

#include "platform/window/desktop.h"
#include "platform/window/internal/delivery.h"
#include "platform/window/internal/session.h"
#include "platform/window/shell.h"

using namespace platform;

namespace {

constexpr std::u16string_view kFocusPressedEvent = u"EVT_AF_PRESSED_";
constexpr std::u16string_view kFocusReleasedEvent = u"EVT_AF_RELEASE_";

// Needs an entry for each HardwareKey except Focus, which InjectKey handles before the lookup: the
// result of the search is used without a test.
constexpr std::pair<HardwareKey, UINT> kVirtualKeys[] = {
    {HardwareKey::Capture, VK_RETURN}, {HardwareKey::Power, VK_F18}, {HardwareKey::Up, VK_UP},
    {HardwareKey::Down, VK_DOWN},      {HardwareKey::Left, VK_LEFT}, {HardwareKey::Right, VK_RIGHT},
};

std::atomic<HCURSOR> g_cursor = IDC_ARROW;

bool TakesInput(const DesktopState& state, HWND window) {
    const WindowRecord* record = state.Find(window);
    return record != nullptr && record->IsEnabled() && (!record->parent || TakesInput(state, record->parent));
}

/// A window that has taken the shape of the display turned by a quarter covers it, and counts in its coordinates.
bool FollowsTurnedDisplay(const DesktopState& state, HWND window) {
    return (state.orientation == DMDO_90 || state.orientation == DMDO_270) && state.Find(window) != nullptr &&
           state.ScreenRect(window).Size() == kScreenSize.Exchanged();
}

// Screen point (100, 200) becomes (599, 100) at DMDO_90 and (200, 379) at DMDO_270.
POINT OnTurnedDisplay(POINT onScreen, DisplayOrientation orientation) {
    return orientation == DMDO_90 ? POINT{kScreenSize.cy - 1 - onScreen.y, onScreen.x}
                                  : POINT{onScreen.y, kScreenSize.cx - 1 - onScreen.x};
}

/// The start menu takes every touch while it is open.
HWND TouchTarget(const DesktopState& state, POINT onScreen) {
    if (const HWND menu = state.StartMenu()) {
        return menu;
    }
    if (state.capture) {
        return state.capture;
    }
    return FollowsTurnedDisplay(state, state.foreground) ? state.foreground : state.WindowAt(onScreen);
}

UINT MessageFor(TouchAction action) {
    return action == TouchAction::Down ? WM_LBUTTONDOWN : action == TouchAction::Move ? WM_MOUSEMOVE : WM_LBUTTONUP;
}

}  // namespace

void SetCapture(HWND window) {
    ChangeWindow(window, [=](WindowRecord&, DesktopState& state) { state.capture = window; });
}

void ReleaseCapture() {
    if (const HWND window = GetCapture()) {
        // The capture may have passed to another window since GetCapture read it, so it is
        // compared again inside the change and cleared only if it is still the same.
        ChangeDesktop([=](DesktopState& state) { state.capture = state.capture == window ? nullptr : state.capture; });
    }
}

HWND GetCapture() {
    const DesktopSnapshot state = ReadDesktop();
    const WindowRecord* window = state->Find(state->capture);
    return window != nullptr && window->program == ThisProgram() ? window->handle : nullptr;
}

void keybd_event(UINT virtualKey, DWORD flags) {
    constexpr LPARAM kRepeatCount = 1;
    const DesktopSnapshot state = ReadDesktop();
    if (TakesInput(*state, state->foreground)) {
        const UINT message = (flags & KEYEVENTF_KEYUP) != 0 ? WM_KEYUP : WM_KEYDOWN;
        // Sent as a Key rather than a Post, so that the listeners of WatchKeys hear of it before
        // it is queued.
        Deliver({Envelope::Kind::Key, state->foreground, message, virtualKey, kRepeatCount});
    }
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR previous = g_cursor.exchange(cursor);
    // Setting the same cursor again, as nested WaitCursor scopes do, wakes nobody.
    if (previous != cursor) {
        WakeDesktopWatchers();
    }
    return previous;
}

namespace platform {

bool IsWaitCursorShown() {
    return g_cursor == IDC_WAIT;
}

void InjectKey(HardwareKey key, KeyAction action) {
    if (key == HardwareKey::Focus) {
        SignalCamera(action == KeyAction::Down ? kFocusPressedEvent : kFocusReleasedEvent);
        return;
    }
    const UINT virtualKey = std::ranges::find(kVirtualKeys, key, &std::pair<HardwareKey, UINT>::first)->second;
    keybd_event(virtualKey, action == KeyAction::Up ? KEYEVENTF_KEYUP : 0);
}

void InjectTouch(POINT inView, TouchAction action) {
    // A touch at (-5, 500) is first drawn in to (0, 479) of the view, which is (0, 0) on the
    // screen.
    const POINT onScreen =
        ViewToScreen(POINT{std::clamp(inView.x, 0, kViewSize.cx - 1), std::clamp(inView.y, 0, kViewSize.cy - 1)});
    const DesktopSnapshot state = ReadDesktop();
    const HWND target = TouchTarget(*state, onScreen);
    if (TakesInput(*state, target)) {
        const RECT rect = state->ScreenRect(target);
        const POINT at =
            FollowsTurnedDisplay(*state, target) ? OnTurnedDisplay(onScreen, state->orientation) : onScreen;
        // The position is relative to the target's corner, and may be negative when a captured
        // finger has left the window. The button counts as held for Down and Move, and as released
        // for Up.
        PostMessage(target, MessageFor(action), action == TouchAction::Up ? 0 : MK_LBUTTON,
                    MAKELPARAM(at.x - rect.left, at.y - rect.top));
    }
}

}  // namespace platform
