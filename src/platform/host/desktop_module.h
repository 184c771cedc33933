// The seam to the module that holds SDL. It is loaded at first use, so that a headless program never pays for it.
#pragma once

#include "platform/host/audio.h"
#include "platform/host/desktop_window.h"

namespace platform::host {

struct DesktopModule {
    decltype(&OpenDesktopWindow) openWindow;
    decltype(&OpenLoudspeaker) openLoudspeaker;
    decltype(&OpenMicrophone) openMicrophone;
};

inline constexpr const char* kDesktopModuleFile = "libombrix_desktop.so";

/// The name of the DesktopModule that the file exports.
inline constexpr const char* kDesktopModuleSymbol = "ombrix_desktop_module";

}  // namespace platform::host
