// The codes by which profiles, settings, the menu and other programs describe a capture. All are stored.
#pragma once

#include "platform/core/types.h"

/// The kind of a capture profile. A stored profile may hold any four-bit value.
enum class ProfileType : DWORD {
    Photo = 0,
    Video = 1,
    Theme = 2,
    Contact = 3,
    MmsVideo = 4,
    Panorama = 5,
    Burst = 6,
    Sport = 7,
    GpsPhoto = 8,
    VideoShare = 9,
    Last = VideoShare,
};

constexpr bool IsRecordingType(ProfileType type) {
    return type == ProfileType::Video || type == ProfileType::MmsVideo || type == ProfileType::VideoShare;
}

constexpr bool IsSeriesType(ProfileType type) {
    return type == ProfileType::Burst || type == ProfileType::Sport;
}

/// Bits of a profile's Property word.
enum ProfileProperty : DWORD {
    PROPERTY_STILL = 0x1,
    PROPERTY_VIDEO = 0x2,
    PROPERTY_SELF_TIMER = 0x4,
    PROPERTY_CHECK_CAPACITY = 0x8,
    PROPERTY_CHANGE_SIZE = 0x10,
    PROPERTY_ALLOWED_IN_REQUEST = 0x20,
    PROPERTY_DATE_STAMP = 0x100,
    PROPERTY_FLASH = 0x200,
    PROPERTY_SECOND_CAMERA_FLASH = 0x400,
    PROPERTY_SECOND_CAMERA = 0x800,
    PROPERTY_MMS_LIMIT = 0x20000,
    PROPERTY_NO_CAPTURE_WAIT = 0x80000,
    PROPERTY_PANORAMA_FILTER = 0x200000,
    PROPERTY_THEME_FILTER = 0x400000,
    PROPERTY_GPS_NUMBERING = 0x800000,
    PROPERTY_WIDE_SCREEN = 0x2000000,
    PROPERTY_TOUCH_FOCUS = 0x4000000,
};

/// One bit a picture size, so that several make a mask of offered sizes.
enum CaptureSizeCode : DWORD {
    SIZE_128x96 = 2,
    SIZE_160x120 = 4,
    SIZE_176x144 = 8,
    SIZE_320x240 = 16,
    SIZE_352x288 = 32,
    SIZE_640x480 = 64,
    SIZE_1280x960 = 128,
    SIZE_1600x1200 = 512,
    SIZE_2048x1536 = 1024,
    SIZE_2592x1944 = 2048,
    SIZE_VIDEO_640x480 = 4096,
    SIZE_3264x2448 = 8192,
};

/// One bit a file format, so that several make a mask of allowed formats.
enum FileFormatCode : DWORD {
    FORMAT_BMP = 1,
    FORMAT_JPEG = 2,
    FORMAT_AVI = 8,
    FORMAT_MP4 = 16,
    FORMAT_3GP = 32,
    FORMAT_3G2 = 4096,
    FORMAT_MESSAGING = 8192,
};

/// The container of clips, as the settings hold it.
enum class VideoFormat : BYTE { Avi, Mp4, ThreeGp, ThreeG2, Messaging };

/// MP4 for an index that names no container.
constexpr FileFormatCode FormatCodeOf(VideoFormat format) {
    switch (format) {
        case VideoFormat::Avi:
            return FORMAT_AVI;
        case VideoFormat::ThreeGp:
            return FORMAT_3GP;
        case VideoFormat::ThreeG2:
            return FORMAT_3G2;
        case VideoFormat::Messaging:
            return FORMAT_MESSAGING;
        default:
            return FORMAT_MP4;
    }
}

constexpr VideoFormat VideoFormatOf(DWORD formatCode, VideoFormat otherwise) {
    for (auto index = BYTE{0}; index <= static_cast<BYTE>(VideoFormat::Messaging); ++index) {
        if (FormatCodeOf(VideoFormat{index}) == formatCode) {
            return VideoFormat{index};
        }
    }
    return otherwise;
}

/// The JPEG quality as the settings hold it: a letter whose code is the quality in per cent.
enum JpegQualityLetter : BYTE {
    QUALITY_BASIC = 'A',
    QUALITY_NORMAL = 'K',
    QUALITY_FINE = 'U',
    QUALITY_SUPER_FINE = 'Z',
};

/// The letter for the quality number of the registry, the command line and capture requests.
constexpr JpegQualityLetter QualityLetterOf(DWORD choice) {
    constexpr JpegQualityLetter kLetters[] = {QUALITY_SUPER_FINE, QUALITY_FINE, QUALITY_NORMAL, QUALITY_BASIC};
    return choice < sizeof kLetters ? kLetters[choice] : QUALITY_NORMAL;
}

enum class CameraModule : DWORD { Main = 1, Second = 2 };
