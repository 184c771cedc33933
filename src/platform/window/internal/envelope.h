#pragma once

#include <tuple>
#include <vector>

#include "platform/window/messages.h"

namespace platform {

/// What one thread or program asks of another.
struct Envelope {
    enum class Kind {
        Post,
        Key,             ///< Posted, after those who watch keys have heard of it.
        Send,            ///< For the procedure, ahead of the posted messages.
        Activation,      ///< The foreground has changed; wParam is WA_ACTIVE or WA_INACTIVE.
        Invalidate,      ///< The payload is an InvalidArea.
        Destroy,         ///< On the window's own thread.
        DesktopChanged,  ///< For a program, not for a window.
        Lifeline,        ///< The receiver keeps the connection, so that its end shows the sender that it has gone.
    };

    Kind kind = Kind::Post;
    HWND window;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::vector<BYTE> payload;  ///< What lParam pointed to, where the message is one of those that carry a record.

    static auto Fields(auto& self) {
        return std::tie(self.kind, self.window, self.message, self.wParam, self.lParam, self.payload);
    }
};

}  // namespace platform
