// The planes of this program's screen.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/graphics/internal/pixmap.h"
#include "platform/graphics/video_plane.h"
#include "platform/window/display.h"

namespace platform {

inline constexpr int kScreenDepth = 16;

/// Pixels above the camera's picture. They are a copy, so that their owner can draw the next ones meanwhile.
struct Plane {
    std::shared_ptr<const Pixmap> pixels;  ///< Null while the plane is hidden.
    RECT from;
    RECT to;
    Blend blend;
};

/// Owns a place in the stack of planes, at first hidden and in front of those of its level.
class PlaneSlot {
public:
    enum class Level { Layer, Overlay };

    explicit PlaneSlot(Level level);
    ~PlaneSlot();
    PlaneSlot(const PlaneSlot&) = delete;
    PlaneSlot& operator=(const PlaneSlot&) = delete;

    void Show(Plane plane);
    void BringToFront();

private:
    friend class Screen;

    Level m_level;
    Plane m_plane;
};

/// All that lies above the primary surface at one moment, from the bottom.
struct Scene {
    std::map<HWND, FramePainter> frames;
    std::vector<Plane> planes;
};

/// Any thread may call it.
class Screen {
public:
    static Screen& Instance();

    const std::shared_ptr<Pixmap>& Primary() const { return m_primary; }

    /// An empty painter takes the window's frame away.
    void SetFrame(HWND window, FramePainter painter);

    /// Also copies the primary surface of that moment into `background`.
    Scene Snapshot(Pixmap& background) const;

    /// `watcher` is called after each change, with the graphics locked, and must do no more than wake a thread.
    void Watch(std::function<void()> watcher);
    void NoteChange();

    /// Counts as a change when `pixels` is the primary surface.
    void NoteDrawingOn(const Pixmap& pixels);

private:
    friend class PlaneSlot;

    const std::shared_ptr<Pixmap> m_primary = std::make_shared<Pixmap>(kScreenSize, kScreenDepth);
    std::map<HWND, FramePainter> m_frames;
    std::vector<const PlaneSlot*> m_slots;  ///< From the bottom.
    std::function<void()> m_watcher;
};

}  // namespace platform
