// The windows as those see them who draw and compose the screen. Any thread may call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/subscription.h"

namespace platform {

struct VisibleWindow {
    HWND window;
    HWND parent;      ///< Null for a top-level window.
    DWORD processId;  ///< 0 for the shell's: kTodayClass and kStartMenuClass.
    RECT rect;        ///< On the screen, not clipped.
    std::u16string className;
    std::u16string title;
    std::u16string dialogText;  ///< Of a kDialogClass window, whose title is its caption.
    UINT dialogStyle;           ///< For LayOutDialog.
};

/// The visible windows of all programs from the bottom up, each followed by its children.
std::vector<VisibleWindow> VisibleWindows();

/// Tells when any program has changed what VisibleWindows or GetForegroundWindow give, or this one its cursor. The
/// callback runs on the thread that made the change or on the one that receives from other programs; it should only
/// wake somebody.
Subscription WatchDesktop(std::function<void()> onChange);

struct InvalidArea {
    RECT rect;  ///< In the window; empty when it is valid.
    bool erase = false;
};

/// For BeginPaint: gives the invalid area of a window of this program and makes the window valid.
InvalidArea TakeInvalidArea(HWND window);

/// Whether this program shows the wait cursor.
bool IsWaitCursorShown();

/// Posts WM_CLOSE to this program's main window, its oldest visible top-level one. While there is none, the
/// request waits for the first. For the desktop window's close button and for signals.
void RequestClose();

}  // namespace platform
