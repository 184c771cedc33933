// What stands behind a handle. For the platform's own use: a new kind of object derives from KernelObject.
#pragma once

#include <memory>

#include "platform/core/errors.h"
#include "platform/core/handle.h"

namespace platform {

class KernelObject {
public:
    KernelObject() = default;
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;
    /// Runs outside the handle table's lock, so it may close other handles.
    virtual ~KernelObject() = default;

    /// Called by CloseHandle, whose result it becomes. For objects whose closing can fail.
    virtual bool OnClose() { return true; }

    /// A host descriptor that is readable while the object is signalled; negative when it cannot be waited for.
    virtual int WaitDescriptor() const { return -1; }

    /// Called by a wait that found the descriptor readable. False when another waiter was faster.
    virtual bool TryAcquire() { return true; }
};

/// Enters the object into the process's handle table. Usable before and after main.
UniqueHandle AddHandle(std::shared_ptr<KernelObject> object);

/// Null for a handle that is not open.
std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle);

/// How many are open in this process.
std::size_t CountHandles();

/// Null, with ERROR_INVALID_HANDLE, for a handle that is not open or is of another kind.
template <typename Object>
std::shared_ptr<Object> ObjectFromHandle(HANDLE handle) {
    auto object = std::dynamic_pointer_cast<Object>(FindKernelObject(handle));
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return object;
}

}  // namespace platform
