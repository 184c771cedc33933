// The video writer's thread, which encodes beside the sensor's and follows the graph's stream control.
#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "platform/media/graph/graph_context.h"
#include "platform/media/recording/clip.h"

namespace platform {

/// Its end completes the clip, without an event.
class Recorder {
public:
    /// Without a clip it writes nothing, but still answers the stream control.
    Recorder(std::shared_ptr<GraphContext> graph, std::unique_ptr<Clip> clip);

    /// Never blocks: when the encoder is far behind, the frame is dropped.
    void Offer(const VideoSample& sample);

private:
    void Run(const std::stop_token& stop);
    std::optional<VideoSample> NextSample(const std::stop_token& stop);
    bool HasEnded(const StreamControl& control, const std::optional<VideoSample>& next) const;
    void Record(const VideoSample& sample, const StreamControl& control);
    /// Raises an event when the clip has failed, or has ended by being full.
    void CloseClip(host::ClipResult reason);

    const std::shared_ptr<GraphContext> m_graph;
    std::unique_ptr<Clip> m_clip;
    bool m_started = false;

    std::mutex m_mutex;
    std::condition_variable_any m_offered;
    std::deque<VideoSample> m_waiting;
    std::jthread m_thread;
};

}  // namespace platform
