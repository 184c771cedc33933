#include "foundation/registry_helpers.h"

#include <algorithm>

#include "foundation/path_helpers.h"
#include "platform/core/bytes.h"
#include "platform/core/errors.h"

namespace {

/// The key of a value's path. Reading from a missing key fails and writing to one makes it, so it needs no opening.
RegKey KeyOf(std::u16string_view path, HKEY root) {
    return RegKey(root).Below(GetFolderStr(path, /*stripSeparator=*/true));
}

/// Of type REG_NONE when it is missing.
RegValue Query(const RegKey& key, std::u16string_view valueName) {
    RegValue value;
    RegQueryValueEx(key, valueName, value);
    return value;
}

}  // namespace

RegKey OpenRegKey(std::u16string_view subKey, HKEY root) {
    RegKey key;
    RegOpenKeyEx(root, subKey, key);
    return key;
}

RegKey CreateRegKey(std::u16string_view subKey, HKEY root) {
    RegKey key;
    RegCreateKeyEx(root, subKey, key);
    return key;
}

bool QueryRegDword(const RegKey& key, std::u16string_view valueName, DWORD& value) {
    const std::optional<DWORD> stored = Query(key, valueName).AsDword();
    value = stored.value_or(value);
    return stored.has_value();
}

bool QueryRegBinary(const RegKey& key, std::u16string_view valueName, std::span<BYTE> buffer) {
    const RegValue stored = Query(key, valueName);
    if (stored.type != REG_BINARY || stored.data.size() != buffer.size()) {
        return false;
    }
    std::ranges::copy(stored.data, buffer.begin());
    return true;
}

bool QueryRegString(const RegKey& key, std::u16string_view valueName, std::u16string& text, std::size_t maxChars,
                    std::u16string_view defaultText) {
    const RegValue stored = Query(key, valueName);
    const bool fits = maxChars == 0 || stored.data.size() <= maxChars * sizeof(char16_t);
    const std::optional<std::u16string> storedText = fits ? stored.AsText() : std::nullopt;
    text = storedText ? std::u16string_view(*storedText) : defaultText;
    return storedText.has_value();
}

bool ReadRegDword(std::u16string_view path, DWORD& value, HKEY root) {
    return QueryRegDword(KeyOf(path, root), GetFileNameStr(path), value);
}

bool ReadRegBinary(std::u16string_view path, std::span<BYTE> buffer, HKEY root) {
    return QueryRegBinary(KeyOf(path, root), GetFileNameStr(path), buffer);
}

bool ReadRegString(std::u16string_view path, std::u16string& text, std::size_t maxChars,
                   std::u16string_view defaultText, HKEY root) {
    return QueryRegString(KeyOf(path, root), GetFileNameStr(path), text, maxChars, defaultText);
}

DWORD ReadRegDwordOr(std::u16string_view path, DWORD defaultValue, HKEY root) {
    ReadRegDword(path, defaultValue, root);
    return defaultValue;
}

std::u16string ReadRegStringOr(std::u16string_view path, std::u16string_view defaultText, HKEY root) {
    std::u16string text;
    ReadRegString(path, text, MAX_PATH, defaultText, root);
    return text;
}

bool SetRegDword(const RegKey& key, std::u16string_view valueName, DWORD value) {
    return RegSetValueEx(key, valueName, RegValue::Dword(value)) == ERROR_SUCCESS;
}

bool SetRegBinary(const RegKey& key, std::u16string_view valueName, std::span<const BYTE> data) {
    return RegSetValueEx(key, valueName, RegValue::Binary(data)) == ERROR_SUCCESS;
}

bool SetRegString(const RegKey& key, std::u16string_view valueName, std::u16string_view text) {
    return RegSetValueEx(key, valueName, RegValue::Text(text)) == ERROR_SUCCESS;
}

bool WriteRegDword(std::u16string_view path, DWORD value, HKEY root) {
    return SetRegDword(KeyOf(path, root), GetFileNameStr(path), value);
}

bool WriteRegBinary(std::u16string_view path, std::span<const BYTE> data, HKEY root) {
    return SetRegBinary(KeyOf(path, root), GetFileNameStr(path), data);
}

bool WriteRegString(std::u16string_view path, std::u16string_view text, HKEY root) {
    return SetRegString(KeyOf(path, root), GetFileNameStr(path), text);
}

namespace CamGFunc {

bool ReadRegistryString(std::u16string_view keyPath, std::u16string_view valueName, std::u16string& text,
                        std::size_t maxChars, HKEY root) {
    if (const RegKey key = OpenRegKey(keyPath, root)) {
        QueryRegString(key, valueName, text, maxChars);
    }
    return true;
}

bool ReadRegistryDword(std::u16string_view keyPath, std::u16string_view valueName, DWORD& value, HKEY root) {
    value = 0;
    const RegKey key = OpenRegKey(keyPath, root);
    if (const RegValue stored = Query(key, valueName); stored.data.size() <= sizeof value) {
        std::ranges::copy(stored.data, WritableBytesOf(value).begin());
    }
    return static_cast<bool>(key);
}

}  // namespace CamGFunc
