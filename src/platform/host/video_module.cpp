/*
 * Loads the video module from the library folder and asks its entry point for the module object.
 * The first result is kept, null included, so a failed load is neither tried nor reported again.
 */
#include "platform/host/video_module.h"

#include <dlfcn.h>

#include "platform/core/debug_output.h"
#include "platform/core/phone_folder.h"

namespace platform::host {
namespace {

VideoModule* Load() {
    void* const library = dlopen((LibraryFolder() / "libombrix_video.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* const entry = library != nullptr ? dlsym(library, "OmbrixVideoModule") : nullptr;
    if (entry == nullptr) {
        // Reached when either step fails; dlerror describes the one that did.
        TellUser(std::string("cannot load the video module: ") + dlerror());
        return nullptr;
    }
    return reinterpret_cast<decltype(&OmbrixVideoModule)>(entry)();
}

}  // namespace

VideoModule* LoadVideoModule() {
    // Threads that arrive during the first load wait for it to end.
    static VideoModule* const module = Load();
    return module;
}

}  // namespace platform::host
