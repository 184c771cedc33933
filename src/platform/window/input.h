// Keys and the finger. Any thread may call.
#pragma once

#include <functional>

#include "platform/core/geometry.h"
#include "platform/core/subscription.h"
#include "platform/window/keys.h"

/// Gives all touches to the window, until ReleaseCapture or a change of the foreground.
void SetCapture(HWND window);
/// Only a window of this program loses the capture.
void ReleaseCapture();
/// Null when the capture is another program's.
HWND GetCapture();

inline constexpr DWORD KEYEVENTF_KEYUP = 0x2;
inline constexpr DWORD KEYEVENTF_SILENT = 0x4;

/// Posts WM_KEYDOWN or WM_KEYUP to the foreground window, as the keypad does.
void keybd_event(UINT virtualKey, DWORD flags);

enum HCURSOR { IDC_ARROW, IDC_WAIT };

/// This program's cursor. Gives the previous one.
HCURSOR SetCursor(HCURSOR cursor);

/// Shows the wait cursor for a scope.
class [[nodiscard]] WaitCursor {
public:
    WaitCursor() : m_previous(SetCursor(IDC_WAIT)) {}
    ~WaitCursor() { SetCursor(m_previous); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR m_previous;
};

namespace platform {

/// The arrows are the phone's own, held upright.
enum class HardwareKey { Capture, Focus, Power, Up, Down, Left, Right };
enum class KeyAction { Down, Up };

/// What a finger on a key does, from any program. Keys do not repeat, so report a held key once.
/// The focus key posts nothing: it signals the camera's focus events, if they exist.
void InjectKey(HardwareKey key, KeyAction action);

enum class TouchAction { Down, Move, Up };

/// A finger at a point of the 800 x 480 view, from any program. It reaches the window that has the capture, else the
/// innermost one under it. A point outside the view counts as the nearest one inside.
void InjectTouch(POINT inView, TouchAction action);

/// For the keypad driver: tells of each key that is about to be queued for a window of this program.
/// The callback runs on the thread that injects the key, or on the one that receives from other programs.
Subscription WatchKeys(std::function<void(UINT virtualKey, KeyAction action)> onKey);

}  // namespace platform
