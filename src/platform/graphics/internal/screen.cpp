/*
 * Holds what the screen shows: the primary surface, a frame painter per window and a stack of
 * plane slots sorted by level. Writers change this shared state under the graphics lock and then
 * call NoteChange, which runs the watcher. Snapshot copies frames, visible planes and the surface
 * under the same lock, so its caller has a consistent picture to work on after the lock is
 * released.
 */
#include "platform/graphics/internal/screen.h"

#include <algorithm>

#include "platform/core/immortal.h"
#include "platform/graphics/internal/objects.h"

namespace platform {

PlaneSlot::PlaneSlot(Level level) : m_level(level) {
    BringToFront();
}

PlaneSlot::~PlaneSlot() {
    const auto lock = LockGraphics();
    std::erase(Screen::Instance().m_slots, this);
    Screen::Instance().NoteChange();
}

void PlaneSlot::Show(Plane plane) {
    const auto lock = LockGraphics();
    m_plane = std::move(plane);
    Screen::Instance().NoteChange();
}

void PlaneSlot::BringToFront() {
    const auto lock = LockGraphics();
    auto& slots = Screen::Instance().m_slots;
    std::erase(slots, this);
    // The slot goes behind the last one of its own level, which keeps the vector sorted: among
    // Layer, Layer, Overlay, a Layer lands at index 2 and an Overlay at index 3.
    slots.insert(std::ranges::upper_bound(slots, m_level, {}, &PlaneSlot::m_level), this);
    Screen::Instance().NoteChange();
}

Screen& Screen::Instance() {
    return Immortal<Screen>();
}

void Screen::SetFrame(HWND window, FramePainter painter) {
    const auto lock = LockGraphics();
    // The old painter is left in the argument, so that its frame is freed outside the lock.
    std::swap(m_frames[window], painter);
    // The swap's operator[] creates an entry even for an unknown window, so an empty painter has
    // to be erased again.
    if (!m_frames[window]) {
        m_frames.erase(window);
    }
    NoteChange();
}

Scene Screen::Snapshot(Pixmap& background) const {
    const auto lock = LockGraphics();
    Transfer(background, m_primary->Bounds(), *m_primary, m_primary->Bounds(), {});
    Scene scene{m_frames};
    for (const PlaneSlot* slot : m_slots) {
        if (slot->m_plane.pixels) {
            scene.planes.push_back(slot->m_plane);
        }
    }
    return scene;
}

void Screen::Watch(std::function<void()> watcher) {
    const auto lock = LockGraphics();
    m_watcher = std::move(watcher);
}

void Screen::NoteChange() {
    // Callers in this class already hold this lock, so it must allow nested locking by one thread.
    const auto lock = LockGraphics();
    if (m_watcher) {
        m_watcher();
    }
}

void Screen::NoteDrawingOn(const Pixmap& pixels) {
    if (&pixels == m_primary.get()) {
        NoteChange();
    }
}

void PresentFrame(HWND window, FramePainter painter) {
    Screen::Instance().SetFrame(window, std::move(painter));
}

void WithdrawFrame(HWND window) {
    Screen::Instance().SetFrame(window, nullptr);
}

}  // namespace platform
