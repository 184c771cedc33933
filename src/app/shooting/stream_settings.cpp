#include "app/shooting/stream_settings.h"

#include <algorithm>
#include <array>
#include <limits>

#include "foundation/log.h"
#include "platform/core/units.h"

namespace {

struct CodedSize {
    DWORD code;
    SIZE size;
};

constexpr CodedSize kVideoSizes[] = {
    {SIZE_128x96, {128, 96}},   {SIZE_176x144, {176, 144}},       {SIZE_320x240, {320, 240}},
    {SIZE_352x288, {352, 288}}, {SIZE_VIDEO_640x480, {640, 480}},
};

constexpr CodedSize kStillSizes[] = {
    {SIZE_160x120, {160, 120}},     {SIZE_176x144, {176, 144}},     {SIZE_320x240, {320, 240}},
    {SIZE_352x288, {352, 288}},     {SIZE_640x480, {640, 480}},     {SIZE_1280x960, {1280, 960}},
    {SIZE_1600x1200, {1600, 1200}}, {SIZE_2048x1536, {2048, 1536}}, {SIZE_2592x1944, {2592, 1944}},
    {SIZE_3264x2448, {3264, 2448}},
};

constexpr CodedSize kContactSizes[] = {{SIZE_320x240, {272, 272}}, {SIZE_640x480, {480, 480}}};
constexpr SIZE kSmallContactSize{120, 160};

constexpr SIZE kMainSensor{2592, 1944};
constexpr SIZE kSecondSensor{640, 480};
constexpr SIZE kQuarterVga{320, 240};
constexpr SIZE kVga{640, 480};
constexpr SIZE kFourTimesVga{1280, 960};

/// The second camera's zoom rectangles from index 1 on. From the last of these they shrink evenly to kLastZoomArea.
constexpr std::array<SIZE, 5> kFirstZoomAreas{{{2001, 1501}, {1954, 1466}, {1910, 1433}, {1866, 1400}, {1823, 1368}}};
constexpr SIZE kLastZoomArea{1259, 945};
constexpr int kLastZoomIndex = 21;

constexpr LONG kBlockPixels = 16;
/// Of a clip's size limit, for the index that closes the file.
constexpr DWORD kClosingKilobytes = 2;

std::optional<SIZE> Lookup(std::span<const CodedSize> sizes, DWORD code) {
    const auto found = std::ranges::find(sizes, code, &CodedSize::code);
    return found != sizes.end() ? std::optional(found->size) : std::nullopt;
}

constexpr SIZE WideSizeOf(SIZE size) {
    return {size.cx / kBlockPixels * kBlockPixels, size.cx / 5 * 3 / kBlockPixels * kBlockPixels};
}

SIZE StillSizeOf(const PictureChoice& choice) {
    if (choice.type == ProfileType::Contact && !choice.portrait) {
        return Lookup(kContactSizes, choice.sizeCode).value_or(kSmallContactSize);
    }
    // The buffers of a series hold no larger frame.
    const DWORD code = IsSeriesType(choice.type) ? std::min<DWORD>(choice.sizeCode, SIZE_640x480) : choice.sizeCode;
    const auto size = Lookup(kStillSizes, code);
    if (!size) {
        AppLog(u" : Get Image Capture Size Error");
    }
    return size.value_or(SIZE{});
}

SIZE ZoomAreaOf(const PictureChoice& choice, int zoomIndex) {
    if (choice.camera == CameraModule::Main || zoomIndex <= 0) {
        const SIZE sensor = choice.camera == CameraModule::Main ? kMainSensor : kSecondSensor;
        return choice.wide ? WideSizeOf(sensor) : sensor;
    }
    constexpr int kListed = kFirstZoomAreas.size();
    if (zoomIndex <= kListed) {
        return kFirstZoomAreas[zoomIndex - 1];
    }
    const auto between = [step = std::min(zoomIndex, kLastZoomIndex) - kListed](LONG from, LONG to) {
        return from + (to - from) * step / (kLastZoomIndex - kListed);
    };
    return {between(kFirstZoomAreas.back().cx, kLastZoomArea.cx), between(kFirstZoomAreas.back().cy, kLastZoomArea.cy)};
}

DWORD Saturated(ULONGLONG value) {
    return static_cast<DWORD>(std::min<ULONGLONG>(value, std::numeric_limits<DWORD>::max()));
}

}  // namespace

SIZE GetWideScreenSize(SIZE size) {
    AppLog(u": ++Wide screen size ++: %dx%d", size.cx, size.cy);
    const SIZE wide = WideSizeOf(size);
    AppLog(u": --Wide screen size --: %dx%d", wide.cx, wide.cy);
    return wide;
}

SIZE CaptureSizeOf(const PictureChoice& choice) {
    SIZE size;
    if ((choice.properties & PROPERTY_STILL) != 0) {
        size = StillSizeOf(choice);
    } else if ((choice.properties & PROPERTY_VIDEO) != 0) {
        size = Lookup(kVideoSizes, choice.sizeCode).value_or(SIZE{});
    }
    return choice.wide ? GetWideScreenSize(size) : size;
}

SIZE StillFrameSizeOf(const PictureChoice& choice, SIZE wanted, int zoomIndex) {
    if (choice.sizeCode == SIZE_160x120) {
        // The sensor delivers nothing that small.
        const SIZE landscape = choice.wide ? WideSizeOf(kQuarterVga) : kQuarterVga;
        wanted = wanted.cx > wanted.cy ? landscape : kQuarterVga.Exchanged();
    }
    const SIZE area = ZoomAreaOf(choice, zoomIndex);
    return area.cx > wanted.cx && area.cy > wanted.cy ? wanted : area;
}

SIZE PreviewCropSizeOf(const PictureChoice& choice) {
    const bool second = choice.camera == CameraModule::Second;
    if ((choice.properties & PROPERTY_STILL) == 0) {
        return kVga;
    }
    if (choice.type == ProfileType::Contact) {
        return second ? kVga : kQuarterVga;
    }
    if (choice.type == ProfileType::Theme && second) {
        return choice.wide ? WideSizeOf(kQuarterVga) : kQuarterVga;
    }
    if (choice.sizeCode == SIZE_176x144 || choice.sizeCode == SIZE_352x288) {
        return second ? kVga : kFourTimesVga;
    }
    return choice.wide ? WideSizeOf(second ? kQuarterVga : kVga) : kVga;
}

DWORD CodecFlagsOf(VideoFormat container, bool withAudio, bool aacEnabled) {
    const DWORD video = container == VideoFormat::Avi         ? RECORD_VIDEO_AVI
                        : container == VideoFormat::ThreeGp   ? RECORD_VIDEO_H263
                        : container == VideoFormat::Messaging ? RECORD_VIDEO_H264
                                                              : RECORD_VIDEO_MPEG4;
    if (!withAudio) {
        return video | RECORD_NO_AUDIO;
    }
    if (container == VideoFormat::ThreeG2) {
        return video | RECORD_AUDIO_3G2;
    }
    return video | (aacEnabled ? RECORD_AUDIO_AAC : RECORD_AUDIO_AMR);
}

void SetRecordLimit(VideoRecordParams& video, const CaptureProfile& profile, ULONGLONG freeBytes) {
    const ULONGLONG limit = profile.RecLimitSize;
    video.dwLimitKind = RECORD_LIMIT_SIZE;
    if (!profile.dwRecLimit.enabled) {
        video.dwLimitValue = Saturated(freeBytes > kClipReserveBytes ? freeBytes - kClipReserveBytes : freeBytes);
    } else if (profile.dwRecLimit.isTime) {
        video.dwLimitKind = RECORD_LIMIT_TIME;
        video.dwLimitValue = Saturated(limit * kMillisecondsPerSecond);
        AppLog(u"Recording limited time : %d", video.dwLimitValue);
    } else {
        video.dwLimitValue = Saturated((limit > kClosingKilobytes ? limit - kClosingKilobytes : 1) * kKilobyte);
        AppLog(u"Recording limited size : %d", video.dwLimitValue);
    }
    video.dwFlags |= RECORD_TO_FILE | video.dwLimitKind;
}
