#pragma once

#include <utility>

/// Runs an action when the scope is left, by whichever way.
template <typename Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ~ScopeExit() {
        if (m_armed) {
            m_action();
        }
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    /// Keeps the action from running, as when the work that it would undo has succeeded.
    void Dismiss() { m_armed = false; }

private:
    Action m_action;
    bool m_armed = true;
};
