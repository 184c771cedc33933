// Messages and timers. Each thread has a queue, which serves the windows that the thread created.
// Posting, sending and the timers work from any thread, posting and sending also to another program's window.
#pragma once

#include <span>
#include <string_view>

#include "platform/window/message_ids.h"

struct MSG {
    HWND hwnd;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

/// Queues the message and returns. False when the window is gone, and for a system message that carries a pointer
/// which would not be valid when it arrives.
bool PostMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

/// Runs the window's procedure on the window's thread and gives its result; 0 when the window is gone, or goes before
/// it has answered. While it waits, the calling thread runs the messages that are sent to its own windows.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

/// Sends WM_COPYDATA.
LRESULT SendCopyData(HWND window, HWND sender, DWORD dwData, std::span<const BYTE> bytes);

/// Makes the calling thread's GetMessage give 0 once the posted messages are used up.
void PostQuitMessage(int exitCode);

/// Runs sent messages and waits for the next other one: posted, then WM_PAINT, then WM_TIMER.
/// 1, or 0 for WM_QUIT, or -1 when the wait failed.
int GetMessage(MSG& message);

inline constexpr UINT PM_NOREMOVE = 0;
inline constexpr UINT PM_REMOVE = 1;
/// Added to either: only the posted messages, timers and paints count, and no sent message runs meanwhile.
inline constexpr UINT PM_QS_POSTMESSAGE = 0x980000;

/// As GetMessage, without waiting, among the messages of one window (null: all) from first to last (0 to 0: all).
bool PeekMessage(MSG& message, HWND window, UINT first, UINT last, UINT flags);

LRESULT DispatchMessage(const MSG& message);

/// The number, from 0xC000, that stands for this name in all programs of the phone.
UINT RegisterWindowMessage(std::u16string_view name);

/// Starts a repeating WM_TIMER for a window of this program, in place of the one with that id. Ticks never pile up.
bool SetTimer(HWND window, UINT id, UINT periodMs);
/// Also drops a tick that is due. False when there is no such timer.
bool KillTimer(HWND window, UINT id);

namespace platform {

/// Sends WM_DEVICECHANGE to every top-level window of the phone, without waiting for them.
void BroadcastDeviceChange(WPARAM event, std::u16string_view portName);

}  // namespace platform
