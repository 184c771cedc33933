// The phone's wide printf, made type-safe.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/types.h"

/// One argument of Format. It refers to a text and does not copy it.
class FormatArgument {
public:
    using Value = std::variant<std::int64_t, double, std::u16string_view, std::string_view>;

    template <typename Integer>
    requires std::is_integral_v<Integer> || std::is_enum_v<Integer> FormatArgument(Integer value)
        : m_value(static_cast<std::int64_t>(value)) {}
    FormatArgument(double value) : m_value(value) {}
    FormatArgument(std::u16string_view text) : m_value(text) {}
    FormatArgument(const std::u16string& text) : m_value(std::u16string_view(text)) {}
    FormatArgument(const char16_t* text) : m_value(std::u16string_view(text != nullptr ? text : u"(null)")) {}
    FormatArgument(std::string_view utf8) : m_value(utf8) {}
    FormatArgument(const std::string& utf8) : m_value(std::string_view(utf8)) {}
    FormatArgument(const char* utf8) : m_value(std::string_view(utf8 != nullptr ? utf8 : "(null)")) {}
    FormatArgument(const void* address) : FormatArgument(reinterpret_cast<std::intptr_t>(address)) {}
    FormatArgument(std::nullptr_t) : FormatArgument(0) {}
    template <typename Kind>
    FormatArgument(Handle<Kind> handle) : FormatArgument(handle.Value()) {}
    template <typename Word>
    FormatArgument(const std::atomic<Word>& word) : FormatArgument(word.load()) {}

    const Value& Get() const { return m_value; }

private:
    Value m_value;
};

/// Format, with the arguments already gathered.
std::u16string FormatList(std::u16string_view format, std::span<const FormatArgument> arguments);

/// Expands %d %i %u %x %X %c %s %f %p and %%, with flags, width and precision. "%s" is text, wide or UTF-8.
/// Integers are 32 bits wide, also with "l"; "I64" or "ll" makes them 64.
///
/// Any format is safe: a field that is unknown or has no argument stays as it is written, an argument of another
/// kind than its field is shown in its own way, and widths are bounded.
template <typename... Arguments>
std::u16string Format(std::u16string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(format, list);
}
