/*
 * Puts a frame together from a backdrop drawn once and actors drawn anew for the moment asked for,
 * then converts the pixels to the target's three planes. Small painted backdrops are kept by size
 * and zoom in a short list under a mutex; larger ones are painted on each call.
 */
#include "platform/media/sensor/scene/scenes.h"

#include <libyuv/convert_from_argb.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// Enough for the preview and a clip at once. A photo's backdrop is too large to keep.
constexpr std::size_t kKeptBackdrops = 3;
constexpr LONG kLargestKeptPixels = 800 * 480;

}  // namespace

void BuiltInScene::Render(const Frame& target, float zoom, double seconds) {
    std::vector<DWORD> pixels = Backdrop(target.size, zoom);
    scene::Paint(m_art.actors(seconds), pixels, target.size, zoom);
    const auto& [y, u, v] = target.planes;
    libyuv::ARGBToJ420(reinterpret_cast<const BYTE*>(pixels.data()), target.size.cx * static_cast<int>(sizeof(DWORD)),
                       y.data, y.stride, u.data, u.stride, v.data, v.stride, target.size.cx, target.size.cy);
}

std::vector<DWORD> BuiltInScene::Backdrop(SIZE size, float zoom) {
    if (size.cx * size.cy > kLargestKeptPixels) {
        return PaintBackdrop(size, zoom);
    }
    // Held during the painting too, so that a second thread wanting the same backdrop waits and
    // then finds it. Callers get a copy, which Render can paint over.
    const std::lock_guard lock(m_mutex);
    const auto kept = std::ranges::find_if(
        m_recent, [&](const PaintedBackdrop& backdrop) { return backdrop.size == size && backdrop.zoom == zoom; });
    if (kept != m_recent.end()) {
        return kept->pixels;
    }
    if (m_recent.size() == kKeptBackdrops) {
        // The oldest painting goes, even if just used, since a hit does not reorder the list.
        m_recent.pop_back();
    }
    m_recent.push_front({size, zoom, PaintBackdrop(size, zoom)});
    return m_recent.front().pixels;
}

std::vector<DWORD> BuiltInScene::PaintBackdrop(SIZE size, float zoom) {
    // Large backdrops get here without the mutex, so call_once is what keeps two threads from both
    // building the drawing.
    std::call_once(m_drawn, [this] { m_backdrop = m_art.backdrop(); });
    std::vector<DWORD> pixels(static_cast<std::size_t>(size.cx) * size.cy);
    scene::Paint(m_backdrop, pixels, size, zoom);
    return pixels;
}

float scene::Cycle(double seconds, double period, double offset) {
    return static_cast<float>(std::fmod(seconds / period + offset, 1.0));
}

float scene::Swing(double seconds, double period, double offset) {
    return std::sin(2 * std::numbers::pi_v<float> * Cycle(seconds, period, offset));
}

}  // namespace platform
