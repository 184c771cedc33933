// Small helpers for the host's own files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/unique_fd.h"

namespace platform {

/// Opens one of the simulation's own files in the phone's folder, making it if need be. Empty on failure.
UniqueFd OpenPhoneState(std::string_view name, int extraFlags = 0);

std::optional<std::string> ReadHostFile(const std::filesystem::path& path);
[[nodiscard]] bool WriteHostFile(const std::filesystem::path& path, std::string_view contents);

/// Only the lines that have their line end, and without it. None for a file that cannot be read.
std::vector<std::string> ReadHostLines(const std::filesystem::path& path);

/// Holds a lock on an open file or folder against other programs. The host ends it when its holder is killed.
class HostFileLock {
public:
    enum class Mode { Shared, Exclusive };

    HostFileLock(const UniqueFd& file, Mode mode);
    ~HostFileLock();
    HostFileLock(const HostFileLock&) = delete;
    HostFileLock& operator=(const HostFileLock&) = delete;

private:
    int m_file;
};

}  // namespace platform
