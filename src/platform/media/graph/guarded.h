#pragma once

#include <mutex>

namespace platform {

/// Settings that one thread changes while another takes copies of them.
template <typename Value>
class Guarded {
public:
    Value Copy() const {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }

    /// Gives what `change` gives.
    template <typename Change>
    auto Update(Change change) {
        const std::lock_guard lock(m_mutex);
        return change(m_value);
    }

    template <typename Field, typename NewValue>
    void Set(Field Value::*field, NewValue&& value) {
        const std::lock_guard lock(m_mutex);
        m_value.*field = std::forward<NewValue>(value);
    }

private:
    mutable std::mutex m_mutex;
    Value m_value;
};

}  // namespace platform
