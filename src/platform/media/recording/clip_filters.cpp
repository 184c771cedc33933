// The tee, the video encoder, the multiplexer and the video writer.
//
// Codecs depend on the container and the size limit on both, so one Clip in the writer does the work of all three.
// The filters before it hold their settings and enter them in its plan.
#include <algorithm>

#include "platform/media/graph/file_sink.h"
#include "platform/media/graph/guarded.h"
#include "platform/media/media_classes.h"
#include "platform/media/recording/recorder.h"
#include "platform/media/recording_filters.h"

namespace platform {
namespace {

// Hands each sample to both outputs, the capture side first.
class SmartTee final : public Filter {
public:
    void Receive(const VideoSample& sample) override {
        m_capture.Deliver(sample);
        m_preview.Deliver(sample);
    }

private:
    Pin m_input{*this, PINDIR_INPUT, MEDIATYPE_Video};
    Pin m_capture{*this, PINDIR_OUTPUT, MEDIATYPE_Video, PIN_CATEGORY_CAPTURE};
    Pin m_preview{*this, PINDIR_OUTPUT, MEDIATYPE_Video, PIN_CATEGORY_PREVIEW};
};

// Checks and keeps the video settings, and thins the stream to the clip's frame rate. It passes
// exposures on without encoding them.
class VideoEncoder final : public Offering<Filter, IVideoConfig> {
public:
    HRESULT set_IVideoType(VideoCodec codec) override {
        // Relies on the accepted codecs being adjacent in the enumeration, with Mpeg4 first and
        // H264 last.
        if (codec < VideoCodec::Mpeg4 || codec > VideoCodec::H264) {
            return E_INVALIDARG;
        }
        m_format.Set(&host::VideoFormat::codec, codec);
        return S_OK;
    }

    HRESULT set_IEncodingFrameSize(int width, int height) override {
        constexpr int kLongestSide = 2048;
        // Each side must be even and between 2 and 2048: 176 passes, 175 does not.
        const auto valid = [](int side) { return side > 0 && side <= kLongestSide && side % 2 == 0; };
        if (!valid(width) || !valid(height)) {
            return E_INVALIDARG;
        }
        m_format.Set(&host::VideoFormat::size, SIZE{width, height});
        return S_OK;
    }

    HRESULT set_IEncodingQuality(int frameRate, int bitRate, int maxQuantiser, int minQuantiser) override {
        // The default maxQuantiser of VideoFormat doubles as the upper limit, and a range with
        // minimum equal to maximum is allowed.
        if (frameRate <= 0 || bitRate <= 0 || minQuantiser <= 0 || maxQuantiser < minQuantiser ||
            maxQuantiser > host::VideoFormat().maxQuantiser) {
            return E_INVALIDARG;
        }
        m_format.Update([&](host::VideoFormat& format) {
            // Replaces the format under one lock, so a copy never mixes old and new values; codec
            // and size carry over. The minimum quantiser goes before the maximum here, the reverse
            // of the parameters. A rate above the sensor's is lowered, not refused: 60 becomes 30.
            format = {format.codec, format.size,  std::min(frameRate, kSensorFrameRate),
                      bitRate,      minQuantiser, maxQuantiser};
        });
        return S_OK;
    }

    HRESULT Start() override {
        // The rate is fixed for the whole run, so a setting changed meanwhile affects the thinning
        // only after the next start. The -1 matches no frame at a position of zero or later, which
        // lets the first one through.
        m_frameRate = m_format.Copy().frameRate;
        m_lastFrame = -1;
        return S_OK;
    }

    /// Thins the sensor's frames to the clip's rate.
    void Receive(const VideoSample& sample) override {
        // At 15 frames a second, sensor frames 0 and 1 both give number 0, and 2 and 3 give 1.
        // Only the first of each pair differs from the number before it and passes.
        const LONGLONG number = FrameNumberAt(sample.time, m_frameRate);
        if (m_lastFrame.exchange(number) != number) {
            m_output.Deliver(sample);
        }
    }

private:
    void AddToClipPlan(ClipPlan& plan) override {
        // The size already in the plan has to be saved before the copy below overwrites it. It is
        // used when no encoding size was set.
        const SIZE delivered = plan.video.size;
        plan.video = m_format.Copy();
        if (plan.video.size == SIZE{}) {
            plan.video.size = delivered;
        }
    }

    Pin m_input{*this, PINDIR_INPUT, MEDIATYPE_Video};
    Pin m_output{*this, PINDIR_OUTPUT, MEDIATYPE_Video};
    Guarded<host::VideoFormat> m_format;
    std::atomic<int> m_frameRate = kSensorFrameRate;
    std::atomic<LONGLONG> m_lastFrame = -1;
};

// Passes samples through unchanged and adds only the size limit to the plan.
class Multiplexer final : public Offering<Filter, IMuxControl> {
public:
    HRESULT SetFileFormat(MuxFileFormat format) override {
        // The format is checked but not kept, as the file's extension decides the container.
        const bool known = format == MuxFileFormat::Mpeg4 || format == MuxFileFormat::ThirdGeneration ||
                           format == MuxFileFormat::Advanced;
        return known ? S_OK : E_INVALIDARG;
    }

    HRESULT SetMaxFileSize(DWORD bytes) override {
        m_maxBytes = bytes;
        return S_OK;
    }

    void Receive(const VideoSample& sample) override { m_output.Deliver(sample); }

private:
    void AddToClipPlan(ClipPlan& plan) override { plan.maxBytes = m_maxBytes; }

    Pin m_video{*this, PINDIR_INPUT, MEDIATYPE_Video};
    Pin m_audio{*this, PINDIR_INPUT, MEDIATYPE_Audio};
    Pin m_output{*this, PINDIR_OUTPUT, MEDIATYPE_Stream};
    std::atomic<DWORD> m_maxBytes = 0;
};

// Ends the capture chain: Start gathers the plan, opens the clip and creates a Recorder, Receive
// feeds it and Stop destroys it.
class VideoWriter final : public FileSink {
public:
    HRESULT Start() override {
        // With no input there is nothing to record. No recorder is made, and Receive drops
        // whatever comes.
        if (!m_input.IsConnected()) {
            return S_OK;
        }
        ClipPlan plan;
        GatherClipPlan(plan);
        std::unique_ptr<Clip> clip;
        // Without a path or a frame size the recorder still runs, only with no clip, so the events
        // for the start and stop of the stream are raised all the same.
        if (const Target target = CurrentTarget(); !target.path.empty() && plan.video.size != SIZE{}) {
            clip = Clip::Open(target.path, target.overwrite, plan);
            if (!clip) {
                return E_FAIL;
            }
        }
        // Taken only now, so that opening the file and the encoders does not hold up Receive.
        const std::lock_guard lock(m_mutex);
        m_recorder.emplace(Graph(), std::move(clip));
        return S_OK;
    }

    void Stop() override {
        // Held while the recorder is destroyed, so that no sample can be offered to it meanwhile.
        const std::lock_guard lock(m_mutex);
        m_recorder.reset();
    }

    void Receive(const VideoSample& sample) override {
        const std::lock_guard lock(m_mutex);
        if (m_recorder) {
            m_recorder->Offer(sample);
        }
    }

private:
    Pin m_input{*this, PINDIR_INPUT, MEDIATYPE_Stream};
    std::mutex m_mutex;
    std::optional<Recorder> m_recorder;
};

}  // namespace

void RegisterClipFilters() {
    RegisterComClass<SmartTee>(CLSID_SmartTee);
    RegisterComClass<VideoEncoder>(CLSID_CameraVideoEncoder);
    RegisterComClass<Multiplexer>(CLSID_CameraMultiplexer);
    RegisterComClass<VideoWriter>(CLSID_CameraVideoWriter);
}

}  // namespace platform
