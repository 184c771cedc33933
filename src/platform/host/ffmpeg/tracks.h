// The encoders of a clip. Each writes to a track of the muxer, and tells the muxer when it fails.
#pragma once

#include <vector>

#include "platform/host/ffmpeg/muxer.h"

namespace platform::host {

class PictureTrack {
public:
    PictureTrack(Muxer& muxer, const VideoFormat& format);

    bool IsOpen() const { return m_track != nullptr; }
    void Add(std::span<const BYTE> yuv420, LONGLONG number);
    void Finish();

private:
    bool TryCodec(VideoCodec codec);

    Muxer& m_muxer;
    const VideoFormat m_format;
    UniqueCodec m_encoder;
    const AVStream* m_track = nullptr;
    PixelConverter m_converter;
    LONGLONG m_lastKeySecond = -1;
};

class AudioTrack {
public:
    /// Null on failure.
    static std::unique_ptr<AudioTrack> Open(Muxer& muxer, const AudioFormat& format);

    virtual ~AudioTrack() = default;

    const PcmFormat& Format() const { return m_format; }
    void Add(std::span<const std::int16_t> samples);
    virtual void Finish();

protected:
    /// `blockLength` counts the samples of one channel.
    AudioTrack(int sampleRate, int channels, int blockLength);

    /// Takes one block, of which only the last may be short. `position` counts the samples of a channel before it.
    virtual void Encode(std::span<const std::int16_t> block, LONGLONG position) = 0;

private:
    void EncodePending();

    const PcmFormat m_format;
    const std::size_t m_blockSamples;
    std::vector<std::int16_t> m_pending;
    LONGLONG m_position = 0;
};

}  // namespace platform::host
