// Wave output. Any thread may call.
//
// A sound takes its real time, with a loudspeaker or without, and each is noted in the journal:
//
//     sound bytes 7938 loops 1 volume 0x99999999 profile normal output speaker
#pragma once

#include <atomic>
#include <optional>
#include <span>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/wave_format.h"

using MMRESULT = UINT;
inline constexpr MMRESULT MMSYSERR_NOERROR = 0;
inline constexpr MMRESULT MMSYSERR_ERROR = 1;
inline constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
inline constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
inline constexpr MMRESULT MMSYSERR_NODRIVER = 6;
inline constexpr MMRESULT MMSYSERR_NOMEM = 7;
inline constexpr MMRESULT MMSYSERR_NOTSUPPORTED = 8;
inline constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
inline constexpr MMRESULT WAVERR_BADFORMAT = 32;
inline constexpr MMRESULT WAVERR_STILLPLAYING = 33;
inline constexpr MMRESULT WAVERR_UNPREPARED = 34;

/// In place of a device number: whichever device is preferred.
inline constexpr UINT WAVE_MAPPER = 0xFFFFFFFF;

inline constexpr DWORD WHDR_DONE = 0x1;
inline constexpr DWORD WHDR_PREPARED = 0x2;
inline constexpr DWORD WHDR_BEGINLOOP = 0x4;
inline constexpr DWORD WHDR_ENDLOOP = 0x8;
inline constexpr DWORD WHDR_INQUEUE = 0x10;

/// A buffer to play. It and its data must stay until it is done or its output is closed.
struct WAVEHDR {
    std::span<const BYTE> lpData;
    std::atomic<DWORD> dwFlags = 0;
    DWORD dwLoops = 0;  ///< Counts with both loop flags.
};

/// Opens an output for PCM of 8 or 16 bits. Closing the handle ends what it plays.
/// The event is set when a buffer has played, with all its loops, or is reset; never by opening.
MMRESULT waveOutOpen(UniqueHandle& output, UINT device, const WAVEFORMATEX& format, HANDLE doneEvent);

MMRESULT waveOutPrepareHeader(HANDLE output, WAVEHDR& header);
MMRESULT waveOutUnprepareHeader(HANDLE output, WAVEHDR& header);

/// Starts a prepared buffer and returns. An output plays one buffer at a time.
MMRESULT waveOutWrite(HANDLE output, WAVEHDR& header);

/// Ends the buffer that plays, which is done when the call returns.
MMRESULT waveOutReset(HANDLE output);

/// The phone's one volume: the left level in the low word, the right in the high word.
DWORD waveOutGetVolume();
MMRESULT waveOutSetVolume(DWORD volume);

struct WAVEOUTCAPS {
    char16_t szPname[32] = {};
};

inline constexpr std::u16string_view kBluetoothOutputName = u"Bluetooth Advanced Audio Output";

/// The loudspeaker is device 0; a Bluetooth headset follows it while one is connected.
UINT waveOutGetNumDevs();
std::optional<WAVEOUTCAPS> waveOutGetDevCaps(UINT device);

/// For WAVE_MAPPER: the first parameter is the device to prefer, the second its flags.
inline constexpr UINT DRVM_MAPPER_PREFERRED_SET = 0x2016;
MMRESULT waveOutMessage(UINT device, UINT message, DWORD parameter1, DWORD parameter2);

/// Under HKEY_CURRENT_USER: the ring profile. Nothing is heard while it is one of the two overrides.
inline constexpr std::u16string_view kShellOverridesKey = u"ControlPanel\\Notifications\\ShellOverrides";
inline constexpr std::u16string_view kShellOverrideValue = u"Mode";
enum ShellOverride : DWORD { SHELL_OVERRIDE_NONE = 0, SHELL_OVERRIDE_VIBRATE = 1, SHELL_OVERRIDE_SILENT = 2 };

constexpr bool IsSilencing(DWORD shellOverride) {
    return shellOverride == SHELL_OVERRIDE_VIBRATE || shellOverride == SHELL_OVERRIDE_SILENT;
}
