// The registry, shared by all programs of the phone. Usable before and after main, from any thread.
//
// Names ignore case, and key paths ignore leading, trailing and doubled backslashes. A write is atomic and is seen
// at once by every program. The Reg calls return ERROR_SUCCESS or an error code, ERROR_FILE_NOT_FOUND for what is
// missing. A new phone has the settings of resources/factory/registry.txt.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/subscription.h"
#include "platform/core/types.h"

enum HKEY { HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER };

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

/// A value's type and bytes, which the registry keeps exactly.
struct RegValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;

    static RegValue Dword(DWORD number);
    static RegValue Text(std::u16string_view text);  ///< Stored with its terminator.
    static RegValue Binary(std::span<const BYTE> bytes);

    /// Only for a REG_DWORD of four bytes.
    std::optional<DWORD> AsDword() const;
    /// Only for a REG_SZ; up to its first zero.
    std::optional<std::u16string> AsText() const;

    friend bool operator==(const RegValue&, const RegValue&) = default;
};

/// An open key. It only names the key, so it may be copied and needs no closing.
class RegKey {
public:
    RegKey() = default;  ///< No key: every call on it fails with ERROR_INVALID_HANDLE.
    RegKey(HKEY root);

    explicit operator bool() const { return !m_path.empty(); }

    /// Names a key below this one, whether it exists or not.
    RegKey Below(std::u16string_view subKey) const;
    /// Such as "HKLM\System\State".
    const std::u16string& Path() const { return m_path; }

private:
    std::u16string m_path;
};

DWORD RegOpenKeyEx(const RegKey& parent, std::u16string_view subKey, RegKey& opened);
/// Opens the key, making it and the keys above it where they are missing.
DWORD RegCreateKeyEx(const RegKey& parent, std::u16string_view subKey, RegKey& opened, bool* wasCreated = nullptr);
/// Deletes the key with all that is in it.
DWORD RegDeleteKey(const RegKey& parent, std::u16string_view subKey);

DWORD RegQueryValueEx(const RegKey& key, std::u16string_view name, RegValue& value);
/// Makes the key where it is missing.
DWORD RegSetValueEx(const RegKey& key, std::u16string_view name, const RegValue& value);
DWORD RegDeleteValue(const RegKey& key, std::u16string_view name);

/// The name of a subkey, in alphabetical order; ERROR_NO_MORE_ITEMS past the last.
DWORD RegEnumKeyEx(const RegKey& key, DWORD index, std::u16string& name);
DWORD RegQueryInfoKey(const RegKey& key, DWORD& subKeyCount);

/// One value in one call. Reading gives none for another type; writing makes missing keys.
std::optional<DWORD> RegistryGetDWORD(HKEY root, std::u16string_view subKey, std::u16string_view name);
std::optional<std::u16string> RegistryGetString(HKEY root, std::u16string_view subKey, std::u16string_view name);
bool RegistrySetValue(HKEY root, std::u16string_view subKey, std::u16string_view name, const RegValue& value);
bool RegistrySetDWORD(HKEY root, std::u16string_view subKey, std::u16string_view name, DWORD number);

namespace platform {

/// Reports each later write or deletion of a value by any program, with what it then holds (none once deleted).
/// Neither the value nor its key need exist yet. Writes in quick succession may be reported as one.
/// The callback runs on the program's one watching thread, which sleeps while nothing changes.
Subscription WatchRegistryValue(const RegKey& key, std::u16string_view name,
                                std::function<void(const std::optional<RegValue>&)> onChange);

/// The key that a path such as "HKLM\System\State" names, whether it exists or not; no key for an unknown root.
RegKey ParseRegistryKey(std::u16string_view path);

/// A value from its written form: "dword" with a decimal or 0x number, "text" with UTF-8, or "hex" with pairs of
/// digits.
std::optional<RegValue> ParseRegistryValue(std::string_view type, std::string_view text);

}  // namespace platform
