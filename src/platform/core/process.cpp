/*
 * Runs host programs in the name of phone paths and lists the processes that have announced
 * themselves. CreateProcess finds the phone's file, spawns a host program for it and leaves a
 * thread waiting for the child's exit code. Listing is separate: AnnounceProcess publishes a
 * record under a shared name, and CreateToolhelp32Snapshot reads the records of all names still
 * held. A started program is therefore not listed before it announces itself.
 */
#include "platform/core/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "platform/core/bytes.h"
#include "platform/core/file_system.h"
#include "platform/core/journal.h"
#include "platform/core/phone_folder.h"
#include "platform/core/shared_name.h"
#include "platform/core/task.h"
#include "platform/core/text.h"

namespace platform {
namespace {

constexpr std::u16string_view kExtension = u".exe";
constexpr std::u16string_view kSearchedFolders[] = {u"\\Windows\\", u"\\"};
constexpr SharedName::Kind kProcessKind{"process-"};

// Passed between processes as raw bytes, so all programs must agree on this layout, and it can
// hold no pointers or owning members.
struct Announcement {
    DWORD processId = 0;
    WCHAR exeFile[MAX_PATH] = {};
};

// Owns the shared name, so the listing lasts as long as this object does.
struct AnnouncedProcess final : KernelObject {
    std::unique_ptr<SharedName> name;
};

class ChildProcess final : public Task {};

bool IsFile(std::u16string_view path) {
    const auto attributes = GetFileAttributes(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

/// The result starts with a backslash, by which ParseProgramStart tells it from a path of the host.
std::optional<std::u16string> FindProgram(std::u16string_view program) {
    if (program.starts_with(u'\\')) {
        return IsFile(program) ? std::optional<std::u16string>(program) : std::nullopt;
    }
    for (const std::u16string_view folder : kSearchedFolders) {
        if (std::u16string path = std::u16string(folder).append(program); IsFile(path)) {
            return path;
        }
    }
    return std::nullopt;
}

std::optional<pid_t> Spawn(std::u16string_view path, std::u16string_view commandLine) {
    // The backslash makes the whole file name count: "\Windows\MyCamera.exe" is run by companion.
    const auto hostProgram = ProgramFolder() / (EndsWithNoCase(path, u"\\Camera.exe") ? "camera" : "companion");
    std::string name = ToUtf8(path);
    std::string argument = ToUtf8(commandLine);
    // The first argument is the phone's path instead of the host program's, and the whole command
    // line is one argument, present even when empty. ParseProgramStart relies on both.
    char* const argv[] = {name.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, hostProgram.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        return Fail(ErrorFromErrno(error), std::nullopt);
    }
    return child;
}

DWORD WaitForExit(pid_t child) {
    constexpr int kKilledBase = 128;
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(child, &status, 0));
    // An exit with code 3 gives 3; a child killed by signal 9 gives 128 + 9 = 137.
    return static_cast<DWORD>(WIFSIGNALED(status) ? kKilledBase + WTERMSIG(status) : WEXITSTATUS(status));
}

DWORD ResidentBytes(DWORD processId) {
    DWORD residentPages = 0;
    std::string mapped;
    // The second field counts resident pages; the first is read only to get past it. If the
    // process has already gone, the count stays 0.
    std::ifstream("/proc/" + std::to_string(processId) + "/statm") >> mapped >> residentPages;
    return residentPages * static_cast<DWORD>(getpagesize());
}

}  // namespace

ProgramStart ParseProgramStart(int argc, const char* const* argv) {
    ProgramStart start;
    if (argc > 0 && argv[0][0] == '\\') {
        start.path = ToUtf16(argv[0]);
    }
    for (int index = 1; index < argc; ++index) {
        // Arguments "a" and "b" become "a b"; a single argument is kept unchanged, blanks
        // included.
        start.commandLine.append(index > 1 ? u" " : u"").append(ToUtf16(argv[index]));
    }
    return start;
}

UniqueHandle AnnounceProcess(std::u16string_view exeFile) {
    Announcement announcement{GetCurrentProcessId()};
    CopyText(announcement.exeFile, exeFile);
    auto process = std::make_shared<AnnouncedProcess>();
    // The process id keeps the names of running processes apart. A second announcement while the
    // first is open joins the same name and leaves the first record in place.
    process->name = SharedName::Create(kProcessKind, Format(u"%u", announcement.processId), {BytesOf(announcement)});
    return process->name ? AddHandle(std::move(process)) : UniqueHandle();
}

}  // namespace platform

using namespace platform;

UniqueHandle CreateProcess(std::u16string_view program, std::u16string_view commandLine) {
    const auto path = FindProgram(program);
    if (!path || !EndsWithNoCase(*path, kExtension)) {
        return Fail<UniqueHandle>(path ? ERROR_BAD_EXE_FORMAT : ERROR_FILE_NOT_FOUND);
    }
    const auto child = Spawn(*path, commandLine);
    if (!child) {
        return {};
    }
    Journal(commandLine.empty() ? u"start %s" : u"start %s %s", *path, commandLine);

    const auto process = std::make_shared<ChildProcess>();
    // The thread shares ownership of the object, so the child is still waited for after the caller
    // has closed the returned handle.
    const UniqueHandle reaper = CreateThread([process, child] {
        process->End(WaitForExit(*child));
        return 0;
    });
    return AddHandle(process);
}

DWORD GetCurrentProcessId() {
    return static_cast<DWORD>(getpid());
}

std::vector<PROCESSENTRY32> CreateToolhelp32Snapshot() {
    std::vector<PROCESSENTRY32> processes;
    for (const auto& name : SharedName::OpenAll(kProcessKind)) {
        Announcement announcement;
        if (name->File().Read(0, WritableBytesOf(announcement))) {
            processes.push_back({announcement.processId, std::u16string(TextIn(announcement.exeFile)),
                                 ResidentBytes(announcement.processId)});
        }
    }
    return processes;
}
