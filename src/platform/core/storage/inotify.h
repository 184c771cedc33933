#pragma once

#include <sys/inotify.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/unique_fd.h"

namespace platform {

/// The host's reports of changes to files. Each user has only a few of these to give, so programs share theirs.
class Inotify {
public:
    struct Event {
        int watch;
        std::uint32_t mask;
        std::uint32_t cookie;
        std::string name;
    };

    Inotify();

    /// Readable while events wait.
    int Descriptor() const { return m_fd.Get(); }
    /// Gives the number by which events name the path; negative on failure.
    int Add(const std::filesystem::path& path, std::uint32_t mask);
    /// Never waits.
    std::vector<Event> TakeEvents();

private:
    UniqueFd m_fd;
};

/// For a watching thread, which must not take the signals that the program's own threads wait for.
void BlockSignalsOnThisThread();

}  // namespace platform
