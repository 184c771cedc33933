// Stands in for the phone's other programs: it comes to the front, does what little its role asks, and goes again.
#include "companions/roles.h"
#include "foundation/path_helpers.h"
#include "foundation/registry_helpers.h"
#include "platform/core/debug_output.h"
#include "platform/core/journal.h"
#include "platform/window/messages.h"
#include "platform/window/program.h"
#include "platform/window/window.h"

namespace {

constexpr UINT kLeaveTimer = 1;
constexpr DWORD kDefaultStayMs = 700;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

LRESULT WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER || message == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

/// When the window goes, the foreground returns to the one below it.
bool Appear(const Role& role, std::u16string_view name, std::u16string_view commandLine) {
    RegisterClass({WindowProcedure, std::u16string(role.windowClass)});
    const UniqueWindow window(
        CreateWindow(role.windowClass, role.windowTitle.empty() ? name : role.windowTitle, WS_VISIBLE));
    if (!window) {
        return false;
    }
    platform::Journal(u"companion %s in front: %s", name, commandLine);
    if (role.act != nullptr) {
        role.act(PathInCommandLine(commandLine));
    }
    SetTimer(window.Get(), kLeaveTimer, ReadRegDwordOr(u"SOFTWARE\\Ombrix\\Companions\\StayMs", kDefaultStayMs));
    for (MSG message; GetMessage(message) > 0;) {
        DispatchMessage(message);
    }
    return true;
}

int WinMain(const platform::ProgramStart& start) {
    if (start.path.empty()) {
        platform::TellUser("only the phone starts this program, in place of one of its own");
        return kExitUsage;
    }
    const std::u16string name = GetFileNameStr(start.path);
    const bool appeared = Appear(RoleOf(name), name, start.commandLine);
    platform::Journal(u"companion %s left", name);
    return appeared ? 0 : kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    return platform::RunProgram(argc, argv, WinMain);
}
