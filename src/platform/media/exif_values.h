// What every picture of this phone says about itself, whether the camera driver writes its EXIF data or the
// application does. The two lay their segments out differently, and share only this.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/format.h"
#include "platform/core/system_time.h"

namespace exif {

/// Under HKEY_LOCAL_MACHINE: the values with which the phone's maker describes its pictures.
inline constexpr std::u16string_view kSettingsKey = u"SOFTWARE\\Ombrix\\CAMERA\\Captparam\\ExifInfo";
inline constexpr std::u16string_view kSoftwareKey = u"SOFTWARE\\OEM\\QOVR";
inline constexpr std::u16string_view kSoftwareValue = u"CAMERA";
inline constexpr std::u16string_view kDefaultFileName = u"IMAGE_001";
inline constexpr std::u16string_view kDefaultMake = u"Ombrix";

inline constexpr int kDotsPerInch = 72;
inline constexpr int kUnitInch = 2;
inline constexpr int kUpright = 1;
inline constexpr int kCompressionJpeg = 6;
inline constexpr int kFlashFired = 1;
inline constexpr int kNoFlashFunction = 32;
inline constexpr int kColorSpaceSrgb = 1;
inline constexpr int kColorSpaceUncalibrated = 0xFFFF;

inline constexpr std::size_t kVersionLength = 4;
inline constexpr std::size_t kLongestText = 639;

inline std::u16string FormatDateTime(const SYSTEMTIME& time) {
    return Format(u"%04d:%02d:%02d %02d:%02d:%02d", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                  time.wSecond);
}

}  // namespace exif
