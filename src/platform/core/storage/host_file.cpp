/*
 * Opens, reads, writes and locks files of the host, through standard streams for contents and
 * system calls for descriptors and locks.
 */
#include "platform/core/storage/host_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "platform/core/phone_folder.h"

namespace platform {

UniqueFd OpenPhoneState(std::string_view name, int extraFlags) {
    return UniqueFd(open((PhoneFolder() / name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | extraFlags, S_IRUSR | S_IWUSR));
}

std::optional<std::string> ReadHostFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream contents;
    // An empty file sets the fail bit of the target stream, but the result is still an empty
    // string and not none.
    contents << file.rdbuf();
    return std::move(contents).str();
}

bool WriteHostFile(const std::filesystem::path& path, std::string_view contents) {
    std::ofstream file(path, std::ios::binary);
    file << contents;
    // Closing writes out what is still buffered, so only after it does the stream's state tell of
    // a full disk.
    file.close();
    return !file.fail();
}

std::vector<std::string> ReadHostLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    // A last line without its line end sets eof and is left out: "a\nb" gives only "a".
    for (std::string line; std::getline(file, line) && !file.eof();) {
        lines.push_back(line);
    }
    return lines;
}

// Keeps just the descriptor's number, so the file must stay open for as long as the lock lives. A
// wait that a signal interrupts is begun again.
HostFileLock::HostFileLock(const UniqueFd& file, Mode mode) : m_file(file.Get()) {
    while (flock(m_file, mode == Mode::Shared ? LOCK_SH : LOCK_EX) != 0 && errno == EINTR) {
    }
}

HostFileLock::~HostFileLock() {
    flock(m_file, LOCK_UN);
}

}  // namespace platform
