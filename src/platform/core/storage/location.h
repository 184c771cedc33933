// From a path of the phone to the host's file, without ever leaving the phone.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/unique_fd.h"

namespace platform {

using HostStatus = struct statx;

/// An entry of a folder, which may or may not exist.
struct Location {
    UniqueFd folder;
    std::string name;                  ///< As the host spells it; "." for the root.
    std::string relativePath;          ///< Below the root, as the host spells it.
    std::optional<HostStatus> status;  ///< Only of a file or folder that exists.
    bool onCard = false;
    bool isStorageRoot = false;  ///< The root itself or the card's folder.

    bool IsFolder() const { return status && S_ISDIR(status->stx_mode); }
};

/// None, with the last error set, when a folder on the way is missing or the path is no file's.
std::optional<Location> Locate(std::u16string_view path);
/// None also when nothing has that name.
std::optional<Location> LocateExisting(std::u16string_view path);

/// Of an entry of a folder, or with an empty name of the open file itself. Links are not followed.
std::optional<HostStatus> StatusOf(const UniqueFd& folder, const std::string& name = {});
/// The host's links, pipes and devices do not exist for the phone.
bool IsFileOrFolder(const HostStatus& status);

/// Empty, with the last error set, unless the location is a folder.
UniqueFd OpenFolder(const Location& location);
/// Without "." and "..".
std::vector<std::string> NamesIn(const UniqueFd& folder);

// Read-only is kept as the lack of write permission, and hidden as the sticky bit, which every file system of the
// host keeps and which means nothing to a file there.
DWORD AttributesOf(const HostStatus& status, bool isCardFolder = false);
mode_t ModeWithAttributes(mode_t mode, DWORD attributes);

FileTimes TimesOf(const HostStatus& status);

/// False, after making the host's errno the last error.
bool FailWithErrno();

}  // namespace platform
