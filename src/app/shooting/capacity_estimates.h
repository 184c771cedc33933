// How much fits on a storage. The figures are estimates, which the maker's registry values can replace.
#pragma once

#include <string_view>
#include <vector>

#include "app/settings/capture_profile.h"
#include "app/settings/preference_values.h"

enum class RecordParam { FrameRate, BitRate, RateControlModel };

DWORD ReadRecordParam(VideoFormat container, DWORD sizeCode, RecordParam parameter, bool videoShare = false);

/// 0 for some sizes of an unknown quality letter.
DWORD GetJpegSizeEstimate(BYTE qualityLetter, DWORD sizeCode);

/// Without the sound.
DWORD GetRecordBytesPerSecond(VideoFormat container, DWORD sizeCode, bool videoShare);

ULONGLONG EstimateRemainingStills(ULONGLONG freeBytes, const PreferenceValues& preferences, ProfileType type,
                                  DWORD sizeCode);

DWORD EstimateRemainingSeconds(ULONGLONG freeBytes, const PreferenceValues& preferences, const CaptureProfile& profile,
                               DWORD sizeCode);

/// The limits that a clip can be given: sizes in kilobytes, then times in seconds.
struct RecordLimitList {
    std::vector<DWORD> entries;
    int firstTime = -1;  ///< the index at which the times begin
    int selected = 0;    ///< the profile's own limit, if it is listed
};

/// Reads "size|size|-1|time|time".
RecordLimitList ParseRecordLimitList(std::u16string_view text, const CaptureProfile& profile);
