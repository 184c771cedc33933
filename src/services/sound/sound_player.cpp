#include "services/sound/sound_player.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "foundation/log.h"
#include "platform/core/file.h"
#include "platform/core/immortal.h"
#include "platform/core/memory.h"
#include "platform/core/module.h"
#include "platform/core/sync.h"
#include "platform/core/thread.h"
#include "services/sound/wave_channel.h"

namespace {

constexpr int kPlayThreadPriority = 148;
constexpr int kBusyWaitPasses = 32;
constexpr DWORD kBusyWaitPauseMs = 100;

/// Each play has its own.
struct SoundRequest {
    UINT resourceId = 0;  ///< 0 for a file.
    HMODULE module;
    std::u16string path;
    Repetition repetition;
};

MMRESULT ReadImage(std::u16string_view path, std::vector<BYTE>& image) {
    const UniqueHandle file = CreateFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    if (!file) {
        return kSoundNotFound;
    }
    const ULONGLONG size = GetFileSize(file).value_or(0);
    if (size > GlobalMemoryStatus().dwAvailPhys) {
        return MMSYSERR_NOMEM;
    }
    image.resize(size);
    DWORD bytesRead = 0;
    return ReadFile(file, image, bytesRead) && bytesRead == size ? MMSYSERR_NOERROR : kSoundTooShort;
}

MMRESULT Play(const SoundRequest& request) {
    const auto [loop, count] = request.repetition;
    return request.resourceId != 0 ? PlayWaveResource(request.resourceId, request.module, loop, count)
                                   : PlayWaveFile(request.path, loop, count);
}

class SoundPlayer {
public:
    WaveChannel& Channel() { return m_channel; }

    void StopAndWait() {
        m_channel.Stop();
        for (int pass = 0; pass < kBusyWaitPasses && m_busyRequests > 0; ++pass) {
            Sleep(kBusyWaitPauseMs);
            AppLog(u"Wait(%d)", pass);
        }
    }

    bool Serve(SoundRequest request, DWORD flags, int count) {
        ++m_busyRequests;
        if ((flags & (SND_ASYNC | SND_LOOP)) == 0) {
            return PlaySoundThread(request) == MMSYSERR_NOERROR;
        }
        request.repetition = {(flags & SND_LOOP) != 0, std::max(count, 1)};
        UniqueHandle thread = CreateThread([this, request] { return PlaySoundThread(request); });
        if (!thread) {
            --m_busyRequests;
            return false;
        }
        CeSetThreadPriority(thread, kPlayThreadPriority);
        Remember(std::move(thread));
        return true;
    }

    void Shutdown() {
        m_channel.Close();
        const std::lock_guard lock(m_threadsMutex);
        for (const UniqueHandle& thread : m_threads) {
            WaitForSingleObject(thread, INFINITE);
        }
        m_threads.clear();
    }

private:
    MMRESULT PlaySoundThread(const SoundRequest& request) {
        const MMRESULT result = Play(request);
        --m_busyRequests;
        return result;
    }

    void Remember(UniqueHandle thread) {
        const std::lock_guard lock(m_threadsMutex);
        std::erase_if(m_threads, [](const UniqueHandle& old) { return GetExitCodeThread(old) != STILL_ACTIVE; });
        m_threads.push_back(std::move(thread));
    }

    WaveChannel m_channel;
    std::atomic<int> m_busyRequests = 0;
    std::mutex m_threadsMutex;
    std::vector<UniqueHandle> m_threads;
};

SoundPlayer& Player() {
    return platform::Immortal<SoundPlayer>();
}

}  // namespace

void InitPlaySound(ForcedPlayMode playMode) {
    Player().Channel().Open(playMode);
}

void DeinitPlaySound() {
    Player().Shutdown();
}

bool PlaySoundEx(SoundId sound, HMODULE module, DWORD flags, int count) {
    Player().StopAndWait();
    if (sound == IDW_NONE) {
        return true;
    }
    return (flags & SND_RESOURCE) == SND_RESOURCE &&
           Player().Serve({.resourceId = sound, .module = module}, flags, count);
}

bool PlaySoundEx(std::u16string_view path, DWORD flags, int count) {
    Player().StopAndWait();
    return (flags & SND_FILENAME) != 0 && Player().Serve({.path = std::u16string(path)}, flags, count);
}

MMRESULT StopPlaySound() {
    return Player().Channel().Stop();
}

MMRESULT PlayWaveResource(UINT id, HMODULE module, bool loop, int count) {
    const std::span<const BYTE> image = FindResource(module, id, u"WAVE");
    return image.empty() ? kSoundNotFound : PlayWaveBuffer(image, loop, count);
}

MMRESULT PlayWaveFile(std::u16string_view path, bool loop, int count) {
    std::vector<BYTE> image;
    const MMRESULT result = ReadImage(path, image);
    return result == MMSYSERR_NOERROR ? PlayWaveBuffer(image, loop, count) : result;
}

MMRESULT PlayWaveBuffer(std::span<const BYTE> image, bool loop, int count) {
    const std::optional<WaveImage> wave = WaveImage::Parse(image);
    return wave ? Player().Channel().Play(*wave, {loop, count}) : kSoundTooShort;
}
