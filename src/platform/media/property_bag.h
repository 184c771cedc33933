// Named values, by which a filter is told what device to open.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/com.h"
#include "platform/media/media_type.h"

/// Empty, a 16-bit signed number, a 32-bit unsigned number, or a text.
using VARIANT = std::variant<std::monostate, std::int16_t, DWORD, std::u16string>;

struct IPropertyBag : IUnknown {
    static constexpr IID kIid = MediaGuid(0x220);

    virtual HRESULT Read(std::u16string_view name, VARIANT& value) = 0;
    virtual HRESULT Write(std::u16string_view name, const VARIANT& value) = 0;
};

struct IPersistPropertyBag : IUnknown {
    static constexpr IID kIid = MediaGuid(0x221);

    /// Keeps no reference to the bag. The audio capture filter needs none and takes null.
    virtual HRESULT Load(IPropertyBag* bag) = 0;
};
