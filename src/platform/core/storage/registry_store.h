#pragma once

#include <optional>

#include "platform/core/registry.h"
#include "platform/core/storage/database.h"
#include "platform/core/unique_fd.h"

namespace platform {

/// The registry's file in the phone's folder. One thread at a time may use it; a failure throws DatabaseError.
class RegistryStore {
public:
    struct StoredValue {
        RegValue value;
        std::int64_t revision = 0;  ///< Every write has a new one.
    };

    /// A missing file is made from the factory settings. So is a damaged one, after it has been set aside.
    RegistryStore();

    /// Changes go through this.
    template <typename Body>
    void Transact(Body body) {
        m_database->Transact(body);
    }

    bool HasKey(const RegKey& key);
    /// With the keys above it. False when it existed.
    bool CreateKey(const RegKey& key);
    /// With all that is in it.
    void DeleteKey(const RegKey& key);
    DWORD CountSubKeys(const RegKey& key);
    std::optional<std::u16string> SubKeyName(const RegKey& key, DWORD index);

    std::optional<StoredValue> FindValue(const RegKey& key, std::u16string_view name);
    void SetValue(const RegKey& key, std::u16string_view name, const RegValue& value);
    void DeleteValue(const RegKey& key, std::u16string_view name);

private:
    void Open();
    void Fill();

    UniqueFd m_folder;  ///< Gives the file a short path, however long the phone's is.
    std::optional<Database> m_database;
};

}  // namespace platform
