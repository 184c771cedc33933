// The class behind CLSID_CameraImageWriter.
#include "platform/core/file_system.h"
#include "platform/media/graph/file_sink.h"
#include "platform/media/media_classes.h"
#include "platform/media/still_filters.h"

namespace platform {
namespace {

// Turns an incoming still into a file and raises one event for it, which tells whether that went
// well.
class ImageWriter final : public FileSink {
public:
    bool Accepts(DWORD compression) const override { return compression != FOURCC_YV12; }

    void ReceiveStill(StillSample sample) override {
        const auto* const jpeg = std::get_if<JpegFile>(&sample);
        // NoFileDue counts as done, since a shot that only adds to a composition is no error.
        const bool done = jpeg != nullptr ? Write(*jpeg) : std::holds_alternative<NoFileDue>(sample);
        Raise(done ? EC_CAP_FILE_COMPLETED : EC_CAP_FILE_WRITE_ERROR);
    }

private:
    bool Write(const JpegFile& jpeg) const {
        const Target target = CurrentTarget();
        // Without a path nothing is written, and the still counts as completed.
        if (target.path.empty()) {
            return true;
        }
        // Unless overwriting is allowed, an existing file is left alone and reported as a write
        // error.
        return (target.overwrite || !GetFileAttributes(target.path)) && WriteWholeFile(target.path, jpeg.bytes);
    }

    Pin m_input{*this, PINDIR_INPUT, MEDIATYPE_Video};
};

}  // namespace

void RegisterImageWriter() {
    RegisterComClass<ImageWriter>(CLSID_CameraImageWriter);
}

}  // namespace platform
