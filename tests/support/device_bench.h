// For tests that use the phone's devices from within their own process.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/core/file.h"
#include "platform/core/journal.h"
#include "platform/devices/hardware_events.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "support/eventually.h"

namespace test {

/// As `phone set` does.
inline void SetDevice(std::string_view name, std::string_view value) {
    ASSERT_TRUE(platform::ApplyHardwareSetting(name, value)) << name << " " << value;
}

inline std::vector<std::string> JournalStartingWith(std::string_view start) {
    std::vector<std::string> lines = platform::ReadJournal();
    std::erase_if(lines, [start](const std::string& line) { return !line.starts_with(start); });
    return lines;
}

inline void PutFile(std::u16string_view path, std::string_view contents) {
    ASSERT_TRUE(platform::WriteWholeFile(path, BytesOfText(contents)));
}

/// Empty for a file that is missing.
inline std::string ContentsOf(std::u16string_view path) {
    const std::vector<BYTE> bytes = platform::ReadWholeFile(path).value_or(std::vector<BYTE>());
    return {bytes.begin(), bytes.end()};
}

/// A window in front that remembers its messages.
class RecordingWindow {
public:
    RecordingWindow() {
        RegisterClass({DefWindowProc, u"Recorder"});
        m_window = UniqueWindow(CreateWindow(u"Recorder", u"", WS_VISIBLE));
        SetWindowProc(Get(), [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
            m_received.push_back({window, message, wParam, lParam});
            if (onMessage) {
                onMessage(m_received.back());
            }
            return DefWindowProc(window, message, wParam, lParam);
        });
    }

    /// What the handler refers to may be gone by the time that the window gets its last messages.
    ~RecordingWindow() { onMessage = nullptr; }

    HWND Get() const { return m_window.Get(); }

    /// Handles the messages that are waiting, and gives the wParams of all with that id so far.
    std::vector<WPARAM> Received(UINT id) {
        Pump();
        std::vector<WPARAM> parameters;
        for (const MSG& message : m_received) {
            if (message.message == id) {
                parameters.push_back(message.wParam);
            }
        }
        return parameters;
    }

    template <typename Condition>
    [[nodiscard]] bool PumpUntil(Condition holds) {
        return Eventually([&] {
            Pump();
            return holds();
        });
    }

    /// Waits until that many companions have come and gone, so that none outlives the test's phone.
    [[nodiscard]] bool AwaitCompanions(int count) {
        return PumpUntil([count] {
            const auto hasLeft = [](const std::string& line) { return line.ends_with(" left"); };
            return std::ranges::count_if(JournalStartingWith("companion "), hasLeft) == count;
        });
    }

    std::function<void(MSG)> onMessage;

private:
    static void Pump() {
        for (MSG message; PeekMessage(message, nullptr, 0, 0, PM_REMOVE);) {
            DispatchMessage(message);
        }
    }

    std::vector<MSG> m_received;
    UniqueWindow m_window;
};

}  // namespace test
