/*
 * Turns a path of the phone into an open host folder and the name of an entry in it, matching
 * names in any case and refusing links. Locate checks the path, splits it into names and tries to
 * open the folders in one host call, spelled as given. If that fails, it walks down from the root,
 * searching each folder in turn. The location keeps its folder open, so later calls can start from
 * that descriptor. The rest translates the host's status into attributes and times, and back into
 * a mode.
 */
#include "platform/core/storage/location.h"

#include <dirent.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <span>

#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/hardware.h"
#include "platform/core/phone_folder.h"
#include "platform/core/text.h"

namespace platform {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

bool IsValidName(std::u16string_view name) {
    return name.find_first_of(u":*?\"<>|") == std::u16string_view::npos &&
           std::ranges::none_of(name, [](char16_t unit) { return unit < u' '; });
}

/// The names from the root down, with "." and ".." worked out.
std::vector<std::u16string_view> NamesOnPath(std::u16string_view path) {
    std::vector<std::u16string_view> names;
    // Works on the text alone, before anything is opened: "a/./b/../c" gives a and c, even where b
    // does not exist. A ".." at the root is dropped, so no path climbs above it.
    for (const std::u16string_view name : Split(path, u"\\/")) {
        if (name != u"." && name != u"..") {
            names.push_back(name);
        } else if (name == u".." && !names.empty()) {
            names.pop_back();
        }
    }
    return names;
}

/// Points the location at the entry of its folder that has the name, in whichever case.
void FindEntry(Location& location, std::u16string_view name) {
    location.name = ToUtf8(name);
    // The exact spelling goes first: it spares listing the folder, and it wins where two entries
    // differ only in case.
    location.status = StatusOf(location.folder, location.name);
    if (!location.status) {
        // Without a match the name stays as it was asked for and the status stays empty, which is
        // how a location describes an entry that does not exist.
        for (const std::string& candidate : NamesIn(location.folder)) {
            if (EqualsNoCase(ToUtf16(candidate), name)) {
                location.name = candidate;
                location.status = StatusOf(location.folder, candidate);
                break;
            }
        }
    }
    location.relativePath.append("/").append(location.name);
}

/// From the folder that the location has open, one name at a time, each in whichever case.
std::optional<Location> WalkDown(Location location, std::span<const std::u16string_view> names) {
    for (std::size_t next = 0; next < names.size(); ++next) {
        // The first name is looked up in the folder already open. For a, b, c the walk opens a
        // before it looks for b, and b before c, but never opens c.
        if (next > 0) {
            location.folder = OpenFolder(location);
            if (!location.folder) {
                return std::nullopt;
            }
        }
        FindEntry(location, names[next]);
        // An entry that is missing passes here, and if it is not the last name then OpenFolder
        // fails on the next round.
        if (location.status && !IsFileOrFolder(*location.status)) {
            return Fail<std::optional<Location>>(ERROR_ACCESS_DENIED);
        }
    }
    return location;
}

/// The folder in one step of the host's when each of the names on its way is spelled as the host spells it, which is
/// what the walk finds first. The host refuses every link on the way, as the walk does; the names hold no separator,
/// "." or "..". Empty otherwise, whatever the reason, and the walk then decides.
UniqueFd OpenAsSpelled(const UniqueFd& root, const std::string& relativePath) {
    open_how how{.flags = kFolderFlags | O_NOFOLLOW,
                 .resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS};
    // The path is built as "/a/b", and skipping its first character makes it relative, since
    // RESOLVE_BENEATH refuses an absolute one. A kernel without this call just returns a failure,
    // and the walk does the work.
    const auto opened = syscall(SYS_openat2, root.Get(), relativePath.c_str() + 1, &how, sizeof how);
    return UniqueFd(static_cast<int>(opened));
}

/// Where the walk stands before the last name, when the folders on the way need no search: most paths are spelled
/// as they were made.
std::optional<Location> FolderAsSpelled(const UniqueFd& root, std::span<const std::u16string_view> folders) {
    std::string relativePath;
    for (const std::u16string_view name : folders) {
        relativePath.append("/").append(ToUtf8(name));
    }
    UniqueFd folder = OpenAsSpelled(root, relativePath);
    if (!folder) {
        // Sets no last error, because the walk that follows finds the reason for itself.
        return std::nullopt;
    }
    return Location{.folder = std::move(folder), .relativePath = std::move(relativePath)};
}

std::optional<Location> LocateBelowRoot(const std::vector<std::u16string_view>& names) {
    Location root{.folder = UniqueFd(open(FilesFolder().c_str(), kFolderFlags)), .name = "."};
    if (!root.folder) {
        return Fail<std::optional<Location>>(ERROR_PATH_NOT_FOUND);
    }
    if (names.empty()) {
        root.status = StatusOf(root.folder);
        return root;
    }
    // The last name is kept apart, as it may be a file or not exist at all. For a, b, c the host
    // opens a/b in one call and only c is searched for.
    const std::span<const std::u16string_view> folders = std::span(names).first(names.size() - 1);
    if (std::optional<Location> folder = folders.empty() ? std::nullopt : FolderAsSpelled(root.folder, folders)) {
        return WalkDown(std::move(*folder), std::span(names).last(1));
    }
    // Starts again from the root, either because some folder needs a search in another case or
    // because there is only one name.
    return WalkDown(std::move(root), names);
}

FILETIME ToFileTime(const statx_timestamp& time) {
    return UnixTimeToFileTime(time.tv_sec, static_cast<LONG>(time.tv_nsec));
}

}  // namespace

std::optional<Location> Locate(std::u16string_view path) {
    const std::vector<std::u16string_view> names = NamesOnPath(path);
    // MAX_PATH is 260 and counts the closing zero, so the longest path accepted has 259 units.
    if (path.size() >= MAX_PATH) {
        return Fail<std::optional<Location>>(ERROR_FILENAME_EXCED_RANGE);
    }
    if (path.empty() || !std::ranges::all_of(names, IsValidName)) {
        return Fail<std::optional<Location>>(ERROR_INVALID_NAME);
    }
    // Decided on the names after ".." is worked out, so a detour through another folder still
    // counts as the card.
    const bool onCard = !names.empty() && EqualsNoCase(names.front(), kStorageCardName);
    if (onCard && ReadHardware().card == Card::Out) {
        return Fail<std::optional<Location>>(ERROR_PATH_NOT_FOUND);
    }
    std::optional<Location> location = LocateBelowRoot(names);
    if (location) {
        location->onCard = onCard;
        // The root has no names and the card's folder has one. Another folder at the top also has
        // one name but is compared with 0, so it is no storage root.
        location->isStorageRoot = names.size() == (onCard ? 1 : 0);
    }
    return location;
}

std::optional<Location> LocateExisting(std::u16string_view path) {
    std::optional<Location> location = Locate(path);
    // Locate counts a missing last name as success, so that files can be made; here it is an
    // error.
    if (location && !location->status) {
        return Fail<std::optional<Location>>(ERROR_FILE_NOT_FOUND);
    }
    return location;
}

std::optional<HostStatus> StatusOf(const UniqueFd& folder, const std::string& name) {
    HostStatus status{};
    // AT_EMPTY_PATH makes an empty name mean the descriptor itself. The creation time is asked for
    // as an extra, which the file system may not supply.
    if (statx(folder.Get(), name.c_str(), AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME,
              &status) != 0) {
        return std::nullopt;
    }
    return status;
}

bool IsFileOrFolder(const HostStatus& status) {
    return S_ISREG(status.stx_mode) || S_ISDIR(status.stx_mode);
}

UniqueFd OpenFolder(const Location& location) {
    // The name "." opens the root itself. O_NOFOLLOW refuses an entry that has become a link since
    // its status was read.
    UniqueFd folder(openat(location.folder.Get(), location.name.c_str(), kFolderFlags | O_NOFOLLOW));
    if (!folder) {
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno));
    }
    return folder;
}

std::vector<std::string> NamesIn(const UniqueFd& folder) {
    std::vector<std::string> names;
    // Opens the folder anew, since fdopendir takes over its descriptor and reading moves its
    // position. If that fails the list is empty, with no sign of the error.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(fdopendir(openat(folder.Get(), ".", kFolderFlags)), closedir);
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        if (const std::string_view name = entry->d_name; name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    return names;
}

DWORD AttributesOf(const HostStatus& status, bool isCardFolder) {
    // A regular file of mode 0444 comes out as archive and read-only; one of mode 01644 as archive
    // and hidden.
    return (S_ISDIR(status.stx_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE) |
           ((status.stx_mode & S_IWUSR) == 0 ? FILE_ATTRIBUTE_READONLY : 0) |
           ((status.stx_mode & S_ISVTX) != 0 ? FILE_ATTRIBUTE_HIDDEN : 0) |
           (isCardFolder ? FILE_ATTRIBUTE_TEMPORARY : 0);
}

mode_t ModeWithAttributes(mode_t mode, DWORD attributes) {
    // Drops the file type, the sticky bit and the owner's write bit, then sets the last two from
    // the attributes. Mode 0644 made read-only and hidden becomes 01444.
    return (mode & ACCESSPERMS & ~S_IWUSR) | ((attributes & FILE_ATTRIBUTE_READONLY) == 0 ? S_IWUSR : 0) |
           ((attributes & FILE_ATTRIBUTE_HIDDEN) != 0 ? S_ISVTX : 0);
}

FileTimes TimesOf(const HostStatus& status) {
    // The mask tells whether the host supplied a creation time; without one the phone gets a zero
    // time.
    return {.creation = (status.stx_mask & STATX_BTIME) != 0 ? ToFileTime(status.stx_btime) : FILETIME(),
            .lastAccess = ToFileTime(status.stx_atime),
            .lastWrite = ToFileTime(status.stx_mtime)};
}

bool FailWithErrno() {
    // Has to come straight after the failed call, before another one changes errno.
    return Fail(ErrorFromErrno(errno));
}

}  // namespace platform
