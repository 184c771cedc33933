/*
 * Shows the phone's picture in a desktop window and turns SDL's events into the program's own.
 * OpenWindow starts video, then builds a window, which it hands out only if the whole chain of
 * window, renderer and texture exists. The texture keeps the last picture given to Present, so
 * WaitForEvents can draw it again when the desktop uncovers or resizes the window. WaitForEvents
 * blocks until something arrives, and Wake ends that wait.
 */
#include <optional>
#include <string_view>

#include "platform/host/sdl/sdl_module.h"

namespace platform::host::sdl {
namespace {

using Kind = DesktopEvent::Kind;

constexpr std::pair<SDL_Keycode, DesktopKey> kKeys[] = {
    {SDLK_RETURN, DesktopKey::Enter}, {SDLK_KP_ENTER, DesktopKey::Enter}, {SDLK_SPACE, DesktopKey::Space},
    {SDLK_f, DesktopKey::F},          {SDLK_UP, DesktopKey::Up},          {SDLK_DOWN, DesktopKey::Down},
    {SDLK_LEFT, DesktopKey::Left},    {SDLK_RIGHT, DesktopKey::Right},    {SDLK_ESCAPE, DesktopKey::Escape},
};

constexpr std::pair<const char*, const char*> kHints[] = {
    {SDL_HINT_RENDER_SCALE_QUALITY, "linear"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
};

// One deleter with an overload for each SDL type, so that Owned picks the right call by the
// pointer's type. It has no state, and unique_ptr does not call it on null.
struct Destroyer {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

template <typename Object>
using Owned = std::unique_ptr<Object, Destroyer>;

std::optional<DesktopEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : kKeys) {
        // Repeats are dropped: Space held down gives one KeyDown and, on release, one KeyUp.
        if (code == event.keysym.sym && event.repeat == 0) {
            return DesktopEvent{.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = key};
        }
    }
    return std::nullopt;
}

/// The renderer has already turned the mouse's positions into the picture's.
std::optional<DesktopEvent> Translate(const SDL_Event& event) {
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (isButton && event.button.button == SDL_BUTTON_LEFT) {
        return DesktopEvent{.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::ButtonDown : Kind::ButtonUp,
                            .point = {event.button.x, event.button.y}};
    }
    // The state is a mask of the buttons held during the move, so motion with the left button up
    // yields no event.
    if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
        return DesktopEvent{.kind = Kind::Drag, .point = {event.motion.x, event.motion.y}};
    }
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        return TranslateKey(event.key);
    }
    if (event.type == SDL_QUIT) {
        return DesktopEvent{.kind = Kind::CloseRequest};
    }
    return std::nullopt;
}

class SdlWindow final : public DesktopWindow {
public:
    SdlWindow(const char* title, SIZE size)
        : m_width(size.cx),
          m_window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.cx, size.cy,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN)),
          m_renderer(SDL_CreateRenderer(m_window.get(), -1, 0)),
          m_texture(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, size.cx,
                                      size.cy)) {
        if (IsOpen()) {
            // Fits the picture to a window of any size and maps the mouse back. With a 480 x 800
            // picture drawn at twice its size, a click at 200, 100 arrives as 100, 50.
            SDL_RenderSetLogicalSize(m_renderer.get(), size.cx, size.cy);
            SDL_StopTextInput();  // Or an input method would swallow keys.
            // The window is created hidden and shown only here, so a failed attempt does not flash
            // up on the desktop.
            SDL_ShowWindow(m_window.get());
        }
    }

    bool IsOpen() const { return m_texture != nullptr; }

    void Present(std::span<const DWORD> picture) override {
        // The pitch is in bytes: 480 pixels give 480 * 4 = 1920. SDL gets a bare pointer and reads
        // the full height of the texture, so the span must hold at least width x height pixels.
        SDL_UpdateTexture(m_texture.get(), nullptr, picture.data(), m_width * static_cast<int>(sizeof(DWORD)));
        Redraw();
    }

    void ShowBusyCursor(bool busy) override {
        // Holding a cursor is itself the busy state, so a call that changes nothing is ignored.
        if (busy != (m_busyCursor != nullptr)) {
            m_busyCursor.reset(busy ? SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT) : nullptr);
            SDL_SetCursor(busy ? m_busyCursor.get() : SDL_GetDefaultCursor());
        }
    }

    std::vector<DesktopEvent> WaitForEvents() override {
        std::vector<DesktopEvent> events;
        bool needsRedraw = false;
        SDL_Event event;
        // The first event is waited for; the rest are polled until the queue is empty, so one call
        // returns all that has piled up. The list can be empty, as after a wake or a mere redraw.
        for (int found = SDL_WaitEvent(&event); found != 0; found = SDL_PollEvent(&event)) {
            // Several such events in one batch lead to a single redraw after the loop.
            needsRedraw |= event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
            if (const auto translated = Translate(event)) {
                events.push_back(*translated);
            }
        }
        if (needsRedraw) {
            Redraw();
        }
        return events;
    }

    void Wake() override {
        // Translate has no case for this type, so the event ends the wait without reaching the
        // caller.
        SDL_Event event{.user = {.type = SDL_USEREVENT}};
        SDL_PushEvent(&event);
    }

private:
    void Redraw() {
        SDL_RenderClear(m_renderer.get());
        SDL_RenderCopy(m_renderer.get(), m_texture.get(), nullptr, nullptr);
        SDL_RenderPresent(m_renderer.get());
    }

    const int m_width;
    // The order matters: each of these three is made from the one before, and destruction runs
    // backwards, so the texture goes before its renderer and the renderer before its window.
    const Owned<SDL_Window> m_window;
    const Owned<SDL_Renderer> m_renderer;
    const Owned<SDL_Texture> m_texture;
    Owned<SDL_Cursor> m_busyCursor;
};

bool StartVideo() {
    const auto lock = LockSetup();
    // The hints go in before video starts, so that they already hold when the driver and the
    // window are set up.
    for (const auto& [name, value] : kHints) {
        SDL_SetHint(name, value);
    }
    // Where it finds no display, SDL falls back on a driver that shows nothing.
    return StartSubsystem(SDL_INIT_VIDEO) && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
}

}  // namespace

std::unique_ptr<DesktopWindow> OpenWindow(const char* title, SIZE pictureSize) {
    auto window = StartVideo() ? std::make_unique<SdlWindow>(title, pictureSize) : nullptr;
    // A window that did not open is destroyed on return, along with whichever parts of it were
    // made.
    return window && window->IsOpen() ? std::move(window) : nullptr;
}

}  // namespace platform::host::sdl
