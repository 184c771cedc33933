// Small utilities that need nothing of the application object.
#pragma once

#include <string>

#include "platform/core/types.h"

namespace CamGFunc {

void MoveToFullScreen(HWND window);

/// Invalidates the window, the siblings below it and all their children.
void RedrawWindowTree(HWND window);

void DropQueuedMessages(HWND window, UINT first, UINT last);

enum InputKind : DWORD { INPUT_KEYS = 0x1, INPUT_MOUSE = 0x2, INPUT_HOTKEYS = 0x4 };

/// Drops the queued input of those InputKinds.
void FlushInputMessages(HWND window, bool commandsToo, DWORD kinds);

enum class DurationStyle { Seconds, Hundredths };

/// The hours show when there are any, or in the long form. Hundredths show only without hours.
std::u16string FormatDuration(DWORD milliseconds, DurationStyle style, bool longForm);

/// Whether a stress test runs on the phone, or once did.
bool DetectStressTool();

bool IsCpu7X00();

/// With `on`, the phone no longer switches its screen off by itself.
bool SwitchScreenOffByRIL(bool on);

}  // namespace CamGFunc

/// Milliseconds from one tick count to a later one; one short when the count has wrapped between them.
constexpr DWORD GetTickInterval(DWORD earlier, DWORD later) {
    return later >= earlier ? later - earlier : (~DWORD{0} - earlier) + later;
}

/// For EnumWindows: each closes the first window of its kind that `owner` owns, and then gives false.
bool EnumCloseWarnDialogProc(HWND window, HWND owner);
bool EnumCloseDialogProc(HWND window, HWND owner);
bool EnumCloseContactChooserProc(HWND window, HWND owner);
