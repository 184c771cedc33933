// What the log says about the program, and the log library's own messages to the debugger.
#pragma once

#include <optional>
#include <string>

#include "platform/core/module.h"

/// The local time as "[hh:mm:ss]".
std::u16string LocalTimeStamp();

/// The program's file name without folder and extension. Empty when it cannot be read.
const std::u16string& GetExeFileTitle();

std::optional<FileVersion> GetExeVersionInfo();

/// For what happens before the logger has its clock.
void ReportEarly(std::u16string_view text);
