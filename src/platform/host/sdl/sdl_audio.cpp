#include "platform/host/sdl/sdl_module.h"

#include <array>

namespace platform::host::sdl {
namespace {

enum class Direction { Playback = 0, Capture = 1 };
constexpr std::size_t kDirectionCount = 2;

/// Short, so that a click is heard when it happens.
constexpr Uint16 kFramesPerPeriod = 512;

/// A direction whose device did not open is not tried again: without a sound card every try costs time and a page of
/// the sound library's complaints on standard error. Guarded by the setup lock.
bool& Unavailable(Direction direction) {
    static std::array<bool, kDirectionCount> unavailable{};
    return unavailable.at(static_cast<std::size_t>(direction));
}

/// Owns a running device. SDL converts between `format` and what the hardware has.
class AudioDevice {
public:
    AudioDevice(Direction direction, const PcmFormat& format) {
        const SDL_AudioSpec wanted{
            .freq = format.sampleRate,
            .format = static_cast<SDL_AudioFormat>(format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB),
            .channels = static_cast<Uint8>(format.channels),
            .samples = kFramesPerPeriod};
        const auto lock = LockSetup();
        bool& unavailable = Unavailable(direction);
        if (!unavailable && StartSubsystem(SDL_INIT_AUDIO)) {
            m_id = SDL_OpenAudioDevice(nullptr, static_cast<int>(direction), &wanted, nullptr, 0);
            SDL_PauseAudioDevice(m_id, 0);
        }
        unavailable = m_id == 0;
    }

    ~AudioDevice() {
        const auto lock = LockSetup();
        SDL_CloseAudioDevice(m_id);
    }

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// 0 when it could not be opened.
    SDL_AudioDeviceID Id() const { return m_id; }

private:
    SDL_AudioDeviceID m_id = 0;
};

class SdlLoudspeaker final : public Loudspeaker, public AudioDevice {
public:
    explicit SdlLoudspeaker(const PcmFormat& format) : AudioDevice(Direction::Playback, format) {}

    void Queue(std::span<const BYTE> samples) override {
        SDL_QueueAudio(Id(), samples.data(), static_cast<Uint32>(samples.size()));
    }

    void Clear() override { SDL_ClearQueuedAudio(Id()); }
};

class SdlMicrophone final : public Microphone, public AudioDevice {
public:
    explicit SdlMicrophone(const PcmFormat& format) : AudioDevice(Direction::Capture, format) {}

    std::size_t Read(std::span<BYTE> samples) override {
        return SDL_DequeueAudio(Id(), samples.data(), static_cast<Uint32>(samples.size()));
    }
};

template <typename Device>
std::unique_ptr<Device> Open(const PcmFormat& format) {
    auto device = std::make_unique<Device>(format);
    return device->Id() != 0 ? std::move(device) : nullptr;
}

}  // namespace

std::unique_ptr<Loudspeaker> OpenPlayback(const PcmFormat& format) {
    return Open<SdlLoudspeaker>(format);
}

std::unique_ptr<Microphone> OpenCapture(const PcmFormat& format) {
    return Open<SdlMicrophone>(format);
}

}  // namespace platform::host::sdl
