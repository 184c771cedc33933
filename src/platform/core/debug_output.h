// The debugger's output, and messages for the person at the host. Any thread may call these.
#pragma once

#include <string_view>

#include "platform/core/format.h"

/// Whether anything shows the debugger's output: standard error does, when CAMERA_DEBUG is 1.
bool IsDebuggerPresent();

/// Shows the text as one line, whichever line end it brings.
void OutputDebugString(std::u16string_view text);

template <typename... Arguments>
void NKDbgPrintfW(std::u16string_view format, const Arguments&... arguments) {
    if (IsDebuggerPresent()) {
        OutputDebugString(Format(format, arguments...));
    }
}

namespace platform {

/// Writes one line to standard error, after the host program's name.
void TellUser(std::string_view message);

/// Tells the user why the phone cannot work at all, and ends the program with status 1.
[[noreturn]] void GiveUp(std::string_view message);

}  // namespace platform
