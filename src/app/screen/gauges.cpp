/*
 * Computes and draws the zoom thumb, the focus crosses and the fill of the record bar. The
 * geometry is worked out apart from the drawing, so ZoomThumbRect, FillOfRecordBar and LeadingPart
 * depend on their arguments alone. On a 32-bit target the drawing functions add an opacity step
 * through the caller's scratch bitmap, because plain GDI drawing leaves the alpha at 0.
 */
#include "app/screen/gauges.h"

#include <algorithm>
#include <array>

#include "imaging/dib_buffer.h"
#include "platform/graphics/drawing.h"

namespace {

constexpr int kArgbBitsPerPixel = 32;
constexpr BYTE kOpaque = 255;

// The zoom frame, from the outside of its border.
constexpr LONG kTrackStart = 3;
constexpr LONG kTrackEnd = 197;
constexpr LONG kTrackWidth = 24;
constexpr LONG kThumbTravel = 164;
constexpr LONG kThumbBaseLength = 30;

constexpr LONG kCrossArm = 10;

constexpr LONG kShortestFill = 8;
constexpr LONG kShortestWarningFill = 15;

bool HasAlpha(HDC dc) {
    return RGBBitcountPerPixelInDC(dc) == kArgbBitsPerPixel;
}

void MakeOpaque(HDC dc, HBITMAP scratch, const RECT& area) {
    const MemoryDC work(dc, scratch);
    CamGFunc::GradientFillAlpha(dc, work.Get(), area, area, kBlack, kOpaque);
}

RECT CrossBounds(POINT centre) {
    // The bounds are 21 pixels wide. LineTo leaves out its end point, so for a centre at 60 the
    // line from 50 to 71 covers 50 to 70, with equal arms.
    return RECT::At(centre, {1, 1}).Inflated(kCrossArm, kCrossArm);
}

void DrawCrosses(HDC dc, std::span<const POINT> centres) {
    for (const POINT centre : centres) {
        const RECT bounds = CrossBounds(centre);
        MoveToEx(dc, {bounds.left, centre.y});
        LineTo(dc, {bounds.right, centre.y});
        MoveToEx(dc, {centre.x, bounds.top});
        LineTo(dc, {centre.x, bounds.bottom});
    }
}

}  // namespace

RECT ZoomThumbRect(const ZoomBar& bar, Rotation rotation) {
    // What the division leaves over makes the last steps a pixel longer.
    const LONG step = kThumbTravel / bar.size;
    // With 10 steps, 164 / 10 gives a step of 16 and leaves 4, so steps 6 to 9 are a pixel longer.
    // Position 9 has offset 9 x 16 + 3 = 147 and length 30 + 16 + 1 = 47, and so ends exactly at 3
    // + 147 + 47 = 197, the track's end. The bar's size must not be 0.
    const LONG firstLongStep = bar.size - kThumbTravel % bar.size;
    const LONG offset = bar.position * step + std::max(bar.position - firstLongStep, 0);
    const LONG length = kThumbBaseLength + step + (bar.position >= firstLongStep ? 1 : 0);

    const LONG forwards = kTrackStart + offset;
    // Measures from the far end, so that in the upright layout position 0 lies at the bottom and
    // the thumb climbs.
    const LONG backwards = kTrackEnd - offset - length;
    const RECT thumb =
        rotation == Rotation::None
            ? RECT::At({kTrackStart, backwards}, {kTrackWidth, length})
            : RECT::At({rotation == Rotation::Clockwise270 ? backwards : forwards, kTrackStart}, {length, kTrackWidth});
    return thumb.Offset(bar.origin.x, bar.origin.y);
}

void DrawLevelBar(HDC dc, ZoomBar& bar, Rotation rotation, COLORREF color, HBITMAP scratch) {
    // Needs a size of at least 1, as std::clamp requires its lower bound not to exceed the upper.
    bar.position = std::clamp(bar.position, 0, bar.size - 1);
    const RECT thumb = ZoomThumbRect(bar, rotation);
    FillRect(dc, thumb, color);
    if (HasAlpha(dc)) {
        MakeOpaque(dc, scratch, thumb);
    }
}

void DrawFocusGrid(HDC dc, const RECT& view, HBITMAP scratch) {
    const auto atQuarters = [&](LONG across, LONG down) {
        return POINT{view.left + view.Width() * across / 4, view.top + view.Height() * down / 4};
    };
    // The order matters: the first centre is the top left and the last the bottom right, so the
    // union of their bounds below holds all five crosses.
    const std::array centres{atQuarters(1, 1), atQuarters(3, 1), atQuarters(2, 2), atQuarters(1, 3), atQuarters(3, 3)};
    if (!HasAlpha(dc)) {
        DrawCrosses(dc, centres);
        return;
    }

    // A pen leaves the alpha at 0, so the crosses are drawn aside and made opaque there.
    const MemoryDC aside(dc, scratch);
    const UniquePen pen = CreatePen(PS_SOLID, 1, kWhite);
    // Declared after the pen, so it is undone first and the pen is no longer selected when it is
    // deleted.
    const ScopedSelection selection(aside.Get(), pen.Get());
    const RECT bounds = CrossBounds(centres.front()).Union(CrossBounds(centres.back()));
    FillRect(aside.Get(), bounds, kKeyColor);
    DrawCrosses(aside.Get(), centres);
    const DibSection opacity = CreateDIBSection(bounds.Size(), kArgbBitsPerPixel);
    const MemoryDC opacityDc(dc, opacity.bitmap.Get());
    CamGFunc::GradientFillAlpha(aside.Get(), opacityDc.Get(), bounds, RECT::At({}, bounds.Size()), kBlack, kOpaque);
    TransparentImage(dc, bounds, aside.Get(), bounds, kKeyColor);
}

RecordBarFill FillOfRecordBar(LONG fullLength, ULONGLONG available, ULONGLONG elapsed, DWORD warnTime) {
    const ULONGLONG remaining = available - std::min(elapsed, available);
    // Of 60000 ms with 45000 gone, 15000 remain, and a bar of 200 is filled to 50. Time past the
    // end counts as nothing remaining, and an `available` of 0 skips the division.
    const auto length = static_cast<LONG>(available == 0 ? 0 : fullLength * remaining / available);
    const LONG shortest = warnTime != 0 ? kShortestWarningFill : kShortestFill;
    // In that example a `warnTime` of 20000 exceeds the 15000 left, which gives {15, true}. With 0
    // the time test can't hold, and a short fill just stays at 8.
    if (remaining < warnTime || length < shortest) {
        return {shortest, warnTime != 0};
    }
    return {length, false};
}

RECT LeadingPart(const RECT& track, LONG length, Rotation rotation) {
    switch (rotation) {
        case Rotation::None:
            return {track.left, track.top, track.left + length, track.bottom};
        case Rotation::Clockwise270:
            return {track.left, track.bottom - length, track.right, track.bottom};
        default:
            return {track.left, track.top, track.right, track.top + length};
    }
}
