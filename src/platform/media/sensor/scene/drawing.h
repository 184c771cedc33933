// Vector drawings, which stay sharp at every size and zoom.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace platform::scene {

/// A place on the stage, which is kStage wide and high with y growing downwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
};

inline constexpr Point kStage{1000, 750};

using Outline = std::vector<Point>;

struct Ink {
    DWORD rgb = 0;  ///< 0xRRGGBB.
    float opacity = 1;
};

Ink Mix(const Ink& from, const Ink& to, float share);

/// One ink, or a blend from the top of a shape to its bottom.
struct Fill {
    constexpr Fill(DWORD rgb, float opacity = 1) : top{rgb, opacity}, bottom(top) {}
    constexpr Fill(const Ink& ink) : top(ink), bottom(ink) {}
    constexpr Fill(const Ink& topInk, const Ink& bottomInk) : top(topInk), bottom(bottomInk) {}

    Ink top;
    Ink bottom;
};

struct Shape {
    Outline outline;
    Fill fill;
    /// The ink fades from the centre to the ellipse in the outline's bounds.
    bool glows = false;
};

/// Shapes in the order in which they are painted.
class Drawing {
public:
    void Polygon(Outline outline, const Fill& fill);
    void Box(Point topLeft, Point size, const Fill& fill);
    void Ellipse(Point centre, Point radii, const Fill& fill);
    void Disc(Point centre, float radius, const Fill& fill) { Ellipse(centre, {radius, radius}, fill); }
    void Glow(Point centre, Point radii, const Ink& ink);
    /// A line of even width through the points.
    void Stroke(const Outline& points, float width, const Fill& fill);

    /// Adds another drawing, scaled about its origin, then turned by `angle` radians, then moved to `place`.
    void Add(const Drawing& other, Point place, Point scale = {1, 1}, float angle = 0, float opacity = 1);

    std::span<const Shape> Shapes() const { return m_shapes; }

private:
    std::vector<Shape> m_shapes;
};

/// Points along an ellipse between two angles, in radians clockwise from the right.
Outline Arc(Point centre, Point radii, float from, float to);

/// From `first` up to and including `last`.
std::vector<float> Steps(int first, int last, int step);

/// The same numbers on every run and every machine.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_state(seed) {}

    float Between(float low, float high);

private:
    std::uint32_t m_state;
};

/// Paints over unpadded 0xRRGGBB pixels that show the middle of the stage, filled to their shape and enlarged by
/// `zoom`.
void Paint(const Drawing& drawing, std::span<DWORD> pixels, SIZE size, float zoom);

}  // namespace platform::scene
