// The program's one sound player. It plays one sound at a time; any thread may call.
#pragma once

#include <span>
#include <string_view>

#include "platform/devices/wave_out.h"
#include "services/sound/sound_ids.h"

inline constexpr DWORD SND_ASYNC = 0x1;
inline constexpr DWORD SND_NODEFAULT = 0x2;  ///< Changes nothing, nor does SND_NOWAIT.
inline constexpr DWORD SND_LOOP = 0x8;       ///< Implies SND_ASYNC.
inline constexpr DWORD SND_NOWAIT = 0x2000;
inline constexpr DWORD SND_FILENAME = 0x20000;
inline constexpr DWORD SND_RESOURCE = 0x40004;

/// The way that sounds take on a phone that forces them to be heard.
enum class ForcedPlayMode { WaveOutput = 0, Driver = 1 };

/// Reads the settings for forced sounds, the first time.
void InitPlaySound(ForcedPlayMode playMode);
/// Stops what plays and waits for it. Nothing more is played until InitPlaySound.
void DeinitPlaySound();

/// Stops what plays, waits up to 3.2 s for it to end, and plays a WAVE resource of the module; IDW_NONE only stops.
/// `count` is the number of loops. An asynchronous request is true once it has begun, whatever becomes of it.
bool PlaySoundEx(SoundId sound, HMODULE module = nullptr, DWORD flags = 0, int count = 1);
/// The same for a file, with SND_FILENAME.
bool PlaySoundEx(std::u16string_view path, DWORD flags, int count = 1);

/// Asks what plays to stop. A forced sound plays to the end of its pass.
MMRESULT StopPlaySound();

/// Besides the results of the wave output.
inline constexpr MMRESULT kSoundTooShort = 8;
inline constexpr MMRESULT kSoundNotFound = 11;

/// Each plays a WAVE image with a header of 44 bytes, after any play that is under way, and returns when it has ended.
/// The wave output is given 5 s at most.
MMRESULT PlayWaveResource(UINT id, HMODULE module, bool loop, int count);
MMRESULT PlayWaveFile(std::u16string_view path, bool loop, int count);
MMRESULT PlayWaveBuffer(std::span<const BYTE> image, bool loop, int count);
