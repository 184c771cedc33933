/*
 * Plays a block of PCM samples a number of times on a thread of its own. The constructor copies
 * the samples, scales them to the current volume and decides whether they may be heard; the thread
 * then queues them pass by pass and keeps time by the clock. A silent playback takes as long as an
 * audible one, so the end callback comes at the same moment either way.
 */
#include "platform/devices/playback.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "platform/core/hardware.h"
#include "platform/core/journal.h"
#include "platform/core/registry.h"
#include "platform/devices/wave_out.h"

namespace platform {
namespace {

constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192000;
constexpr int kFullLevel = 0xFFFF;

DWORD ReadShellOverride() {
    return RegistryGetDWORD(HKEY_CURRENT_USER, kShellOverridesKey, kShellOverrideValue).value_or(SHELL_OVERRIDE_NONE);
}

// Stereo at 16 bits gives 2 * 16 / 8 = 4 bytes.
std::size_t FrameBytes(const host::PcmFormat& format) {
    return static_cast<std::size_t>(format.channels * format.bitsPerSample / 8);
}

/// A frame that is cut off at the end is not played.
std::vector<BYTE> WholeFrames(std::span<const BYTE> samples, const host::PcmFormat& format) {
    // With 4-byte frames, 10 bytes are cut to 8. The format must have passed IsPlayable, as a
    // frame size of 0 would divide by zero here.
    const std::span<const BYTE> whole = samples.first(samples.size() - samples.size() % FrameBytes(format));
    return {whole.begin(), whole.end()};
}

template <typename Sample>
void Attenuate(std::span<BYTE> samples, int silence, int level) {
    for (std::size_t offset = 0; offset < samples.size(); offset += sizeof(Sample)) {
        Sample sample;
        std::memcpy(&sample, &samples[offset], sizeof sample);
        // Scales the distance from silence. At level 0x8000 an 8-bit sample of 228 becomes 128 +
        // 100 * 32768 / 65535 = 178. The largest product, 32768 * 65535, still fits into an int.
        sample = static_cast<Sample>(silence + (sample - silence) * level / kFullLevel);
        std::memcpy(&samples[offset], &sample, sizeof sample);
    }
}

/// The phone has one loudspeaker, which takes the louder of the two levels.
void ApplyVolume(std::span<BYTE> samples, int bitsPerSample, DWORD volume) {
    constexpr int kUnsignedSilence = 128;
    const int level = std::max(LOWORD(volume), HIWORD(volume));
    if (bitsPerSample == 8) {
        Attenuate<BYTE>(samples, kUnsignedSilence, level);
    } else {
        Attenuate<std::int16_t>(samples, 0, level);
    }
}

}  // namespace

bool IsPlayable(const host::PcmFormat& format) {
    return format.sampleRate >= kLowestRate && format.sampleRate <= kHighestRate &&
           (format.channels == 1 || format.channels == 2) && (format.bitsPerSample == 8 || format.bitsPerSample == 16);
}

Playback::Playback(const host::PcmFormat& format, std::span<const BYTE> samples, DWORD loops,
                   std::function<void()> onEnd)
    : m_format(format), m_samples(WholeFrames(samples, format)), m_loops(std::max<DWORD>(loops, 1)) {
    // Volume and profile are read once, so later changes do not affect a sound that is already
    // playing.
    const DWORD volume = waveOutGetVolume();
    const bool isSilenced = IsSilencing(ReadShellOverride());
    Journal(u"sound bytes %u loops %u volume 0x%08X profile %s output %s", samples.size(), m_loops, volume,
            isSilenced ? u"silent" : u"normal", ReadHardware().headset == Headset::On ? u"headset" : u"speaker");

    ApplyVolume(m_samples, format.bitsPerSample, volume);
    m_isAudible = volume != 0 && !isSilenced;
    // Started last, because the thread reads the samples and the audible flag without a lock. The
    // callback runs on this thread, also after a stop or when there was nothing to play.
    m_thread = std::jthread([this, onEnd = std::move(onEnd)](const std::stop_token& stop) {
        Play(stop);
        onEnd();
    });
}

void Playback::Play(const std::stop_token& stop) const {
    if (m_samples.empty()) {
        return;
    }
    // A null speaker only skips the queueing; the timing below goes on.
    const auto speaker = m_isAudible ? host::OpenLoudspeaker(m_format) : nullptr;
    const auto queuePass = [&](DWORD pass) {
        if (speaker && pass < m_loops) {
            speaker->Queue(m_samples);
        }
    };
    const auto frames = static_cast<LONGLONG>(m_samples.size() / FrameBytes(m_format));
    // Multiplies before it divides, to keep fractions of a second: 22050 frames at 44100 Hz give
    // 22050000000 / 44100 = 500000 microseconds.
    const auto passTime = std::chrono::microseconds(std::chrono::seconds(frames)) / m_format.sampleRate;

    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any stopped;
    // Each deadline is added to the previous one and not to the current time, so late wake-ups do
    // not pile up over many passes.
    auto passEnd = std::chrono::steady_clock::now();
    // With three loops, pass 0 is queued here and passes 1 and 2 during the pass before them; the
    // last request, for pass 3, is ignored by queuePass.
    queuePass(0);
    for (DWORD pass = 0; pass < m_loops && !stop.stop_requested(); ++pass) {
        queuePass(pass + 1);  // ahead of time, or the loop would have gaps
        passEnd += passTime;
        // The condition is never true, so only the deadline or a stop request ends the wait. The
        // mutex protects no data; the wait merely needs a lock.
        stopped.wait_until(lock, stop, passEnd, [] { return false; });
    }
}

}  // namespace platform
