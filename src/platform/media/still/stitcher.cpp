#include "platform/media/still/stitcher.h"

#include <libyuv/scale.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/media/codecs/frame_converter.h"

namespace platform {
namespace {

/// The search runs on copies this much smaller, and is then refined.
constexpr LONG kReduction = 4;
/// A hand may miss by this share of the shot, along the pan and across it.
constexpr LONG kReachDivisorAlong = 6;
constexpr LONG kReachDivisorAcross = 10;
constexpr LONG kNarrowestOverlap = 4;
/// A match counts when it differs at most this much, relative to the typical candidate.
constexpr double kConvincingShare = 0.4;
/// Settles ties, as in an even sky, in favour of the planned place.
constexpr double kCostPerPixelOff = 0.01;

class ReducedPlane {
public:
    explicit ReducedPlane(const ConstPlane& plane)
        : m_size{std::max(plane.size.cx / kReduction, 1), std::max(plane.size.cy / kReduction, 1)},
          m_samples(static_cast<std::size_t>(m_size.cx) * m_size.cy) {
        libyuv::ScalePlane(plane.data, plane.stride, plane.size.cx, plane.size.cy, m_samples.data(), m_size.cx,
                           m_size.cx, m_size.cy, libyuv::kFilterBox);
    }

    ConstPlane View() const { return {m_samples.data(), m_size.cx, m_size}; }

private:
    SIZE m_size;
    std::vector<BYTE> m_samples;
};

/// The variance of the difference, so that a change of exposure costs nothing.
double Mismatch(const ConstPlane& first, const ConstPlane& second) {
    LONGLONG sum = 0;
    LONGLONG squares = 0;
    for (int y = 0; y < first.size.cy; ++y) {
        const BYTE* const a = first.Row(y);
        const BYTE* const b = second.Row(y);
        int rowSum = 0;
        int rowSquares = 0;
        for (int x = 0; x < first.size.cx; ++x) {
            const int difference = a[x] - b[x];
            rowSum += difference;
            rowSquares += difference * difference;
        }
        sum += rowSum;
        squares += rowSquares;
    }
    const double count = static_cast<double>(first.size.cx) * first.size.cy;
    const double mean = static_cast<double>(sum) / count;
    return static_cast<double>(squares) / count - mean * mean;
}

struct Candidate {
    POINT offset;
    double cost;
};

/// All offsets within `reach` of `centre` that leave an overlap, the best first.
std::vector<Candidate> RankOffsets(const ConstPlane& previous, const ConstPlane& next, POINT centre, SIZE reach) {
    const RECT whole = RECT::At({}, previous.size);
    std::vector<Candidate> candidates;
    for (LONG y = centre.y - reach.cy; y <= centre.y + reach.cy; ++y) {
        for (LONG x = std::max(centre.x - reach.cx, 0); x <= centre.x + reach.cx; ++x) {
            const RECT overlap = whole.Intersection(whole.Offset(x, y));
            if (overlap.Width() >= kNarrowestOverlap) {
                const double mismatch = Mismatch(previous.Cropped(overlap), next.Cropped(overlap.Offset(-x, -y)));
                candidates.push_back({{x, y}, mismatch + kCostPerPixelOff * std::hypot(x - centre.x, y - centre.y)});
            }
        }
    }
    std::ranges::sort(candidates, {}, &Candidate::cost);
    return candidates;
}

/// A shot that lies too high or too low lacks some rows. Its own, mirrored, stand in for them.
int MirroredRow(int row, int height) {
    return std::clamp(row < 0 ? -1 - row : std::min(row, 2 * height - 1 - row), 0, height - 1);
}

/// One plane of the panorama, which grows to the right.
class Strip {
public:
    explicit Strip(const Plane& plane) : m_plane(plane) {}

    /// Fades from what is there to the shot across their overlap.
    void Append(const ConstPlane& shot, POINT place) {
        const int height = shot.size.cy;
        const int width = std::min(shot.size.cx, m_plane.size.cx - place.x);
        const int overlap = std::clamp(m_end - place.x, 0, width);
        for (int y = 0; y < height; ++y) {
            const bool hadRow = MirroredRow(y - m_lastTop, height) == y - m_lastTop;
            const int row = MirroredRow(y - place.y, height);
            const bool hasRow = row == y - place.y;
            const BYTE* const from = shot.Row(row);
            BYTE* const to = m_plane.Row(y) + place.x;
            // Real rows are never mixed with stand-ins.
            if (hadRow == hasRow) {
                Fade(from, to, overlap);
            }
            const int kept = hasRow && !hadRow ? 0 : overlap;
            std::copy(from + kept, from + width, to + kept);
        }
        m_end = place.x + width;
        m_lastTop = place.y;
    }

private:
    static void Fade(const BYTE* from, BYTE* to, int length) {
        const int whole = length + 1;
        for (int x = 0; x < length; ++x) {
            to[x] = static_cast<BYTE>((to[x] * (length - x) + from[x] * (x + 1) + whole / 2) / whole);
        }
    }

    const Plane m_plane;
    int m_end = 0;
    int m_lastTop = 0;
};

std::vector<POINT> PlaceShots(std::span<const OwnedFrame> shots, LONG length) {
    const LONG width = shots.front().View().size.cx;
    const auto gaps = static_cast<LONG>(shots.size()) - 1;
    std::vector<POINT> places(1);
    for (LONG k = 1; k <= gaps; ++k) {
        const LONG step = k * (length - width) / gaps - (k - 1) * (length - width) / gaps;
        const POINT offset = MatchShots(shots[k - 1].View().planes[0], shots[k].View().planes[0], step);
        places.push_back({places.back().x + std::clamp(offset.x, 0, width), places.back().y + offset.y});
    }
    return places;
}

}  // namespace

POINT MatchShots(const ConstPlane& previous, const ConstPlane& next, LONG expectedStep) {
    const ReducedPlane smallPrevious(previous);
    const ReducedPlane smallNext(next);
    const SIZE small = smallPrevious.View().size;
    const auto rough = RankOffsets(smallPrevious.View(), smallNext.View(), {expectedStep / kReduction, 0},
                                   {small.cx / kReachDivisorAlong, small.cy / kReachDivisorAcross});
    const POINT planned{expectedStep, 0};
    if (rough.empty() || rough.front().cost > kConvincingShare * rough[rough.size() / 2].cost) {
        return planned;
    }
    const POINT best = rough.front().offset;
    const POINT centre{best.x * kReduction + expectedStep % kReduction, best.y * kReduction};
    const auto fine = RankOffsets(previous, next, centre, {2 * kReduction, kReduction});
    return fine.empty() ? planned : fine.front().offset;
}

OwnedFrame StitchShots(std::span<const OwnedFrame> shots, LONG length) {
    const SIZE shotSize = shots.front().View().size;
    const std::vector<POINT> places = PlaceShots(shots, length);
    const LONG covered = (places.back().x + shotSize.cx) / 2 * 2;

    OwnedFrame joined({covered, shotSize.cy}, ColorFormat::Yuv420Planar);
    for (std::size_t plane = 0; plane < joined.View().planes.size(); ++plane) {
        const LONG subsampling = plane == 0 ? 1 : 2;
        Strip strip(joined.View().planes[plane]);
        for (std::size_t k = 0; k < shots.size(); ++k) {
            strip.Append(shots[k].View().planes[plane], {places[k].x / subsampling, places[k].y / subsampling});
        }
    }

    // A pan that went too far is cut off, and one that fell short is stretched.
    OwnedFrame panorama({length, shotSize.cy}, ColorFormat::Yuv420Planar);
    ConvertFrame(joined.View(), RECT::At({}, {std::min(covered, length), shotSize.cy}), panorama.View());
    return panorama;
}

}  // namespace platform
