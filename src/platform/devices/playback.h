// The one way from samples to the loudspeaker, for the wave output and the wave driver.
#pragma once

#include <functional>
#include <span>
#include <thread>
#include <vector>

#include "platform/host/audio.h"

namespace platform {

bool IsPlayable(const host::PcmFormat& format);

/// One sound, from its start until it has played or this object goes.
class Playback {
public:
    /// Copies the samples, whose format must be playable. `onEnd` runs once, on the playback's own thread.
    Playback(const host::PcmFormat& format, std::span<const BYTE> samples, DWORD loops, std::function<void()> onEnd);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback() = default;

private:
    void Play(const std::stop_token& stop) const;

    host::PcmFormat m_format;
    std::vector<BYTE> m_samples;
    DWORD m_loops;
    bool m_isAudible = false;
    std::jthread m_thread;  ///< Last, so that it ends before the rest goes.
};

}  // namespace platform
