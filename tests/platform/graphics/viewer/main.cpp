// Shows a blue screen whose upper left quarter, as a person sees it, is red, and prints the input that it gets.
#include <cstdio>

#include "platform/graphics/drawing.h"
#include "platform/graphics/screen_service.h"
#include "platform/window/messages.h"
#include "platform/window/program.h"
#include "support/test_window.h"

namespace {

// The blue covers the whole window first and the quarter goes over it. The quarter is given as a
// person sees it, 400 by 240, and converted to the screen's own coordinates.
void Paint(HWND window, COLORREF quarter) {
    const WindowDC dc(window);
    FillRect(dc.Get(), GetClientRect(window), RGB(0, 0, 255));
    FillRect(dc.Get(), platform::ViewToScreen(RECT{0, 0, 400, 240}), quarter);
}

// Messages that are printed still go on to DefWindowProc. A key also turns the quarter green, so
// its arrival can be seen on the screen as well as read.
LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
        std::printf("%s %d %d\n", message == WM_LBUTTONDOWN ? "down" : "up", LOWORD(lParam), HIWORD(lParam));
    } else if (message == WM_KEYDOWN) {
        std::printf("key %d\n", static_cast<int>(wParam));
        Paint(window, RGB(0, 255, 0));
    } else if (message == WM_COMMAND) {
        std::printf("command %d\n", static_cast<int>(wParam));
    } else if (message == WM_DESTROY) {
        PostQuitMessage(0);
    }
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    // Line buffering hands on each line as it ends, even when the output is a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return platform::RunProgram(argc, argv, [](const auto&) {
        const platform::ScreenService screen;
        const UniqueWindow window = test::ShowFullScreenWindow(Procedure);
        Paint(window.Get(), RGB(255, 0, 0));
        std::puts("ready");
        // GetMessage gives 0 once PostQuitMessage was called and a negative number on an error,
        // and both end the loop.
        for (MSG message; GetMessage(message) > 0;) {
            DispatchMessage(message);
        }
        return 0;
    });
}
