// The second camera's scene. This is artwork: its numbers are places on the stage, and colours.
#include <cmath>
#include <numbers>

#include "platform/media/sensor/scene/scenes.h"

namespace platform {
namespace scene {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Point kNeck{500, 500};

constexpr DWORD kSkin = 0xEDB48E;
constexpr DWORD kShadedSkin = 0xD0916C;
constexpr DWORD kHair = 0x4A2C20;
constexpr DWORD kPaintwork = 0xFBF5EA;

void DrawWall(Drawing& drawing) {
    drawing.Box({0, 0}, kStage, {Ink{0xF3D9B4}, Ink{0xDDA97C}});
    for (const float x : Steps(6, static_cast<int>(kStage.x) - 1, 22)) {
        drawing.Box({x, 0}, {1.5F, kStage.y}, {kPaintwork, 0.3F});
    }
    drawing.Glow({180, 300}, {420, 380}, {0xFFF6DC, 0.55F});
}

void DrawWindow(Drawing& drawing) {
    drawing.Box({58, 128}, {224, 304}, kPaintwork);
    drawing.Box({70, 140}, {200, 280}, {Ink{0x4D94DD}, Ink{0xD6ECF7}});
    drawing.Glow({135, 205}, {56, 18}, {0xFFFFFF, 0.95F});
    drawing.Polygon({{70, 370}, {125, 312}, {165, 350}, {215, 296}, {270, 356}, {270, 420}, {70, 420}},
                    {Ink{0x8590B8}, Ink{0xC4CFE0}});
    drawing.Polygon({{70, 392}, {140, 378}, {270, 398}, {270, 420}, {70, 420}}, 0x5E9450);
    drawing.Box({166, 140}, {8, 280}, kPaintwork);
    drawing.Box({70, 262}, {200, 8}, kPaintwork);
    drawing.Box({44, 428}, {252, 14}, {Ink{kPaintwork}, Ink{0xD9C7AC}});
}

void DrawBookshelf(Drawing& drawing) {
    constexpr DWORD kCovers[] = {0xC8402F, 0x2F6FB0, 0xF0B830, 0x3F9160, 0x7A4A9C, 0xEE7F35, 0x2BA5B0};
    Dice dice(9);
    float x = 745;
    // Books stand on the line y 290, so a cover 80 high starts at y 210. The braces evaluate in
    // order, so the width is thrown before the height; swapping them would change the whole row.
    for (const DWORD cover : kCovers) {
        const Point size{dice.Between(19, 29), dice.Between(72, 104)};
        drawing.Box({x, 290 - size.y}, size, cover);
        for (const float y : {12.0F, 16.0F, 20.0F}) {
            drawing.Box({x + 4, 290 - size.y + y}, {size.x - 8, 1.3F}, kPaintwork);
        }
        x += size.x + 1.5F;
    }
    drawing.Box({725, 290}, {230, 12}, 0x8A5A36);
    drawing.Box({725, 302}, {230, 16}, {Ink{0x5A3018, 0.25F}, Ink{0x5A3018, 0}});
}

void DrawPlant(Drawing& drawing) {
    constexpr Point kRoot{860, 590};
    // The leaves fan out about kRoot from -0.76 to 0.76 radians. Odd numbers give the smaller,
    // darker ones; the remainder is compared with 0 because it is -1 for a negative odd number.
    // The pot comes afterwards, to cover the place where the leaves meet.
    for (int number = -4; number <= 4; ++number) {
        Drawing leaf;
        leaf.Stroke({{0, 0}, {0, -90}}, 3, 0x35703F);
        leaf.Ellipse({0, -135}, {17, 58}, number % 2 == 0 ? 0x3F8F4F : 0x2C7043);
        leaf.Stroke({{0, -80}, {0, -184}}, 1.2F, 0x9CCB7C);
        const float size = number % 2 == 0 ? 1 : 0.8F;
        drawing.Add(leaf, kRoot, {size, size}, 0.19F * static_cast<float>(number));
    }
    drawing.Polygon({{812, 590}, {908, 590}, {890, 750}, {830, 750}}, {Ink{0xC8623C}, Ink{0x9A4428}});
    drawing.Box({805, 578}, {110, 22}, 0xD9744A);
}

void DrawShoulders(Drawing& drawing) {
    constexpr Point kChest{500, 760};
    constexpr Point kRadii{245, 228};
    drawing.Polygon(Arc(kChest, kRadii, kPi, 2 * kPi), {Ink{0x2A9D9A}, Ink{0x1B6F78}});
    for (const float x : Steps(-225, 225, 9)) {
        // Each stripe ends 3 units under the ellipse's edge: it is 225 high at x 0 and about 87 at
        // x 225. An x beyond the radius of 245 would put a negative number under the root.
        const float height = kRadii.y * std::sqrt(1 - x * x / (kRadii.x * kRadii.x)) - 3;
        drawing.Box(kChest + Point{x, -height}, {1.6F, height}, {0x0F4C58, 0.22F});
    }
    drawing.Ellipse({500, 548}, {72, 46}, 0x7CCBC2);
    drawing.Ellipse({500, 540}, {55, 38}, kShadedSkin);
}

// Later shapes cover earlier ones, so the calls run from the wall forward to the shoulders.
// Nothing here may depend on the time, as the drawing is made once and reused; whatever moves
// belongs in Actors.
Drawing Backdrop() {
    Drawing drawing;
    DrawWall(drawing);
    DrawWindow(drawing);
    DrawBookshelf(drawing);
    DrawPlant(drawing);
    DrawShoulders(drawing);
    return drawing;
}

void DrawEye(Drawing& head, Point centre, double seconds) {
    constexpr float kBlinkShare = 0.04F;
    head.Stroke(Arc(centre - Point{0, 14}, {30, 20}, kPi * 1.2F, kPi * 1.8F), 6, kHair);
    // A blink lasts 0.04 of 4.2 seconds, about 0.17 seconds. The offset starts the cycle past it,
    // so the first comes at 0.7 * 4.2 = 2.94 seconds. Both eyes get the same time and so close
    // together.
    if (Cycle(seconds, 4.2, 0.3) < kBlinkShare) {
        head.Stroke(Arc(centre, {20, 8}, 0, kPi), 3.5F, kHair);
        return;
    }
    const Point pupil = centre + Point{3.5F * Swing(seconds, 9), 0};
    head.Ellipse(centre, {21, 14}, 0xFFFFFF);
    head.Disc(pupil, 12.5F, 0x5B7F4A);
    head.Disc(pupil, 6.5F, 0x1A1412);
    head.Disc(pupil - Point{4, 4}, 3, 0xFFFFFF);
    head.Stroke(Arc(centre, {21, 14}, kPi, 2 * kPi), 3.2F, kHair);
}

/// With the neck at its origin.
Drawing Head(double seconds) {
    constexpr Point kFace{0, -150};
    Drawing head;
    head.Disc(kFace + Point{0, -172}, 52, kHair);
    head.Ellipse(kFace + Point{0, -28}, {136, 138}, kHair);
    // The neck reaches 46 units below the origin, into the collar, which keeps it joined to the
    // body while Actors sways the head. The face, painted later, hides its top.
    head.Box({-47, -50}, {94, 96}, {Ink{0xB87A58}, Ink{kShadedSkin}});
    for (const float side : {-1.0F, 1.0F}) {
        head.Ellipse(kFace + Point{114 * side, 14}, {17, 27}, kShadedSkin);
        head.Disc(kFace + Point{118 * side, 44}, 7, 0xF5C542);
    }
    head.Ellipse(kFace, {114, 136}, {Ink{0xF6C6A2}, Ink{kSkin}});
    // A second loop, because cheeks and eyes must lie on the face and the ears under it.
    for (const float side : {-1.0F, 1.0F}) {
        head.Glow(kFace + Point{66 * side, 48}, {38, 28}, {0xE8705F, 0.45F});
        DrawEye(head, kFace + Point{46 * side, -2}, seconds);
    }
    Drawing fringe;
    fringe.Ellipse({}, {88, 42}, {Ink{kHair}, Ink{0x5E3A29}});
    head.Add(fringe, kFace + Point{-44, -100}, {1, 1}, -0.58F);
    head.Add(fringe, kFace + Point{64, -94}, {0.8F, 0.8F}, 0.82F);
    head.Stroke(Arc(kFace + Point{0, 36}, {15, 11}, kPi * 0.1F, kPi * 0.9F), 3.5F, kShadedSkin);
    // The depth varies between 29 and 35 units, so the teeth, 13 deep, stay inside the mouth
    // throughout.
    head.Polygon(Arc(kFace + Point{0, 70}, {40, 32 + 3 * Swing(seconds, 5)}, 0, kPi), 0xA8383C);
    head.Polygon(Arc(kFace + Point{0, 72}, {33, 13}, 0, kPi), 0xFFFFFF);
    return head;
}

Drawing Actors(double seconds) {
    Drawing drawing;
    // The head turns about its origin, the neck, by at most 0.06 radians or about 3.4 degrees.
    // Periods of 3.7 and 6 seconds fall back into step only after 222 seconds.
    drawing.Add(Head(seconds), kNeck + Point{0, 3 * Swing(seconds, 3.7)}, {1, 1}, 0.06F * Swing(seconds, 6));
    return drawing;
}

}  // namespace
}  // namespace scene

const SceneArt kPortrait{scene::Backdrop, scene::Actors};

}  // namespace platform
