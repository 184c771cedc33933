#pragma once

#include "platform/core/kernel_object.h"
#include "platform/core/thread.h"
#include "platform/core/waiting.h"

namespace platform {

/// What threads and processes have in common: they end with a code, and are signalled from then on.
class Task : public KernelObject {
public:
    int WaitDescriptor() const override { return m_ended.Descriptor(); }
    bool TryAcquire() override { return m_ended.IsSet(); }

    DWORD ExitCode() const { return m_exitCode; }

    void End(DWORD exitCode) {
        m_exitCode = exitCode;
        m_ended.Set();
    }

private:
    PollableFlag m_ended;
    std::atomic<DWORD> m_exitCode = STILL_ACTIVE;
};

}  // namespace platform
