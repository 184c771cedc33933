#include "capture/graph/property_bag.h"

#include <new>

HRESULT CPropertyBag::Read(std::u16string_view name, VARIANT& value) {
    if (const auto found = m_values.find(name); found != m_values.end()) {
        value = found->second;
    }
    return S_OK;
}

HRESULT CPropertyBag::Write(std::u16string_view name, const VARIANT& value) {
    try {
        m_values.insert_or_assign(std::u16string(name), value);
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

void* CPropertyBag::FindInterface(const IID& iid) {
    return iid == IPropertyBag::kIid ? static_cast<IPropertyBag*>(this) : nullptr;
}
