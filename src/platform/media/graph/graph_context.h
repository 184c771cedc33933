// What the filters of one graph share: its clock, its stream control and its events. Any thread may call.
#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/core/sync.h"
#include "platform/media/filter_graph.h"

namespace platform {

using ReferenceDuration = std::chrono::duration<REFERENCE_TIME, std::ratio<1, kReferenceTimePerSecond>>;

/// The positions between which the capture stream reaches the clip.
struct StreamControl {
    REFERENCE_TIME start = MAXLONGLONG;
    REFERENCE_TIME stop = MAXLONGLONG;
    WORD startCookie = 0;
    WORD stopCookie = 0;
};

class GraphContext {
public:
    void StartClock();
    /// Also clears the stream control.
    void StopClock();
    REFERENCE_TIME Position() const;

    StreamControl Control() const;
    void SetControl(const StreamControl& control);

    void Raise(const MediaEvent& event);
    std::optional<MediaEvent> TakeEvent();
    HANDLE EventHandle() const { return m_eventsRemain; }

private:
    mutable std::mutex m_mutex;
    std::optional<std::chrono::steady_clock::time_point> m_runningSince;
    StreamControl m_control;
    std::deque<MediaEvent> m_events;
    const UniqueHandle m_eventsRemain = CreateEvent(EventReset::Manual);
};

}  // namespace platform
