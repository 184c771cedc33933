/*
 * Wraps libavformat's muxing around an output reached by callbacks, and keeps the clip within a
 * size limit. Tracks have to be added first, as the first packet makes Write put out the header;
 * Finish adds the trailer. Write weighs each packet together with upper bounds for what is still
 * to be written, so that the end of the clip fits too. Failures in the callbacks and the encoders
 * all end in m_state, and a failed clip stays failed.
 */
#include "platform/host/ffmpeg/muxer.h"

#include <algorithm>
#include <utility>

namespace platform::host {
namespace {

/// By Container.
constexpr const char* kFormatNames[] = {"mp4", "3gp", "3g2", "avi"};

/// Holds a whole fragment, which then reaches the output in one write.
constexpr int kBufferBytes = 1 << 20;

// Upper bounds of what the containers add to the packets.
constexpr ULONGLONG kBytesPerPacket = 16;        ///< A chunk's header, or a line in a fragment's.
constexpr ULONGLONG kBytesAtTheEnd = 768;        ///< The last fragment's header, and the index's own.
constexpr ULONGLONG kIndexBytesPerChunk = 16;    ///< AVI.
constexpr ULONGLONG kBytesPerMissingFrame = 24;  ///< AVI has an empty chunk for each.
constexpr ULONGLONG kIndexBytesPerFragment = 64;

bool IsPicture(const AVStream& track) {
    return track.codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
}

}  // namespace

Muxer::Muxer(Container container, ULONGLONG maxBytes, ClipOutput& output)
    : m_container(container), m_maxBytes(maxBytes), m_output(output) {
    if (avformat_alloc_output_context2(&m_context, nullptr, kFormatNames[static_cast<int>(container)], nullptr) < 0) {
        return;
    }
    auto* const buffer = static_cast<std::uint8_t*>(av_malloc(kBufferBytes));
    if (buffer != nullptr) {
        m_context->pb = avio_alloc_context(buffer, kBufferBytes, 1, this, nullptr, WriteOutput, SeekOutput);
    }
    // Without an I/O context nobody else owns the buffer. IsOpen then reports the failure.
    if (m_context->pb == nullptr) {
        av_free(buffer);
    }
}

Muxer::~Muxer() {
    if (IsOpen()) {
        // Freed through the context, since libavformat may have replaced the buffer that the
        // constructor gave it.
        av_freep(&m_context->pb->buffer);
        avio_context_free(&m_context->pb);
    }
    avformat_free_context(m_context);
}

bool Muxer::Accepts(AVCodecID codec) const {
    // A negative answer means that the container does not know, which counts as a no.
    return avformat_query_codec(m_context->oformat, codec, FF_COMPLIANCE_NORMAL) == 1;
}

AVStream* Muxer::AddTrack(AVCodecContext& encoder, Options options) {
    // Has to be set before the encoder opens, because that is when it decides where its headers
    // go.
    if ((m_context->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
        encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    AVStream* const track =
        avcodec_open2(&encoder, nullptr, options.Get()) == 0 ? AddTrack(encoder.time_base) : nullptr;
    return track != nullptr && avcodec_parameters_from_context(track->codecpar, &encoder) >= 0 ? track : nullptr;
}

AVStream* Muxer::AddTrack(AVRational timeBase) {
    AVStream* const track = avformat_new_stream(m_context, nullptr);
    if (track != nullptr) {
        track->time_base = timeBase;
    }
    return track;
}

bool Muxer::WriteHeader() {
    // Each key frame starts a fragment that is complete in itself, so a clip that is cut off still plays.
    Options options{{"movflags", "frag_keyframe+empty_moov+default_base_moof"}};
    const bool written = avformat_write_header(m_context, options.Get()) >= 0;
    avio_flush(m_context->pb);
    // From here on the length is not zero, which tells Write that the header is done.
    m_headerBytes = m_length;
    return written && m_state == ClipResult::Ok;
}

// Reads the packet's times while they still count frames, so it must run before Write rescales
// them. In AVI, if frame 5 is due and frame 8 comes, 3 are missing: 16 + 3 * 24 = 88 bytes.
ULONGLONG Muxer::IndexBytesFor(const AVPacket& packet, const AVStream& track) {
    const bool isFrame = IsPicture(track);
    if (m_container != Container::Avi) {
        return isFrame && (packet.flags & AV_PKT_FLAG_KEY) != 0 ? kIndexBytesPerFragment : 0;
    }
    const LONGLONG missing = isFrame ? packet.dts - std::exchange(m_nextFrame, packet.dts + 1) : 0;
    return kIndexBytesPerChunk + std::max<LONGLONG>(missing, 0) * kBytesPerMissingFrame;
}

void Muxer::Write(AVPacket& packet, const AVStream& track, AVRational timeBase) {
    if (m_headerBytes == 0 && m_state == ClipResult::Ok && !WriteHeader()) {
        Fail();
    }
    // A full clip still takes sound, until sound has not fitted either; a failed one takes
    // nothing.
    if (m_state != ClipResult::Ok && (m_state == ClipResult::Failed || IsPicture(track) || m_soundEnded)) {
        return;
    }
    const ULONGLONG bytes = packet.size + kBytesPerPacket;
    m_indexBytes += IndexBytesFor(packet, track);
    // Zero means no limit. With 90,000 bytes written, 5,000 held, 64 for the index and a packet of
    // 4,000, the sum is 90,000 + 5,000 + 4,016 + 64 + 768 = 99,848, which fits into 100,000.
    if (m_maxBytes != 0 && m_length + m_heldBytes + bytes + m_indexBytes + kBytesAtTheEnd > m_maxBytes) {
        m_state = ClipResult::Full;
        // If not even the first packet fits, no sound may follow it.
        m_soundEnded = !IsPicture(track) || m_packets == 0;
        return;
    }

    packet.stream_index = track.index;
    av_packet_rescale_ts(&packet, timeBase, track.time_base);
    const ULONGLONG lengthBefore = m_length;
    if (av_write_frame(m_context, &packet) < 0) {
        Fail();
    }
    avio_flush(m_context->pb);
    // An unchanged length means that the packet joined those held for the open fragment. If the
    // length grew, the earlier ones went out, and only this packet can still be waiting.
    m_heldBytes = (m_length == lengthBefore ? m_heldBytes : 0) + bytes;
    ++m_packets;
}

bool Muxer::Finish() {
    // Without packets there may be no header, and a trailer needs one. A full clip gets its
    // trailer like any other.
    if (m_state != ClipResult::Failed && m_packets > 0 && av_write_trailer(m_context) < 0) {
        Fail();
    }
    return m_state != ClipResult::Failed;
}

int Muxer::WriteOutput(void* self, std::uint8_t* bytes, int size) {
    Muxer& muxer = *static_cast<Muxer*>(self);
    if (muxer.m_state == ClipResult::Failed || !muxer.m_output.Write({bytes, static_cast<std::size_t>(size)})) {
        muxer.Fail();
        return AVERROR(EIO);
    }
    muxer.m_position += size;
    // Going back to patch earlier bytes does not lengthen the clip: at length 1,000, a seek to 40
    // and a write of 4 leave it at 1,000.
    muxer.m_length = std::max(muxer.m_length, muxer.m_position);
    return size;
}

std::int64_t Muxer::SeekOutput(void* self, std::int64_t position, int whence) {
    Muxer& muxer = *static_cast<Muxer*>(self);
    if (whence != SEEK_SET) {
        // Asks for the length and moves nothing.
        return whence == AVSEEK_SIZE ? static_cast<std::int64_t>(muxer.m_length) : AVERROR(EINVAL);
    }
    if (muxer.m_state == ClipResult::Failed || !muxer.m_output.Seek(position)) {
        muxer.Fail();
        return AVERROR(EIO);
    }
    muxer.m_position = position;
    return position;
}

}  // namespace platform::host
