// Puts packets into a container, within a size limit.
#pragma once

#include "platform/host/ffmpeg/ffmpeg.h"

namespace platform::host {

class Muxer {
public:
    Muxer(Container container, ULONGLONG maxBytes, ClipOutput& output);
    Muxer(const Muxer&) = delete;
    Muxer& operator=(const Muxer&) = delete;
    ~Muxer();

    bool IsOpen() const { return m_context != nullptr && m_context->pb != nullptr; }
    bool Accepts(AVCodecID codec) const;

    /// Opens the encoder as the container needs it, and gives it a track. Null on failure.
    AVStream* AddTrack(AVCodecContext& encoder, Options options);
    /// A track whose parameters the caller fills in.
    AVStream* AddTrack(AVRational timeBase);

    /// The packet's times count in `timeBase`. Once a frame has not fitted, only sound is taken, so that what
    /// its encoder still holds can catch up with the picture.
    void Write(AVPacket& packet, const AVStream& track, AVRational timeBase);
    void Fail() { m_state = ClipResult::Failed; }
    ClipResult State() const { return m_state; }

    bool Finish();
    bool HasWrittenMedia() const { return m_packets > 0 && m_length > m_headerBytes; }

private:
    static int WriteOutput(void* self, std::uint8_t* bytes, int size);
    static std::int64_t SeekOutput(void* self, std::int64_t position, int whence);

    bool WriteHeader();
    ULONGLONG IndexBytesFor(const AVPacket& packet, const AVStream& track);

    const Container m_container;
    const ULONGLONG m_maxBytes;
    ClipOutput& m_output;
    AVFormatContext* m_context = nullptr;
    ClipResult m_state = ClipResult::Ok;
    bool m_soundEnded = false;
    LONGLONG m_packets = 0;
    LONGLONG m_nextFrame = 0;

    ULONGLONG m_position = 0;
    ULONGLONG m_length = 0;  ///< What the output has taken.
    ULONGLONG m_headerBytes = 0;
    ULONGLONG m_heldBytes = 0;   ///< At most this much waits for the end of its fragment,
    ULONGLONG m_indexBytes = 0;  ///< and at most this much for the end of the clip.
};

}  // namespace platform::host
