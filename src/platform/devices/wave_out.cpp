/*
 * Plays PCM buffers through outputs that callers hold as handles. A buffer is prepared, written,
 * and marked done by a completion callback that also sets the caller's event; only then can it be
 * unprepared. The volume lives in the registry and the list of devices follows from the shared
 * hardware state, so neither needs an open output.
 */
#include "platform/devices/wave_out.h"

#include <mutex>

#include "platform/core/hardware.h"
#include "platform/core/journal.h"
#include "platform/core/kernel_object.h"
#include "platform/core/registry.h"
#include "platform/core/sync.h"
#include "platform/core/text.h"
#include "platform/devices/playback.h"

using platform::Headset;

namespace {

constexpr std::u16string_view kVolumeKey = u"ControlPanel\\Volume";
constexpr std::u16string_view kVolumeValue = u"Volume";
// Both channels at 0x9999, which is 39321 of 65535, or 60 percent.
constexpr DWORD kDefaultVolume = 0x99999999;

constexpr UINT kLoudspeakerDevice = 0;
// The index is the device number, and the length is the device count while a headset is connected.
constexpr std::u16string_view kDeviceNames[] = {u"Audio Output", kBluetoothOutputName};

class WaveOutput final : public platform::KernelObject {
public:
    WaveOutput(const platform::host::PcmFormat& format, HANDLE doneEvent) : m_format(format), m_doneEvent(doneEvent) {}

    bool OnClose() override {
        Reset();
        return true;
    }

    MMRESULT Write(WAVEHDR& header) {
        const std::lock_guard lock(m_mutex);
        if ((header.dwFlags & WHDR_PREPARED) == 0) {
            return WAVERR_UNPREPARED;
        }
        // The completion callback clears this flag without taking m_mutex. It must not take it,
        // because Reset holds the mutex while it ends the playback.
        if (m_isPlaying) {
            return WAVERR_STILLPLAYING;
        }
        // The earlier callback may have cleared m_isPlaying without having finished with its
        // header, so its playback is ended before the flags are set for the new one.
        m_playback.reset();

        constexpr DWORD kLoopFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
        // Both flags are needed: with 0xC set and dwLoops at 3 the buffer plays three times, with
        // just one of them it plays once.
        const DWORD loops = (header.dwFlags & kLoopFlags) == kLoopFlags ? header.dwLoops : 1;
        // Keeps the prepared and loop flags: a finished header at 0x3 becomes 0x12.
        header.dwFlags = (header.dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
        // Set before the playback starts. Set afterwards, it could overwrite the callback of a
        // very short sound, and later writes would be refused as still playing.
        m_isPlaying = true;
        m_playback.emplace(m_format, header.lpData, loops, [this, &header] {
            // The event comes last, so that a thread it wakes finds the header done and the output
            // ready for another write.
            m_isPlaying = false;
            header.dwFlags = (header.dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
            SetEvent(m_doneEvent);
        });
        return MMSYSERR_NOERROR;
    }

    MMRESULT Reset() {
        const std::lock_guard lock(m_mutex);
        m_playback.reset();
        return MMSYSERR_NOERROR;
    }

private:
    const platform::host::PcmFormat m_format;
    const HANDLE m_doneEvent;
    std::atomic<bool> m_isPlaying = false;
    std::mutex m_mutex;
    // Declared last and so destroyed first, while the members its callback uses still exist.
    std::optional<platform::Playback> m_playback;
};

// Runs the operation on the output behind the handle, or gives MMSYSERR_INVALHANDLE when there is
// none.
template <typename Operation>
MMRESULT WithOutput(HANDLE handle, Operation operation) {
    const auto output = platform::ObjectFromHandle<WaveOutput>(handle);
    return output ? operation(*output) : MMSYSERR_INVALHANDLE;
}

}  // namespace

MMRESULT waveOutOpen(UniqueHandle& output, UINT device, const WAVEFORMATEX& format, HANDLE doneEvent) {
    // Closes what the caller held before, so the handle is empty after every failure below.
    output.Reset();
    const UINT deviceCount = waveOutGetNumDevs();
    if (deviceCount == 0) {
        return MMSYSERR_NODRIVER;
    }
    if (device != WAVE_MAPPER && device >= deviceCount) {
        return MMSYSERR_BADDEVICEID;
    }
    const platform::host::PcmFormat pcm{static_cast<int>(format.nSamplesPerSec), format.nChannels,
                                        format.wBitsPerSample};
    if (format.wFormatTag != WAVE_FORMAT_PCM || !platform::IsPlayable(pcm)) {
        return WAVERR_BADFORMAT;
    }
    output = platform::AddHandle(std::make_shared<WaveOutput>(pcm, doneEvent));
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HANDLE output, WAVEHDR& header) {
    return WithOutput(output, [&header](WaveOutput&) {
        header.dwFlags |= WHDR_PREPARED;
        return MMSYSERR_NOERROR;
    });
}

MMRESULT waveOutUnprepareHeader(HANDLE output, WAVEHDR& header) {
    return WithOutput(output, [&header](WaveOutput&) {
        // Set from waveOutWrite until the completion callback has run.
        if ((header.dwFlags & WHDR_INQUEUE) != 0) {
            return WAVERR_STILLPLAYING;
        }
        header.dwFlags &= ~WHDR_PREPARED;
        return MMSYSERR_NOERROR;
    });
}

MMRESULT waveOutWrite(HANDLE output, WAVEHDR& header) {
    return WithOutput(output, [&header](WaveOutput& open) { return open.Write(header); });
}

MMRESULT waveOutReset(HANDLE output) {
    return WithOutput(output, [](WaveOutput& open) { return open.Reset(); });
}

DWORD waveOutGetVolume() {
    return RegistryGetDWORD(HKEY_CURRENT_USER, kVolumeKey, kVolumeValue).value_or(kDefaultVolume);
}

MMRESULT waveOutSetVolume(DWORD volume) {
    if (!RegistrySetDWORD(HKEY_CURRENT_USER, kVolumeKey, kVolumeValue, volume)) {
        return MMSYSERR_ERROR;
    }
    platform::Journal(u"volume 0x%08X override %u", volume,
                      RegistryGetDWORD(HKEY_CURRENT_USER, kShellOverridesKey, kShellOverrideValue).value_or(0));
    return MMSYSERR_NOERROR;
}

UINT waveOutGetNumDevs() {
    const platform::HardwareState hardware = platform::ReadHardware();
    if (!hardware.Has(platform::Part::Wave)) {
        return 0;
    }
    // A bypassed headset is still connected and counts as a device; only Off leaves the
    // loudspeaker alone.
    return hardware.headset == Headset::Off ? 1 : std::size(kDeviceNames);
}

std::optional<WAVEOUTCAPS> waveOutGetDevCaps(UINT device) {
    // This also refuses WAVE_MAPPER, which is larger than any device number.
    if (device >= waveOutGetNumDevs()) {
        return std::nullopt;
    }
    WAVEOUTCAPS capabilities;
    CopyText(capabilities.szPname, kDeviceNames[device]);
    return capabilities;
}

MMRESULT waveOutMessage(UINT device, UINT message, DWORD parameter1, DWORD parameter2) {
    if (device != WAVE_MAPPER || message != DRVM_MAPPER_PREFERRED_SET) {
        return MMSYSERR_NOTSUPPORTED;
    }
    if (parameter1 >= waveOutGetNumDevs()) {
        return MMSYSERR_BADDEVICEID;
    }
    platform::ChangeHardware([parameter1](platform::HardwareState& hardware) {
        // Looked at again inside the change, because the headset may have gone since the devices
        // were counted. Without one, preferring device 0 succeeds and changes nothing.
        if (hardware.headset != Headset::Off) {
            hardware.headset = parameter1 == kLoudspeakerDevice ? Headset::Bypassed : Headset::On;
        }
    });
    platform::Journal(u"audio-route device %u flags 0x%X", parameter1, parameter2);
    return MMSYSERR_NOERROR;
}
