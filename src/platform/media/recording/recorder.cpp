/*
 * Records samples on a thread of its own, so that the thread delivering them does not wait for the
 * encoder. Offer fills a bounded queue; Run empties it into the clip, compares each sample or the
 * clock with the stream control, and reports start, stop and failure as graph events.
 */
#include "platform/media/recording/recorder.h"

namespace platform {
namespace {

/// Few enough that a slow machine still answers a stop in time.
constexpr std::size_t kMostWaitingFrames = 15;
/// How long a stop waits for the frames that were taken before it, and for the very first one.
constexpr REFERENCE_TIME kLateFrameGrace = kSensorFramePeriod;
constexpr REFERENCE_TIME kFirstFrameGrace = kReferenceTimePerSecond;

}  // namespace

// The thread starts running at once and uses the other members, so it must be initialised after
// them.
Recorder::Recorder(std::shared_ptr<GraphContext> graph, std::unique_ptr<Clip> clip)
    : m_graph(std::move(graph)),
      m_clip(std::move(clip)),
      m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

void Recorder::Offer(const VideoSample& sample) {
    const std::lock_guard lock(m_mutex);
    // Drops samples before the start position, which is all of them while it is MAXLONGLONG, and
    // those that find the queue full.
    if (sample.time >= m_graph->Control().start && m_waiting.size() < kMostWaitingFrames) {
        m_waiting.push_back(sample);
        m_offered.notify_one();
    }
}

void Recorder::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        const auto sample = NextSample(stop);
        // Read after the wait, so that a stop position set meanwhile already counts.
        const StreamControl control = m_graph->Control();
        if (HasEnded(control, sample)) {
            CloseClip(host::ClipResult::Ok);
            m_graph->Raise({EC_STREAM_CONTROL_STOPPED, 0, control.stopCookie});
            return;
        }
        if (sample) {
            Record(*sample, control);
        }
    }
    // Reached when the stop request comes before the stop position. The clip is completed without
    // the frames still waiting, and no event is raised.
    if (m_clip) {
        m_clip->Finish();
        m_clip.reset();
    }
}

std::optional<VideoSample> Recorder::NextSample(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // Waits one sensor frame at most, so that Run can notice the end by the clock even when no
    // frames arrive.
    if (!m_offered.wait_for(lock, stop, ReferenceDuration(kSensorFramePeriod), [this] { return !m_waiting.empty(); })) {
        return std::nullopt;
    }
    VideoSample sample = std::move(m_waiting.front());
    m_waiting.pop_front();
    return sample;
}

/// However short a clip is, it gets one frame.
bool Recorder::HasEnded(const StreamControl& control, const std::optional<VideoSample>& next) const {
    if (next) {
        return m_started && next->time >= control.stop;
    }
    // The grace is subtracted from the position because adding it to a stop of MAXLONGLONG would
    // overflow. With a stop at 2 seconds and no frame yet, the wait ends at 3 seconds.
    return m_graph->Position() - (m_started ? kLateFrameGrace : kFirstFrameGrace) >= control.stop;
}

void Recorder::Record(const VideoSample& sample, const StreamControl& control) {
    if (!std::exchange(m_started, true)) {
        m_graph->Raise({EC_STREAM_CONTROL_STARTED, 0, control.startCookie});
    }
    // Having no clip counts as success. After a full or failed clip is closed, the thread goes on
    // and still reports the stop.
    if (const auto result = m_clip ? m_clip->Add(sample) : host::ClipResult::Ok; result != host::ClipResult::Ok) {
        CloseClip(result);
    }
}

void Recorder::CloseClip(host::ClipResult reason) {
    // Record may have closed the clip already; its outcome is then not reported twice.
    if (!m_clip) {
        return;
    }
    const bool complete = m_clip->Finish();
    m_clip.reset();
    // A failure to complete the file outranks a full one, so at most one of the two events is
    // raised.
    if (!complete || reason == host::ClipResult::Failed) {
        m_graph->Raise({EC_CAP_FILE_WRITE_ERROR});
    } else if (reason == host::ClipResult::Full) {
        m_graph->Raise({EC_USERABORT});
    }
}

}  // namespace platform
