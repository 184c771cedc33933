// This program's place among the phone's others.
//
// At first use the program enters itself into the desktop's state and starts one thread, which sleeps until another
// program has something for it or ends. Whoever notices first that a program has ended removes its windows.
#pragma once

#include "platform/window/internal/desktop_file.h"

namespace platform {

ProgramId ThisProgram();

DesktopSnapshot ReadDesktop();

/// Applies the edit, which must not use the desktop itself, and then tells those concerned: the windows that lose and
/// gain the foreground, the watchers, and the other programs. So hold no lock that a window procedure may take.
void ChangeDesktop(const std::function<void(DesktopState&)>& edit);

/// The same for one window. False, with ERROR_INVALID_WINDOW_HANDLE, when it is gone.
bool ChangeWindow(HWND window, const std::function<void(WindowRecord&, DesktopState&)>& edit);

/// Calls those who WatchDesktop in this program.
void WakeDesktopWatchers();

}  // namespace platform
