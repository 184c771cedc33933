/*
 * Handles control requests for the wave device: one message is acknowledged, another starts a
 * sound. The playback is held in a member, so it goes on after Control has returned, until the
 * next sound replaces it or the driver is closed.
 */
#include "platform/devices/wave_driver.h"

#include <mutex>

#include "platform/core/journal.h"
#include "platform/core/sync.h"
#include "platform/devices/driver_support.h"
#include "platform/devices/playback.h"

namespace platform {
namespace {

class WaveDriver final : public Device {
public:
    DWORD Control(DWORD code, std::span<const BYTE> input, std::span<BYTE> output, DWORD& bytesReturned) override {
        const auto request = RequestIn<MMDRV_MESSAGE_PARAMS>(input);
        if (code != IOCTL_WAV_MESSAGE || !request) {
            return ERROR_INVALID_PARAMETER;
        }
        Journal(u"device WAV1: message %u", request->uMsg);
        switch (request->uMsg) {
            case WODM_ANNOUNCE_FORCED_SOUND:
                // The request succeeds even if the answer could not be written; bytesReturned is
                // then 0.
                bytesReturned = AnswerWith(ERROR_SUCCESS, output) ? sizeof(DWORD) : 0;
                return ERROR_SUCCESS;
            case WODM_PLAY_FORCED_SOUND:
                return Play(reinterpret_cast<const ForcedSoundRecord*>(request->dwParam1));
            default:
                return ERROR_NOT_SUPPORTED;
        }
    }

private:
    DWORD Play(const ForcedSoundRecord* sound) {
        if (sound == nullptr) {
            return ERROR_INVALID_PARAMETER;
        }
        const host::PcmFormat format{static_cast<int>(sound->samplesPerSecond), static_cast<int>(sound->channels),
                                     static_cast<int>(sound->bitsPerSample)};
        // Checked before the current playback is touched, so a bad format does not interrupt it.
        if (!IsPlayable(format)) {
            return ERROR_INVALID_DATA;
        }
        const std::lock_guard lock(m_mutex);
        // Emplacing destroys the earlier playback first. The event handle is captured by value,
        // because the record belongs to the caller and may be gone when the sound ends.
        m_playback.emplace(format, sound->samples, 1, [done = sound->doneEvent] { SetEvent(done); });
        return ERROR_SUCCESS;
    }

    std::mutex m_mutex;
    std::optional<Playback> m_playback;
};

}  // namespace

std::unique_ptr<Device> OpenWaveDriver() {
    return OpenIfPresent<WaveDriver>(Part::Wave);
}

}  // namespace platform
