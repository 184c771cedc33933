/*
 * Joins a muxer, a picture track and an optional sound track into a clip writer. Frames and
 * samples go to their own track, which encodes them and writes packets to the muxer. The muxer
 * keeps the one state of the clip, so adding a frame or sound answers with that state.
 */
#include "platform/host/ffmpeg/tracks.h"

namespace platform::host {
namespace {

class Writer final : public ClipWriter {
public:
    Writer(const ClipFormat& format, ClipOutput& output) : m_muxer(format.container, format.maxBytes, output) {}

    bool Open(const ClipFormat& format) {
        if (!m_muxer.IsOpen() || !m_pictures.emplace(m_muxer, format.video).IsOpen()) {
            return false;
        }
        if (format.audio) {
            m_audio = AudioTrack::Open(m_muxer, *format.audio);
        }
        // Sound that was asked for but cannot be encoded fails the whole clip.
        return !format.audio || m_audio;
    }

    std::optional<PcmFormat> SoundFormat() const override {
        return m_audio ? std::optional(m_audio->Format()) : std::nullopt;
    }

    ClipResult AddFrame(std::span<const BYTE> yuv420, LONGLONG number) override {
        m_pictures->Add(yuv420, number);
        return m_muxer.State();
    }

    ClipResult AddSound(std::span<const std::int16_t> samples) override {
        if (m_audio) {
            m_audio->Add(samples);
        }
        return m_muxer.State();
    }

    bool Finish() override {
        // Both encoders must give up what they still hold before the muxer writes its trailer.
        m_pictures->Finish();
        if (m_audio) {
            m_audio->Finish();
        }
        return m_muxer.Finish();
    }

    bool HasWrittenMedia() const override { return m_muxer.HasWrittenMedia(); }

private:
    // The tracks refer to the muxer, so it is declared before them and destroyed after them.
    Muxer m_muxer;
    std::optional<PictureTrack> m_pictures;
    std::unique_ptr<AudioTrack> m_audio;
};

}  // namespace

std::unique_ptr<ClipWriter> OpenClipWriter(const ClipFormat& format, ClipOutput& output) {
    auto writer = std::make_unique<Writer>(format, output);
    return writer->Open(format) ? std::move(writer) : nullptr;
}

}  // namespace platform::host
