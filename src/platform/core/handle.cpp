#include <map>
#include <mutex>

#include "platform/core/immortal.h"
#include "platform/core/kernel_object.h"

namespace platform {
namespace {

class HandleTable {
public:
    HANDLE Add(std::shared_ptr<KernelObject> object) {
        const std::lock_guard lock(m_mutex);
        const HANDLE handle(m_last += kStep);
        m_objects.emplace(handle, std::move(object));
        return handle;
    }

    std::shared_ptr<KernelObject> Find(HANDLE handle) {
        const std::lock_guard lock(m_mutex);
        const auto entry = m_objects.find(handle);
        return entry != m_objects.end() ? entry->second : nullptr;
    }

    std::shared_ptr<KernelObject> Take(HANDLE handle) {
        const std::lock_guard lock(m_mutex);
        auto entry = m_objects.extract(handle);
        return entry ? std::move(entry.mapped()) : nullptr;
    }

    std::size_t Count() {
        const std::lock_guard lock(m_mutex);
        return m_objects.size();
    }

private:
    /// Even numbers only: INVALID_HANDLE_VALUE and the current thread's handle are odd.
    static constexpr DWORD kStep = 2;

    std::mutex m_mutex;
    std::map<HANDLE, std::shared_ptr<KernelObject>> m_objects;
    DWORD m_last = 0;
};

}  // namespace

UniqueHandle AddHandle(std::shared_ptr<KernelObject> object) {
    return UniqueHandle(Immortal<HandleTable>().Add(std::move(object)));
}

std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle) {
    return Immortal<HandleTable>().Find(handle);
}

std::size_t CountHandles() {
    return Immortal<HandleTable>().Count();
}

}  // namespace platform

bool CloseHandle(HANDLE handle) {
    const auto object = platform::Immortal<platform::HandleTable>().Take(handle);
    return object ? object->OnClose() : platform::Fail(ERROR_INVALID_HANDLE);
}
