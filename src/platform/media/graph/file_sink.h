// What the image writer and the video writer have in common.
#pragma once

#include <string>

#include "platform/media/graph/filter_base.h"

namespace platform {

class FileSink : public Offering<Filter, IFileSinkFilter2> {
public:
    HRESULT SetFileName(std::u16string_view path) override {
        const std::lock_guard lock(m_mutex);
        m_target.path = path;
        return S_OK;
    }

    HRESULT SetMode(DWORD flags) override {
        const std::lock_guard lock(m_mutex);
        // Other flags are ignored, and a call without AM_FILE_OVERWRITE turns overwriting off
        // again.
        m_target.overwrite = (flags & AM_FILE_OVERWRITE) != 0;
        return S_OK;
    }

protected:
    struct Target {
        std::u16string path;
        bool overwrite = false;
    };

    // Returns a copy, so that a writer can work on one path and mode without holding the lock
    // while the setters go on.
    Target CurrentTarget() const {
        const std::lock_guard lock(m_mutex);
        return m_target;
    }

    void* FindInterface(const IID& iid) override {
        // Offering compares only with the interfaces it lists, here IFileSinkFilter2, so its base
        // needs a test of its own.
        return iid == IFileSinkFilter::kIid ? static_cast<IFileSinkFilter*>(this) : Offering::FindInterface(iid);
    }

private:
    mutable std::mutex m_mutex;
    Target m_target;
};

}  // namespace platform
