// The phone's programs. Any thread may call.
//
// A program is a file of the phone whose name ends in ".exe". "Camera.exe" is run by the host's `camera`, every other
// one by `companion`, which learns from its ProgramStart whom it stands for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"

/// Starts a program and notes "start PATH COMMANDLINE" in the journal.
/// A name without a folder is looked for in "\Windows", then in "\".
/// The command line is handed over as it is. The handle is signalled when the program ends; closing it ends nothing.
[[nodiscard]] UniqueHandle CreateProcess(std::u16string_view program, std::u16string_view commandLine = {});

DWORD GetCurrentProcessId();

struct PROCESSENTRY32 {
    DWORD th32ProcessID = 0;
    std::u16string szExeFile;  ///< without the folder
    DWORD residentBytes = 0;
};

/// The programs that run on the phone at this moment.
std::vector<PROCESSENTRY32> CreateToolhelp32Snapshot();

namespace platform {

struct ProgramStart {
    /// The phone's path of the file that CreateProcess was given; empty when started from the host.
    std::u16string path;
    std::u16string commandLine;
};

/// Reads the host's arguments: from the host they are joined with blanks; from CreateProcess there is just one.
ProgramStart ParseProgramStart(int argc, const char* const* argv);

/// Lists this process in snapshots under the given file name, for as long as the handle is open.
[[nodiscard]] UniqueHandle AnnounceProcess(std::u16string_view exeFile);

}  // namespace platform
