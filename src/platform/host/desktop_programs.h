#pragma once

#include <string>
#include <vector>

namespace platform::host {

/// Starts a program from the host's PATH, without a shell, and does not wait for it. The first argument is its name.
/// Its standard streams are /dev/null.
bool StartDesktopProgram(std::vector<std::string> arguments);

}  // namespace platform::host
