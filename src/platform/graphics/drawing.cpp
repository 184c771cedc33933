/*
 * Draws rectangles, lines, gradients and bitmap copies on device contexts. Most calls open a
 * Canvas on the target handle, give up if it is empty, and then draw through the context it holds,
 * which also turns the caller's coordinates into pixel positions. All copies end in
 * TransferBetween and differ only in blend mode and key, while LineTo and the tick of a check box
 * share StrokeLine. GetPixel and CreatePen open no canvas and take the graphics lock themselves.
 */
#include "platform/graphics/drawing.h"

#include <cstdlib>

#include "platform/graphics/internal/objects.h"

using platform::Argb;
using platform::Blend;
using platform::Canvas;
using platform::DeviceContext;
using platform::LockGraphics;
using platform::Objects;
using platform::ToArgb;

namespace {

constexpr int kDashLength = 6;
// Counted in steps from the start of each line: 0 to 5 are drawn, 6 to 9 are the gap, and 10
// begins the next dash.
constexpr int kDashPeriod = 10;

RECT Ordered(const RECT& area) {
    return {std::min(area.left, area.right), std::min(area.top, area.bottom), std::max(area.left, area.right),
            std::max(area.top, area.bottom)};
}

/// Rounds to the nearest whole number; `total` is above 0.
LONG Interpolate(LONG first, LONG last, LONGLONG step, LONGLONG total) {
    // Widened to 64 bits before subtracting and multiplying, either of which could overflow a
    // LONG.
    const LONGLONG distance = (LONGLONG{last} - first) * step;
    // Division cuts towards zero, so half of `total` is added with the sign of the distance. From
    // 0 to -5, step 1 of 2 gives (-5 - 1) / 2 = -3, mirroring 3 for +5.
    return static_cast<LONG>(first + (distance + (distance < 0 ? -total : total) / 2) / total);
}

void StrokeLine(const DeviceContext& context, const platform::Pen& pen, POINT start, POINT end) {
    // The longer axis sets the number of steps, so the line has no holes. From (0,0) to (4,2) it
    // visits (0,0), (1,1), (2,1) and (3,2). A line of no length takes no steps, which also keeps
    // Interpolate from dividing by 0.
    const LONG steps = std::max(std::abs(end.x - start.x), std::abs(end.y - start.y));
    for (LONG step = 0; step < steps; ++step) {
        const bool inGap = pen.style == PS_DASH && step % kDashPeriod >= kDashLength;
        if (inGap && context.backgroundMode == TRANSPARENT) {
            continue;
        }
        // Centres a square of the pen's width on the point: width 3 reaches one pixel to each
        // side, width 2 only to the left and up.
        const POINT corner{Interpolate(start.x, end.x, step, steps) - pen.width / 2,
                           Interpolate(start.y, end.y, step, steps) - pen.width / 2};
        context.Fill(RECT::At(corner, {pen.width, pen.width}), ToArgb(inGap ? context.backgroundColor : pen.color));
    }
}

Argb GradientColorAt(const TRIVERTEX& left, const TRIVERTEX& right, LONG x) {
    Argb pixel = 0;
    for (const auto channel : {&TRIVERTEX::Alpha, &TRIVERTEX::Red, &TRIVERTEX::Green, &TRIVERTEX::Blue}) {
        // Alpha goes in first and so ends up in the top byte. Channels are interpolated at 16 bits
        // and then cut to the high byte: halfway from 0 to 0xFF00 is 0x7F80, which gives 0x7F. The
        // two x values must differ, as their distance is the divisor.
        pixel = pixel << 8 | Interpolate(left.*channel, right.*channel, x - left.x, right.x - left.x) >> 8;
    }
    return pixel;
}

bool TransferBetween(HDC target, const RECT& to, HDC source, const RECT& from, Blend::Mode mode,
                     std::optional<COLORREF> key = std::nullopt) {
    const Canvas canvas(target);
    const auto origin = Objects().contexts.Find(source);
    // Blending by alpha needs a source with an alpha channel, which only 32 bits per pixel
    // provide.
    if (!canvas || !origin || (mode == Blend::Mode::PremultipliedAlpha && origin->Pixels().BitsPerPixel() != 32)) {
        return false;
    }
    Blend blend{.mode = mode};
    if (key) {
        // Brought to the source's depth first; otherwise a colour that the source can only store
        // less exactly would never match.
        blend.key = origin->Pixels().AsStored(*key);
    }
    Transfer(canvas->Pixels(), canvas->ToPixels(to), origin->Pixels(), origin->ToPixels(from), blend, canvas->Clip());
    return true;
}

}  // namespace

bool FillRect(HDC dc, const RECT& area, COLORREF color) {
    const Canvas canvas(dc);
    if (!canvas) {
        return false;
    }
    canvas->Fill(Ordered(area), ToArgb(color));
    return true;
}

bool FrameRect(HDC dc, const RECT& area, COLORREF color) {
    return FrameRect(dc, area, color, color);
}

bool FrameRect(HDC dc, const RECT& area, COLORREF upperLeft, COLORREF lowerRight) {
    const Canvas canvas(dc);
    if (!canvas) {
        return false;
    }
    if (!area.IsEmpty()) {
        canvas->Fill({area.left, area.top, area.right, area.top + 1}, ToArgb(upperLeft));
        canvas->Fill({area.left, area.top, area.left + 1, area.bottom}, ToArgb(upperLeft));
        // Drawn after the upper and left edges, so the upper right and lower left corner pixels
        // take the `lowerRight` colour.
        canvas->Fill({area.left, area.bottom - 1, area.right, area.bottom}, ToArgb(lowerRight));
        canvas->Fill({area.right - 1, area.top, area.right, area.bottom}, ToArgb(lowerRight));
    }
    return true;
}

bool DrawFrameControl(HDC dc, const RECT& area, FrameControlState state) {
    constexpr COLORREF kInk = RGB(32, 32, 32);
    constexpr int kTenths = 10;
    const Canvas canvas(dc);
    if (!canvas) {
        return false;
    }
    canvas->Fill(area, ToArgb(kWhite));
    FrameRect(dc, area, kInk);
    if ((state & DFCS_CHECKED) != 0) {
        // Maps a grid of tenths onto the box, so the tick scales with it. In a box of 20 by 20,
        // (2,5), (4,7) and (8,3) become (4,10), (8,14) and (16,6), and the pen is 3 wide.
        const auto at = [&area](int x, int y) {
            return POINT{area.left + area.Width() * x / kTenths, area.top + area.Height() * y / kTenths};
        };
        const platform::Pen pen{.width = std::max(1, area.Width() / kTenths + 1), .color = kInk};
        // Drawn with a local pen, so the context's own pen and current position stay as they were.
        // The first stroke leaves out its end pixel, which the second one starts on.
        StrokeLine(*canvas, pen, at(2, 5), at(4, 7));
        StrokeLine(*canvas, pen, at(4, 7), at(8, 3));
    }
    return true;
}

COLORREF GetPixel(HDC dc, POINT point) {
    const auto lock = LockGraphics();
    const auto context = Objects().contexts.Find(dc);
    if (!context) {
        return CLR_INVALID;
    }
    // ToPixels takes a rectangle, so the point travels as the corner of an empty one.
    const POINT position = context->ToPixels(RECT::At(point, {})).TopLeft();
    // Must come before Read, as the point may lie outside the bitmap.
    if (!context->Clip().Contains(position)) {
        return CLR_INVALID;
    }
    Argb pixel = 0;
    context->Pixels().Read(position, {&pixel, 1});
    return platform::ToColorRef(pixel);
}

bool GradientFill(HDC dc, const TRIVERTEX& upperLeft, const TRIVERTEX& lowerRight) {
    const Canvas canvas(dc);
    if (!canvas) {
        return false;
    }
    const RECT whole = canvas->ToPixels({upperLeft.x, upperLeft.y, lowerRight.x, lowerRight.y});
    const RECT visible = whole.Intersection(canvas->Clip());
    // The colour depends on x alone, so one row is computed for the visible columns and written to
    // every visible line.
    std::vector<Argb> row;
    for (LONG x = visible.left; x < visible.right; ++x) {
        // Goes back from pixel to caller coordinates, so clipping does not shift the gradient:
        // with whole.left at -5, the first visible column 0 gets the colour 5 columns in.
        row.push_back(GradientColorAt(upperLeft, lowerRight, x - whole.left + upperLeft.x));
    }
    for (LONG y = visible.top; y < visible.bottom; ++y) {
        canvas->Pixels().Write({visible.left, y}, row);
    }
    return true;
}

UniquePen CreatePen(PenStyle style, int width, COLORREF color) {
    const auto lock = LockGraphics();
    // A width of 0 or less becomes 1, so a pen always leaves a mark.
    return UniquePen(
        Objects().pens.Add(std::make_shared<platform::Pen>(platform::Pen{style, std::max(width, 1), color})));
}

bool MoveToEx(HDC dc, POINT point) {
    const Canvas canvas(dc);
    if (!canvas) {
        return false;
    }
    canvas->position = point;
    return true;
}

bool LineTo(HDC dc, POINT end) {
    const Canvas canvas(dc);
    if (!canvas) {
        return false;
    }
    // The exchange hands over the old position as the start and stores `end` as the new one, so
    // successive calls draw a connected line.
    StrokeLine(*canvas, *canvas->pen.object, std::exchange(canvas->position, end), end);
    return true;
}

bool BitBlt(HDC target, const RECT& to, HDC source, POINT from, RasterOperation operation) {
    // Both rectangles have the same size, so nothing is scaled.
    return StretchBlt(target, to, source, RECT::At(from, to.Size()), operation);
}

bool StretchBlt(HDC target, const RECT& to, HDC source, const RECT& from, RasterOperation operation) {
    return TransferBetween(target, to, source, from, operation == SRCPAINT ? Blend::Mode::Or : Blend::Mode::Copy);
}

bool TransparentImage(HDC target, const RECT& to, HDC source, const RECT& from, COLORREF key) {
    return TransferBetween(target, to, source, from, Blend::Mode::Copy, key);
}

bool AlphaBlend(HDC target, const RECT& to, HDC source, const RECT& from) {
    return TransferBetween(target, to, source, from, Blend::Mode::PremultipliedAlpha);
}
