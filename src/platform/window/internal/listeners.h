#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/subscription.h"

namespace platform {

/// The callbacks that want to hear of something. It must outlive their subscriptions. Any thread may call.
template <typename... Arguments>
class Listeners {
public:
    Subscription Add(std::function<void(Arguments...)> callback) {
        auto listener = std::make_shared<Listener>();
        listener->callback = std::move(callback);
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_listeners, [](const auto& known) { return known.expired(); });
        m_listeners.push_back(listener);
        return Subscription(std::make_unique<Watch>(std::move(listener)));
    }

    void Notify(Arguments... arguments) {
        for (const auto& known : Snapshot()) {
            if (const auto listener = known.lock()) {
                const std::lock_guard lock(listener->running);
                if (listener->wanted) {
                    listener->callback(arguments...);
                }
            }
        }
    }

private:
    struct Listener {
        std::function<void(Arguments...)> callback;
        std::recursive_mutex running;
        bool wanted = true;
    };

    class Watch final : public Subscription::Watch {
    public:
        explicit Watch(std::shared_ptr<Listener> listener) : m_listener(std::move(listener)) {}
        ~Watch() override {
            const std::lock_guard lock(m_listener->running);
            m_listener->wanted = false;
        }

    private:
        std::shared_ptr<Listener> m_listener;
    };

    std::vector<std::weak_ptr<Listener>> Snapshot() {
        const std::lock_guard lock(m_mutex);
        return m_listeners;
    }

    std::mutex m_mutex;
    std::vector<std::weak_ptr<Listener>> m_listeners;
};

}  // namespace platform
