/*
 * Builds file and folder names from dates, prefixes and counters, and tests them against the file
 * system until one is free. The caller owns the counters and passes them in again each time, so a
 * search goes on where the last one ended. File names are only found, not reserved, while dated
 * folders are created at once.
 */
#include "capture/storage/media_names.h"

#include <algorithm>

#include "foundation/storage_cards.h"
#include "platform/core/clock.h"
#include "platform/core/file_system.h"
#include "platform/core/format.h"

namespace {

// 10 to the power of 9 still fits an int; one digit more would overflow.
constexpr int kMaxDigits = 9;
constexpr int kLastDatedFolder = 99999;
constexpr int kDatedFolderCapacity = 1000;

std::u16string_view ExtensionFor(const MediaNameRule& rule) {
    // This case comes first and so wins over mp4As3gp.
    if (rule.format == FORMAT_MP4 && CamGFunc::IsMMSCInstalled()) {
        return u".zvk";
    }
    if (rule.format == FORMAT_MP4 && rule.mp4As3gp) {
        return GetFileFormatExtension(FORMAT_3GP);
    }
    return GetFileFormatExtension(rule.format == FORMAT_MESSAGING && rule.mmsAsMp4 ? FORMAT_MP4 : rule.format);
}

/// All that precedes the number.
std::u16string StemFor(const MediaNameRule& rule) {
    if (rule.plain) {
        return IsVideoFileFormat(rule.format) ? u"VIDEO0" : u"IMAG0";
    }
    const std::u16string prefix = std::u16string(rule.prefix) + FormatFileNameDate(rule.dateType);
    // Prefix "A" with a date gives "A20090303_". Without either there is no underscore, and the
    // name is just the number, as in "001.jpg".
    return prefix.empty() ? prefix : prefix + u"_";
}

int PowerOfTen(int exponent) {
    return exponent <= 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

DWORD DateNumberOf(const SYSTEMTIME& time) {
    constexpr DWORD kTwoDigits = 100;
    // Each factor of 100 makes room for two digits: 2009, 3 and 3 become 200903 and then 20090303.
    return (time.wYear * kTwoDigits + time.wMonth) * kTwoDigits + time.wDay;
}

}  // namespace

std::u16string FormatFileNameDate(int dateType) {
    const SYSTEMTIME now = GetLocalTime();
    switch (dateType) {
        case FILE_NAME_DATE:
            return Format(u"%4d%02d%02d", now.wYear, now.wMonth, now.wDay);
        case FILE_NAME_DATE_TIME:
            return Format(u"%4d%02d%02d%02d%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute);
        default:
            return {};
    }
}

std::u16string GetNextFreeMediaName(std::u16string_view folder, const MediaNameRule& rule, int& counter) {
    const std::u16string stem = StemFor(rule);
    const std::u16string_view extension = ExtensionFor(rule);
    // The doubled percent signs survive this first pass: three digits give "%s%.3d%s", which pads
    // 7 to "007".
    const std::u16string nameFormat = Format(u"%%s%%.%dd%%s", rule.digits);
    const auto findFree = [&](int first, int end) {
        for (int number = first; number < end; ++number) {
            std::u16string name = Format(nameFormat, stem, number, extension);
            if (!GetFileAttributes(Format(u"%s\\%s", folder, name))) {
                // Left at the number found, not the one after. Once the file exists, the next
                // search passes over it.
                counter = number;
                return name;
            }
        }
        return std::u16string();
    };

    const int start = counter;
    // The end is exclusive, so three digits allow numbers up to 999. A counter already at 1000
    // finds nothing here and goes straight to the second search.
    std::u16string name = findFree(start, PowerOfTen(std::min(rule.digits, kMaxDigits)));
    if (name.empty() && start != 1) {
        counter = 1;
        name = findFree(1, start);
    }
    return name;
}

DWORD GetDatedFolderDate() {
    return DateNumberOf(GetLocalTime());
}

std::u16string MakeDatedFolder(std::u16string_view base, int fileCounter, bool still, DatedFolderState& state) {
    // Read once, so that the date number and the folder name agree even around midnight.
    const SYSTEMTIME today = GetLocalTime();
    if (state.dwDate != DateNumberOf(today)) {
        // A new day sets both counters back to 1.
        state = {.dwDate = DateNumberOf(today)};
    }
    int& counter = still ? state.nStillCounter : state.nVideoCounter;
    const std::u16string month = Format(u"%02lu", today.wMonth);
    const std::u16string day = Format(u"%02lu", today.wDay);
    const std::u16string year = Format(u"%04lu", today.wYear);
    std::u16string path;
    // The cap makes the loop run at least once, so path is never left empty.
    for (int number = std::min(counter, kLastDatedFolder); number <= kLastDatedFolder; ++number) {
        path = Format(u"%s\\%s-%s-%s %s", base, month, day, year, Format(u"%05d", number));
        if (!GetFileAttributes(path)) {
            counter = number;
            return CamGFunc::CreateFolderPath(path) ? path : std::u16string(base);
        }
        // With folder 00001 in place, file 999 stays in it, while file 1000 moves on to 00002 and
        // the counter becomes 2.
        if (fileCounter < kDatedFolderCapacity) {
            break;
        }
    }
    return path;
}
