/*
 * Guards a clock, a stream control and an event queue with one mutex. The manual-reset handle
 * mirrors the queue: raising an event sets it, and the take that empties the queue resets it.
 */
#include "platform/media/graph/graph_context.h"

namespace platform {

void GraphContext::StartClock() {
    const std::lock_guard lock(m_mutex);
    m_runningSince = std::chrono::steady_clock::now();
}

void GraphContext::StopClock() {
    const std::lock_guard lock(m_mutex);
    m_runningSince.reset();
    // Both positions return to MAXLONGLONG, so capture neither starts nor ends in a later run
    // until a new control is set.
    m_control = {};
}

REFERENCE_TIME GraphContext::Position() const {
    const std::lock_guard lock(m_mutex);
    if (!m_runningSince) {
        return 0;
    }
    return std::chrono::duration_cast<ReferenceDuration>(std::chrono::steady_clock::now() - *m_runningSince).count();
}

StreamControl GraphContext::Control() const {
    const std::lock_guard lock(m_mutex);
    return m_control;
}

void GraphContext::SetControl(const StreamControl& control) {
    const std::lock_guard lock(m_mutex);
    m_control = control;
}

void GraphContext::Raise(const MediaEvent& event) {
    const std::lock_guard lock(m_mutex);
    m_events.push_back(event);
    SetEvent(m_eventsRemain);
}

std::optional<MediaEvent> GraphContext::TakeEvent() {
    const std::lock_guard lock(m_mutex);
    if (m_events.empty()) {
        return std::nullopt;
    }
    const MediaEvent event = m_events.front();
    m_events.pop_front();
    // Under the same lock as the pop, or the reset could wipe out the signal of an event raised in
    // between.
    if (m_events.empty()) {
        ResetEvent(m_eventsRemain);
    }
    return event;
}

}  // namespace platform
