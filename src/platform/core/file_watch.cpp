#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <map>
#include <thread>

#include "platform/core/debug_output.h"
#include "platform/core/file_system.h"
#include "platform/core/phone_folder.h"
#include "platform/core/storage/inotify.h"
#include "platform/core/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Kind = FileChange::Kind;

constexpr std::uint32_t kWatchedEvents =
    IN_CREATE | IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR | IN_DONT_FOLLOW;

std::u16string PhonePathOf(const fs::path& hostPath) {
    std::u16string path = ToUtf16(std::string_view(hostPath.native()).substr(FilesFolder().native().size()));
    std::ranges::replace(path, u'/', u'\\');
    return path;
}

class FileWatch final : public Subscription::Watch {
public:
    explicit FileWatch(std::function<void(const FileChange&)> onChange) : m_onChange(std::move(onChange)) {
        WatchTree(FilesFolder());
        if (m_folders.empty()) {
            TellUser("the host has no file watches left, so changes to the phone's files go unnoticed");
        }
        m_thread = std::thread([this] { Run(); });
    }

    ~FileWatch() override {
        eventfd_write(m_stop.Get(), 1);
        m_thread.join();
    }

private:
    /// Gives the files that are in it already.
    std::vector<fs::path> WatchTree(const fs::path& top) {
        std::vector<fs::path> files;
        WatchFolder(top);
        std::error_code error;
        for (fs::recursive_directory_iterator entry(top, error); !error && entry != end(entry);
             entry.increment(error)) {
            if (std::error_code gone; entry->is_directory(gone)) {
                WatchFolder(entry->path());
            } else {
                files.push_back(entry->path());
            }
        }
        return files;
    }

    void WatchFolder(const fs::path& folder) {
        if (const int watch = m_inotify.Add(folder, kWatchedEvents); watch >= 0) {
            m_folders[watch] = folder;
        }
    }

    void Run() {
        BlockSignalsOnThisThread();
        pollfd waits[] = {{.fd = m_stop.Get(), .events = POLLIN}, {.fd = m_inotify.Descriptor(), .events = POLLIN}};
        while (poll(waits, std::size(waits), -1) < 0 || waits[0].revents == 0) {
            const std::vector<Inotify::Event> events = m_inotify.TakeEvents();
            for (std::span rest(events); !rest.empty();) {
                rest = rest.subspan(Report(rest));
            }
        }
    }

    /// Gives how many of the events it has dealt with: a renaming comes as two.
    std::size_t Report(std::span<const Inotify::Event> events) {
        const Inotify::Event& event = events.front();
        if (events.size() > 1 && IsRenaming(event, events[1])) {
            m_onChange({Kind::Renamed, PhonePathOf(HostPath(event)), PhonePathOf(HostPath(events[1]))});
            return 2;
        }
        if ((event.mask & IN_IGNORED) != 0) {
            m_folders.erase(event.watch);
        } else if (m_folders.contains(event.watch)) {
            ReportOne(event);
        }
        return 1;
    }

    void ReportOne(const Inotify::Event& event) {
        const bool appears = (event.mask & (IN_CREATE | IN_MOVED_TO)) != 0;
        if ((event.mask & IN_ISDIR) == 0) {
            const Kind otherwise = (event.mask & IN_CLOSE_WRITE) != 0 ? Kind::Updated : Kind::Deleted;
            m_onChange({appears ? Kind::Created : otherwise, PhonePathOf(HostPath(event))});
        } else if (appears) {
            for (const fs::path& file : WatchTree(HostPath(event))) {
                m_onChange({Kind::Created, PhonePathOf(file)});
            }
        }
    }

    bool IsRenaming(const Inotify::Event& from, const Inotify::Event& to) const {
        return from.mask == IN_MOVED_FROM && to.mask == IN_MOVED_TO && from.cookie == to.cookie &&
               m_folders.contains(from.watch) && m_folders.contains(to.watch);
    }

    fs::path HostPath(const Inotify::Event& event) const { return m_folders.at(event.watch) / event.name; }

    std::function<void(const FileChange&)> m_onChange;
    Inotify m_inotify;
    std::map<int, fs::path> m_folders;
    UniqueFd m_stop{eventfd(0, EFD_CLOEXEC)};
    std::thread m_thread;
};

}  // namespace

Subscription WatchFiles(std::function<void(const FileChange&)> onChange) {
    return Subscription(std::make_unique<FileWatch>(std::move(onChange)));
}

}  // namespace platform
