// The phone's contacts and their pictures.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/com.h"

/// Names a contact.
using CEOID = DWORD;

inline constexpr DWORD PIMPR_PICTURE = 0x00FF0064;

/// The new bytes of a property.
struct IStream : IUnknown {
    static constexpr IID kIid{0x0000000C, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    virtual HRESULT Write(std::span<const BYTE> bytes) = 0;
    /// Hands what was written to the item, which keeps it once it is saved.
    virtual HRESULT Commit() = 0;
};

struct IItem : IUnknown {
    static constexpr IID kIid{0xFB8998D0, 0x38F0, 0x4D12, {0xAC, 0x56, 0x4E, 0xC8, 0xFC, 0xE9, 0xF3, 0xD5}};

    /// Only PIMPR_PICTURE, with an access that includes GENERIC_WRITE.
    virtual HRESULT OpenProperty(DWORD property, DWORD access, ComPtr<IStream>& stream) = 0;
    virtual HRESULT Save() = 0;
};

struct IPOutlookApp : IUnknown {
    static constexpr IID kIid{0x05058F22, 0x20BE, 0x11D2, {0x8F, 0x18, 0x00, 0x00, 0xF8, 0x7A, 0x43, 0x35}};

    virtual HRESULT Logon() = 0;
    virtual HRESULT Logoff() = 0;
    /// Only while logged on. The object has the interface IItem.
    virtual HRESULT GetItemFromOid(CEOID contact, ComPtr<IUnknown>& item) = 0;
};

/// Makes an IPOutlookApp.
inline constexpr CLSID CLSID_Application{0x05058F23, 0x20BE, 0x11D2, {0x8F, 0x18, 0x00, 0x00, 0xF8, 0x7A, 0x43, 0x35}};

namespace platform {

struct Contact {
    CEOID id = 0;
    std::u16string name;
};

/// In the order of their ids.
std::vector<Contact> ListContacts();

/// Where the contact's picture is kept, once it has one.
std::u16string ContactPicturePath(CEOID contact);

bool RegisterContactClasses();
inline const bool kContactClassesRegistered = RegisterContactClasses();

}  // namespace platform
