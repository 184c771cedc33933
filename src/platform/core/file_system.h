// Files and folders by their paths, which follow the rules in file.h. A call that fails sets the last error.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/subscription.h"

/// None for what does not exist.
std::optional<DWORD> GetFileAttributes(std::u16string_view path);
bool SetFileAttributes(std::u16string_view path, DWORD attributes);

/// Makes one folder in an existing one; fails with ERROR_ALREADY_EXISTS when the name is taken.
bool CreateDirectory(std::u16string_view path);
/// Only an empty folder.
bool RemoveDirectory(std::u16string_view path);
/// Refuses a read-only file.
bool DeleteFile(std::u16string_view path);

enum class IfExists { Fail, Replace };
/// Renames atomically, within one storage.
bool MoveFile(std::u16string_view from, std::u16string_view to, IfExists ifExists = IfExists::Fail);
bool CopyFile(std::u16string_view from, std::u16string_view to, IfExists ifExists = IfExists::Fail);

struct WIN32_FIND_DATA {
    DWORD dwFileAttributes = 0;
    FileTimes times;
    ULONGLONG nFileSize = 0;
    std::u16string cFileName;

    bool IsDirectory() const { return (dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
};

/// What matches the path's last part, in which "?" is one character and "*" any number; "*.*" matches every name.
/// In alphabetical order, hidden files included, without "." and "..".
std::vector<WIN32_FIND_DATA> FindFiles(std::u16string_view pattern);
/// The first of FindFiles.
std::optional<WIN32_FIND_DATA> FindFirstFile(std::u16string_view pattern);
/// The folders of the storage cards that are in the phone.
std::vector<WIN32_FIND_DATA> FindFlashCards();

struct DiskSpace {
    ULONGLONG totalBytes = 0;
    ULONGLONG freeBytes = 0;
};

/// Of the storage that holds the folder, which must exist.
std::optional<DiskSpace> GetDiskFreeSpaceEx(std::u16string_view folder);

enum CSIDL { CSIDL_PERSONAL = 0x05, CSIDL_WINDOWS = 0x24 };
/// "\My Documents" or "\Windows".
std::u16string SHGetSpecialFolderPath(CSIDL folder);

/// The name under which the shell shows a file or folder: its own, in the case that it has. Empty when it is missing.
std::u16string SHGetDisplayName(std::u16string_view path);

namespace platform {

/// The card's folder in the root. While the card is out the host keeps it, but the phone neither sees it nor can make
/// it.
inline constexpr std::u16string_view kStorageCardName = u"Storage Card";

/// Where an existing file or folder is on the host, for a library or desktop program that reads it by name.
std::optional<std::string> HostPathOf(std::u16string_view path);

/// What follows the path's last separator.
std::u16string_view FileNameOf(std::u16string_view path);

/// True when the folder exists afterwards. The one above it must exist.
bool EnsureFolder(std::u16string_view path);

struct FileChange {
    enum class Kind { Created, Updated, Deleted, Renamed };

    Kind kind;
    std::u16string path;
    std::u16string newPath;  ///< Only after a renaming.
};

/// Reports what any program, the host's too, does to the phone's files (not folders), on a thread of its own.
/// Updated comes when a file that was open for writing is closed. The callback must not end its own subscription.
Subscription WatchFiles(std::function<void(const FileChange&)> onChange);

}  // namespace platform
