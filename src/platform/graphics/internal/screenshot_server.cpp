// Both ends of a screenshot. The requester sends kMessageCompose with its own window to the server's hidden one, and
// gets the pixels as WM_COPYDATA before that send returns.
#include "platform/graphics/internal/screenshot_server.h"

#include <cstring>

#include "platform/graphics/internal/compositor.h"
#include "platform/graphics/screen_service.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"

namespace platform {
namespace {

constexpr std::u16string_view kServerClass = u"PhoneScreen";
constexpr std::u16string_view kRequesterClass = u"PhoneScreenshot";
constexpr UINT kMessageCompose = WM_USER;
constexpr UINT kMessageEnd = WM_USER + 1;
constexpr std::size_t kViewPixels = kViewSize.cx * kViewSize.cy;

// The class is registered with DefWindowProc and the real procedure is set only afterwards, so
// messages sent during creation do not reach `procedure`.
UniqueWindow CreateHiddenWindow(std::u16string_view className, WNDPROC procedure) {
    RegisterClass({DefWindowProc, std::u16string(className)});
    UniqueWindow window(CreateWindow(className, {}, WS_POPUP));
    SetWindowProc(window.Get(), std::move(procedure));
    return window;
}

LRESULT ServerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM) {
    // When ProgramShowsWindow is false nothing is sent back, and the requester goes on to the next
    // server window.
    if (message == kMessageCompose && ProgramShowsWindow()) {
        const ViewImage image = ComposeView();
        const std::span bytes(reinterpret_cast<const BYTE*>(image.pixels.data()), std::span(image.pixels).size_bytes());
        SendCopyData(HWND(static_cast<DWORD>(wParam)), window, 0, bytes);
    } else if (message == kMessageEnd) {
        PostQuitMessage(0);
    }
    return 0;
}

void Serve(std::promise<HWND> created) {
    const UniqueWindow window = CreateHiddenWindow(kServerClass, ServerProcedure);
    // The handle is passed on even if it is null, since the destructor waits for it; the loop
    // below then ends at once.
    created.set_value(window.Get());
    for (MSG message; window && GetMessage(message) > 0;) {
        DispatchMessage(message);
    }
}

}  // namespace

ScreenshotServer::ScreenshotServer() {
    std::promise<HWND> created;
    // The future has to be taken before the promise moves into the thread.
    m_window = created.get_future();
    m_thread = std::jthread(Serve, std::move(created));
}

ScreenshotServer::~ScreenshotServer() {
    // get() waits until the thread has made its window, so the message cannot be posted too early.
    // The thread member is declared last and is therefore destroyed first, which joins it once
    // Serve has left its loop.
    PostMessage(m_window.get(), kMessageEnd);
}

ViewImage RequestScreenshot() {
    ViewImage image;
    // Declared after `image`, which its procedure writes to, so that the window is destroyed
    // first.
    const UniqueWindow requester =
        CreateHiddenWindow(kRequesterClass, [&image](HWND, UINT message, WPARAM, LPARAM lParam) {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            // `data` is read only after the message is known to be WM_COPYDATA. The exact size is
            // required, so `image` is either empty or a whole view.
            if (message == WM_COPYDATA && data->cbData == kViewPixels * sizeof(DWORD)) {
                image.pixels.resize(kViewPixels);
                std::memcpy(image.pixels.data(), data->lpData, data->cbData);
            }
            return LRESULT{0};
        });
    EnumWindows([&](HWND window) {
        if (GetClassName(window) == kServerClass) {
            SendMessage(window, kMessageCompose, requester.Get().Value());
        }
        // False ends the enumeration, so the first server that answers with a full picture wins.
        return image.pixels.empty();
    });
    // If no server answered, this process composes the view itself.
    return image.pixels.empty() ? ComposeView() : image;
}

}  // namespace platform
