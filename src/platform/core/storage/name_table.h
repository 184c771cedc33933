#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/core/text.h"

namespace platform {

/// Functions by names that ignore case. Any thread may use it.
template <typename FunctionPointer>
class NameTable {
public:
    void Set(std::u16string_view name, FunctionPointer function) {
        const std::lock_guard lock(m_mutex);
        m_functions[ToLower(name)] = function;
    }

    /// Null for an unknown name.
    FunctionPointer Find(std::u16string_view name) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_functions.find(ToLower(name));
        return found != m_functions.end() ? found->second : nullptr;
    }

private:
    std::mutex m_mutex;
    std::map<std::u16string, FunctionPointer> m_functions;
};

}  // namespace platform
