// Freeing memory before the camera starts, and the shell's notifications. For the user-interface thread.
#pragma once

#include <string>

#include "platform/core/types.h"

enum class ShellAppEvent { None = 0, Launch = 1, Hibernate = 2, Close = 3 };

/// Asks the shell to close other programs until that much memory is free. It keeps asking for the time given:
/// 5 s for 0, and never more than 10 s.
bool PrepareFreeMemory(DWORD needBytes, DWORD timeoutMs);

/// Tells the shell that the program stays running in the background.
bool RegisterPersistApplication(const char16_t* windowClass, const char16_t* exeName);

/// For every message of the main window. Acknowledges the shell's own notifications.
ShellAppEvent HandleShellAppNotify(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// ":Ombrix_" and the program's title. The first call registers that name with the shell.
const std::u16string& GetRegisteredAppName();

/// Only the first call does anything.
void LowMemHandler_RegisterZone();
