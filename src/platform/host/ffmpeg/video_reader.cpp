// Video files and webcams.
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "platform/host/ffmpeg/ffmpeg.h"

namespace platform::host {
namespace {

using std::chrono::microseconds;

constexpr microseconds kWebcamPollPeriod{4000};
/// Stands in where a file's times say nothing useful, as at its start.
constexpr microseconds kUsualDelay{33'333};
// A jump of this length or more is not waited out, but replaced by the usual delay.
constexpr microseconds kLongestDelay{10'000'000};

using UniqueInput = std::unique_ptr<AVFormatContext, FreedBy<avformat_close_input>>;

// Without a format, libavformat finds out by itself what the file is.
UniqueInput OpenInput(const std::string& url, const AVInputFormat* format, Options options) {
    AVFormatContext* context = avformat_alloc_context();
    if (context != nullptr && format != nullptr) {
        context->flags |= AVFMT_FLAG_NONBLOCK;  // A webcam that falls silent must not hold up the camera's exit.
    }
    // On failure the call has already freed the context, so there is nothing left to own.
    return UniqueInput(avformat_open_input(&context, url.c_str(), format, options.Get()) == 0 ? context : nullptr);
}

UniqueInput OpenWebcam(const std::string& path) {
    const AVInputFormat* const driver = av_find_input_format("video4linux2");
    if (driver == nullptr) {
        return nullptr;
    }
    // Most webcams reach their full size and rate only when they compress.
    UniqueInput input = OpenInput(path, driver, {{"input_format", "mjpeg"}, {"video_size", "1280x720"}});
    // The second attempt leaves the format and the size to the driver.
    return input ? std::move(input) : OpenInput(path, driver, {});
}

/// The name is a path, never an address, and the file leads to nothing but files.
UniqueInput OpenFile(const std::string& path) {
    UniqueInput input = OpenInput("file:" + path, nullptr, {{"protocol_whitelist", "file"}});
    // Some files reveal their streams' details only in their packets, so a few are read ahead.
    return input && avformat_find_stream_info(input.get(), nullptr) >= 0 ? std::move(input) : nullptr;
}

// Decodes one video stream in turns: Read asks the decoder for a frame, and feeds it a packet
// whenever it has none. A file starts again at its end, while a webcam's end is final.
class Reader final : public VideoReader {
public:
    Reader(std::string path, bool webcam) : m_path(std::move(path)), m_webcam(webcam) {}

    // Also starts each further pass through a file, so it renews everything that belongs to the
    // old input: the stream, the decoder and the last frame's time.
    bool Open() {
        m_input = m_webcam ? OpenWebcam(m_path) : OpenFile(m_path);
        const AVCodec* codec = nullptr;
        const int stream = m_input ? av_find_best_stream(m_input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0) : -1;
        // The packet and the frame were allocated with the object, and are checked here.
        if (stream < 0 || !m_packet || !m_decoded) {
            return false;
        }
        m_stream = m_input->streams[stream];
        m_decoder.reset(avcodec_alloc_context3(codec));
        m_lastTime.reset();
        return m_decoder && avcodec_parameters_to_context(m_decoder.get(), m_stream->codecpar) >= 0 &&
               avcodec_open2(m_decoder.get(), codec, nullptr) == 0;
    }

    // Asks giveUp before every step, so that a silent webcam can be left between two polls. A file
    // is opened again only if this pass gave a frame; one without a single usable picture would
    // otherwise start over forever.
    std::optional<VideoFrame> Read(const std::function<bool()>& giveUp) override {
        while (!giveUp()) {
            const int result = avcodec_receive_frame(m_decoder.get(), m_decoded.get());
            if (result == 0) {
                return TakeFrame();
            }
            // Opening again works for every kind of file, which seeking does not.
            const bool goesOn = result == AVERROR_EOF ? !m_webcam && m_lastTime && Open() : FeedDecoder();
            if (!goesOn) {
                break;
            }
        }
        return std::nullopt;
    }

private:
    /// A packet that does not decode is skipped.
    bool FeedDecoder() {
        const int result = av_read_frame(m_input.get(), m_packet.get());
        if (result == AVERROR(EAGAIN)) {
            std::this_thread::sleep_for(kWebcamPollPeriod);
        } else if (result < 0) {
            // At the end, or on a read error, the null packet makes the decoder release the frames
            // it still holds before it reports its own end. A second one is refused, which ends
            // the reading.
            return avcodec_send_packet(m_decoder.get(), nullptr) == 0;
        } else if (m_packet->stream_index == m_stream->index) {
            // The decoder has just reported that it has no frame to give, so it has room for this
            // packet.
            avcodec_send_packet(m_decoder.get(), m_packet.get());
        }
        // Packets of other streams, such as sound, are dropped here too.
        av_packet_unref(m_packet.get());
        return true;
    }

    std::optional<VideoFrame> TakeFrame() {
        // The colour planes have half the width and height, so odd sizes are rounded down: 641x481
        // becomes 640x480. The picture is scaled to that, not cut.
        const SIZE size{m_decoded->width / 2 * 2, m_decoded->height / 2 * 2};
        const UniqueFrame converted = NewPicture(size, kPhonePixelFormat);
        if (!converted || !m_converter.Convert(*m_decoded, *converted)) {
            return std::nullopt;
        }
        // An alignment of 1 packs the rows without padding, unlike those of the converted frame.
        const int length = av_image_get_buffer_size(kPhonePixelFormat, size.cx, size.cy, 1);
        m_pixels.resize(length);
        av_image_copy_to_buffer(m_pixels.data(), length, converted->data, converted->linesize, kPhonePixelFormat,
                                size.cx, size.cy, 1);
        // A webcam sets its own pace, so its frames carry no delay.
        return VideoFrame{size, m_pixels, m_webcam ? microseconds() : TakeDelay()};
    }

    // Gives the time since the previous frame. In a clock of 90,000 ticks, stamps 0 and 3003 are
    // 33,367 microseconds apart. The first frame of a pass is compared with itself, and the zero
    // that results becomes the usual delay, as do times that run backwards.
    microseconds TakeDelay() {
        const std::int64_t stamp = m_decoded->best_effort_timestamp;
        const microseconds time(stamp != AV_NOPTS_VALUE ? av_rescale_q(stamp, m_stream->time_base, {1, AV_TIME_BASE})
                                                        : 0);
        const microseconds delay = time - std::exchange(m_lastTime, time).value_or(time);
        return delay > microseconds() && delay < kLongestDelay ? delay : kUsualDelay;
    }

    const std::string m_path;
    const bool m_webcam;
    UniqueInput m_input;
    // Points into m_input, and is valid only as long as that input.
    const AVStream* m_stream = nullptr;
    UniqueCodec m_decoder;
    const UniquePacket m_packet{av_packet_alloc()};
    const UniqueFrame m_decoded{av_frame_alloc()};
    PixelConverter m_converter;
    std::vector<BYTE> m_pixels;
    std::optional<microseconds> m_lastTime;  ///< None until this pass through the file has given a frame.
};

}  // namespace

std::unique_ptr<VideoReader> OpenVideoReader(const std::string& path) {
    std::error_code error;
    // A character device is taken for a webcam. With the error code a missing path does not throw
    // but fails both tests, and directories and pipes are turned away before anything opens them.
    const bool webcam = std::filesystem::is_character_file(path, error);
    if (!webcam && !std::filesystem::is_regular_file(path, error)) {
        return nullptr;
    }
    auto reader = std::make_unique<Reader>(path, webcam);
    return reader->Open() ? std::move(reader) : nullptr;
}

}  // namespace platform::host
