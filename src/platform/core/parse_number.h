#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

/// A number that is the whole text and fits its type. An integer is decimal, or hexadecimal after "0x".
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    std::from_chars_result result{};
    if constexpr (std::is_integral_v<Number>) {
        constexpr int kDecimal = 10;
        constexpr int kHexadecimal = 16;
        const bool isHex = text.starts_with("0x") || text.starts_with("0X");
        text.remove_prefix(isHex ? 2 : 0);
        if (isHex && text.starts_with('-')) {
            return std::nullopt;
        }
        result = std::from_chars(text.begin(), text.end(), value, isHex ? kHexadecimal : kDecimal);
    } else {
        result = std::from_chars(text.begin(), text.end(), value);
    }
    return result.ec == std::errc() && result.ptr == text.end() ? std::optional(value) : std::nullopt;
}

/// A number in decimal, however it was written; any other word as it is.
inline std::string InDecimal(std::string_view word) {
    const std::optional<unsigned> number = ParseNumber<unsigned>(word);
    return number ? std::to_string(*number) : std::string(word);
}

}  // namespace platform
