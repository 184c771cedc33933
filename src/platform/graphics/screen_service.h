// Brings the screen to the outside: to the desktop's window and to screenshots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/window/display.h"

namespace platform {

/// Held by the host's main around the WinMain of the program that draws the screen. It answers RequestScreenshot, and
/// opens the desktop's window once the program shows a window of its own: a second instance that only hands over its
/// command line opens none.
class ScreenService {
public:
    ScreenService();
    ~ScreenService();

private:
    struct Threads;
    std::unique_ptr<Threads> m_threads;
};

/// The screen as a person sees it: kViewSize, upright.
struct ViewImage {
    std::vector<DWORD> pixels;  ///< Rows of 0x..RRGGBB.

    COLORREF At(POINT inView) const;
};

/// Composes this program's planes and the windows in front of them. Any thread may call it.
ViewImage ComposeView();

/// The same from outside: asks the program that draws the screen. Without one, only windows are seen.
ViewImage RequestScreenshot();

/// Writes a PNG file of the host.
bool SavePng(const ViewImage& image, const std::string& hostPath);

}  // namespace platform
