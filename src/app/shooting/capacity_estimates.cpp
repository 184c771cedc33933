#include "app/shooting/capacity_estimates.h"

#include <algorithm>

#include "app/shooting/stream_settings.h"
#include "foundation/registry_helpers.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/core/units.h"

namespace {

constexpr std::array<BYTE, 4> kQualities{QUALITY_BASIC, QUALITY_NORMAL, QUALITY_FINE, QUALITY_SUPER_FINE};
constexpr std::array<std::u16string_view, 4> kQualityKeys{u"Basic", u"Normal", u"Fine", u"SuperFine"};
constexpr std::size_t kFine = 2;

struct JpegEstimate {
    DWORD sizeCodes;
    std::u16string_view valueName;
    std::array<DWORD, kQualities.size()> bytes;
    bool servesAnyQuality = false;
};

constexpr DWORD kAnySize = ~DWORD{0};

constexpr JpegEstimate kJpegEstimates[] = {
    {SIZE_160x120 | SIZE_176x144, u"SSize", {6758, 8000, 10752, 12800}},
    {SIZE_320x240 | SIZE_352x288, u"MSize", {17920, 23552, 33792, 40960}},
    {SIZE_1280x960, u"1MSize", {143360, 184320, 256000, 348160}},
    {SIZE_1600x1200, u"2MSize", {204800, 256000, 327680, 419840}},
    {SIZE_2048x1536, u"3MSize", {266240, 317440, 378880, 440320}},
    {SIZE_2592x1944, u"5MSize", {368640, 419840, 481280, 542720}, true},
    {SIZE_3264x2448, u"8MSize", {430080, 481280, 542720, 604160}, true},
    {kAnySize, u"LSize", {46080, 52224, 79872, 100352}},
};

struct ClipClass {
    DWORD sizeCodes;
    std::u16string_view name;
    DWORD frameRate;
    DWORD bitRate;
    DWORD aviFrameBytes;
};

constexpr ClipClass kClipClasses[] = {
    {SIZE_128x96, u"Small", 20, 64000, 2872},         {SIZE_176x144, u"Medium", 15, 96000, 4852},
    {SIZE_320x240, u"Large", 10, 128000, 17920},      {SIZE_352x288, u"Large", 10, 128000, 18432},
    {SIZE_VIDEO_640x480, u"VGA", 10, 128000, 100352}, {kAnySize, u"Medium", 15, 96000, 0},
};

constexpr DWORD kMaxFrameRate = 30;
constexpr DWORD kMinBitRate = 2048;
constexpr DWORD kMaxBitRate = 10485760;

constexpr ULONGLONG kStillReserveBytes = 512000;
constexpr ULONGLONG kMaxRemainingStills = 99999999;
constexpr ULONGLONG kMaxRemainingSeconds = 359999;
constexpr int kAssumedOverlapPercent = 40;

// What a container adds to its pictures each second.
constexpr DWORD kSoundBytesPerSecond = 2048;
constexpr DWORD kSilentBytesPerSecond = 1024;

constexpr int kLimitSeparator = -1;

/// The table ends in a row for any size.
template <typename Row, std::size_t Count>
const Row& RowFor(const Row (&table)[Count], DWORD sizeCode) {
    return *std::find_if(table, table + Count - 1, [=](const Row& row) { return (row.sizeCodes & sizeCode) != 0; });
}

std::u16string_view ContainerName(VideoFormat container) {
    switch (container) {
        case VideoFormat::Avi:
            return u"AVI";
        case VideoFormat::ThreeGp:
            return u"3GP";
        case VideoFormat::Messaging:
            return u"H264";
        default:
            return u"Mp4";
    }
}

ULONGLONG Beyond(ULONGLONG reserve, ULONGLONG freeBytes) {
    return freeBytes - std::min(freeBytes, reserve);
}

DWORD SoundBytesPerSecond(const PreferenceValues& preferences) {
    const bool withSound = preferences.Get(pref::kRecordAudio);
    if (preferences.nVideoFormat != VideoFormat::Avi) {
        return withSound ? kSoundBytesPerSecond : kSilentBytesPerSecond;
    }
    const DWORD sampleBytes = withSound ? preferences.nAudioBits / kBitsPerByte : 0;
    return preferences.nAudioSampleRate * sampleBytes * preferences.Get(pref::kAudioChannels);
}

}  // namespace

DWORD ReadRecordParam(VideoFormat container, DWORD sizeCode, RecordParam parameter, bool videoShare) {
    const ClipClass& clip = RowFor(kClipClasses, sizeCode);
    const auto read = [&](std::u16string_view name, DWORD min, DWORD max, DWORD otherwise) {
        const DWORD value = ReadRegDwordOr(
            Format(u"Software\\Ombrix\\Camera\\Recparam\\%s%s\\%s", ContainerName(container), clip.name, name), 0);
        return value >= min && value <= max ? value : otherwise;
    };
    if (parameter == RecordParam::FrameRate) {
        return read(u"FrameRate", 1, kMaxFrameRate, clip.frameRate);
    }
    if (container == VideoFormat::Avi) {
        return 0;
    }
    return parameter == RecordParam::BitRate
               ? read(videoShare ? u"VSBitRate" : u"BitRate", kMinBitRate, kMaxBitRate, clip.bitRate)
               : read(u"RCModel", 0, 1, 1);
}

DWORD GetJpegSizeEstimate(BYTE qualityLetter, DWORD sizeCode) {
    const JpegEstimate& estimate = RowFor(kJpegEstimates, sizeCode);
    const auto listed = std::ranges::find(kQualities, qualityLetter);
    const bool known = listed != kQualities.end();
    const std::size_t quality = known ? listed - kQualities.begin() : kFine;
    const DWORD makers = ReadRegDwordOr(
        Format(u"SOFTWARE\\Ombrix\\CAMERA\\Image\\JpegQuality\\%s\\%s", kQualityKeys[quality], estimate.valueName), 0);
    if (makers != 0) {
        return makers;
    }
    return known || estimate.servesAnyQuality ? estimate.bytes[quality] : 0;
}

DWORD GetRecordBytesPerSecond(VideoFormat container, DWORD sizeCode, bool videoShare) {
    if (container == VideoFormat::Avi) {
        return ReadRecordParam(container, sizeCode, RecordParam::FrameRate) *
               RowFor(kClipClasses, sizeCode).aviFrameBytes;
    }
    return container <= VideoFormat::Messaging
               ? ReadRecordParam(container, sizeCode, RecordParam::BitRate, videoShare) / kBitsPerByte
               : 0;
}

ULONGLONG EstimateRemainingStills(ULONGLONG freeBytes, const PreferenceValues& preferences, ProfileType type,
                                  DWORD sizeCode) {
    DWORD pictureBytes = GetJpegSizeEstimate(preferences.chJpegQuality, sizeCode);
    if (pictureBytes == 0) {
        pictureBytes = GetJpegSizeEstimate(QUALITY_FINE, sizeCode);
    }
    ULONGLONG count = Beyond(kStillReserveBytes, freeBytes) / pictureBytes;
    if (type == ProfileType::Panorama) {
        const int shots = preferences.Get(pref::kPanoramaShots);
        count /= std::max(shots - kAssumedOverlapPercent * (shots - 1) / 100, 1);
    }
    return std::min(count, kMaxRemainingStills);
}

DWORD EstimateRemainingSeconds(ULONGLONG freeBytes, const PreferenceValues& preferences, const CaptureProfile& profile,
                               DWORD sizeCode) {
    const bool videoShare = profile.CaptureType == ProfileType::VideoShare;
    const DWORD rate =
        GetRecordBytesPerSecond(preferences.nVideoFormat, sizeCode, videoShare) + SoundBytesPerSecond(preferences);
    ULONGLONG bytes = Beyond(kClipReserveBytes, freeBytes);
    ULONGLONG mostSeconds = kMaxRemainingSeconds;
    if (profile.dwRecLimit.enabled && profile.dwRecLimit.isTime) {
        mostSeconds = std::min<ULONGLONG>(mostSeconds, profile.RecLimitSize);
    } else if (profile.dwRecLimit.enabled) {
        bytes = std::min(bytes, profile.RecLimitSize * ULONGLONG{kKilobyte});
    }
    return static_cast<DWORD>(std::min(bytes / std::max<DWORD>(rate, 1), mostSeconds));
}

RecordLimitList ParseRecordLimitList(std::u16string_view text, const CaptureProfile& profile) {
    RecordLimitList list;
    for (const std::u16string_view field : Split(text, u"|")) {
        const auto number = ParseLeadingInt(field);
        const int position = static_cast<int>(list.entries.size());
        if (number == kLimitSeparator) {
            list.firstTime = position;
        } else if (number) {
            list.entries.push_back(*number);
            if (list.entries.back() == profile.RecLimitSize && (list.firstTime >= 0) == profile.dwRecLimit.isTime) {
                list.selected = position;
            }
        }
    }
    return list;
}
