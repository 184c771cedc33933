// The sound of a clip, kept in step with its frames.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/audio.h"

namespace platform {

/// The microphone from now on; a quiet tone when the phone is headless, and silence when the desktop has none.
class SoundTrack {
public:
    /// The format has 16 bits a sample.
    explicit SoundTrack(const host::PcmFormat& format);

    /// The sound that follows what was taken before, up to `position` samples of a channel from the start. It may end
    /// a little earlier, since the microphone delivers late.
    std::vector<std::int16_t> TakeUntil(LONGLONG position);
    /// Silence for what the last TakeUntil still owes.
    std::vector<std::int16_t> TakeRest();

private:
    std::vector<std::int16_t> Owed() const;
    void FillWithTone(std::span<std::int16_t> samples) const;

    const host::PcmFormat m_format;
    const std::unique_ptr<host::Microphone> m_microphone;
    // In samples of one channel.
    LONGLONG m_asked = 0;
    LONGLONG m_given = 0;
};

}  // namespace platform
