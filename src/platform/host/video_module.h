// Reading videos and writing clips. The libraries behind this take long to load, so they sit in a module of their own
// that is loaded on first use. An object of the module serves one thread at a time.
//
// Frames are planar YUV 4:2:0 of full range, with even sides and unpadded rows.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/core/clip_codecs.h"
#include "platform/core/geometry.h"
#include "platform/host/audio.h"

namespace platform::host {

struct VideoFrame {
    SIZE size;
    std::span<const BYTE> yuv420;     ///< Valid until the next Read.
    std::chrono::microseconds delay;  ///< After the frame before it; none for a webcam, which keeps its own time.
};

class VideoReader {
public:
    virtual ~VideoReader() = default;

    /// The next frame; a file starts again at its end. None when the source fails, or `giveUp` says so.
    virtual std::optional<VideoFrame> Read(const std::function<bool()>& giveUp) = 0;
};

enum class Container { Mp4, ThreeGp, ThreeG2, Avi };

struct VideoFormat {
    VideoCodec codec = VideoCodec::Mpeg4;
    SIZE size;
    int frameRate = 15;
    int bitRate = 128'000;
    int minQuantiser = 2;
    int maxQuantiser = 31;
};

struct AudioFormat {
    AudioCodec codec = AudioCodec::Amr;
    int sampleRate = 8000;
    int channels = 1;
    int bitRate = 24'000;  ///< Of AAC.
};

struct ClipFormat {
    Container container = Container::Mp4;
    VideoFormat video;
    std::optional<AudioFormat> audio;
    ULONGLONG maxBytes = 0;  ///< With the index; 0 for no limit.
};

/// Where a clip's bytes go. After a failure it is not called again.
class ClipOutput {
public:
    virtual ~ClipOutput() = default;

    virtual bool Write(std::span<const BYTE> bytes) = 0;
    virtual bool Seek(ULONGLONG position) = 0;
};

/// Once it is not Ok, the clip is to be finished.
enum class ClipResult { Ok, Full, Failed };

/// Hands on its bytes at least once a second, in pieces after each of which the clip plays.
class ClipWriter {
public:
    virtual ~ClipWriter() = default;

    /// What AddSound takes; none for a silent clip.
    virtual std::optional<PcmFormat> SoundFormat() const = 0;

    /// Frames are numbered from 0 at the clip's rate. Numbers may be left out.
    virtual ClipResult AddFrame(std::span<const BYTE> yuv420, LONGLONG number) = 0;
    virtual ClipResult AddSound(std::span<const std::int16_t> samples) = 0;

    /// Writes what the encoders still hold, as far as it fits, and the index. False when anything has failed.
    virtual bool Finish() = 0;

    /// Whether the output has taken more than a header.
    virtual bool HasWrittenMedia() const = 0;
};

/// Any thread may call. Each call gives null on failure.
class VideoModule {
public:
    /// A file or a webcam of the host.
    virtual std::unique_ptr<VideoReader> OpenVideo(const std::string& path) = 0;
    /// The output has to outlive the writer, and is not touched before the first frame.
    virtual std::unique_ptr<ClipWriter> OpenClip(const ClipFormat& format, ClipOutput& output) = 0;

protected:
    ~VideoModule() = default;
};

/// Null, after telling the user once, when the module cannot be loaded. It stays until the program ends.
VideoModule* LoadVideoModule();

/// The module's one export.
extern "C" VideoModule* OmbrixVideoModule();

}  // namespace platform::host
