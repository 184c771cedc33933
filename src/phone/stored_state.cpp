// What a phone keeps: its factory contents, its registry and its journal.
#include "phone/commands.h"
#include "platform/core/errors.h"
#include "platform/core/journal.h"
#include "platform/core/phone_folder.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"

namespace phone {
namespace {

/// The last part of a path, and the key that holds it.
struct RegistryEntry {
    RegKey key;
    std::u16string name;
};

RegistryEntry EntryFrom(const std::string& word) {
    std::u16string path = ToUtf16(word);
    path.erase(path.find_last_not_of(u'\\') + 1);
    path.erase(0, path.find_first_not_of(u'\\'));
    const std::size_t separator = path.rfind(u'\\');
    const RegKey key = platform::ParseRegistryKey(path.substr(0, separator));
    if (separator == std::u16string::npos || !key) {
        throw WrongUsage("\"" + word + "\" is not like HKLM\\Key\\Name or HKCU\\Key\\Name");
    }
    return {key, path.substr(separator + 1)};
}

void Check(DWORD error, const std::string& path) {
    if (error == ERROR_FILE_NOT_FOUND) {
        throw CouldNot("the registry has no value " + path);
    }
    if (error != ERROR_SUCCESS) {
        throw CouldNot("the registry failed on " + path + " with error " + std::to_string(error));
    }
}

std::string Printed(const RegValue& value) {
    if (const auto number = value.AsDword()) {
        return std::to_string(*number);
    }
    const auto text = value.AsText();
    return text ? ToUtf8(*text) : HexDigits(value.data);
}

}  // namespace

void Init(Arguments /*arguments*/) {
    // The files and the registry each fill themselves at their first use.
    const std::string folder = platform::PhoneFolder();
    DWORD keyCount = 0;
    Check(RegQueryInfoKey(HKEY_LOCAL_MACHINE, keyCount), folder);
}

void GetRegistryValue(Arguments arguments) {
    const RegistryEntry entry = EntryFrom(arguments[0]);
    RegValue value;
    Check(RegQueryValueEx(entry.key, entry.name, value), arguments[0]);
    PrintLine(Printed(value));
}

void SetRegistryValue(Arguments arguments) {
    const RegistryEntry entry = EntryFrom(arguments[0]);
    const auto value = platform::ParseRegistryValue(arguments[1], arguments[2]);
    if (!value) {
        throw WrongUsage("\"" + arguments[1] + " " + arguments[2] + "\" is not a registry value");
    }
    RegKey key;
    Check(RegCreateKeyEx(entry.key, {}, key), arguments[0]);
    Check(RegSetValueEx(key, entry.name, *value), arguments[0]);
}

void DeleteFromRegistry(Arguments arguments) {
    const RegistryEntry entry = EntryFrom(arguments[0]);
    const DWORD error = RegDeleteValue(entry.key, entry.name);
    Check(error == ERROR_FILE_NOT_FOUND ? RegDeleteKey(entry.key, entry.name) : error, arguments[0]);
}

void PrintJournal(Arguments /*arguments*/) {
    std::ranges::for_each(platform::ReadJournal(), PrintLine);
}

}  // namespace phone
