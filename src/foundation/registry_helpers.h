// Registry values by one path: the key's path, a separator ("\", "/" or ":") and the value's name.
// A read that fails leaves the caller's value as it is, so that it can hold the default. Nothing here throws.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/registry.h"

/// No key on failure.
RegKey OpenRegKey(std::u16string_view subKey, HKEY root = HKEY_LOCAL_MACHINE);
RegKey CreateRegKey(std::u16string_view subKey, HKEY root = HKEY_LOCAL_MACHINE);

/// Only a REG_DWORD of four bytes.
bool QueryRegDword(const RegKey& key, std::u16string_view valueName, DWORD& value);
/// Only a REG_BINARY of exactly the buffer's size.
bool QueryRegBinary(const RegKey& key, std::u16string_view valueName, std::span<BYTE> buffer);
/// Only a REG_SZ of at most maxChars units with its terminator (0: of any length). On failure the text is the default.
bool QueryRegString(const RegKey& key, std::u16string_view valueName, std::u16string& text, std::size_t maxChars = 0,
                    std::u16string_view defaultText = {});

bool ReadRegDword(std::u16string_view path, DWORD& value, HKEY root = HKEY_LOCAL_MACHINE);
bool ReadRegBinary(std::u16string_view path, std::span<BYTE> buffer, HKEY root = HKEY_LOCAL_MACHINE);
bool ReadRegString(std::u16string_view path, std::u16string& text, std::size_t maxChars = 0,
                   std::u16string_view defaultText = {}, HKEY root = HKEY_LOCAL_MACHINE);

/// For callers that need not know whether the value exists.
DWORD ReadRegDwordOr(std::u16string_view path, DWORD defaultValue, HKEY root = HKEY_LOCAL_MACHINE);
/// A text that does not fit MAX_PATH gives the default too.
std::u16string ReadRegStringOr(std::u16string_view path, std::u16string_view defaultText = {},
                               HKEY root = HKEY_LOCAL_MACHINE);

bool SetRegDword(const RegKey& key, std::u16string_view valueName, DWORD value);
bool SetRegBinary(const RegKey& key, std::u16string_view valueName, std::span<const BYTE> data);
bool SetRegString(const RegKey& key, std::u16string_view valueName, std::u16string_view text);

/// These make the key when it is missing.
bool WriteRegDword(std::u16string_view path, DWORD value, HKEY root = HKEY_LOCAL_MACHINE);
bool WriteRegBinary(std::u16string_view path, std::span<const BYTE> data, HKEY root = HKEY_LOCAL_MACHINE);
bool WriteRegString(std::u16string_view path, std::u16string_view text, HKEY root = HKEY_LOCAL_MACHINE);

namespace CamGFunc {

/// Always true. A missing or over-long value empties the text; a missing key leaves it as it is.
bool ReadRegistryString(std::u16string_view keyPath, std::u16string_view valueName, std::u16string& text,
                        std::size_t maxChars, HKEY root = HKEY_LOCAL_MACHINE);

/// True when the key exists, even without the value, which then reads as 0. The value may have any type.
bool ReadRegistryDword(std::u16string_view keyPath, std::u16string_view valueName, DWORD& value,
                       HKEY root = HKEY_LOCAL_MACHINE);

}  // namespace CamGFunc
