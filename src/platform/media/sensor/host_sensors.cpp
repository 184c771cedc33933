/*
 * Makes sensors of host pictures, videos and webcams, whose Capture hands out shared, unchanging
 * views. ViewOf is the common path: it copies a decoded frame into an even-sized planar one and
 * wraps it in a FrameView, which crops and scales on Render. PictureSensor rereads its file within
 * Capture when time or size has changed, whereas VideoSensor has a thread that reads frames, waits
 * until each is due and swaps it in under the mutex. Both Open functions insist on a first view,
 * so a sensor they return has something to show.
 */
#include "platform/media/sensor/host_sensors.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/core/scope_exit.h"
#include "platform/host/video_module.h"
#include "platform/media/codecs/frame_converter.h"
#include "platform/media/codecs/jpeg_codec.h"

namespace platform {
namespace {

constexpr LONG kSmallestSide = 2;

// In Yuv420 two by two pixels share a chroma sample, so sizes and corners must be even to keep the
// planes aligned.
constexpr LONG EvenBelow(LONG value) {
    return value - value % 2;
}

/// Whether a view renders each frame anew, or keeps what it rendered for the next frame of the same size.
enum class Renderings { Fresh, Kept };

/// A view that is a Yuv420Planar frame.
class FrameView final : public View {
public:
    FrameView(OwnedFrame frame, Renderings renderings) : m_frame(std::move(frame)), m_renderings(renderings) {}

    void Render(const Frame& target, float zoom) const override {
        if (m_renderings == Renderings::Kept && CopyKept(target, zoom)) {
            return;
        }
        const ConstFrame source = m_frame.View();
        // The smaller ratio fits the target's shape inside the source. For a source of 640 by 480,
        // a target of 320 by 320 and a zoom of 2, the scale is 1.5 / 2 = 0.75, so a square of 240
        // is taken at (200, 120).
        const double scale = std::min(static_cast<double>(source.size.cx) / target.size.cx,
                                      static_cast<double>(source.size.cy) / target.size.cy) /
                             zoom;
        const auto side = [&](LONG targetSide) {
            return std::max(EvenBelow(static_cast<LONG>(std::lround(targetSide * scale))), kSmallestSide);
        };
        const SIZE seen{side(target.size.cx), side(target.size.cy)};
        const POINT corner{EvenBelow((source.size.cx - seen.cx) / 2), EvenBelow((source.size.cy - seen.cy) / 2)};
        // Only a successful conversion is kept, so a failed one is tried anew at the next Render.
        if (ConvertFrame(source, RECT::At(corner, seen), target) && m_renderings == Renderings::Kept) {
            Keep(target, zoom);
        }
    }

private:
    /// A still picture is rendered at the preview's size for every look at the screen, and at the picture's size for
    /// every shot; two renderings spare both the scaling.
    static constexpr std::size_t kKeptRenderings = 2;

    struct Rendering {
        OwnedFrame frame;
        float zoom = 0;
    };

    // Render is const and may run on several threads, so the kept renderings are mutable behind
    // their own mutex. It is held during the copying too, since Keep could otherwise replace the
    // frame being read.
    bool CopyKept(const Frame& target, float zoom) const {
        const std::lock_guard lock(m_keptMutex);
        const auto kept = std::ranges::find_if(m_kept, [&](const Rendering& rendering) {
            // Slots that were not filled yet hold an empty frame, which must be ruled out before
            // View is used.
            return rendering.frame && rendering.zoom == zoom && rendering.frame.View().size == target.size;
        });
        if (kept == m_kept.end()) {
            return false;
        }
        const ConstFrame frame = kept->frame.View();
        for (std::size_t i = 0; i < frame.planes.size(); ++i) {
            CopyPlane(frame.planes[i], target.planes[i]);
        }
        std::rotate(m_kept.begin(), kept, kept + 1);  // the most recent first
        return true;
    }

    // The copy is made before the lock is taken, so other threads are not held up by it. If it
    // fails, merely the saving of time is lost, as the target is already filled.
    void Keep(const Frame& rendered, float zoom) const {
        OwnedFrame copy(rendered.size, ColorFormat::Yuv420Planar);
        if (!copy || !ConvertFrame(rendered, copy.View())) {
            return;
        }
        const std::lock_guard lock(m_keptMutex);
        // Moves the oldest rendering to the front, where the next line overwrites it: from A, B
        // this makes B, A, and then the new one followed by A.
        std::rotate(m_kept.rbegin(), m_kept.rbegin() + 1, m_kept.rend());
        m_kept.front() = {std::move(copy), zoom};
    }

    const OwnedFrame m_frame;
    const Renderings m_renderings;
    mutable std::mutex m_keptMutex;
    mutable std::array<Rendering, kKeptRenderings> m_kept;  ///< The most recent first.
};

/// Null for an empty or tiny frame. An odd last row or column is left out.
std::shared_ptr<const View> ViewOf(const ConstFrame& source, Renderings renderings) {
    const SIZE size{EvenBelow(source.size.cx), EvenBelow(source.size.cy)};
    OwnedFrame frame(size, ColorFormat::Yuv420Planar);
    if (!frame || !ConvertFrame(source, RECT::At({}, size), frame.View())) {
        return nullptr;
    }
    return std::make_shared<FrameView>(std::move(frame), renderings);
}

OwnedFrame DecodePng(std::span<const BYTE> file) {
    constexpr png_uint_32 kLargestSide = 16384;
    // The output format has no alpha channel, so libpng blends transparent pixels onto this black.
    constexpr png_color kBackground{0, 0, 0};
    png_image image{.version = PNG_IMAGE_VERSION};
    const ScopeExit release([&] { png_image_free(&image); });
    // This step reads just the header, so the size can be limited before memory for the pixels is
    // allocated.
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0 ||
        std::max(image.width, image.height) > kLargestSide) {
        return {};
    }
    image.format = PNG_FORMAT_BGR;
    OwnedFrame frame({static_cast<LONG>(image.width), static_cast<LONG>(image.height)}, ColorFormat::Rgb888);
    // A row stride of 0 tells libpng to write the rows without padding, so the frame's rows must
    // lie just as close together.
    if (!frame || png_image_finish_read(&image, &kBackground, frame.Bytes().data(), 0, nullptr) == 0) {
        return {};
    }
    return frame;
}

std::shared_ptr<const View> ReadPicture(const std::string& path, std::uintmax_t length) {
    std::vector<BYTE> bytes(length);
    std::ifstream file(path, std::ios::binary);
    // The length was taken earlier, so a file that has shrunk since then fails here instead of
    // being decoded with a zeroed end.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length))) {
        return nullptr;
    }
    // The content decides the decoder, not the file's extension; whatever lacks the PNG signature
    // goes to the JPEG decoder.
    const bool isPng = png_sig_cmp(bytes.data(), 0, bytes.size()) == 0;
    const OwnedFrame picture = isPng ? DecodePng(bytes) : DecodeJpeg(bytes);
    return ViewOf(picture.View(), Renderings::Kept);
}

class PictureSensor final : public Sensor {
public:
    explicit PictureSensor(std::string path) : m_path(std::move(path)) {}

    /// Null until the file has been read once. A later version that cannot be read leaves the picture as it was.
    std::shared_ptr<const View> Capture() override {
        const std::lock_guard lock(m_mutex);
        std::error_code error;
        const Version version{std::filesystem::last_write_time(m_path, error),
                              std::filesystem::file_size(m_path, error)};
        if (!error && version != m_version) {
            // Noted before the reading, so that a version that cannot be decoded is not read again
            // at each Capture, but only after the next change.
            m_version = version;
            if (auto view = ReadPicture(m_path, version.second)) {
                m_view = std::move(view);
            }
        }
        return m_view;
    }

private:
    using Version = std::pair<std::filesystem::file_time_type, std::uintmax_t>;

    const std::string m_path;
    std::mutex m_mutex;
    Version m_version;
    std::shared_ptr<const View> m_view;
};

std::shared_ptr<const View> ViewOf(const host::VideoFrame& frame) {
    return ViewOf(ConstFrame::Over(frame.yuv420, frame.size, ColorFormat::Yuv420Planar), Renderings::Fresh);
}

class VideoSensor final : public Sensor {
public:
    VideoSensor(std::unique_ptr<host::VideoReader> reader, std::shared_ptr<const View> first)
        : m_reader(std::move(reader)),
          m_view(std::move(first)),
          m_thread([this](const std::stop_token& stop) { Play(stop); }) {}

    std::shared_ptr<const View> Capture() override {
        const std::lock_guard lock(m_mutex);
        return m_view;
    }

private:
    void Play(const std::stop_token& stop) {
        using Clock = std::chrono::steady_clock;
        // Nobody notifies it: the wait ends at the due time or on a stop request. Meanwhile the
        // lock is released, so Capture goes on working.
        std::condition_variable_any never;
        auto due = Clock::now();
        while (const auto frame = m_reader->Read([&] { return stop.stop_requested(); })) {
            auto view = ViewOf(*frame);
            // Frames are timed from the last due time, so decoding does not add to the delay. With
            // the last due at 100 ms and a delay of 40, a frame ready at 125 waits until 140; one
            // ready at 150 shows at once, and the next counts from 150.
            due = std::max<Clock::time_point>(due + frame->delay, Clock::now());
            std::unique_lock lock(m_mutex);
            never.wait_until(lock, stop, due, [] { return false; });
            if (view) {
                // The swap leaves the old view in `view`, which was declared before the lock and
                // so is released after the mutex is free.
                m_view.swap(view);
            }
        }
    }

    const std::unique_ptr<host::VideoReader> m_reader;
    std::mutex m_mutex;
    std::shared_ptr<const View> m_view;
    // Must stay the last member: it starts once the others are ready, and on destruction it is
    // stopped and joined first, while the reader still exists.
    std::jthread m_thread;
};

}  // namespace

std::unique_ptr<Sensor> OpenPictureSensor(const std::string& hostPath) {
    auto sensor = std::make_unique<PictureSensor>(hostPath);
    return sensor->Capture() ? std::move(sensor) : nullptr;
}

std::unique_ptr<Sensor> OpenVideoSensor(const std::string& hostPath) {
    constexpr std::chrono::seconds kFirstFrameTimeout{5};
    host::VideoModule* const module = host::LoadVideoModule();
    auto reader = module != nullptr ? module->OpenVideo(hostPath) : nullptr;
    if (!reader) {
        return nullptr;
    }
    const auto deadline = std::chrono::steady_clock::now() + kFirstFrameTimeout;
    // Read here before the sensor's thread starts, so the reader is not used by two threads at
    // once. The callback gives up after the timeout.
    const auto frame = reader->Read([=] { return std::chrono::steady_clock::now() > deadline; });
    auto first = frame ? ViewOf(*frame) : nullptr;
    return first ? std::make_unique<VideoSensor>(std::move(reader), std::move(first)) : nullptr;
}

}  // namespace platform
