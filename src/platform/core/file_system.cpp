/*
 * Works on files and folders by path, without leaving a handle open. Calls turn the path into a
 * Location, whose folder descriptor and name then serve the host's call, and a rule that refuses
 * ends the work before the host changes anything. Changes to existing entries go through
 * LocateChangeable, and deleting or replacing a file returns its bytes to the simulated free
 * space. A search for a plain name looks it up directly; only a pattern makes it list the folder.
 */
#include "platform/core/file_system.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/core/errors.h"
#include "platform/core/hardware.h"
#include "platform/core/phone_folder.h"
#include "platform/core/storage/location.h"
#include "platform/core/storage/storage_rules.h"
#include "platform/core/text.h"

using namespace platform;

namespace {

/// None unless the entry exists and may be removed, renamed or given other attributes.
std::optional<Location> LocateChangeable(std::u16string_view path) {
    std::optional<Location> location = LocateExisting(path);
    // The top folder of a storage is fixed: it cannot be removed, renamed or given attributes,
    // whatever state the storage is in.
    if (location && !(location->isStorageRoot ? Fail(ERROR_ACCESS_DENIED) : MayChange(location->onCard))) {
        return std::nullopt;
    }
    return location;
}

bool MayDeleteAsFile(const HostStatus& status) {
    return (AttributesOf(status) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0 ||
           Fail(ERROR_ACCESS_DENIED);
}

// On a mismatch it goes back to the last star and lets that stand for one character more. With
// "*.jpg" and "a.b.jpg" the first dot fits, but b is not j; the star then grows from "a" to "a.b"
// and the rest fits. Earlier stars need no second try, since they could only use up more of the
// name.
bool MatchesPattern(std::u16string_view name, std::u16string_view pattern) {
    std::size_t inName = 0;
    std::size_t inPattern = 0;
    std::optional<std::size_t> afterStar;
    std::size_t starEnd = 0;  // Where in the name what the last star stands for ends, so far.
    while (inName < name.size()) {
        const char16_t wanted = inPattern < pattern.size() ? pattern[inPattern] : u'\0';
        if (wanted == u'*') {
            afterStar = ++inPattern;
            starEnd = inName;
        } else if (wanted == u'?' || ToLower(wanted) == ToLower(name[inName])) {
            ++inPattern;
            ++inName;
        } else if (afterStar) {
            inPattern = *afterStar;
            inName = ++starEnd;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars may be left in the pattern: "a*" also matches "a".
    return pattern.find_first_not_of(u'*', inPattern) == std::u16string_view::npos;
}

WIN32_FIND_DATA FindDataOf(std::u16string name, const HostStatus& status, bool isCardFolder) {
    return {.dwFileAttributes = AttributesOf(status, isCardFolder),
            .times = TimesOf(status),
            .nFileSize = S_ISDIR(status.stx_mode) ? 0 : status.stx_size,
            .cFileName = std::move(name)};
}

std::vector<WIN32_FIND_DATA> FindByName(std::u16string_view path) {
    const std::optional<Location> location = LocateExisting(path);
    if (!location || location->relativePath.empty()) {
        return {};
    }
    return {FindDataOf(ToUtf16(location->name), *location->status, location->isStorageRoot)};
}

std::vector<WIN32_FIND_DATA> FindInFolder(const Location& location, std::u16string_view pattern) {
    const UniqueFd folder = OpenFolder(location);
    std::vector<WIN32_FIND_DATA> matches;
    for (const std::string& hostName : NamesIn(folder)) {
        std::u16string name = ToUtf16(hostName);
        const bool isCardFolder = location.relativePath.empty() && EqualsNoCase(name, kStorageCardName);
        // The name is matched first, so that the host is asked only about entries that fit. One
        // without a status, having vanished meanwhile, is passed over.
        const auto status = MatchesPattern(name, pattern) ? StatusOf(folder, hostName) : std::nullopt;
        if (status && IsFileOrFolder(*status) && MayRead(isCardFolder)) {
            matches.push_back(FindDataOf(std::move(name), *status, isCardFolder));
        }
    }
    std::ranges::sort(matches, [](const WIN32_FIND_DATA& first, const WIN32_FIND_DATA& second) {
        return CompareNoCase(first.cFileName, second.cFileName) < 0;
    });
    if (matches.empty()) {
        SetLastError(ERROR_NO_MORE_FILES);
    }
    return matches;
}

}  // namespace

std::optional<DWORD> GetFileAttributes(std::u16string_view path) {
    const std::optional<Location> location = LocateExisting(path);
    if (!location) {
        return std::nullopt;
    }
    // The phone's root is a storage root too, so onCard is needed to single out the card's folder.
    return AttributesOf(*location->status, location->onCard && location->isStorageRoot);
}

bool SetFileAttributes(std::u16string_view path, DWORD attributes) {
    const std::optional<Location> location = LocateChangeable(path);
    if (!location) {
        return false;
    }
    // The phone still makes files in a read-only folder, which the host would not.
    const DWORD kept = location->IsFolder() ? attributes & ~FILE_ATTRIBUTE_READONLY : attributes;
    const mode_t mode = ModeWithAttributes(location->status->stx_mode, kept);
    return fchmodat(location->folder.Get(), location->name.c_str(), mode, 0) == 0 || FailWithErrno();
}

bool CreateDirectory(std::u16string_view path) {
    const std::optional<Location> location = Locate(path);
    // A taken name has to give ERROR_ALREADY_EXISTS, the code that EnsureFolder looks for.
    if (!location || !(location->status ? Fail(ERROR_ALREADY_EXISTS) : MayChange(location->onCard))) {
        return false;
    }
    return mkdirat(location->folder.Get(), location->name.c_str(), ACCESSPERMS) == 0 || FailWithErrno();
}

bool RemoveDirectory(std::u16string_view path) {
    const std::optional<Location> location = LocateChangeable(path);
    return location && (unlinkat(location->folder.Get(), location->name.c_str(), AT_REMOVEDIR) == 0 || FailWithErrno());
}

bool DeleteFile(std::u16string_view path) {
    const std::optional<Location> location = LocateChangeable(path);
    if (!location || !MayDeleteAsFile(*location->status)) {
        return false;
    }
    if (unlinkat(location->folder.Get(), location->name.c_str(), 0) != 0) {
        return FailWithErrno();
    }
    // The size was read before the deletion and is returned only once the host has removed the
    // file.
    ReturnSpace(location->status->stx_size);
    return true;
}

bool MoveFile(std::u16string_view from, std::u16string_view to, IfExists ifExists) {
    const std::optional<Location> source = LocateChangeable(from);
    const std::optional<Location> target = source ? Locate(to) : std::nullopt;
    if (!target) {
        return false;
    }
    // Past this check both paths are on one storage, so the MayChange that LocateChangeable asked
    // for the source holds for the target too.
    if (source->onCard != target->onCard) {
        return Fail(ERROR_NOT_SUPPORTED);
    }
    if (target->status &&
        !(ifExists == IfExists::Fail ? Fail(ERROR_ALREADY_EXISTS) : MayDeleteAsFile(*target->status))) {
        return false;
    }
    if (renameat(source->folder.Get(), source->name.c_str(), target->folder.Get(), target->name.c_str()) != 0) {
        return FailWithErrno();
    }
    // A replaced file of 500 bytes gives back 500, while the moved one keeps the room it has.
    // Renaming a file to its own path removes nothing, so nothing is returned.
    if (target->status && target->relativePath != source->relativePath) {
        ReturnSpace(target->status->stx_size);
    }
    return true;
}

bool CopyFile(std::u16string_view from, std::u16string_view to, IfExists ifExists) {
    // Checked here because WriteWholeFile always replaces. The contents pass through memory, so a
    // copy, unlike MoveFile, can go from one storage to the other; the attributes do not come
    // along.
    if (ifExists == IfExists::Fail && GetFileAttributes(to)) {
        return Fail(ERROR_FILE_EXISTS);
    }
    const std::optional<std::vector<BYTE>> contents = ReadWholeFile(from);
    return contents && WriteWholeFile(to, *contents);
}

std::vector<WIN32_FIND_DATA> FindFiles(std::u16string_view pattern) {
    // For "\Photos\*.jpg" this is 8: the folder is "\Photos\" and the name "*.jpg". Without a
    // separator, npos + 1 gives 0 and the root is searched.
    const std::size_t nameStart = pattern.find_last_of(u"\\/") + 1;
    const std::u16string_view name = pattern.substr(nameStart);
    if (name.find_first_of(u"*?") == std::u16string_view::npos) {
        return FindByName(pattern);
    }
    const std::optional<Location> folder = LocateExisting(nameStart == 0 ? u"\\" : pattern.substr(0, nameStart));
    // Taken literally, "*.*" would demand a dot and miss a name such as "README".
    return folder ? FindInFolder(*folder, name == u"*.*" ? u"*" : name) : std::vector<WIN32_FIND_DATA>();
}

std::optional<WIN32_FIND_DATA> FindFirstFile(std::u16string_view pattern) {
    std::vector<WIN32_FIND_DATA> matches = FindFiles(pattern);
    return matches.empty() ? std::nullopt : std::optional(std::move(matches.front()));
}

std::vector<WIN32_FIND_DATA> FindFlashCards() {
    return FindByName(kStorageCardName);
}

std::optional<DiskSpace> GetDiskFreeSpaceEx(std::u16string_view folder) {
    const std::optional<Location> location = LocateExisting(folder.empty() ? u"\\" : folder);
    struct statvfs host {};
    if (!location || (fstatvfs(location->folder.Get(), &host) != 0 && !FailWithErrno())) {
        return std::nullopt;
    }
    // A simulated amount goes before the host's. The total is raised to at least the free amount:
    // 8 GB simulated on a host disk of 4 GB give a total of 8 GB.
    const ULONGLONG free = ReadHardware().freeSpace.value_or(ULONGLONG{host.f_bavail} * host.f_frsize);
    return DiskSpace{.totalBytes = std::max(free, ULONGLONG{host.f_blocks} * host.f_frsize), .freeBytes = free};
}

std::u16string SHGetSpecialFolderPath(CSIDL folder) {
    return folder == CSIDL_PERSONAL ? u"\\My Documents" : u"\\Windows";
}

std::u16string SHGetDisplayName(std::u16string_view path) {
    const std::vector<WIN32_FIND_DATA> found = FindByName(path);
    return found.empty() ? u"" : found.front().cFileName;
}

std::optional<std::string> platform::HostPathOf(std::u16string_view path) {
    const std::optional<Location> location = LocateExisting(path);
    // Joined without a separator, so relativePath has to bring its own; for the root it is empty,
    // which leaves the files folder itself.
    return location ? std::optional(FilesFolder().string() + location->relativePath) : std::nullopt;
}

std::u16string_view platform::FileNameOf(std::u16string_view path) {
    // A path without a separator is returned whole, since npos + 1 is 0; one that ends in a
    // separator gives an empty name.
    return path.substr(path.find_last_of(u"\\/") + 1);
}

bool platform::EnsureFolder(std::u16string_view path) {
    return CreateDirectory(path) || GetLastError() == ERROR_ALREADY_EXISTS;
}
