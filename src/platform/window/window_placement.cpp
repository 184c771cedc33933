// Where windows lie, which is in front, and what of them has to be painted.
#include "platform/core/errors.h"
#include "platform/window/internal/close_request.h"
#include "platform/window/internal/delivery.h"
#include "platform/window/internal/local_window.h"
#include "platform/window/internal/packing.h"
#include "platform/window/internal/session.h"
#include "platform/window/window.h"

using namespace platform;

bool MoveWindow(HWND window, const RECT& place, bool repaint) {
    RECT previous;
    if (!ChangeWindow(window, [&](WindowRecord& record, auto&) { previous = std::exchange(record.place, place); })) {
        return false;
    }
    if (previous.Size() != place.Size()) {
        Deliver({Envelope::Kind::Send, window, WM_SIZE, 0, MAKELPARAM(place.Width(), place.Height())});
    }
    if (repaint && previous != place) {
        InvalidateRect(window, nullptr, true);
    }
    return true;
}

bool SetWindowPos(HWND window, WindowOrder order, const RECT& place) {
    ChangeDesktop([=](DesktopState& state) { state.Restack(window, order); });
    return MoveWindow(window, place);
}

bool ShowWindow(HWND window, ShowCommand command) {
    bool appeared = false;
    const bool exists = ChangeWindow(window, [&](WindowRecord& record, DesktopState& state) {
        if (command == SW_HIDE) {
            state.Hide(window);
        } else if (!record.IsShown()) {
            appeared = true;
            record.SetStyle(WS_VISIBLE, true);
            if (command == SW_SHOW && !record.parent && (record.style & (WS_CHILD | WS_DISABLED)) == 0) {
                state.BringToFront(window, false);
            }
        }
    });
    if (appeared) {
        InvalidateRect(window, nullptr, true);
        ResumeCloseRequest();
    }
    return exists;
}

HWND GetForegroundWindow() {
    return ReadDesktop()->foreground;
}

HWND GetActiveWindow() {
    const auto window = LocalWindow::Find(GetForegroundWindow());
    return window && window->IsOnThisThread() ? window->Handle() : nullptr;
}

bool SetForegroundWindow(HWND window) {
    const bool withOwned = window == WithOwnedWindows(window);
    const HWND plain(window.Value() - (withOwned ? 1 : 0));
    bool isTopLevel = false;
    ChangeWindow(plain, [&](const WindowRecord& record, DesktopState& state) {
        isTopLevel = !record.parent;
        if (isTopLevel) {
            state.BringToFront(plain, withOwned);
        }
    });
    return isTopLevel;
}

bool InvalidateRect(HWND window, const RECT* area, bool erase) {
    if (!IsWindow(window)) {
        return Fail(ERROR_INVALID_WINDOW_HANDLE);
    }
    const RECT client = GetClientRect(window);
    const InvalidArea invalid{client.Intersection(area != nullptr ? *area : client), erase};
    return invalid.rect.IsEmpty() || !IsWindowVisible(window) ||
           Deliver({.kind = Envelope::Kind::Invalidate, .window = window, .payload = Pack(invalid)});
}

bool UpdateWindow(HWND window) {
    if (const auto local = LocalWindow::Find(window); local && local->Queue().IsInvalid(window)) {
        SendMessage(window, WM_PAINT);
    }
    return IsWindow(window);
}

InvalidArea platform::TakeInvalidArea(HWND window) {
    const auto local = LocalWindow::Find(window);
    return local ? local->Queue().TakeInvalidArea(window) : InvalidArea();
}
