/*
 * Builds shapes as outlines with a fill and appends them to a Drawing in painting order. Box,
 * Ellipse and Stroke work out an outline and pass it to Polygon, while Glow stores its bounding
 * box with the flag that makes it fade. Add copies another drawing's shapes with their points
 * transformed, so that larger scenes can be put together from small drawings.
 */
#include "platform/media/sensor/scene/drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::scene {
namespace {

constexpr float kFullCircle = 2 * std::numbers::pi_v<float>;

Outline Corners(Point topLeft, Point size) {
    return {topLeft, topLeft + Point{size.x, 0}, topLeft + size, topLeft + Point{0, size.y}};
}

}  // namespace

// Blends each colour channel on its own: halfway between 0x20 and 0x40 lies 0x30. The share must
// be from 0 to 1, or a channel could spill into its neighbour.
Ink Mix(const Ink& from, const Ink& to, float share) {
    Ink mixed{0, from.opacity + (to.opacity - from.opacity) * share};
    for (const int shift : {0, 8, 16}) {
        const auto first = static_cast<float>(static_cast<BYTE>(from.rgb >> shift));
        const auto second = static_cast<float>(static_cast<BYTE>(to.rgb >> shift));
        mixed.rgb |= static_cast<DWORD>(std::lround(first + (second - first) * share)) << shift;
    }
    return mixed;
}

std::vector<float> Steps(int first, int last, int step) {
    std::vector<float> steps;
    for (int value = first; value <= last; value += step) {
        steps.push_back(static_cast<float>(value));
    }
    return steps;
}

Outline Arc(Point centre, Point radii, float from, float to) {
    constexpr float kFewestSteps = 10;
    constexpr float kStepsPerRootOfRadius = 8;
    // Larger arcs get more points, but less than in proportion: a radius of 100 gives 80 steps,
    // and a radius of 1 the minimum of 10.
    const auto steps =
        static_cast<int>(std::max(kFewestSteps, kStepsPerRootOfRadius * std::sqrt(std::max(radii.x, radii.y))));
    Outline points;
    points.reserve(steps + 1);
    for (int step = 0; step <= steps; ++step) {
        const float angle = std::lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        points.push_back(centre + Point{radii.x * std::cos(angle), radii.y * std::sin(angle)});
    }
    return points;
}

void Drawing::Polygon(Outline outline, const Fill& fill) {
    m_shapes.push_back({std::move(outline), fill});
}

void Drawing::Box(Point topLeft, Point size, const Fill& fill) {
    Polygon(Corners(topLeft, size), fill);
}

void Drawing::Ellipse(Point centre, Point radii, const Fill& fill) {
    Polygon(Arc(centre, radii, 0, kFullCircle), fill);
}

void Drawing::Glow(Point centre, Point radii, const Ink& ink) {
    m_shapes.push_back({Corners(centre - radii, radii * 2), ink, true});
}

void Drawing::Stroke(const Outline& points, float width, const Fill& fill) {
    const std::size_t count = points.size();
    Outline outline(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        // The direction at a point runs from its previous to its next neighbour, and at an end
        // from or to the point itself. These must lie apart, because their distance is a divisor
        // below.
        const Point along = points[std::min(i + 1, count - 1)] - points[i > 0 ? i - 1 : 0];
        const Point across = Point{-along.y, along.x} * (width / 2 / std::hypot(along.x, along.y));
        outline[i] = points[i] + across;
        // The second side is filled from the back, so the outline goes up one side and down the
        // other.
        outline[outline.size() - 1 - i] = points[i] - across;
    }
    Polygon(std::move(outline), fill);
}

void Drawing::Add(const Drawing& other, Point place, Point scale, float angle, float opacity) {
    const Point xAxis = Point{std::cos(angle), std::sin(angle)} * scale.x;
    const Point yAxis = Point{-std::sin(angle), std::cos(angle)} * scale.y;
    // Each shape is copied before it is changed. The other drawing must not be this one, whose
    // vector grows during the loop.
    for (Shape shape : other.m_shapes) {
        for (Point& point : shape.outline) {
            point = place + xAxis * point.x + yAxis * point.y;
        }
        // A fill runs from top to bottom as painted, so a shape turned upside down needs its inks
        // exchanged.
        if (scale.y < 0) {
            std::swap(shape.fill.top, shape.fill.bottom);
        }
        shape.fill.top.opacity *= opacity;
        shape.fill.bottom.opacity *= opacity;
        m_shapes.push_back(std::move(shape));
    }
}

float Dice::Between(float low, float high) {
    // A linear congruential generator, of which the upper bits are used.
    constexpr std::uint32_t kMultiplier = 1664525;
    constexpr std::uint32_t kIncrement = 1013904223;
    constexpr float kRange = 1 << 16;
    // The unsigned state wraps at 32 bits by design, and its upper half over 65536 gives a share
    // from 0 to just below 1.
    m_state = m_state * kMultiplier + kIncrement;
    return low + (high - low) * static_cast<float>(HIWORD(m_state)) / kRange;
}

}  // namespace platform::scene
