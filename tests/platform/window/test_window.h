#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <vector>

#include "platform/core/format.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "support/eventually.h"

namespace test {

/// Runs the messages that are waiting for the calling thread.
inline void Pump() {
    for (MSG message; PeekMessage(message, nullptr, 0, 0, PM_REMOVE);) {
        DispatchMessage(message);
    }
}

template <typename Condition>
[[nodiscard]] bool PumpUntil(const Condition& holds) {
    return Eventually([&] {
        Pump();
        return holds();
    });
}

/// A window of a class of its own, which notes the messages that it gets.
class TestWindow {
public:
    explicit TestWindow(DWORD style = WS_VISIBLE, std::optional<RECT> place = CW_USEDEFAULT, HWND parent = nullptr) {
        static std::atomic<int> count = 0;
        const std::u16string className = Format(u"Test%d", ++count);
        RegisterClass({std::bind_front(&TestWindow::OnMessage, this), className});
        m_window = UniqueWindow(CreateWindow(className, u"Title", style, place, parent));
    }

    /// What a handler refers to may be gone by now.
    ~TestWindow() { m_procedure = DefWindowProc; }

    operator HWND() const { return m_window.Get(); }

    /// Answers in place of DefWindowProc from now on.
    void Handle(WNDPROC procedure) { m_procedure = std::move(procedure); }

    /// The parameters with which the message has come so far.
    std::vector<WPARAM> WParams(UINT id) const { return Collect(id, &MSG::wParam); }
    std::vector<LPARAM> LParams(UINT id) const { return Collect(id, &MSG::lParam); }

    std::vector<UINT> TakeIds() {
        std::vector<UINT> ids;
        for (const MSG& message : std::exchange(m_seen, {})) {
            ids.push_back(message.message);
        }
        return ids;
    }

private:
    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        m_seen.push_back({window, message, wParam, lParam});
        return m_procedure(window, message, wParam, lParam);
    }

    template <typename Parameter>
    std::vector<Parameter> Collect(UINT id, Parameter MSG::*parameter) const {
        std::vector<Parameter> values;
        for (const MSG& message : m_seen) {
            if (message.message == id) {
                values.push_back(message.*parameter);
            }
        }
        return values;
    }

    std::vector<MSG> m_seen;
    WNDPROC m_procedure = DefWindowProc;
    UniqueWindow m_window;
};

}  // namespace test
