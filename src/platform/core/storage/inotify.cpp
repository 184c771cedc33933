/*
 * Decodes the records of one inotify descriptor into events, and keeps chosen signals away from
 * the thread that waits for them.
 */
#include "platform/core/storage/inotify.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

namespace platform {

// Without IN_NONBLOCK the read loop in TakeEvents would wait once the queue is empty, instead of
// ending.
Inotify::Inotify() : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

int Inotify::Add(const std::filesystem::path& path, std::uint32_t mask) {
    return inotify_add_watch(m_fd.Get(), path.c_str(), mask);
}

std::vector<Inotify::Event> Inotify::TakeEvents() {
    constexpr std::size_t kBufferBytes = 4096;
    std::vector<Event> events;
    char buffer[kBufferBytes];
    for (ssize_t length = 0; (length = read(m_fd.Get(), buffer, sizeof buffer)) > 0;) {
        for (const char* next = buffer; next < buffer + length;) {
            inotify_event header;
            // Copied out, because the character buffer promises no alignment for the header.
            std::memcpy(&header, next, sizeof header);
            next += sizeof header;
            // The host pads the name with zeros up to len, so the length is cut at the first one.
            // An event on the watched path itself has len 0 and an empty name.
            events.push_back({header.wd, header.mask, header.cookie, std::string(next, strnlen(next, header.len))});
            next += header.len;
        }
    }
    return events;
}

void BlockSignalsOnThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int each : {SIGINT, SIGTERM, SIGHUP, SIGCHLD}) {
        sigaddset(&signals, each);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace platform
