// What a window holds, and how windows are found.
#include <algorithm>

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/window/desktop.h"
#include "platform/window/internal/session.h"
#include "platform/window/window.h"

using namespace platform;

namespace {

/// A field or a function of the window's record; the type's zero for a window that is gone.
template <typename Query>
auto Ask(HWND window, const Query& query) {
    using Answer = std::remove_cvref_t<std::invoke_result_t<Query, const WindowRecord&>>;
    const DesktopSnapshot state = ReadDesktop();
    const WindowRecord* record = state->Find(window);
    return record != nullptr ? Answer(std::invoke(query, *record)) : Fail<Answer>(ERROR_INVALID_WINDOW_HANDLE);
}

LPARAM LongOf(const WindowRecord& window, WindowLong which) {
    return which == GWL_USERDATA ? window.userData : which == GWL_STYLE ? window.style : window.exStyle;
}

HWND SiblingBelow(HWND window) {
    const DesktopSnapshot state = ReadDesktop();
    const WindowRecord* record = state->Find(window);
    if (record == nullptr) {
        return nullptr;
    }
    const auto siblings = state->ChildrenOf(record->parent);
    const auto below = std::next(std::ranges::find(siblings, record));
    return below != siblings.end() ? (*below)->handle : nullptr;
}

HWND UppermostChild(HWND window) {
    const DesktopSnapshot state = ReadDesktop();
    const auto children = state->ChildrenOf(window);
    return window && !children.empty() ? children.front()->handle : nullptr;
}

void CollectVisible(const DesktopState& state, HWND parent, std::vector<VisibleWindow>& visible) {
    for (const WindowRecord& window : state.windows) {
        if (window.parent == parent && window.IsShown()) {
            visible.push_back({window.handle, window.parent, window.processId, state.ScreenRect(window.handle),
                               window.className, window.title, window.dialogText, window.dialogStyle});
            CollectVisible(state, window.handle, visible);
        }
    }
}

}  // namespace

LPARAM GetWindowLong(HWND window, WindowLong which) {
    return Ask(window, [=](const WindowRecord& record) { return LongOf(record, which); });
}

LPARAM SetWindowLong(HWND window, WindowLong which, LPARAM value) {
    LPARAM previous = 0;
    ChangeWindow(window, [&](WindowRecord& record, DesktopState&) {
        previous = LongOf(record, which);
        if (which == GWL_USERDATA) {
            record.userData = value;
        } else if (which == GWL_EXSTYLE) {
            record.exStyle = static_cast<DWORD>(value);
        } else {
            record.style = (static_cast<DWORD>(value) & ~WS_VISIBLE) | (record.style & WS_VISIBLE);
        }
    });
    return previous;
}

bool SetProp(HWND window, std::u16string_view name, DWORD value) {
    return ChangeWindow(window, [&](WindowRecord& record, DesktopState&) {
        std::erase_if(record.properties, [&](const WindowProperty& property) { return property.name == name; });
        record.properties.push_back({std::u16string(name), value});
    });
}

bool SetWindowText(HWND window, std::u16string_view title) {
    return ChangeWindow(window, [&](WindowRecord& record, DesktopState&) { record.title = title; });
}

std::u16string GetWindowText(HWND window) {
    return Ask(window, &WindowRecord::title);
}

std::u16string GetClassName(HWND window) {
    return Ask(window, &WindowRecord::className);
}

DWORD GetWindowProcessId(HWND window) {
    return Ask(window, &WindowRecord::processId);
}

bool IsWindow(HWND window) {
    return ReadDesktop()->Find(window) != nullptr;
}

bool IsWindowVisible(HWND window) {
    return ReadDesktop()->IsVisible(window);
}

bool EnableWindow(HWND window, bool enable) {
    return ChangeWindow(window, [=](WindowRecord& record, DesktopState&) { record.SetStyle(WS_DISABLED, !enable); });
}

HWND FindWindow(std::optional<std::u16string_view> className, std::optional<std::u16string_view> title) {
    const DesktopSnapshot state = ReadDesktop();
    for (const WindowRecord* window : state->ChildrenOf(nullptr)) {
        if ((!className || EqualsNoCase(window->className, *className)) &&
            (!title || EqualsNoCase(window->title, *title))) {
            return window->handle;
        }
    }
    return nullptr;
}

void EnumWindows(const std::function<bool(HWND)>& visit) {
    const DesktopSnapshot state = ReadDesktop();
    for (const WindowRecord* window : state->ChildrenOf(nullptr)) {
        if (!visit(window->handle)) {
            return;
        }
    }
}

HWND GetWindow(HWND window, WindowRelation relation) {
    switch (relation) {
        case GW_HWNDNEXT:
            return SiblingBelow(window);
        case GW_OWNER:
            return Ask(window, &WindowRecord::owner);
        case GW_CHILD:
            return UppermostChild(window);
    }
    return nullptr;
}

HWND GetParent(HWND window) {
    return Ask(window, [](const WindowRecord& record) { return record.parent ? record.parent : record.owner; });
}

HWND WindowFromPoint(POINT point) {
    return ReadDesktop()->WindowAt(point);
}

RECT GetWindowRect(HWND window) {
    return ReadDesktop()->ScreenRect(window);
}

RECT GetClientRect(HWND window) {
    return RECT::At({}, Ask(window, &WindowRecord::place).Size());
}

std::vector<VisibleWindow> platform::VisibleWindows() {
    std::vector<VisibleWindow> visible;
    CollectVisible(*ReadDesktop(), nullptr, visible);
    return visible;
}
