/*
 * Hands out the video reader and the clip writer through one object behind an exported C function.
 */
#include "platform/host/ffmpeg/ffmpeg.h"

namespace platform::host {
namespace {

class FfmpegModule final : public VideoModule {
public:
    FfmpegModule() {
        av_log_set_level(AV_LOG_QUIET);
        avdevice_register_all();
    }

    std::unique_ptr<VideoReader> OpenVideo(const std::string& path) override { return OpenVideoReader(path); }

    std::unique_ptr<ClipWriter> OpenClip(const ClipFormat& format, ClipOutput& output) override {
        return OpenClipWriter(format, output);
    }
};

}  // namespace

extern "C" [[gnu::visibility("default")]] VideoModule* OmbrixVideoModule() {
    // Built at the first call, so the capture devices are registered before a webcam is looked up.
    static FfmpegModule module;
    return &module;
}

}  // namespace platform::host
