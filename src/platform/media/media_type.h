// What travels over a connection between two filters.
#pragma once

#include <variant>

#include "platform/core/types.h"
#include "platform/core/wave_format.h"

/// The ids that the media framework gives to its own classes, interfaces and kinds differ in one number.
constexpr GUID MediaGuid(DWORD number) {
    return {number, 0x6D65, 0x4469, {0xA1, 0x00, 0x4F, 0x6D, 0x62, 0x72, 0x69, 0x78}};
}

inline constexpr GUID MEDIATYPE_Video = MediaGuid(0x100);
inline constexpr GUID MEDIATYPE_Audio = MediaGuid(0x101);
inline constexpr GUID MEDIATYPE_Stream = MediaGuid(0x102);  ///< The bytes of a file.
inline constexpr GUID MEDIASUBTYPE_PCM = MediaGuid(0x110);
inline constexpr GUID FORMAT_VideoInfo = MediaGuid(0x120);
inline constexpr GUID FORMAT_WaveFormatEx = MediaGuid(0x121);

inline constexpr DWORD FOURCC_IJPG = 0x47504A49;  ///< A whole JPEG file.
inline constexpr DWORD FOURCC_YV12 = 0x32315659;  ///< Raw planar YUV 4:2:0.

/// Set in biCompression by a source whose frames are turned against the screen. It is no part of the code.
inline constexpr DWORD BI_SRCPREROTATE = 0x8000;

struct VIDEOINFOHEADER {
    LONG biWidth = 0;
    LONG biHeight = 0;  ///< Negative when the top row comes first.
    DWORD biCompression = 0;

    friend constexpr bool operator==(const VIDEOINFOHEADER&, const VIDEOINFOHEADER&) = default;
};

struct AM_MEDIA_TYPE {
    GUID majortype{};
    GUID subtype{};
    GUID formattype{};
    std::variant<std::monostate, VIDEOINFOHEADER, WAVEFORMATEX> format;

    /// Null when the type carries no format block of that kind.
    const VIDEOINFOHEADER* VideoInfo() const { return std::get_if<VIDEOINFOHEADER>(&format); }
    const WAVEFORMATEX* WaveFormat() const { return std::get_if<WAVEFORMATEX>(&format); }
};
