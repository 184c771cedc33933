/*
 * Supplies stand-alone helpers for windows, queued input, duration text and device checks, none of
 * which keeps state in program memory. The three callbacks at the end follow the EnumWindows
 * convention: true moves on to the next window and false ends the walk. They recognise their
 * target through one shared test of owner and class, so one walk closes at most one match.
 */
#include "app/cam_gfunc.h"

#include <algorithm>

#include "foundation/log.h"
#include "foundation/registry_helpers.h"
#include "imaging/display/paint_coalescer.h"
#include "platform/core/bytes.h"
#include "platform/core/clock.h"
#include "platform/core/process.h"
#include "platform/core/text.h"
#include "platform/core/thread.h"
#include "platform/devices/contact_chooser.h"
#include "platform/devices/hal.h"
#include "platform/window/display.h"
#include "platform/window/message_box.h"
#include "platform/window/messages.h"
#include "platform/window/shell.h"
#include "platform/window/window.h"
#include "services/screen_off_controller.h"

namespace {

bool IsOwnedWindowOfClass(HWND window, HWND owner, std::u16string_view className) {
    return GetWindow(window, GW_OWNER) == owner && EqualsNoCase(GetClassName(window), className);
}

// The close is posted, so the window handles it later on its own thread. The fixed pause gives it
// time for that but does not check that it has gone, and it blocks the caller for 100 ms.
void CloseAndLetGo(HWND window) {
    constexpr DWORD kClosingTimeMs = 100;
    PostMessage(window, WM_CLOSE);
    Sleep(kClosingTimeMs);
}

}  // namespace

namespace CamGFunc {

void MoveToFullScreen(HWND window) {
    if (window) {
        SHFullScreen(window, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON);
        SHSipPreference(window, SIP_FORCEDOWN);
    }
    // This button is a top-level window of its own, found by name, and it is hidden even when
    // `window` is null.
    if (const HWND sipButton = FindWindow(std::nullopt, u"MS_SIPBUTTON")) {
        ShowWindow(sipButton, SW_HIDE);
    }
    MoveWindow(window, {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

// The loop runs along the siblings and the recursion goes down to the children; a null handle ends
// both. For a top-level window the siblings include windows of other programs.
void RedrawWindowTree(HWND window) {
    for (; window; window = GetWindow(window, GW_HWNDNEXT)) {
        COmbrixPaint::InvalidateRect(window, std::nullopt, true);
        RedrawWindowTree(GetWindow(window, GW_CHILD));
    }
}

// Messages are removed without being dispatched, so no window procedure sees them. Both ends of
// the range count, and equal ends drop a single kind.
void DropQueuedMessages(HWND window, UINT first, UINT last) {
    MSG message;
    while (PeekMessage(message, window, first, last, PM_REMOVE)) {
    }
}

// Of the keys only the presses go, so a WM_KEYUP can still arrive whose WM_KEYDOWN was dropped
// here.
void FlushInputMessages(HWND window, bool commandsToo, DWORD kinds) {
    if ((kinds & INPUT_KEYS) != 0) {
        DropQueuedMessages(window, WM_KEYDOWN, WM_KEYDOWN);
    }
    if ((kinds & INPUT_MOUSE) != 0) {
        DropQueuedMessages(window, WM_MOUSEFIRST, WM_MOUSELAST);
    }
    if ((kinds & INPUT_HOTKEYS) != 0) {
        DropQueuedMessages(window, WM_HOTKEY, WM_HOTKEY);
    }
    if (commandsToo) {
        DropQueuedMessages(window, WM_COMMAND, WM_COMMAND);
    }
}

std::u16string FormatDuration(DWORD milliseconds, DurationStyle style, bool longForm) {
    constexpr ULONGLONG kMillisecondsPerHundredth = 10;
    constexpr ULONGLONG kHundredthsPerSecond = 100;
    constexpr ULONGLONG kSecondsPerMinute = 60;
    constexpr ULONGLONG kMinutesPerHour = 60;

    // Hundredths are rounded to the nearest, while whole seconds are cut off: 59,996 ms gives
    // 01:00.00 in the one style and 00:59 in the other. The 64-bit sum cannot wrap for large
    // inputs.
    const ULONGLONG rounding = style == DurationStyle::Hundredths ? kMillisecondsPerHundredth / 2 : 0;
    const ULONGLONG allHundredths = (milliseconds + rounding) / kMillisecondsPerHundredth;
    const ULONGLONG allSeconds = allHundredths / kHundredthsPerSecond;
    const ULONGLONG seconds = allSeconds % kSecondsPerMinute;
    const ULONGLONG minutes = allSeconds / kSecondsPerMinute % kMinutesPerHour;
    const ULONGLONG hours = allSeconds / kSecondsPerMinute / kMinutesPerHour;

    std::u16string text = hours != 0 || longForm ? Format(u"%02d:%02d:%02d", hours, minutes, seconds)
                                                 : Format(u"%02d:%02d", minutes, seconds);
    // The test uses the rounded hours, so 3,599,996 ms becomes 01:00:00 without a fraction. The
    // long form of 62,340 ms is 00:01:02.34.
    if (style == DurationStyle::Hundredths && hours == 0) {
        text += Format(u".%02d", allHundredths % kHundredthsPerSecond);
    }
    return text;
}

// The order matters: without the first key the answer is false, even if a detection was stored
// earlier. The process list is read only when no detection is stored.
bool DetectStressTool() {
    constexpr std::u16string_view kDetectedKey = u"ControlPanel\\Detect";
    if (!OpenRegKey(u"ControlPanel\\AR")) {
        AppLog(u"(%lu)AR return", GetTickCount());
        return false;
    }
    if (OpenRegKey(kDetectedKey)) {
        AppLog(u"(%lu)DT return", GetTickCount());
        return true;
    }
    // A snapshot lists at least the program that takes it.
    const std::vector<PROCESSENTRY32> processes = CreateToolhelp32Snapshot();
    if (processes.empty()) {
        AppLog(u"(%lu)CTH32S fail)", GetTickCount());
        return false;
    }
    if (std::ranges::none_of(processes,
                             [](const auto& entry) { return EqualsNoCase(entry.szExeFile, u"Hopper.exe"); })) {
        return false;
    }
    // This key outlives the process, so later calls give true without looking for the tool again.
    CreateRegKey(kDetectedKey);
    AppLog(u"(%lu)DT WREG", GetTickCount());
    return true;
}

// A failed call and an answer of zero both give false; only the log tells them apart.
bool IsCpu7X00() {
    DWORD answer = 0;
    if (!KernelIoControl(IOCTL_HAL_CHECK_CPU_7X00, WritableBytesOf(answer))) {
        AppLog(u"Check IOCTL_HAL_CHECK_CPU_7X00 Fail.");
        return false;
    }
    AppLog(u"Check IOCTL_HAL_CHECK_CPU_7X00 Success.");
    return answer != 0;
}

bool SwitchScreenOffByRIL(bool on) {
    constexpr DWORD kCameraRequestId = 4;
    const LogScope scope(Format(u"+SwitchScreenOffByRIL %d", on), u"-SwitchScreenOffByRIL");
    // The mask holds the features that stay enabled, hence 0 for `on` and all of them for off.
    return SwitchScreenOffFeatures(kCameraRequestId, on ? 0 : SCREEN_OFF_ALL_FEATURES);
}

}  // namespace CamGFunc

// Unlike EnumCloseDialogProc it does not wait, so the dialog may still exist when the walk ends.
bool EnumCloseWarnDialogProc(HWND window, HWND owner) {
    if (!IsOwnedWindowOfClass(window, owner, platform::kDialogClass)) {
        return true;
    }
    const LogScope scope(u"+Post WM_CLOSE to WinMSg", u"-Post WM_CLOSE to WinMsg");
    PostMessage(window, WM_CLOSE);
    return false;
}

bool EnumCloseDialogProc(HWND window, HWND owner) {
    if (!IsOwnedWindowOfClass(window, owner, platform::kDialogClass)) {
        return true;
    }
    CloseAndLetGo(window);
    return false;
}

bool EnumCloseContactChooserProc(HWND window, HWND owner) {
    if (!IsOwnedWindowOfClass(window, owner, kContactChooserClass)) {
        return true;
    }
    // A dialog that the chooser owns is closed first, with the chooser as owner in a nested walk.
    // Its false ends only that inner walk.
    EnumWindows([window](HWND other) { return EnumCloseDialogProc(other, window); });
    CloseAndLetGo(window);
    return false;
}
