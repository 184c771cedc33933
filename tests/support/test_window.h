// For tests that link the platform.
#pragma once

#include <utility>

#include "platform/window/display.h"
#include "platform/window/window.h"

namespace test {

/// A window that fills the screen and takes the foreground.
inline UniqueWindow ShowFullScreenWindow(WNDPROC procedure = DefWindowProc) {
    RegisterClass({DefWindowProc, u"TestWindow"});
    UniqueWindow window(
        CreateWindow(u"TestWindow", u"Test", WS_POPUP | WS_VISIBLE, RECT::At({}, platform::kScreenSize)));
    SetWindowProc(window.Get(), std::move(procedure));
    return window;
}

}  // namespace test
