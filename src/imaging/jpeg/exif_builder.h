// Gathers the EXIF data of a picture from the shot, the registry and the clock. Any thread may call.
#pragma once

#include <span>

#include "imaging/jpeg/exif_tag_values.h"
#include "platform/media/exif_settings.h"

inline constexpr int kExifOrientationUpright = exif::kUpright;

/// What only the caller knows about a picture.
struct ExifShotInfo {
    bool flash = false;
    int orientation = kExifOrientationUpright;  ///< As EXIF counts: 1, 3, 6 or 8.
    const GPS_POSITION* gpsPosition = nullptr;
    ExifInteropTexts interop;
};

/// Writes the APP1 segment and returns its size, which is even; 0 when not even its header fits. The thumbnail may
/// lie further on in `destination`.
std::size_t BuildExifApp1(std::span<BYTE> destination, SIZE pictureSize, const ExifShotInfo& shot,
                          const ExifThumbnail& thumbnail);

/// Fills the record for pictures that the camera driver encodes. It points to `gpsPosition`, which may be null.
void FillExifSettingParams(ExifSettingParams& record, bool flash, bool largePicture, DWORD constant,
                           const GPS_POSITION* gpsPosition);
