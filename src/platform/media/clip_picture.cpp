#include "platform/media/clip_picture.h"

#include <chrono>

#include "platform/core/file_system.h"
#include "platform/host/video_module.h"

namespace platform {

std::optional<ClipPicture> ReadFirstClipPicture(std::u16string_view path) {
    // A clip that plays gives its first picture at once; this holds only against a damaged one.
    constexpr std::chrono::seconds kReadTimeout{5};
    const std::optional<std::string> hostPath = HostPathOf(path);
    host::VideoModule* const module = hostPath ? host::LoadVideoModule() : nullptr;
    const auto reader = module != nullptr ? module->OpenVideo(*hostPath) : nullptr;
    if (!reader) {
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + kReadTimeout;
    const auto frame = reader->Read([=] { return std::chrono::steady_clock::now() > deadline; });
    if (!frame) {
        return std::nullopt;
    }
    return ClipPicture{frame->size, {frame->yuv420.begin(), frame->yuv420.end()}};
}

}  // namespace platform
