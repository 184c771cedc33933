#include "platform/devices/desktop_handover.h"

#include "platform/core/file_system.h"
#include "platform/host/desktop_programs.h"
#include "platform/host/headless.h"

namespace platform {
namespace {

/// The host's path is absolute, so no program takes it for an option.
bool HandOver(std::vector<std::string> command, std::u16string_view path) {
    const std::optional<std::string> hostPath = HostPathOf(path);
    if (!hostPath || host::IsHeadless()) {
        return false;
    }
    command.push_back(*hostPath);
    return host::StartDesktopProgram(std::move(command));
}

}  // namespace

bool OpenOnDesktop(std::u16string_view path) {
    return HandOver({"xdg-open"}, path);
}

bool MailOnDesktop(std::u16string_view attachment) {
    return HandOver({"xdg-email", "--attach"}, attachment);
}

}  // namespace platform
