// What the commands of the tool have in common.
#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/types.h"

namespace phone {

/// The words after the command's name. The table has checked their number.
using Arguments = std::span<const std::string>;

/// A command ends with one of these when it does not succeed. The text is the one line that the user gets.
struct CouldNot : std::runtime_error {
    using runtime_error::runtime_error;
};
struct WrongUsage : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Decimal or 0x hexadecimal; a negative number stands for its 32 bits.
DWORD NumberFrom(const std::string& word);

template <typename Value>
struct Choice {
    std::string_view word;
    Value value;
};

template <typename Value, std::size_t kCount>
Value ChoiceFrom(const std::string& word, const Choice<Value> (&choices)[kCount]) {
    const auto* chosen = std::ranges::find(choices, word, &Choice<Value>::word);
    if (chosen == std::end(choices)) {
        throw WrongUsage("unknown word \"" + word + "\"");
    }
    return chosen->value;
}

/// A file of the host's.
std::vector<BYTE> BytesOfFile(const std::string& path);

/// Two digits for each byte.
std::string HexDigits(std::span<const BYTE> bytes);

/// To standard output, at once.
void PrintLine(std::string_view line);

HWND RequireWindow(std::u16string_view className);
HWND RequireCameraWindow();

}  // namespace phone
