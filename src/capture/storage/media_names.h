// File and folder names that do not come from the DCF index.
#pragma once

#include <string>
#include <string_view>

#include "capture/storage/file_formats.h"
#include "platform/core/types.h"

/// What a file name tells of the time of capture.
enum FileNameDateType : int {
    FILE_NAME_NO_DATE = 0,
    FILE_NAME_DATE = 1,
    FILE_NAME_DATE_TIME = 2,
};

/// The local date as "20090303", or with the time as "200903031405"; empty for any other type.
std::u16string FormatFileNameDate(int dateType);

struct MediaNameRule {
    std::u16string_view prefix{};
    int dateType = FILE_NAME_NO_DATE;
    DWORD format = FORMAT_JPEG;
    int digits = 3;
    bool plain = false;  ///< "IMAG0" or "VIDEO0" and the number, in place of prefix and date.
    bool mp4As3gp = false;
    bool mmsAsMp4 = false;
};

/// The first name (with extension, without folder) that is free in `folder`, counting from `counter`, which is left at
/// that name's number. The search wraps round once. Empty when every name is taken.
std::u16string GetNextFreeMediaName(std::u16string_view folder, const MediaNameRule& rule, int& counter);

/// The part of the settings that numbers the folders of one day.
struct DatedFolderState {
    DWORD dwDate = 0;  ///< As from GetDatedFolderDate.
    int nStillCounter = 1;
    int nVideoCounter = 1;
};

/// Today, as year x 10000 + month x 100 + day.
DWORD GetDatedFolderDate();

/// Today's folder under `base`, such as "03-03-2009 00001", created when new. From file number 1000 on, a folder that
/// exists counts as full and the next is taken. Gives `base` when the folder cannot be made.
std::u16string MakeDatedFolder(std::u16string_view base, int fileCounter, bool still, DatedFolderState& state);
