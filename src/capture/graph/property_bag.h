#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/com_object.h"
#include "platform/media/property_bag.h"

/// Just enough of a property bag to tell the capture filter its device. Names are case-sensitive.
class CPropertyBag : public ComObject<IPropertyBag> {
public:
    /// A name that was never written succeeds and leaves the value alone.
    HRESULT Read(std::u16string_view name, VARIANT& value) override;
    HRESULT Write(std::u16string_view name, const VARIANT& value) override;

protected:
    /// Offers IPropertyBag alone, not even IUnknown.
    void* FindInterface(const IID& iid) override;

private:
    std::map<std::u16string, VARIANT, std::less<>> m_values;
};
