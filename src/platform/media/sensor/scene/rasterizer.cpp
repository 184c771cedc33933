// Turns shapes into smooth-edged pixels. Each edge adds, where it crosses a row, a step of coverage; summing the steps
// along the row gives runs of equal coverage, so the work grows with the edges and hardly with the area.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/media/sensor/scene/drawing.h"

namespace platform::scene {
namespace {

constexpr int kOpaque = 256;
constexpr int kSamplesPerRow = 8;
constexpr int kCoveragePerSample = kOpaque / kSamplesPerRow;
/// Rows that are worked on together, so that their steps stay in the cache.
constexpr int kBandRows = 32;

/// Red and blue share one multiplication.
DWORD Blend(DWORD under, DWORD over, DWORD alpha) {
    constexpr DWORD kRedBlue = 0xFF00FF;
    constexpr DWORD kGreen = 0x00FF00;
    constexpr DWORD kRounding = 0x808080;
    const auto mix = [=](DWORD mask) {
        return ((under & mask) * (kOpaque - alpha) + (over & mask) * alpha + (kRounding & mask)) / kOpaque & mask;
    };
    return mix(kRedBlue) | mix(kGreen);
}

class Rasterizer {
public:
    Rasterizer(std::span<DWORD> pixels, SIZE size, float zoom)
        : m_pixels(pixels),
          m_size(size),
          m_scale(zoom * std::max(static_cast<float>(size.cx) / kStage.x, static_cast<float>(size.cy) / kStage.y)),
          m_origin((Point{static_cast<float>(size.cx), static_cast<float>(size.cy)} - kStage * m_scale) * 0.5F),
          m_steps(static_cast<std::size_t>(kBandRows) * StepsPerRow()) {}

    void Paint(const Shape& shape) {
        const RECT area = Project(shape.outline);
        for (int top = area.top; top < area.bottom; top += kBandRows) {
            const RECT band{area.left, top, area.right, std::min(top + kBandRows, area.bottom)};
            if (shape.glows) {
                PaintGlow(band, shape.fill.top);
            } else {
                PaintBand(band, shape.fill);
            }
        }
    }

private:
    /// An edge on the right border leaves steps in two further columns.
    int StepsPerRow() const { return m_size.cx + 2; }
    int* StepsOf(int rowOfBand) { return &m_steps[static_cast<std::size_t>(rowOfBand) * StepsPerRow()]; }
    DWORD* Row(int y) const { return &m_pixels[static_cast<std::size_t>(y) * m_size.cx]; }

    /// Brings the outline into pixels, and gives those that it may touch.
    RECT Project(const Outline& outline) {
        m_outline.clear();
        m_low = m_high = m_origin + outline.front() * m_scale;
        for (const Point onStage : outline) {
            const Point point = m_outline.emplace_back(m_origin + onStage * m_scale);
            m_low = {std::min(m_low.x, point.x), std::min(m_low.y, point.y)};
            m_high = {std::max(m_high.x, point.x), std::max(m_high.y, point.y)};
        }
        const RECT bounds{static_cast<LONG>(m_low.x), static_cast<LONG>(m_low.y), static_cast<LONG>(m_high.x + 1),
                          static_cast<LONG>(m_high.y + 1)};
        return m_high.y > m_low.y ? bounds.Intersection(RECT::At({}, m_size)) : RECT{};
    }

    void PaintBand(const RECT& band, const Fill& fill) {
        Point previous = m_outline.back();
        for (const Point point : m_outline) {
            AddEdge(previous, point, band);
            previous = point;
        }
        for (int y = band.top; y < band.bottom; ++y) {
            const float share = std::clamp((static_cast<float>(y) + 0.5F - m_low.y) / (m_high.y - m_low.y), 0.0F, 1.0F);
            PaintRow(Row(y), StepsOf(y - band.top), band, Mix(fill.top, fill.bottom, share));
        }
    }

    void AddEdge(Point from, Point to, const RECT& band) {
        const int sign = from.y < to.y ? 1 : -1;
        if (sign < 0) {
            std::swap(from, to);
        }
        const auto sampleAt = [&](float y) {
            const float inBand = std::clamp(y - static_cast<float>(band.top), 0.0F, static_cast<float>(band.Height()));
            return static_cast<int>(std::lround(inBand * kSamplesPerRow));
        };
        for (int sample = sampleAt(from.y), end = sampleAt(to.y); sample < end; ++sample) {
            const float y = static_cast<float>(band.top) + (static_cast<float>(sample) + 0.5F) / kSamplesPerRow;
            const float x = std::clamp(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y),
                                       static_cast<float>(band.left), static_cast<float>(band.right));
            const int column = static_cast<int>(x);
            const int later = static_cast<int>((x - static_cast<float>(column)) * kCoveragePerSample);
            int* const steps = StepsOf(sample / kSamplesPerRow);
            steps[column] += sign * (kCoveragePerSample - later);
            steps[column + 1] += sign * later;
        }
    }

    /// Leaves the steps zero for the next shape.
    static void PaintRow(DWORD* row, int* steps, const RECT& band, const Ink& ink) {
        int coverage = 0;
        for (int x = band.left; x < band.right;) {
            coverage += std::exchange(steps[x], 0);
            const auto end = static_cast<int>(
                std::find_if(steps + x + 1, steps + band.right, [](int step) { return step != 0; }) - steps);
            const auto alpha =
                static_cast<DWORD>(static_cast<float>(std::min(std::abs(coverage), kOpaque)) * ink.opacity);
            if (alpha == kOpaque) {
                std::fill(row + x, row + end, ink.rgb);
            } else if (alpha != 0) {
                std::transform(row + x, row + end, row + x, [&](DWORD under) { return Blend(under, ink.rgb, alpha); });
            }
            x = end;
        }
        steps[band.right] = steps[band.right + 1] = 0;
    }

    void PaintGlow(const RECT& band, const Ink ink) const {
        const Point centre = (m_low + m_high) * 0.5F;
        const Point perPixel{2 / (m_high.x - m_low.x), 2 / (m_high.y - m_low.y)};
        for (int y = band.top; y < band.bottom; ++y) {
            DWORD* const row = Row(y);
            const float dy = (static_cast<float>(y) + 0.5F - centre.y) * perPixel.y;
            for (int x = band.left, end = band.right; x < end; ++x) {
                const float dx = (static_cast<float>(x) + 0.5F - centre.x) * perPixel.x;
                const float nearness = 1 - dx * dx - dy * dy;
                // Squared with its sign, which leaves the compiler no branch to keep it from vectorising.
                const int alpha = static_cast<int>(nearness * std::abs(nearness) * ink.opacity * kOpaque);
                row[x] = Blend(row[x], ink.rgb, std::max(alpha, 0));
            }
        }
    }

    const std::span<DWORD> m_pixels;
    const SIZE m_size;
    const float m_scale;   ///< Pixels per unit of the stage.
    const Point m_origin;  ///< The stage's corner, in pixels.
    std::vector<int> m_steps;

    // The shape at hand, in pixels, and its bounds.
    Outline m_outline;
    Point m_low;
    Point m_high;
};

}  // namespace

void Paint(const Drawing& drawing, std::span<DWORD> pixels, SIZE size, float zoom) {
    Rasterizer rasterizer(pixels, size, zoom);
    for (const Shape& shape : drawing.Shapes()) {
        rasterizer.Paint(shape);
    }
}

}  // namespace platform::scene
