// The shell's notifications of changes in the registry and the files. Any thread may call.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/registry.h"
#include "platform/window/message_ids.h"

/// A registration. It ends with Reset or with its owner, and is false when it could not be made.
using HREGNOTIFY = platform::Subscription;

/// Posts the message whenever the value is written or deleted. wParam is the value if it is a DWORD, else 0; lParam is
/// `userData`. The key must be open; the value need not exist.
HREGNOTIFY RegistryNotifyWindow(const RegKey& key, std::u16string_view valueName, HWND window, UINT message,
                                LPARAM userData = 0);

/// The same with a callback, which runs on a thread of the platform's and gets nothing for a deleted value.
HREGNOTIFY RegistryNotifyCallback(const RegKey& parent, std::u16string_view subKey, std::u16string_view valueName,
                                  std::function<void(const std::optional<RegValue>&)> onChange);

inline constexpr DWORD SHCNE_RENAMEITEM = 0x1;
inline constexpr DWORD SHCNE_CREATE = 0x2;
inline constexpr DWORD SHCNE_DELETE = 0x4;
inline constexpr DWORD SHCNE_UPDATEITEM = 0x2000;
inline constexpr DWORD SHCNE_DISKEVENTS = 0x2381F;

struct FILECHANGEINFO {
    DWORD wEventId = 0;
    std::u16string dwItem1;  ///< the file's path
    std::u16string dwItem2;  ///< its new path, after a renaming
};

struct FILECHANGENOTIFY {
    FILECHANGEINFO fci;
};

/// Posts WM_FILECHANGEINFO to a window of this program for these events, anywhere in the phone's files.
bool SHChangeNotifyRegister(HWND window, DWORD eventMask);
/// Also frees the records that the window has not freed.
bool SHChangeNotifyDeregister(HWND window);

/// The record that the lParam of WM_FILECHANGEINFO names; null when it names none, whoever posted it.
const FILECHANGENOTIFY* SHChangeNotifyRecord(LPARAM lParam);
void SHChangeNotifyFree(const FILECHANGENOTIFY* record);
