// The desktop's loudspeaker and microphone. Neither keeps time for its user, and no call blocks.
// An object may be used from any thread, also from several at once.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "platform/core/types.h"

namespace platform::host {

/// Interleaved PCM: 8 bits unsigned, or 16 bits signed and little-endian.
struct PcmFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
};

/// One voice; several sound together. Destroying it silences it.
class Loudspeaker {
public:
    virtual ~Loudspeaker() = default;

    /// Copies `samples`, to be played after those queued before.
    virtual void Queue(std::span<const BYTE> samples) = 0;

    /// Drops what has not been played yet.
    virtual void Clear() = 0;
};

/// Records from when it is opened until it is destroyed.
class Microphone {
public:
    virtual ~Microphone() = default;

    /// Moves what has been recorded so far into `samples`, as far as it fits. Returns the number of bytes.
    virtual std::size_t Read(std::span<BYTE> samples) = 0;
};

/// Each gives null when the phone is headless or the desktop has no such device.
std::unique_ptr<Loudspeaker> OpenLoudspeaker(const PcmFormat& format);
std::unique_ptr<Microphone> OpenMicrophone(const PcmFormat& format);

}  // namespace platform::host
