#include "services/sound/wave_channel.h"

#include "foundation/log.h"
#include "foundation/registry_helpers.h"
#include "platform/core/bytes.h"
#include "platform/core/debug_output.h"
#include "platform/core/sync.h"
#include "platform/devices/wave_driver.h"
#include "platform/window/system_info.h"
#include "services/sound/bluetooth_audio.h"

namespace {

constexpr DWORD kOutputTimeoutMs = 5000;
constexpr DWORD kDriverTimeoutMs = 20000;

bool IsPocketPC() {
    return SystemParametersInfo(SPI_GETPLATFORMTYPE) == u"PocketPC";
}

/// Other kinds of phone play the camera's sounds as system sounds, which the user can mute.
bool AreSoundsMuted() {
    return !IsPocketPC() &&
           ReadRegDwordOr(u"ControlPanel\\SoundCategories\\System\\InitVol", 0, HKEY_CURRENT_USER) == 0;
}

void LogTimeout(DWORD headerFlags, MMRESULT result) {
    AppLog(u" : +++++++++WaveOut Wait Wave TimeOut+++++++++ whdr.dwFlags : %d, nRet : %d", headerFlags, result);
}

}  // namespace

void WaveChannel::Open(ForcedPlayMode playMode) {
    const std::lock_guard lock(m_stateMutex);
    if (!m_fes) {
        m_fes = ReadFesSettings();
    }
    m_playMode = playMode;
    m_isClosed = false;
}

void WaveChannel::Close() {
    {
        const std::lock_guard lock(m_stateMutex);
        m_isClosed = true;
        m_fes.reset();
    }
    Stop();
    const std::lock_guard playHasEnded(m_playMutex);
}

MMRESULT WaveChannel::Stop() {
    const std::lock_guard lock(m_stateMutex);
    if (!m_activity.isPlaying) {
        return MMSYSERR_NOERROR;
    }
    if (m_activity.output) {
        return waveOutReset(m_activity.output);
    }
    m_activity.stopRequested = true;
    AppLog(u"FES StopPlaySound()");
    return MMSYSERR_NOERROR;
}

MMRESULT WaveChannel::Play(const WaveImage& image, Repetition repetition) {
    const std::lock_guard playLock(m_playMutex);
    std::unique_lock stateLock(m_stateMutex);
    const FesSettings fes = m_fes.value_or(FesSettings());
    const bool throughDriver = fes.enabled && m_playMode == ForcedPlayMode::Driver;
    if (m_isClosed || (!fes.enabled && AreSoundsMuted())) {
        return MMSYSERR_NOERROR;
    }
    stateLock.unlock();

    const bool leftHeadset = throughDriver && SetA2DPNonPreferredAudio() == MMSYSERR_NOERROR;
    std::optional<FesVolumeScope> audible;
    if (fes.enabled) {
        if (!throughDriver) {
            FesNotifyWaveDriver();
        }
        audible.emplace(fes.volume);
    }
    const ScopeExit returnToHeadset([leftHeadset] {
        if (leftHeadset) {
            SetA2DPPreferredAudio();
        }
    });

    const UniqueHandle doneEvent = CreateEvent(u"WAVE_DONE_EVENT");
    if (!doneEvent) {
        return MMSYSERR_NOMEM;
    }
    return throughDriver ? PlayThroughDriver(image, repetition, doneEvent)
                         : PlayThroughOutput(image, repetition, doneEvent);
}

MMRESULT WaveChannel::PlayThroughOutput(const WaveImage& image, Repetition repetition, HANDLE doneEvent) {
    WAVEHDR header{.lpData = image.samples};
    if (repetition.loop) {
        header.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
        header.dwLoops = static_cast<DWORD>(repetition.count);
    }
    UniqueHandle output;
    if (const MMRESULT result = waveOutOpen(output, WAVE_MAPPER, image.format, doneEvent); result != MMSYSERR_NOERROR) {
        NKDbgPrintfW(u"[Camera-AP] : +++++++++WaveOut waveOutOpen Error+++++++++ nRet : %d\n", result);
        return result;
    }
    if (const MMRESULT result = waveOutPrepareHeader(output, header); result != MMSYSERR_NOERROR) {
        AppLog(u" : +++++++++WaveOut waveOutPrepareHeader Error+++++++++ nRet : %d", result);
        return result;
    }

    const MMRESULT written = WriteAndWait(output, header, doneEvent);
    MMRESULT released = waveOutUnprepareHeader(output, header);
    if (released == WAVERR_STILLPLAYING) {
        released = waveOutReset(output);
        AppLog(u" : +++++++++WaveOut waveOutReset+++++++++ nRet : %d g_hwo : %d", released, output.Get());
    }
    return written != MMSYSERR_NOERROR ? written : released;
}

MMRESULT WaveChannel::WriteAndWait(HANDLE output, WAVEHDR& header, HANDLE doneEvent) {
    // Written under the lock, so that a stop comes either before the play or in time to reset it.
    std::unique_lock lock(m_stateMutex);
    if (m_isClosed) {
        return MMSYSERR_NOERROR;
    }
    const MMRESULT result = waveOutWrite(output, header);
    if (result != MMSYSERR_NOERROR) {
        AppLog(u" : +++++++++WaveOut waveOutWrite Error+++++++++ nRet : %d", result);
        return result;
    }
    m_activity = {.isPlaying = true, .output = output};
    lock.unlock();

    if (WaitForSingleObject(doneEvent, kOutputTimeoutMs) != WAIT_OBJECT_0) {
        LogTimeout(header.dwFlags, result);
    }
    SetActivity({});
    return result;
}

MMRESULT WaveChannel::PlayThroughDriver(const WaveImage& image, Repetition repetition, HANDLE doneEvent) {
    SetActivity({.isPlaying = true});
    const ScopeExit becomeIdle([this] { SetActivity({}); });
    const UniqueHandle driver = OpenForcedSoundDriver();
    if (!driver) {
        return MMSYSERR_NOERROR;
    }
    const ForcedSoundRecord sound{.samples = image.samples,
                                  .channels = image.format.nChannels,
                                  .samplesPerSecond = image.format.nSamplesPerSec,
                                  .doneEvent = doneEvent,
                                  .bitsPerSample = image.format.wBitsPerSample};
    const MMDRV_MESSAGE_PARAMS message{.uMsg = WODM_PLAY_FORCED_SOUND,
                                       .dwParam1 = reinterpret_cast<std::uintptr_t>(&sound)};

    for (int pass = 0; pass < (repetition.loop ? repetition.count : 1); ++pass) {
        if (IsStopRequested()) {
            OutputDebugString(repetition.loop ? u"[Cam-AP] : Stop Loop FES play sound\n"
                                              : u"[Cam-AP] : Stop FES play sound");
            break;
        }
        if (!DeviceIoControl(driver, IOCTL_WAV_MESSAGE, BytesOf(message))) {
            return MMSYSERR_ERROR;  // the event will never be set
        }
        if (WaitForSingleObject(doneEvent, kDriverTimeoutMs) != WAIT_OBJECT_0) {
            if (repetition.loop) {
                AppLog(u"Loop FES play sound timeout");
            }
            LogTimeout(0, MMSYSERR_NOERROR);
            break;
        }
        if (repetition.loop) {
            AppLog(u"Loop FES %d", pass);
        }
    }
    return MMSYSERR_NOERROR;
}

bool WaveChannel::IsStopRequested() const {
    const std::lock_guard lock(m_stateMutex);
    return m_activity.stopRequested || m_isClosed;
}

void WaveChannel::SetActivity(const Activity& activity) {
    const std::lock_guard lock(m_stateMutex);
    m_activity = activity;
}
