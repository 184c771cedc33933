// The shell: its own windows, and what programs ask of it. Any thread may call.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/types.h"

inline constexpr DWORD SHFS_SHOWTASKBAR = 0x1;
inline constexpr DWORD SHFS_HIDETASKBAR = 0x2;
inline constexpr DWORD SHFS_SHOWSIPBUTTON = 0x4;
inline constexpr DWORD SHFS_HIDESIPBUTTON = 0x8;

/// This shell lays no task bar, input panel or menu bar over a program's window, so the three calls about them
/// have nothing to move. SHFullScreen succeeds for the foreground window, SHSipPreference for any that exists.
bool SHFullScreen(HWND window, DWORD state);
enum SIPSTATE { SIP_FORCEDOWN };
bool SHSipPreference(HWND window, SIPSTATE state);
/// A child window of class "menu_worker", which a program may make itself.
HWND SHFindMenuBar(HWND window);

/// Asks for free memory. When there is too little, the other programs that are not in front get WM_HIBERNATE and the
/// result is false.
bool SHCloseApps(DWORD bytes);

/// The name of the registered message by which the shell notifies a program; wParam is one of SAN_NOTIFY_.
inline constexpr std::u16string_view kShellAppNotifyMessage = u"SHWMAppNotify";
inline constexpr WPARAM SAN_NOTIFY_LAUNCH = 1;
inline constexpr WPARAM SAN_NOTIFY_CLOSE = 2;
inline constexpr WPARAM SAN_NOTIFY_QUERY_NAME = 3;

/// Answers such a notification, which the journal notes as "app-notify NOTIFICATION HANDLED NAME".
bool SHAppNotifyDone(HWND window, LPARAM notification, bool handled, std::u16string_view name = {});

struct RegisteredAppInfo {
    std::u16string windowClass;
    std::u16string exeName;
    DWORD flags = 0;
};
inline constexpr DWORD kPersistentApp = 0x80000000;

/// Keeps the record under HKLM\System\Shell\Apps.
bool SetRegisteredAppInfo(std::u16string_view name, const RegisteredAppInfo& info);

namespace platform {

/// The Today window always exists, and fills the screen while no program is in front.
inline constexpr std::u16string_view kTodayClass = u"DesktopExplorerWindow";
/// The start menu exists while it is open.
inline constexpr std::u16string_view kStartMenuClass = u"MNU";
/// The camera's main window. The events through which the phone's drivers reach the camera are named after it.
inline constexpr std::u16string_view kCameraWindowClass = u"VqCSP20_Main";

/// Sets the camera's event whose name starts with `prefix`, if the camera has made it.
void SignalCamera(std::u16string_view prefix);

/// Opens the start menu over the foreground window, which stays in front and gets WM_CANCELMODE.
void OpenStartMenu();
/// A tap, a change of the foreground, and WM_CANCELMODE to the menu do the same.
void CloseStartMenu();

}  // namespace platform
