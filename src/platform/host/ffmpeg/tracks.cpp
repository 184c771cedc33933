/*
 * Encodes pictures and sound, and writes the packets to the muxer. A picture is converted to the
 * encoder's layout and encoded at once, while sound is gathered into blocks of the length that its
 * encoder takes. The libavcodec encoders share EncodeInto; AMR has a library of its own and builds
 * its packets by hand. Nothing here returns an error after opening: the muxer is told, and its
 * state carries the failure. Finish must come last, since a flushed encoder takes no more input.
 */
#include "platform/host/ffmpeg/tracks.h"

#include <opencore-amrnb/interf_enc.h>

#include <algorithm>
#include <array>
#include <utility>

namespace platform::host {
namespace {

/// By VideoCodec.
constexpr const char* kVideoEncoderNames[] = {"mpeg4", "h263", "libx264"};

/// Key frames are asked for by time. The encoders' own count only has to stay out of the way.
constexpr int kLongestGroup = 300;
constexpr int kBitsPerSample = 16;

/// Null flushes the encoder.
void EncodeInto(Muxer& muxer, const AVStream& track, AVCodecContext& encoder, const AVFrame* frame) {
    const UniquePacket packet(av_packet_alloc());
    int result = packet ? avcodec_send_frame(&encoder, frame) : AVERROR(ENOMEM);
    // One frame may yield no packet or several. EAGAIN then asks for the next frame, and EOF ends
    // a flush; any other result is a failure, including the missing packet above.
    while (result == 0 && (result = avcodec_receive_packet(&encoder, packet.get())) == 0) {
        // A packet without a duration lasts one tick of the encoder's clock, which for pictures is
        // one frame.
        packet->duration = std::max<std::int64_t>(packet->duration, 1);
        // AAC starts with a block of lead-in, which would delay the sound in a file without an edit list.
        if (packet->pts >= 0) {
            muxer.Write(*packet, track, encoder.time_base);
        }
    }
    if (result != AVERROR(EAGAIN) && result != AVERROR_EOF) {
        muxer.Fail();
    }
}

class AacTrack final : public AudioTrack {
public:
    static std::unique_ptr<AudioTrack> Open(Muxer& muxer, const AudioFormat& format) {
        UniqueCodec encoder(avcodec_alloc_context3(avcodec_find_encoder_by_name("aac")));
        if (!encoder) {
            return nullptr;
        }
        encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
        encoder->sample_rate = format.sampleRate;
        encoder->time_base = {1, format.sampleRate};
        encoder->bit_rate = format.bitRate;
        av_channel_layout_default(&encoder->ch_layout, format.channels);
        // Opening the encoder settles its frame_size, which the constructor below needs as the
        // block length.
        const AVStream* const track = muxer.AddTrack(*encoder, {{"aac_coder", "fast"}});
        return track != nullptr ? std::make_unique<AacTrack>(muxer, *track, std::move(encoder)) : nullptr;
    }

    // The base class is initialised first and reads the encoder, so the pointer may only be moved
    // in the last initialiser.
    AacTrack(Muxer& muxer, const AVStream& track, UniqueCodec encoder)
        : AudioTrack(encoder->sample_rate, encoder->ch_layout.nb_channels, encoder->frame_size),
          m_muxer(muxer),
          m_track(track),
          m_encoder(std::move(encoder)) {}

    void Finish() override {
        // The short remaining block has to go in before the flush.
        AudioTrack::Finish();
        EncodeInto(m_muxer, m_track, *m_encoder, nullptr);
    }

private:
    void Encode(std::span<const std::int16_t> block, LONGLONG position) override {
        // Maps -32768 to -1.0, and 32767 to just below 1.0.
        constexpr float kFullScale = 32768;
        const std::size_t channels = Format().channels;
        const UniqueFrame frame(av_frame_alloc());
        if (frame) {
            frame->format = m_encoder->sample_fmt;
            frame->nb_samples = static_cast<int>(block.size() / channels);
            frame->pts = position;
            av_channel_layout_default(&frame->ch_layout, Format().channels);
        }
        if (!frame || av_frame_get_buffer(frame.get(), 0) != 0) {
            m_muxer.Fail();
            return;
        }
        for (std::size_t i = 0; i < block.size(); ++i) {
            // Interleaved samples go to one plane per channel: in stereo, sample 5 becomes entry 2
            // of plane 1.
            reinterpret_cast<float*>(frame->data[i % channels])[i / channels] = block[i] / kFullScale;
        }
        EncodeInto(m_muxer, m_track, *m_encoder, frame.get());
    }

    Muxer& m_muxer;
    const AVStream& m_track;
    const UniqueCodec m_encoder;
};

class AmrTrack final : public AudioTrack {
public:
    // No libavcodec encoder is opened here, so the track's parameters, which would be copied from
    // one, are filled in by hand.
    static std::unique_ptr<AudioTrack> Open(Muxer& muxer) {
        AVStream* const track = muxer.AddTrack(kTimeBase);
        if (track == nullptr) {
            return nullptr;
        }
        AVCodecParameters& parameters = *track->codecpar;
        parameters.codec_type = AVMEDIA_TYPE_AUDIO;
        parameters.codec_id = AV_CODEC_ID_AMR_NB;
        parameters.sample_rate = kSampleRate;
        parameters.frame_size = kBlockLength;
        parameters.bit_rate = kBitRate;
        parameters.block_align = kPacketBytes;  // AVI counts time in these.
        av_channel_layout_default(&parameters.ch_layout, 1);
        auto amr = std::make_unique<AmrTrack>(muxer, *track);
        // The encoder is created by a member initialiser, so its failure shows only now.
        return amr->m_encoder ? std::move(amr) : nullptr;
    }

    AmrTrack(Muxer& muxer, const AVStream& track)
        : AudioTrack(kSampleRate, 1, kBlockLength), m_muxer(muxer), m_track(track) {}

private:
    static constexpr int kSampleRate = 8000;
    // A block is 20 ms, or 160 samples at 8000 Hz. At 12,200 bits a second it carries 244 bits,
    // which take 31 bytes; with the leading type byte that makes the packet's 32.
    static constexpr int kBlockLength = 160;
    static constexpr int kBitRate = 12'200;
    static constexpr int kPacketBytes = 32;
    static constexpr AVRational kTimeBase{1, kSampleRate};

    void Encode(std::span<const std::int16_t> block, LONGLONG position) override {
        // The encoder reads 160 samples in any case, so a short last block is filled up with
        // silence.
        std::array<std::int16_t, kBlockLength> whole{};
        std::ranges::copy(block, whole.begin());
        const UniquePacket packet(av_packet_alloc());
        if (!packet || av_new_packet(packet.get(), kPacketBytes) != 0 ||
            Encoder_Interface_Encode(m_encoder.get(), MR122, whole.data(), packet->data, 0) != kPacketBytes) {
            m_muxer.Fail();
            return;
        }
        packet->pts = packet->dts = position;
        packet->duration = kBlockLength;
        packet->flags = AV_PKT_FLAG_KEY;
        m_muxer.Write(*packet, m_track, kTimeBase);
    }

    Muxer& m_muxer;
    const AVStream& m_track;
    const std::unique_ptr<void, decltype(&Encoder_Interface_exit)> m_encoder{Encoder_Interface_init(0),
                                                                             Encoder_Interface_exit};
};

}  // namespace

// Falls back to MPEG-4 when the wanted encoder is absent, does not suit the container or does not
// open. If that fails too, m_track stays null and IsOpen says so.
PictureTrack::PictureTrack(Muxer& muxer, const VideoFormat& format) : m_muxer(muxer), m_format(format) {
    if (!TryCodec(format.codec)) {
        TryCodec(VideoCodec::Mpeg4);
    }
}

bool PictureTrack::TryCodec(VideoCodec codec) {
    const AVCodec* const implementation = avcodec_find_encoder_by_name(kVideoEncoderNames[static_cast<int>(codec)]);
    if (implementation == nullptr || !m_muxer.Accepts(implementation->id)) {
        return false;
    }
    m_encoder.reset(avcodec_alloc_context3(implementation));
    if (!m_encoder) {
        return false;
    }
    AVCodecContext& encoder = *m_encoder;
    encoder.width = m_format.size.cx;
    encoder.height = m_format.size.cy;
    encoder.pix_fmt = AV_PIX_FMT_YUV420P;
    encoder.time_base = {1, m_format.frameRate};
    encoder.framerate = {m_format.frameRate, 1};
    encoder.gop_size = kLongestGroup;
    // Without B-frames the packets leave in the order of the pictures, so the muxer can count
    // missing frames from their times.
    encoder.max_b_frames = 0;
    encoder.thread_count = 1;
    // The rate control's buffer holds one second at the full bit rate.
    encoder.bit_rate = encoder.rc_max_rate = encoder.rc_buffer_size = m_format.bitRate;
    // x264 counts its quantisers on another scale, so these limits are not passed to it.
    if (codec != VideoCodec::H264) {
        encoder.qmin = m_format.minQuantiser;
        encoder.qmax = m_format.maxQuantiser;
    }
    // Only x264 knows these names; the other encoders leave them in the dictionary. With
    // forced-idr, the key frames that Add asks for become points where decoding can start.
    m_track = m_muxer.AddTrack(encoder, {{"preset", "veryfast"}, {"tune", "zerolatency"}, {"forced-idr", "1"}});
    return IsOpen();
}

void PictureTrack::Add(std::span<const BYTE> yuv420, LONGLONG number) {
    const auto [width, height] = m_format.size;
    const UniqueFrame given = NewPicture(m_format.size, kPhonePixelFormat);
    const UniqueFrame frame = NewPicture(m_format.size, m_encoder->pix_fmt);
    const std::uint8_t* planes[AV_NUM_DATA_POINTERS]{};
    int strides[AV_NUM_DATA_POINTERS]{};
    // The picture must be packed without padding and have exactly the expected size: 640x480 takes
    // 460,800 bytes. The call only computes addresses into the span and writes nothing there,
    // hence the cast.
    if (!given || !frame ||
        av_image_fill_arrays(const_cast<std::uint8_t**>(planes), strides, yuv420.data(), kPhonePixelFormat, width,
                             height, 1) != std::ssize(yuv420)) {
        m_muxer.Fail();
        return;
    }
    av_image_copy(given->data, given->linesize, planes, strides, kPhonePixelFormat, width, height);
    // The phone's layout uses the full range of values and the encoder's the limited one, so this
    // step is needed although the size stays the same.
    if (!m_converter.Convert(*given, *frame)) {
        m_muxer.Fail();
        return;
    }
    frame->pts = number;
    // The first frame given in each new second becomes a key frame. At 15 frames a second these
    // are 0 and 15, or 16 if 15 was left out. The initial -1 makes the very first frame one.
    if (const LONGLONG second = number / m_format.frameRate; std::exchange(m_lastKeySecond, second) != second) {
        frame->pict_type = AV_PICTURE_TYPE_I;
    }
    EncodeInto(m_muxer, *m_track, *m_encoder, frame.get());
}

void PictureTrack::Finish() {
    EncodeInto(m_muxer, *m_track, *m_encoder, nullptr);
}

// AMR fixes its own rate and a single channel whatever was asked for, so whoever supplies the
// samples has to go by Format().
std::unique_ptr<AudioTrack> AudioTrack::Open(Muxer& muxer, const AudioFormat& format) {
    const bool amr = format.codec == AudioCodec::Amr && muxer.Accepts(AV_CODEC_ID_AMR_NB);
    return amr ? AmrTrack::Open(muxer) : AacTrack::Open(muxer, format);
}

AudioTrack::AudioTrack(int sampleRate, int channels, int blockLength)
    : m_format{sampleRate, channels, kBitsPerSample},
      m_blockSamples(static_cast<std::size_t>(blockLength) * channels) {}

// Takes any number of samples; what does not fill a block waits for the next call or for Finish.
void AudioTrack::Add(std::span<const std::int16_t> samples) {
    for (const std::int16_t sample : samples) {
        m_pending.push_back(sample);
        if (m_pending.size() == m_blockSamples) {
            EncodePending();
        }
    }
}

void AudioTrack::Finish() {
    if (!m_pending.empty()) {
        EncodePending();
    }
}

void AudioTrack::EncodePending() {
    Encode(m_pending, m_position);
    // The position counts samples per channel: a stereo block of 2,048 values moves it by 1,024.
    m_position += std::ssize(m_pending) / m_format.channels;
    // Cleared only after encoding, because the block is a view of this vector.
    m_pending.clear();
}

}  // namespace platform::host
