// The way from the host's main into a program of the phone.
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/process.h"

namespace platform {

/// Runs a program's WinMain and gives its result:
///
///     int main(int argc, char** argv) {
///         return platform::RunProgram(argc, argv, [](const auto& start) { return WinMain(start.commandLine); });
///     }
///
/// Meanwhile the program is listed in process snapshots (as "Camera.exe" when the host started it), and SIGINT and
/// SIGTERM become RequestClose. A program that has not ended ten seconds later is killed by the next such signal.
/// SIGUSR1 makes it say how many handles it has open, as the host can tell only its threads and descriptors.
int RunProgram(int argc, const char* const* argv, const std::function<int(const ProgramStart&)>& winMain);

}  // namespace platform
