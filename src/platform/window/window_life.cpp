// Classes, and a window's way from its creation to its destruction.
#include "platform/core/errors.h"
#include "platform/core/immortal.h"
#include "platform/core/text.h"
#include "platform/window/internal/delivery.h"
#include "platform/window/internal/local_window.h"
#include "platform/window/system_info.h"
#include "platform/window/window.h"

using namespace platform;

namespace {

class ClassTable {
public:
    bool Add(const WNDCLASS& windowClass) {
        const std::lock_guard lock(m_mutex);
        return m_classes.emplace(ToLower(windowClass.lpszClassName), windowClass).second;
    }

    std::optional<WNDCLASS> Find(std::u16string_view name) {
        const std::lock_guard lock(m_mutex);
        const auto entry = m_classes.find(ToLower(name));
        return entry != m_classes.end() ? std::optional(entry->second) : std::nullopt;
    }

private:
    std::mutex m_mutex;
    std::map<std::u16string, WNDCLASS> m_classes;
};

}  // namespace

bool RegisterClass(const WNDCLASS& windowClass) {
    if (!windowClass.lpfnWndProc || windowClass.lpszClassName.empty()) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    return Immortal<ClassTable>().Add(windowClass) || Fail(ERROR_CLASS_ALREADY_EXISTS);
}

HWND CreateWindow(std::u16string_view className, std::u16string_view title, DWORD style, std::optional<RECT> place,
                  HWND parent, void* createParams) {
    const auto windowClass = Immortal<ClassTable>().Find(className);
    if (!windowClass) {
        return Fail<HWND>(ERROR_CANNOT_FIND_WND_CLASS);
    }
    WindowRecord record{.style = style,
                        .place = place ? *place : SystemParametersInfo(SPI_GETWORKAREA),
                        .className = windowClass->lpszClassName,
                        .title = std::u16string(title)};
    ((style & WS_CHILD) != 0 ? record.parent : record.owner) = parent;
    return CreateWindowFromRecord(std::move(record), windowClass->lpfnWndProc, createParams);
}

bool DestroyWindow(HWND window) {
    return LocalWindow::Find(window) && DeliverAndWait({Envelope::Kind::Destroy, window}) != 0;
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    if (message == WM_CLOSE) {
        DestroyWindow(window);
    } else if (message == WM_PAINT) {
        TakeInvalidArea(window);
    }
    return 0;
}

WNDPROC SetWindowProc(HWND window, WNDPROC procedure) {
    const auto local = LocalWindow::Find(window);
    return local && procedure ? local->ExchangeProcedure(std::move(procedure)) : nullptr;
}
