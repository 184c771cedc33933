/*
 * Turns the registry's text into a list of sections, each a key with its values. ReadRegistryText
 * splits the file into lines and hands them to AddLine, which starts a section at a bracketed key
 * and adds each later value to the last section. One line that cannot be parsed ends the reading
 * with an exception, so no partial list is returned. ParseRegistryKey and ParseRegistryValue
 * handle a single key or value and do not depend on that list.
 */
#include "platform/core/storage/registry_text.h"

#include <stdexcept>

#include "platform/core/parse_number.h"
#include "platform/core/storage/host_file.h"
#include "platform/core/text.h"

namespace platform {
namespace {

constexpr auto kNotFound = std::u16string_view::npos;

struct RootName {
    std::u16string_view name;
    HKEY root;
};
constexpr RootName kRootNames[] = {
    {u"HKLM", HKEY_LOCAL_MACHINE},
    {u"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
    {u"HKCU", HKEY_CURRENT_USER},
    {u"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
};

// Takes two digits at a time: "01ff" gives the bytes 0x01 and 0xFF. A digit left over, as in
// "01f", makes the whole value invalid, while no digits at all give an empty value.
std::optional<RegValue> ParseHexDigits(std::string_view digits) {
    constexpr std::size_t kDigitsPerByte = 2;
    RegValue value{.type = REG_BINARY};
    for (; digits.size() >= kDigitsPerByte; digits.remove_prefix(kDigitsPerByte)) {
        const std::optional<BYTE> byte = ParseNumber<BYTE>(std::string("0x").append(digits, 0, kDigitsPerByte));
        if (!byte) {
            return std::nullopt;
        }
        value.data.push_back(*byte);
    }
    return digits.empty() ? std::optional(value) : std::nullopt;
}

/// What follows the equals sign, with any comment after it.
std::optional<RegValue> ParseRightSide(std::u16string_view text) {
    constexpr std::u16string_view kHexPrefix = u"hex:";
    // Quoted text ends at the next quote, with no way to escape one, and the rest is ignored. A #
    // between the quotes is therefore kept, since comments are cut off only further down.
    if (text.starts_with(u'"')) {
        const std::size_t end = text.find(u'"', 1);
        return end == kNotFound ? std::nullopt : std::optional(RegValue::Text(text.substr(1, end - 1)));
    }
    text = Trim(text.substr(0, text.find(u'#')));
    return text.starts_with(kHexPrefix) ? ParseRegistryValue("hex", ToUtf8(text.substr(kHexPrefix.size())))
                                        : ParseRegistryValue("dword", ToUtf8(text));
}

// Expects a trimmed line and gives false for one that makes no sense.
bool AddLine(std::vector<RegistrySection>& sections, std::u16string_view line) {
    if (line.empty() || line.starts_with(u'#')) {
        return true;
    }
    if (const std::size_t end = line.find(u']'); line.starts_with(u'[') && end != kNotFound) {
        // The section is added before its key is checked; an unknown root leaves an empty key, and
        // the false result ends the reading.
        sections.push_back({.key = ParseRegistryKey(line.substr(1, end - 1))});
        return static_cast<bool>(sections.back().key);
    }
    // The first equals sign divides the line, so a value may contain one but a name may not. A
    // value before the first section has no key to go to and is refused.
    const std::size_t equals = line.find(u'=');
    if (equals == kNotFound || sections.empty()) {
        return false;
    }
    const std::optional<RegValue> value = ParseRightSide(Trim(line.substr(equals + 1)));
    if (value) {
        sections.back().values.emplace_back(Trim(line.substr(0, equals)), *value);
    }
    return value.has_value();
}

}  // namespace

RegKey ParseRegistryKey(std::u16string_view path) {
    // Without a backslash the whole path is the root's name. For "HKLM\Software" the root is
    // "HKLM", and Below gets "\Software" with its backslash.
    const std::u16string_view rootName = path.substr(0, path.find(u'\\'));
    for (const auto& [name, root] : kRootNames) {
        if (EqualsNoCase(rootName, name)) {
            return RegKey(root).Below(path.substr(rootName.size()));
        }
    }
    return {};
}

std::optional<RegValue> ParseRegistryValue(std::string_view type, std::string_view text) {
    if (type == "text") {
        return RegValue::Text(ToUtf16(text));
    }
    if (type == "hex") {
        return ParseHexDigits(text);
    }
    // An unknown type gives nothing, even when the text is a valid number.
    const std::optional<DWORD> number = ParseNumber<DWORD>(text);
    return type == "dword" && number ? std::optional(RegValue::Dword(*number)) : std::nullopt;
}

std::vector<RegistrySection> ReadRegistryText(const std::filesystem::path& file) {
    const std::optional<std::string> contents = ReadHostFile(file);
    if (!contents) {
        throw std::runtime_error("cannot read " + file.string());
    }
    const std::u16string text = ToUtf16(*contents);
    std::vector<RegistrySection> sections;
    for (const std::u16string_view line : Split(text, u"\n")) {
        // Trimming also removes a carriage return, so files with Windows line ends can be read.
        if (!AddLine(sections, Trim(line))) {
            throw std::runtime_error(file.string() + " has a wrong line: " + ToUtf8(line));
        }
    }
    return sections;
}

}  // namespace platform
