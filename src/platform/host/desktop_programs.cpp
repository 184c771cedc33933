#include "platform/host/desktop_programs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include "platform/core/scope_exit.h"

namespace platform::host {
namespace {

/// The phone's terminal is its own: a desktop without the program would fill it with the helpers' complaints, and a
/// text-mode viewer would take it over.
bool DetachStreams(posix_spawn_file_actions_t& files) {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool StartDesktopProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) {
        return false;
    }
    const ScopeExit destroyAttributes([&attributes] { posix_spawnattr_destroy(&attributes); });

    posix_spawn_file_actions_t files;
    if (posix_spawn_file_actions_init(&files) != 0) {
        return false;
    }
    const ScopeExit destroyFiles([&files] { posix_spawn_file_actions_destroy(&files); });
    if (!DetachStreams(files)) {
        return false;
    }

    // The user's viewer outlives the phone, so it shares neither its session nor its blocked signals.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
    return posix_spawnp(nullptr, argv.front(), &files, &attributes, argv.data(), environ) == 0;
}

}  // namespace platform::host
