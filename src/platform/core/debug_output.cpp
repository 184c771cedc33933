#include "platform/core/debug_output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/core/text.h"

namespace {

/// In one write, so that the lines of several threads and programs do not mix.
void WriteLine(std::string line) {
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

bool IsDebuggerPresent() {
    static const bool present = [] {
        const char* setting = std::getenv("CAMERA_DEBUG");
        return setting != nullptr && std::string_view(setting) == "1";
    }();
    return present;
}

void OutputDebugString(std::u16string_view text) {
    if (IsDebuggerPresent()) {
        WriteLine(ToUtf8(text.substr(0, text.find_last_not_of(u"\r\n") + 1)));
    }
}

namespace platform {

void TellUser(std::string_view message) {
    WriteLine(std::string(program_invocation_short_name).append(": ").append(message));
}

void GiveUp(std::string_view message) {
    TellUser(message);
    // Static objects may be half made, so their destructors must not run.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace platform
