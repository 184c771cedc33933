/*
 * Offers the phone's contacts, kept in the registry, through an Outlook-like COM object, and lets
 * a caller replace a contact's picture. After Logon, GetItemFromOid yields a ContactItem, whose
 * OpenProperty yields a PictureStream. Bytes move in three steps: Write gathers them in the
 * stream, Commit copies them to the item, and Save writes the file. Leaving out Commit or Save
 * leaves the file as it was.
 */
#include "platform/devices/contacts.h"

#include <algorithm>
#include <optional>

#include "platform/core/com_object.h"
#include "platform/core/errors.h"
#include "platform/core/file.h"
#include "platform/core/file_system.h"
#include "platform/core/journal.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"

namespace platform {
namespace {

/// Under HKEY_CURRENT_USER: one subkey for each contact, named by its id, with the text "Name".
constexpr std::u16string_view kContactsKey = u"Software\\Ombrix\\Contacts";
constexpr std::u16string_view kPictureFolder = u"\\Contacts";

class ContactItem final : public ComObject<IItem> {
public:
    explicit ContactItem(Contact contact) : m_contact(std::move(contact)) {}

    HRESULT OpenProperty(DWORD property, DWORD access, ComPtr<IStream>& stream) override;

    HRESULT Save() override {
        // Nothing was committed since the last successful Save, so there is nothing to write and
        // that counts as success.
        if (!m_newPicture) {
            return S_OK;
        }
        // On failure m_newPicture is kept, so a caller can try Save again.
        if (!EnsureFolder(kPictureFolder) || !WriteWholeFile(ContactPicturePath(m_contact.id), *m_newPicture)) {
            return HRESULT_FROM_WIN32(ERROR_WRITE_FAULT);
        }
        Journal(u"contact %u \"%s\" picture bytes %u", m_contact.id, m_contact.name, m_newPicture->size());
        m_newPicture.reset();
        return S_OK;
    }

    // Replaces a picture that was committed earlier but not yet saved.
    void SetPicture(const std::vector<BYTE>& picture) { m_newPicture = picture; }

private:
    const Contact m_contact;
    std::optional<std::vector<BYTE>> m_newPicture;
};

class PictureStream final : public ComObject<IStream> {
public:
    explicit PictureStream(ContactItem* item) : m_item(item) {}

    HRESULT Write(std::span<const BYTE> bytes) override {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return S_OK;
    }

    HRESULT Commit() override {
        // Hands over all bytes written so far, and keeps them: a further Write and Commit deliver
        // the longer whole.
        m_item->SetPicture(m_bytes);
        return S_OK;
    }

private:
    // Holds a reference, so the item outlives a caller who releases it before the stream.
    const ComPtr<ContactItem> m_item;
    std::vector<BYTE> m_bytes;
};

// Defined below PictureStream, whose full type it needs. Only the picture can be opened, and only
// with write access; each call gives a new, empty stream.
HRESULT ContactItem::OpenProperty(DWORD property, DWORD access, ComPtr<IStream>& stream) {
    if (property != PIMPR_PICTURE || (access & GENERIC_WRITE) == 0) {
        return E_INVALIDARG;
    }
    stream = MakeComObject<PictureStream>(this);
    return S_OK;
}

class OutlookApplication final : public ComObject<IPOutlookApp> {
public:
    HRESULT Logon() override {
        m_isLoggedOn = true;
        return S_OK;
    }

    // S_FALSE tells that nobody was logged on.
    HRESULT Logoff() override { return std::exchange(m_isLoggedOn, false) ? S_OK : S_FALSE; }

    HRESULT GetItemFromOid(CEOID contact, ComPtr<IUnknown>& item) override {
        if (!m_isLoggedOn) {
            return E_UNEXPECTED;
        }
        // Read afresh at each call, so changes in the registry are seen; the item keeps its own
        // copy of the contact.
        const std::vector<Contact> contacts = ListContacts();
        const auto found = std::ranges::find(contacts, contact, &Contact::id);
        if (found == contacts.end()) {
            return E_INVALIDARG;
        }
        item = MakeComObject<ContactItem>(*found);
        return S_OK;
    }

private:
    bool m_isLoggedOn = false;
};

}  // namespace

std::vector<Contact> ListContacts() {
    const RegKey store = RegKey(HKEY_CURRENT_USER).Below(kContactsKey);
    std::vector<Contact> contacts;
    std::u16string keyName;
    for (DWORD index = 0; RegEnumKeyEx(store, index, keyName) == ERROR_SUCCESS; ++index) {
        const auto id = ParseLeadingInt(keyName);
        const auto name = RegistryGetString(HKEY_CURRENT_USER, Format(u"%s\\%s", kContactsKey, keyName), u"Name");
        // A subkey without a numeric name or without a "Name" text is passed over, and the listing
        // goes on.
        if (id && name) {
            contacts.push_back({static_cast<CEOID>(*id), *name});
        }
    }
    // Ordered by id, not by name; the chooser shows its rows in this order.
    std::ranges::sort(contacts, {}, &Contact::id);
    return contacts;
}

std::u16string ContactPicturePath(CEOID contact) {
    // Contact 7 gives "\Contacts\7.jpg".
    return Format(u"%s\\%u.jpg", kPictureFolder, contact);
}

bool RegisterContactClasses() {
    RegisterComClass<OutlookApplication>(CLSID_Application);
    return true;
}

}  // namespace platform
