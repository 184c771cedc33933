#include "platform/host/sdl/sdl_module.h"

namespace platform::host::sdl {

std::unique_lock<std::mutex> LockSetup() {
    static std::mutex mutex;
    return std::unique_lock(mutex);
}

bool StartSubsystem(Uint32 subsystem) {
    // A subsystem that could not start is not tried again: on a machine without a sound card every try costs time
    // and a page of the sound library's complaints on standard error. Guarded by the setup lock.
    static Uint32 failed = 0;
    if ((failed & subsystem) != 0) {
        return false;
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Signals are the phone's.
    if (SDL_WasInit(subsystem) != 0 || SDL_InitSubSystem(subsystem) == 0) {
        return true;
    }
    failed |= subsystem;
    return false;
}

extern "C" const DesktopModule ombrix_desktop_module{OpenWindow, OpenPlayback, OpenCapture};

}  // namespace platform::host::sdl
