#pragma once

#include <string_view>

#include "platform/core/types.h"

/// One bit for each kind of file, so that a profile can list those that it offers.
enum FileFormatCode : DWORD {
    FILE_FORMAT_BMP = 1,
    FILE_FORMAT_JPEG = 2,
    FILE_FORMAT_AVI = 8,
    FILE_FORMAT_MP4 = 16,
    FILE_FORMAT_3GP = 32,
    FILE_FORMAT_3G2 = 4096,
    FILE_FORMAT_MMS = 8192,  ///< MP4 or 3GP, for messaging.
};

/// With its dot; empty for an unknown code.
std::u16string_view GetFileFormatExtension(DWORD format);

bool IsVideoFileFormat(DWORD format);
