// What the log says about the program, and the log library's own messages to the debugger.
#pragma once

#include <optional>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/module.h"

/// For a format whose first three fields are the local hour, minute and second.
template <typename... Arguments>
std::u16string FormatWithLocalTime(std::u16string_view format, const Arguments&... arguments) {
    const SYSTEMTIME now = GetLocalTime();
    return Format(format, now.wHour, now.wMinute, now.wSecond, arguments...);
}

/// The program's file name without folder and extension. Empty when it cannot be read.
const std::u16string& GetExeFileTitle();

std::optional<FileVersion> GetExeVersionInfo();

/// For what happens before the logger has its clock.
void ReportEarly(std::u16string_view text);
