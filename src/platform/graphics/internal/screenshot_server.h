#pragma once

#include <future>
#include <thread>

#include "platform/core/types.h"

namespace platform {

/// Answers RequestScreenshot on a thread of its own, so also while the user interface is busy.
class ScreenshotServer {
public:
    ScreenshotServer();
    ~ScreenshotServer();

private:
    std::future<HWND> m_window;
    std::jthread m_thread;
};

}  // namespace platform
