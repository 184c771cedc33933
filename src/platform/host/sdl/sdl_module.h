// What the files of the desktop module share.
#pragma once

#include <SDL.h>

#include <mutex>

#include "platform/host/desktop_module.h"

namespace platform::host::sdl {

/// Held while subsystems and devices are opened or closed, which SDL allows only one thread at a time to do.
[[nodiscard]] std::unique_lock<std::mutex> LockSetup();

/// Starts a subsystem, for the rest of the process, unless it runs. Needs the lock above.
bool StartSubsystem(Uint32 subsystem);

std::unique_ptr<DesktopWindow> OpenWindow(const char* title, SIZE pictureSize);
std::unique_ptr<Loudspeaker> OpenPlayback(const PcmFormat& format);
std::unique_ptr<Microphone> OpenCapture(const PcmFormat& format);

}  // namespace platform::host::sdl
