/*
 * Builds the picture of the phone's screen as a person would see it, first in the screen's own
 * orientation and then turned upright. It starts from a snapshot, then adds the windows' own
 * frames, the planes and, after the turn, the system's windows, so a later step covers an earlier
 * one. Compose returns a span into a buffer that the compositor keeps, which is why ComposeView
 * copies the pixels before it hands them out.
 */
#include "platform/graphics/internal/compositor.h"

#include <algorithm>

#include "platform/core/process.h"
#include "platform/core/scope_exit.h"
#include "platform/graphics/internal/objects.h"
#include "platform/graphics/internal/system_windows.h"
#include "platform/graphics/screen_service.h"
#include "platform/window/message_box.h"
#include "platform/window/shell.h"

namespace platform {
namespace {

bool IsOwnTopLevel(const VisibleWindow& window) {
    return !window.parent && window.processId == GetCurrentProcessId();
}

/// The pixels of a 32-bit pixmap.
std::span<Argb> WordsOf(Pixmap& pixmap) {
    return {reinterpret_cast<Argb*>(pixmap.Bytes().data()), pixmap.Bytes().size() / sizeof(Argb)};
}

/// Works in strips, so that the columns that it reads stay in the cache.
void TurnUpright(std::span<const Argb> screen, std::span<Argb> view) {
    constexpr LONG kStripWidth = 32;
    // The inner loop has no check for the right edge, so a last strip that was not full would run
    // on into the next row.
    static_assert(kViewSize.cx % kStripWidth == 0);
    for (LONG left = 0; left < kViewSize.cx; left += kStripWidth) {
        for (LONG y = 0; y < kViewSize.cy; ++y) {
            for (LONG x = left; x < left + kStripWidth; ++x) {
                const POINT from = ViewToScreen(POINT{x, y});
                view[y * kViewSize.cx + x] = screen[from.y * kScreenSize.cx + from.x];
            }
        }
    }
}

/// The windows that cover the planes. The planes stand for this program's lowest window, or else for the shell's.
std::span<const VisibleWindow> WindowsInFront(std::span<const VisibleWindow> windows) {
    // The list runs from the lowest window up, so the first match is the lowest and what follows
    // it lies in front. For the shell, this program's window and a message box, in that order,
    // only the box is returned.
    auto base = std::ranges::find_if(
        windows, [](const VisibleWindow& window) { return IsOwnTopLevel(window) && window.className != kDialogClass; });
    if (base == windows.end()) {
        base = std::ranges::find(windows, kTodayClass, &VisibleWindow::className);
    }
    return base == windows.end() ? windows : std::span(base + 1, windows.end());
}

}  // namespace

bool ProgramShowsWindow() {
    return std::ranges::any_of(VisibleWindows(), IsOwnTopLevel);
}

COLORREF ViewImage::At(POINT inView) const {
    return ToColorRef(pixels.at(inView.y * kViewSize.cx + inView.x));
}

ViewImage ComposeView() {
    // Each thread keeps its own, such as the screenshot server's, which composes for every screenshot.
    thread_local Compositor compositor;
    const std::span<const Argb> view = compositor.Compose();
    return {{view.begin(), view.end()}};
}

std::span<const Argb> Compositor::Compose() {
    const std::vector<VisibleWindow> windows = VisibleWindows();
    const Scene scene = Screen::Instance().Snapshot(m_screen);
    for (const VisibleWindow& window : windows) {
        if (const auto frame = scene.frames.find(window.window); frame != scene.frames.end()) {
            DrawFrame(window.rect, frame->second);
        }
    }
    for (const Plane& plane : scene.planes) {
        Transfer(m_screen, plane.to, *plane.pixels, plane.from, plane.blend);
    }
    TurnUpright(WordsOf(m_screen), WordsOf(*m_view));

    const HDC dc = CreateDCOn(m_view, m_view->Bounds());
    const ScopeExit deleteDc([dc] { DeleteDC(dc); });
    for (const VisibleWindow& window : WindowsInFront(windows)) {
        // A window with a frame is already in the picture; drawing it again here would cover the
        // planes.
        if (!window.parent && !scene.frames.contains(window.window)) {
            DrawSystemWindow(dc, window);
        }
    }
    return WordsOf(*m_view);
}

void Compositor::DrawFrame(const RECT& place, const FramePainter& painter) {
    if (place.IsEmpty()) {
        return;
    }
    // Frames of one size share the buffer, so a painter may find the pixels of an earlier frame in
    // it.
    if (m_frame.Size() != place.Size()) {
        m_frame = Pixmap(place.Size(), kDepth);
    }
    painter(WordsOf(m_frame), m_frame.Size());
    Transfer(m_screen, place, m_frame, m_frame.Bounds(), {});
}

}  // namespace platform
