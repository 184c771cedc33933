#include "app/modes/buffer_sizes.h"

#include <algorithm>

#include "app/app_state.h"
#include "imaging/pixels/page_size.h"
#include "platform/media/color_format.h"

namespace {

constexpr DWORD kReserveBytes = 102400;

// The buffer serves for encoding and for display, never for both at once.
constexpr DWORD kTinyEncodeBytes = 614400;
constexpr DWORD kEncodeBytes = 1536000;
constexpr DWORD kLargeEncodeBytes = 1843200;
constexpr DWORD kPanoramaEncodeBytes = 2457600;

constexpr DWORD kScreenFrameBytes = RawFrameSize(kOsdSize, ColorFormat::Yuv420Planar);
constexpr DWORD kMainThumbnailBytes = RawFrameSize({320, 240}, ColorFormat::Yuv420Planar);
constexpr DWORD kSecondThumbnailBytes = RawFrameSize({352, 288}, ColorFormat::Yuv420Planar);
constexpr DWORD kSeriesWorkBytes = RawFrameSize(kSeriesFrameSize, ColorFormat::Rgb565);
constexpr DWORD kClipReviewBytes = RawFrameSize({286, 234}, ColorFormat::Rgb565);

constexpr DWORD kSmallSizes =
    SIZE_160x120 | SIZE_176x144 | SIZE_320x240 | SIZE_352x288 | SIZE_640x480 | SIZE_VIDEO_640x480;
constexpr DWORD kLargeSizes = SIZE_1280x960 | SIZE_1600x1200 | SIZE_2048x1536 | SIZE_2592x1944 | SIZE_3264x2448;

DWORD PhotoEncodeBytes(DWORD sizeCode) {
    if ((sizeCode & kLargeSizes) != 0) {
        return kLargeEncodeBytes;
    }
    return (sizeCode & kSmallSizes) != 0 ? kEncodeBytes : kTinyEncodeBytes;
}

DWORD WorkBytes(ProfileType type, DWORD sizeCode, CameraModule camera) {
    switch (type) {
        case ProfileType::Photo:
        case ProfileType::GpsPhoto:
            return std::max(
                PhotoEncodeBytes(sizeCode),
                kScreenFrameBytes + (camera == CameraModule::Second ? kSecondThumbnailBytes : kMainThumbnailBytes));
        case ProfileType::Theme:
        case ProfileType::Contact:
            return std::max(kEncodeBytes, kScreenFrameBytes + kMainThumbnailBytes);
        case ProfileType::Panorama:
            return sizeCode == SIZE_160x120 || sizeCode == SIZE_320x240 ? kEncodeBytes : kPanoramaEncodeBytes;
        case ProfileType::Burst:
        case ProfileType::Sport:
            return std::max(kEncodeBytes, kScreenFrameBytes + std::max(kMainThumbnailBytes, kSeriesWorkBytes));
        case ProfileType::Video:
        case ProfileType::MmsVideo:
        case ProfileType::VideoShare:
            return std::max(kEncodeBytes, kClipReviewBytes + std::max(kClipReviewBytes, kScreenFrameBytes));
    }
    return 0;
}

}  // namespace

DWORD SaveBufferSizeFor(ProfileType type, DWORD sizeCode, CameraModule camera) {
    return RoundUpToPage(WorkBytes(type, sizeCode, camera) + kReserveBytes);
}

SIZE PanoramaSizeFor(SIZE shot, const PreferenceValues& preferences) {
    const auto overlapPercent = static_cast<LONG>(preferences.nOverlapRatio);
    const int laterShots = preferences.Get(pref::kPanoramaShots) - 1;
    const auto extended = [&](LONG side) { return side + (side - side * overlapPercent / 100) * laterShots; };

    const PanDirection direction = preferences.Get(pref::kPanDirection);
    const bool upright = direction == PanDirection::Down || direction == PanDirection::Up;
    return upright ? SIZE{shot.cx, extended(shot.cy)} : SIZE{extended(shot.cx), shot.cy};
}

DWORD PanoramaBufferSizeFor(SIZE panorama) {
    return RawFrameSize(panorama, ColorFormat::Rgb565) + kReserveBytes;
}
