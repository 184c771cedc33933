#pragma once

#include <memory>

namespace platform {

/// Keeps a watch alive. Once it is destroyed or reset, its callback is not running and never runs again; only the
/// callback itself may end its own subscription and run on to its end. So do not end one while holding a lock that
/// the callback takes.
class [[nodiscard]] Subscription {
public:
    /// What a source of changes keeps for one watcher. Its destructor ends the watch.
    class Watch {
    public:
        virtual ~Watch() = default;
    };

    Subscription() = default;
    explicit Subscription(std::unique_ptr<Watch> watch) : m_watch(std::move(watch)) {}

    void Reset() { m_watch.reset(); }
    explicit operator bool() const { return m_watch != nullptr; }

private:
    std::unique_ptr<Watch> m_watch;
};

}  // namespace platform
