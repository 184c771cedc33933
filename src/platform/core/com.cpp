#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/core/com_object.h"
#include "platform/core/immortal.h"

namespace platform {
namespace {

class ClassRegistry {
public:
    void Set(const CLSID& clsid, ComFactory factory) {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_classes, [&](const Class& known) { return known.clsid == clsid; });
        m_classes.push_back({clsid, std::move(factory)});
    }

    ComFactory Find(const CLSID& clsid) {
        const std::lock_guard lock(m_mutex);
        const auto known = std::ranges::find(m_classes, clsid, &Class::clsid);
        return known != m_classes.end() ? known->factory : nullptr;
    }

private:
    struct Class {
        CLSID clsid;
        ComFactory factory;
    };

    std::mutex m_mutex;
    std::vector<Class> m_classes;
};

std::atomic<int> g_initializations = 0;

}  // namespace

void RegisterComClass(const CLSID& clsid, ComFactory factory) {
    Immortal<ClassRegistry>().Set(clsid, std::move(factory));
}

}  // namespace platform

HRESULT CoInitializeEx(DWORD model) {
    if (model != COINIT_MULTITHREADED) {
        return E_INVALIDARG;
    }
    return platform::g_initializations++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
    --platform::g_initializations;
}

HRESULT CoCreateInstance(const CLSID& clsid, const IID& iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    const platform::ComFactory factory = platform::Immortal<platform::ClassRegistry>().Find(clsid);
    if (!factory) {
        return REGDB_E_CLASSNOTREG;
    }
    ComPtr<IUnknown> created;
    const HRESULT result = factory(created);
    return FAILED(result) ? result : created->QueryInterface(iid, object);
}
