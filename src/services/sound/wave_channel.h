#pragma once

#include <mutex>

#include "services/sound/forced_sound.h"
#include "services/sound/sound_player.h"
#include "services/sound/wave_image.h"

struct Repetition {
    bool loop = false;
    int count = 1;
};

/// Takes one sound after the other to the wave output or, when it is forced, to the wave driver. Any thread may call.
class WaveChannel {
public:
    /// The settings for forced sounds are read the first time only, and again after a Close.
    void Open(ForcedPlayMode playMode);
    /// Stops what plays, and forgets the settings. Plays that are waiting, and later ones, end without a sound.
    void Close();

    /// Returns when the sound has ended.
    MMRESULT Play(const WaveImage& image, Repetition repetition);
    MMRESULT Stop();

private:
    /// What the channel is doing, for Stop.
    struct Activity {
        bool isPlaying = false;
        HANDLE output;  ///< None while the wave driver plays.
        bool stopRequested = false;
    };

    MMRESULT PlayThroughOutput(const WaveImage& image, Repetition repetition, HANDLE doneEvent);
    MMRESULT WriteAndWait(HANDLE output, WAVEHDR& header, HANDLE doneEvent);
    MMRESULT PlayThroughDriver(const WaveImage& image, Repetition repetition, HANDLE doneEvent);
    bool IsStopRequested() const;
    void SetActivity(const Activity& activity);

    std::mutex m_playMutex;           ///< Held for a whole play.
    mutable std::mutex m_stateMutex;  ///< Guards all that follows; never held while a sound is awaited.
    std::optional<FesSettings> m_fes;
    ForcedPlayMode m_playMode = ForcedPlayMode::WaveOutput;
    bool m_isClosed = false;
    Activity m_activity;
};
