#include "platform/window/internal/desktop_state.h"

#include <algorithm>

#include "platform/window/shell.h"

namespace platform {
namespace {

/// Handles start well away from the small numbers that messages carry for other purposes.
constexpr DWORD kFirstHandle = 0x70000000;

bool CanTakeForeground(const WindowRecord& window) {
    return window.IsShown() && window.IsEnabled() && !window.place.IsEmpty() && window.className != kStartMenuClass;
}

/// Owned windows stay above their owner. Gives the uppermost of all these that is shown, or the window itself.
HWND RaiseWithOwned(DesktopState& state, HWND window) {
    std::vector<HWND> owned;
    for (const WindowRecord& other : state.windows) {
        if (other.owner == window && other.IsShown()) {
            owned.push_back(other.handle);
        }
    }
    state.Restack(window, HWND_TOP);
    HWND uppermost = window;
    for (const HWND next : owned) {
        uppermost = RaiseWithOwned(state, next);
    }
    return uppermost;
}

}  // namespace

DesktopState DesktopState::Initial() {
    DesktopState state;
    state.foreground =
        state.Add({.style = WS_VISIBLE, .place = RECT::At({}, kScreenSize), .className = std::u16string(kTodayClass)});
    return state;
}

const WindowRecord* DesktopState::Find(HWND window) const {
    const auto found = std::ranges::find(windows, window, &WindowRecord::handle);
    return found != windows.end() ? &*found : nullptr;
}

WindowRecord* DesktopState::Find(HWND window) {
    return const_cast<WindowRecord*>(std::as_const(*this).Find(window));
}

std::vector<const WindowRecord*> DesktopState::ChildrenOf(HWND parent) const {
    std::vector<const WindowRecord*> children;
    for (const WindowRecord& window : windows) {
        if (window.parent == parent) {
            children.push_back(&window);
        }
    }
    std::ranges::reverse(children);
    return children;
}

bool DesktopState::IsWithin(HWND window, HWND ancestor) const {
    const WindowRecord* record = Find(window);
    return record != nullptr && (window == ancestor || IsWithin(record->parent, ancestor));
}

bool DesktopState::IsVisible(HWND window) const {
    const WindowRecord* record = Find(window);
    return record != nullptr && record->IsShown() && (!record->parent || IsVisible(record->parent));
}

RECT DesktopState::ScreenRect(HWND window) const {
    const WindowRecord* record = Find(window);
    if (record == nullptr) {
        return {};
    }
    const RECT parent = ScreenRect(record->parent);
    return record->place.Offset(parent.left, parent.top);
}

HWND DesktopState::WindowAt(POINT point) const {
    const auto isHit = [&](const WindowRecord* window) {
        return window->IsShown() && ScreenRect(window->handle).Contains(point);
    };
    for (HWND innermost;;) {
        const auto children = ChildrenOf(innermost);
        const auto hit = std::ranges::find_if(children, isHit);
        if (hit == children.end()) {
            return innermost;
        }
        innermost = (*hit)->handle;
    }
}

HWND DesktopState::StartMenu() const {
    const auto menu = std::ranges::find_if(windows, [](const WindowRecord& window) {
        return window.program == ProgramId::Shell && window.className == kStartMenuClass;
    });
    return menu != windows.end() ? menu->handle : nullptr;
}

HWND DesktopState::Add(WindowRecord record) {
    record.handle = HWND(kFirstHandle + 2 * ++lastNumber);
    return windows.emplace_back(std::move(record)).handle;
}

void DesktopState::Restack(HWND window, WindowOrder order) {
    std::stable_partition(windows.begin(), windows.end(), [&](const WindowRecord& other) {
        return (other.handle == window) == (order == HWND_BOTTOM);
    });
}

void DesktopState::BringToFront(HWND window, bool preferOwned) {
    Remove(StartMenu());
    const HWND uppermost = RaiseWithOwned(*this, window);
    const WindowRecord* record = Find(window);
    if (record == nullptr) {
        return;
    }
    const HWND next = preferOwned || !record->IsEnabled() ? uppermost : window;
    if (std::exchange(foreground, next) != next) {
        capture = nullptr;
    }
}

void DesktopState::Hide(HWND window) {
    WindowRecord* record = Find(window);
    if (record == nullptr) {
        return;
    }
    record->SetStyle(WS_VISIBLE, false);
    if (IsWithin(capture, window)) {
        capture = nullptr;
    }
    if (foreground == window) {
        const auto topLevel = ChildrenOf(nullptr);
        const auto next = std::ranges::find_if(topLevel, [](const auto* other) { return CanTakeForeground(*other); });
        if (next != topLevel.end()) {
            BringToFront((*next)->handle, true);
        }
    }
}

void DesktopState::Remove(HWND window) {
    if (!window) {
        return;
    }
    Hide(window);
    for (auto children = ChildrenOf(window); !children.empty(); children = ChildrenOf(window)) {
        Remove(children.front()->handle);
    }
    std::erase_if(windows, [&](const WindowRecord& other) { return other.handle == window; });
}

void DesktopState::RemoveProgram(ProgramId program) {
    std::erase(programs, program);
    const auto firstOfProgram = [&] { return std::ranges::find(windows, program, &WindowRecord::program); };
    for (auto window = firstOfProgram(); window != windows.end(); window = firstOfProgram()) {
        Remove(window->handle);
    }
}

}  // namespace platform
