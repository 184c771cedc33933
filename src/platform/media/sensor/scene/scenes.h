// The built-in scenes: a backdrop that is painted once, and things that move in front of it.
#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "platform/media/sensor/exposure.h"
#include "platform/media/sensor/scene/drawing.h"

namespace platform {

struct SceneArt {
    scene::Drawing (*backdrop)();
    scene::Drawing (*actors)(double seconds);
};

/// A mountain lake with a colour chart on its shore, for the main camera.
extern const SceneArt kLandscape;
/// Somebody at home looking into the lens, for the second camera.
extern const SceneArt kPortrait;

/// Any thread may call.
class BuiltInScene {
public:
    explicit BuiltInScene(const SceneArt& art) : m_art(art) {}

    void Render(const Frame& target, float zoom, double seconds);

private:
    struct PaintedBackdrop {
        SIZE size;
        float zoom;
        std::vector<DWORD> pixels;
    };

    std::vector<DWORD> Backdrop(SIZE size, float zoom);
    std::vector<DWORD> PaintBackdrop(SIZE size, float zoom);

    const SceneArt m_art;
    std::once_flag m_drawn;
    scene::Drawing m_backdrop;
    std::mutex m_mutex;
    std::deque<PaintedBackdrop> m_recent;  ///< The latest first.
};

/// A scene at one moment.
class SceneView final : public View {
public:
    SceneView(std::shared_ptr<BuiltInScene> scene, double seconds) : m_scene(std::move(scene)), m_seconds(seconds) {}

    void Render(const Frame& target, float zoom) const override { m_scene->Render(target, zoom, m_seconds); }

private:
    const std::shared_ptr<BuiltInScene> m_scene;
    const double m_seconds;
};

namespace scene {

/// Goes from 0 to 1 in every period, `offset` of a period ahead.
float Cycle(double seconds, double period, double offset = 0);
/// Swings between -1 and 1.
float Swing(double seconds, double period, double offset = 0);

}  // namespace scene
}  // namespace platform
