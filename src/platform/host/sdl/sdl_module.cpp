/*
 * Holds what the window and sound code share for starting SDL, and exports the table of functions
 * that open a window, playback and capture.
 */
#include "platform/host/sdl/sdl_module.h"

namespace platform::host::sdl {

std::unique_lock<std::mutex> LockSetup() {
    static std::mutex mutex;
    return std::unique_lock(mutex);
}

bool StartSubsystem(Uint32 subsystem) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Signals are the phone's.
    return SDL_WasInit(subsystem) != 0 || SDL_InitSubSystem(subsystem) == 0;
}

// Without braces after extern "C", the const table still has external linkage.
extern "C" const DesktopModule ombrix_desktop_module{OpenWindow, OpenPlayback, OpenCapture};

}  // namespace platform::host::sdl
