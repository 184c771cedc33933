#include "platform/window/shell.h"

#include "platform/core/journal.h"
#include "platform/core/memory.h"
#include "platform/core/registry.h"
#include "platform/core/sync.h"
#include "platform/core/text.h"
#include "platform/window/internal/session.h"
#include "platform/window/messages.h"

using namespace platform;

namespace {

constexpr RECT kStartMenuInView{0, 0, 300, kViewSize.cy};

void AskBackgroundProgramsToHibernate() {
    const DesktopSnapshot state = ReadDesktop();
    for (const WindowRecord* window : state->ChildrenOf(nullptr)) {
        if (window->IsShown() && window->program != ThisProgram() && window->handle != state->foreground) {
            PostMessage(window->handle, WM_HIBERNATE);
        }
    }
}

}  // namespace

bool SHFullScreen(HWND window, DWORD /*state*/) {
    return window == GetForegroundWindow();
}

bool SHSipPreference(HWND window, SIPSTATE /*state*/) {
    return IsWindow(window);
}

HWND SHFindMenuBar(HWND window) {
    HWND child = GetWindow(window, GW_CHILD);
    while (child && !EqualsNoCase(GetClassName(child), u"menu_worker")) {
        child = GetWindow(child, GW_HWNDNEXT);
    }
    return child;
}

bool SHCloseApps(DWORD bytes) {
    if (GlobalMemoryStatus().dwAvailPhys >= bytes) {
        return true;
    }
    AskBackgroundProgramsToHibernate();
    return false;
}

bool SHAppNotifyDone(HWND window, LPARAM notification, bool handled, std::u16string_view name) {
    Journal(name.empty() ? u"app-notify %d %d" : u"app-notify %d %d %s", static_cast<int>(notification),
            handled ? 1 : 0, name);
    return IsWindow(window);
}

bool SetRegisteredAppInfo(std::u16string_view name, const RegisteredAppInfo& info) {
    const std::u16string key = std::u16string(u"System\\Shell\\Apps\\").append(name);
    return !name.empty() && RegistrySetValue(HKEY_LOCAL_MACHINE, key, u"Class", RegValue::Text(info.windowClass)) &&
           RegistrySetValue(HKEY_LOCAL_MACHINE, key, u"Program", RegValue::Text(info.exeName)) &&
           RegistrySetDWORD(HKEY_LOCAL_MACHINE, key, u"Flags", info.flags);
}

void platform::SignalCamera(std::u16string_view prefix) {
    if (const UniqueHandle event = OpenEvent(std::u16string(prefix).append(kCameraWindowClass))) {
        SetEvent(event);
    }
}

void platform::OpenStartMenu() {
    HWND covered;
    ChangeDesktop([&](DesktopState& state) {
        if (!state.StartMenu()) {
            state.Add({.style = WS_POPUP | WS_VISIBLE,
                       .place = ViewToScreen(kStartMenuInView),
                       .className = std::u16string(kStartMenuClass)});
            state.capture = nullptr;
            covered = state.foreground;
        }
    });
    PostMessage(covered, WM_CANCELMODE);
}

void platform::CloseStartMenu() {
    HWND uncovered;
    ChangeDesktop([&](DesktopState& state) {
        uncovered = state.StartMenu() ? state.foreground : nullptr;
        state.Remove(state.StartMenu());
    });
    InvalidateRect(uncovered, nullptr, true);
}
