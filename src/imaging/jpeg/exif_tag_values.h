// Everything that goes into the EXIF segment of a picture.
#pragma once

#include <span>
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/gps_position.h"
#include "platform/core/system_time.h"
#include "platform/media/exif_values.h"

/// A number with this value is left out; so is an empty text, and a date whose year, month or day is 0.
inline constexpr int kExifAbsent = -1;

struct ExifInteropTexts {
    std::u16string index;    ///< Without it there is no interoperability directory.
    std::u16string version;  ///< Empty stands for "0100".
};

struct ExifThumbnail {
    std::span<const BYTE> jpeg;  ///< Empty for none. More than 32767 bytes are left out.
    SIZE size;
};

struct ExifTagValues {
    bool hasThumbnail = false;
    std::u16string imageDescription;
    std::u16string make;
    std::u16string model;
    std::int16_t orientation = kExifAbsent;
    std::int32_t xResolution = kExifAbsent;
    std::int32_t yResolution = kExifAbsent;
    std::int16_t resolutionUnit = kExifAbsent;
    std::u16string software;
    SYSTEMTIME dateTime;
    std::u16string artist;
    std::int16_t yCbCrPositioning = kExifAbsent;
    std::u16string copyright;

    ExifThumbnail thumbnail;
    std::int16_t thumbnailCompression = 0;  ///< The thumbnail is written only with exif::kCompressionJpeg.

    std::u16string componentsConfiguration;  ///< Each character is the value of one byte.
    std::int32_t shutterSpeed = kExifAbsent;
    SYSTEMTIME dateTimeOriginal;
    std::u16string exifVersion;
    std::int32_t flash = kExifAbsent;
    std::u16string userComment;  ///< Its character code first, as zero characters for an undefined one.
    std::int32_t pixelXDimension = kExifAbsent;
    std::int32_t pixelYDimension = kExifAbsent;
    std::int32_t exposureTime = kExifAbsent;
    std::int32_t fNumber = kExifAbsent;
    std::u16string flashpixVersion;
    std::int32_t colorSpace = kExifAbsent;  ///< Left out unless sRGB or uncalibrated.
    std::int32_t fileSource = kExifAbsent;
    std::int32_t sceneType = kExifAbsent;
    std::int16_t isoSpeed = kExifAbsent;

    const GPS_POSITION* gpsPosition = nullptr;
    ExifInteropTexts interop;
};
