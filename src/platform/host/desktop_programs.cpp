#include "platform/host/desktop_programs.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include "platform/core/scope_exit.h"

namespace platform::host {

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

    // The user's viewer outlives the phone, so it shares neither its session nor its blocked signals.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
    return posix_spawnp(nullptr, argv.front(), nullptr, &attributes, argv.data(), environ) == 0;
}

}  // namespace platform::host
