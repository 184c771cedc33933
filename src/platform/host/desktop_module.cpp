#include "platform/host/desktop_module.h"

#include <dlfcn.h>

#include <mutex>
#include <string>
#include <string_view>

#include "platform/core/debug_output.h"
#include "platform/core/phone_folder.h"
#include "platform/host/headless.h"

namespace platform::host {
namespace {

/// The module is never unloaded: the threads of a sound server's library may outlive their last user.
const DesktopModule* Load() {
    void* library = dlopen((LibraryFolder() / kDesktopModuleFile).c_str(), RTLD_LAZY);
    const void* module = library != nullptr ? dlsym(library, kDesktopModuleSymbol) : nullptr;
    if (module == nullptr) {
        TellUser(std::string("cannot use the desktop: ") + dlerror());
    }
    return static_cast<const DesktopModule*>(module);
}

const DesktopModule* Module() {
    if (IsHeadless()) {
        return nullptr;
    }
    static const DesktopModule* const module = Load();
    return module;
}

constexpr std::string_view kNoLoudspeaker = "no loudspeaker opens, so the phone is silent";
constexpr std::string_view kNoMicrophone = "no microphone opens, so clips have a silent sound track";

/// Says once for each kind of device that it did not open, since the phone goes on without it.
template <typename Device>
std::unique_ptr<Device> TellIfMissing(std::unique_ptr<Device> device, std::string_view consequence) {
    static std::once_flag told;
    if (!device) {
        std::call_once(told, [consequence] { TellUser(consequence); });
    }
    return device;
}

}  // namespace

std::unique_ptr<DesktopWindow> OpenDesktopWindow(const char* title, SIZE pictureSize) {
    const DesktopModule* module = Module();
    return module != nullptr ? module->openWindow(title, pictureSize) : nullptr;
}

std::unique_ptr<Loudspeaker> OpenLoudspeaker(const PcmFormat& format) {
    const DesktopModule* module = Module();
    return module != nullptr ? TellIfMissing(module->openLoudspeaker(format), kNoLoudspeaker) : nullptr;
}

std::unique_ptr<Microphone> OpenMicrophone(const PcmFormat& format) {
    const DesktopModule* module = Module();
    return module != nullptr ? TellIfMissing(module->openMicrophone(format), kNoMicrophone) : nullptr;
}

}  // namespace platform::host
