/*
 * Wakes every subscribed program by touching the times of one file in the phone's folder. Inotify
 * reports the touch as an attribute change to a watching thread in each subscribed program, which
 * then runs that program's checks one after another. The thread's list holds listeners weakly and
 * the subscription owns them, so dropping the subscription is what ends a check.
 */
#include "platform/core/storage/change_signal.h"

#include <poll.h>
#include <sys/stat.h>

#include <mutex>
#include <thread>

#include "platform/core/immortal.h"
#include "platform/core/phone_folder.h"
#include "platform/core/storage/host_file.h"
#include "platform/core/storage/inotify.h"

namespace platform {
namespace {

/// An empty file, whose times are touched for each announcement.
constexpr std::string_view kSignalName = "changed";

const UniqueFd& SignalFile() {
    struct Signal {
        UniqueFd file = OpenPhoneState(kSignalName);
    };
    return Immortal<Signal>().file;
}

struct Listener {
    std::function<void()> check;
    std::recursive_mutex running;  ///< Recursive, so that a check may end its own subscription.
    bool ended = false;
};

class ListenerWatch final : public Subscription::Watch {
public:
    explicit ListenerWatch(std::shared_ptr<Listener> listener) : m_listener(std::move(listener)) {}
    ~ListenerWatch() override {
        // Waits out a check that is running on the watching thread. Once this returns on another
        // thread, the check will not run again, so what it refers to may go.
        const std::lock_guard lock(m_listener->running);
        m_listener->ended = true;
    }

private:
    std::shared_ptr<Listener> m_listener;
};

class WatchingThread {
public:
    WatchingThread() {
        // The file has to exist before a watch can be put on its path.
        SignalFile();
        const bool canSleep = m_inotify.Add(PhoneFolder() / kSignalName, IN_ATTRIB) >= 0;
        // The detached thread goes on using this object, which therefore must never be destroyed.
        std::thread([this, canSleep] { Run(canSleep); }).detach();
    }

    void Add(const std::shared_ptr<Listener>& listener) {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_listeners, [](const auto& each) { return each.expired(); });
        m_listeners.push_back(listener);
    }

private:
    [[noreturn]] void Run(bool canSleep) {
        // Where the user's share of the host's watches is used up, looking now and then has to do.
        constexpr int kLookPeriodMs = 50;
        BlockSignalsOnThisThread();
        for (;;) {
            pollfd changes{.fd = m_inotify.Descriptor(), .events = POLLIN};
            poll(&changes, 1, canSleep ? -1 : kLookPeriodMs);
            // Left unread, the events would keep the descriptor readable and poll would return at
            // once. Taking them before the checks means that an announcement made during a check
            // brings another round.
            m_inotify.TakeEvents();
            for (const std::weak_ptr<Listener>& each : Listeners()) {
                Check(each.lock());
            }
        }
    }

    static void Check(const std::shared_ptr<Listener>& listener) {
        if (listener) {
            const std::lock_guard lock(listener->running);
            // The thread may have taken its strong reference just before the subscription ended,
            // so the pointer alone does not prove that the check is still wanted.
            if (!listener->ended) {
                listener->check();
            }
        }
    }

    std::vector<std::weak_ptr<Listener>> Listeners() {
        // Hands out a copy, so that no check runs under this mutex and a check may itself
        // subscribe.
        const std::lock_guard lock(m_mutex);
        return m_listeners;
    }

    Inotify m_inotify;
    std::mutex m_mutex;
    std::vector<std::weak_ptr<Listener>> m_listeners;
};

}  // namespace

void AnnounceChange() {
    futimens(SignalFile().Get(), nullptr);
}

Subscription CheckOnChange(std::function<void()> check) {
    auto listener = std::make_shared<Listener>();
    listener->check = std::move(check);
    Immortal<WatchingThread>().Add(listener);
    // Covers a change between the caller's look at the state and now.
    AnnounceChange();
    return Subscription(std::make_unique<ListenerWatch>(std::move(listener)));
}

}  // namespace platform
