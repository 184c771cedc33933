/*
 * Carries out the registry calls on one store per process, opened at first use and guarded by a
 * mutex. Operations reach the store through Read, which refuses an empty key and turns database
 * errors into a code, or through Write, which adds a transaction and announces success. The
 * single-value helpers build a key from root and subkey and use the same calls. Watching compares
 * revisions: when a change is signalled, the value is read again and reported only if its revision
 * differs.
 */
#include "platform/core/registry.h"

#include <cstring>
#include <mutex>

#include "platform/core/bytes.h"
#include "platform/core/debug_output.h"
#include "platform/core/errors.h"
#include "platform/core/immortal.h"
#include "platform/core/storage/change_signal.h"
#include "platform/core/storage/registry_store.h"
#include "platform/core/text.h"

namespace {

using platform::RegistryStore;

// The store may be used only while the mutex is held; Read is where that happens.
struct SharedStore {
    std::mutex mutex;
    RegistryStore store;
};

SharedStore& OpenedStore() {
    try {
        return platform::Immortal<SharedStore>();
    } catch (const std::runtime_error& error) {
        platform::GiveUp(std::string("cannot open the phone's registry: ") + error.what());
    }
}

/// Runs an operation that gives an error code.
template <typename Operation>
DWORD Read(const RegKey& key, Operation operation) {
    if (!key) {
        return ERROR_INVALID_HANDLE;
    }
    SharedStore& shared = OpenedStore();
    // The mutex is not recursive. An operation must work on the store it is handed and must not
    // call a Reg function, which would lock again on the same thread.
    const std::lock_guard lock(shared.mutex);
    try {
        return operation(shared.store);
    } catch (const platform::DatabaseError& error) {
        NKDbgPrintfW(u"The registry failed at %s: %s", key.Path(), error.what());
        return ERROR_GEN_FAILURE;
    }
}

/// The same as one atomic step, which the watchers are told about.
template <typename Operation>
DWORD Write(const RegKey& key, Operation operation) {
    const DWORD result = Read(key, [&](RegistryStore& store) {
        DWORD error = ERROR_SUCCESS;
        // An error code returned by the operation is not an exception, so Transact does not learn
        // of it. Operations must therefore make their checks before they change anything.
        store.Transact([&] { error = operation(store); });
        return error;
    });
    // Announced after Read has returned, when the transaction is over and the mutex is free, so
    // that watchers who read again find the new value. A failed write announces nothing.
    if (result == ERROR_SUCCESS) {
        platform::AnnounceChange();
    }
    return result;
}

DWORD FindValue(const RegKey& key, std::u16string_view name, std::optional<RegistryStore::StoredValue>& found) {
    return Read(key, [&](RegistryStore& store) {
        found = store.FindValue(key, name);
        return found ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

/// Of type REG_NONE when it is missing.
RegValue ValueAt(HKEY root, std::u16string_view subKey, std::u16string_view name) {
    RegValue value;
    // The error code is dropped on purpose: on any failure the value stays REG_NONE, which AsDword
    // and AsText both turn into none.
    RegQueryValueEx(RegKey(root).Below(subKey), name, value);
    return value;
}

RegValue ValueOf(DWORD type, std::span<const BYTE> bytes) {
    return {type, {bytes.begin(), bytes.end()}};
}

}  // namespace

RegValue RegValue::Dword(DWORD number) {
    return ValueOf(REG_DWORD, BytesOf(number));
}

RegValue RegValue::Text(std::u16string_view text) {
    // The terminator is part of the stored bytes: "ab" takes six.
    return ValueOf(REG_SZ, BytesOfText(std::u16string(text) + u'\0'));
}

RegValue RegValue::Binary(std::span<const BYTE> bytes) {
    return ValueOf(REG_BINARY, bytes);
}

std::optional<DWORD> RegValue::AsDword() const {
    DWORD number = 0;
    if (type != REG_DWORD || data.size() != sizeof number) {
        return std::nullopt;
    }
    std::memcpy(&number, data.data(), sizeof number);
    return number;
}

std::optional<std::u16string> RegValue::AsText() const {
    if (type != REG_SZ) {
        return std::nullopt;
    }
    // The division drops an odd last byte, so seven bytes give three units. The copy goes byte by
    // byte because the data need not be aligned for char16_t.
    std::u16string units(data.size() / sizeof(char16_t), u'\0');
    std::copy_n(data.begin(), units.size() * sizeof(char16_t), reinterpret_cast<BYTE*>(units.data()));
    return std::u16string(TextIn(units));
}

RegKey::RegKey(HKEY root) : m_path(root == HKEY_LOCAL_MACHINE ? u"HKLM" : u"HKCU") {}

RegKey RegKey::Below(std::u16string_view subKey) const {
    RegKey key = *this;
    // An empty key stays empty. Appending to it would give a path without a root, which would no
    // longer be refused as an invalid handle.
    if (key) {
        for (const std::u16string_view name : Split(subKey, u"\\")) {
            key.m_path.append(1, u'\\').append(name);
        }
    }
    return key;
}

DWORD RegOpenKeyEx(const RegKey& parent, std::u16string_view subKey, RegKey& opened) {
    // A copy made before the result is written, so parent and opened may be the same object.
    const RegKey key = parent.Below(subKey);
    const DWORD result =
        Read(key, [&](RegistryStore& store) { return store.HasKey(key) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND; });
    opened = result == ERROR_SUCCESS ? key : RegKey();
    return result;
}

DWORD RegCreateKeyEx(const RegKey& parent, std::u16string_view subKey, RegKey& opened, bool* wasCreated) {
    const RegKey key = parent.Below(subKey);
    bool created = false;
    // Opening first spares an existing key the write and its announcement. Another program may
    // make the key between this and the write, so what CreateKey reports inside the transaction
    // decides whether it was created here.
    DWORD result = RegOpenKeyEx(key, {}, opened);
    if (result == ERROR_FILE_NOT_FOUND) {
        result = Write(key, [&](RegistryStore& store) {
            created = store.CreateKey(key);
            return ERROR_SUCCESS;
        });
        opened = result == ERROR_SUCCESS ? key : RegKey();
    }
    if (wasCreated != nullptr) {
        *wasCreated = created && opened;
    }
    return result;
}

DWORD RegDeleteKey(const RegKey& parent, std::u16string_view subKey) {
    const RegKey key = parent.Below(subKey);
    return Write(key, [&](RegistryStore& store) {
        // A path without a backslash is a root: "HKLM" is refused, while "HKLM\System" may be
        // deleted.
        const bool isRoot = key.Path().find(u'\\') == std::u16string::npos;
        if (isRoot || !store.HasKey(key)) {
            return isRoot ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND;
        }
        store.DeleteKey(key);
        return ERROR_SUCCESS;
    });
}

DWORD RegQueryValueEx(const RegKey& key, std::u16string_view name, RegValue& value) {
    std::optional<RegistryStore::StoredValue> found;
    const DWORD result = FindValue(key, name, found);
    // When nothing is found the caller's value is left as it was; ValueAt depends on this.
    if (found) {
        value = std::move(found->value);
    }
    return result;
}

DWORD RegSetValueEx(const RegKey& key, std::u16string_view name, const RegValue& value) {
    return Write(key, [&](RegistryStore& store) {
        // Key and value are written in one transaction, so no program sees a new key that still
        // lacks its value.
        store.CreateKey(key);
        store.SetValue(key, name, value);
        return ERROR_SUCCESS;
    });
}

DWORD RegDeleteValue(const RegKey& key, std::u16string_view name) {
    return Write(key, [&](RegistryStore& store) {
        if (!store.FindValue(key, name)) {
            return ERROR_FILE_NOT_FOUND;
        }
        store.DeleteValue(key, name);
        return ERROR_SUCCESS;
    });
}

DWORD RegEnumKeyEx(const RegKey& key, DWORD index, std::u16string& name) {
    return Read(key, [&](RegistryStore& store) {
        // The index is looked up anew on each call. Deleting subkey 0 moves the former subkey 1 to
        // 0, so a loop that deletes as it goes should keep asking for 0.
        const std::optional<std::u16string> found = store.SubKeyName(key, index);
        name = found.value_or(u"");
        return found ? ERROR_SUCCESS : ERROR_NO_MORE_ITEMS;
    });
}

DWORD RegQueryInfoKey(const RegKey& key, DWORD& subKeyCount) {
    return Read(key, [&](RegistryStore& store) {
        subKeyCount = store.CountSubKeys(key);
        return ERROR_SUCCESS;
    });
}

std::optional<DWORD> RegistryGetDWORD(HKEY root, std::u16string_view subKey, std::u16string_view name) {
    return ValueAt(root, subKey, name).AsDword();
}

std::optional<std::u16string> RegistryGetString(HKEY root, std::u16string_view subKey, std::u16string_view name) {
    return ValueAt(root, subKey, name).AsText();
}

bool RegistrySetValue(HKEY root, std::u16string_view subKey, std::u16string_view name, const RegValue& value) {
    return RegSetValueEx(RegKey(root).Below(subKey), name, value) == ERROR_SUCCESS;
}

bool RegistrySetDWORD(HKEY root, std::u16string_view subKey, std::u16string_view name, DWORD number) {
    return RegistrySetValue(root, subKey, name, RegValue::Dword(number));
}

namespace platform {

Subscription WatchRegistryValue(const RegKey& key, std::u16string_view name,
                                std::function<void(const std::optional<RegValue>&)> onChange) {
    std::optional<RegistryStore::StoredValue> first;
    // Read before subscribing: a write that falls between the two still differs from the known
    // revision at the next check.
    FindValue(key, name, first);
    return CheckOnChange([key, name = std::u16string(name), known = first ? first->revision : 0,
                          onChange = std::move(onChange)]() mutable {
        std::optional<RegistryStore::StoredValue> now;
        // A failed read must not pass for a deletion. The known revision is then left alone, and
        // the change is reported at a later check.
        const bool isReadable = FindValue(key, name, now) != ERROR_GEN_FAILURE;
        const std::int64_t revision = now ? now->revision : 0;
        // With revision 5 known and 7 found, the two writes give one report. A deletion gives
        // revision 0 and reports none.
        if (isReadable && std::exchange(known, revision) != revision) {
            onChange(now ? std::optional(now->value) : std::nullopt);
        }
    });
}

}  // namespace platform
