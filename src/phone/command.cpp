#include "phone/command.h"

#include <fstream>
#include <iostream>

#include "platform/core/format.h"
#include "platform/core/parse_number.h"
#include "platform/core/text.h"
#include "platform/window/shell.h"
#include "platform/window/window.h"

namespace phone {

DWORD NumberFrom(const std::string& word) {
    if (const auto number = platform::ParseNumber<DWORD>(word)) {
        return *number;
    }
    if (const auto negative = platform::ParseNumber<LONG>(word)) {
        return static_cast<DWORD>(*negative);
    }
    throw WrongUsage("\"" + word + "\" is not a 32-bit number");
}

std::vector<BYTE> BytesOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<BYTE> bytes;
    for (char byte = 0; file.get(byte);) {
        bytes.push_back(static_cast<BYTE>(byte));
    }
    if (!file.eof() || file.bad()) {
        throw CouldNot("cannot read " + path);
    }
    return bytes;
}

std::string HexDigits(std::span<const BYTE> bytes) {
    std::u16string digits;
    for (const BYTE byte : bytes) {
        digits += Format(u"%02x", byte);
    }
    return ToUtf8(digits);
}

void PrintLine(std::string_view line) {
    if (!(std::cout << line << std::endl)) {
        throw CouldNot("cannot write to standard output");
    }
}

HWND RequireWindow(std::u16string_view className) {
    const HWND window = FindWindow(className);
    if (!window) {
        throw CouldNot("no program has a window of class " + ToUtf8(className) + "; is the camera running?");
    }
    return window;
}

HWND RequireCameraWindow() {
    return RequireWindow(platform::kCameraWindowClass);
}

}  // namespace phone
