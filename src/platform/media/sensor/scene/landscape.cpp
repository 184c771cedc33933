// The main camera's scene. This is artwork: its numbers are places on the stage, and colours.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/media/sensor/scene/scenes.h"

namespace platform {
namespace scene {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// DrawLake mirrors the scenery about this height, so the peaks and the far shore must end exactly
// here to meet their reflection.
constexpr float kWaterline = 430;
constexpr Point kSun{790, 205};

constexpr DWORD kWhite = 0xFFFFFF;
constexpr DWORD kSunlight = 0xFFF3D0;
constexpr DWORD kHaze = 0xD9D6DE;
constexpr DWORD kWood = 0x7A5233;

/// A line between two points, made rough by moving its midpoints.
Outline Ragged(Point from, Point to, float roughness, Dice& dice) {
    // Each halving doubles the segments, so two points become 64 segments with 65 points. DrawPeak
    // relies on its slopes having equally many.
    constexpr int kHalvings = 6;
    Outline line{from, to};
    for (int halving = 0; halving < kHalvings; ++halving) {
        Outline finer{from};
        for (std::size_t i = 1; i < line.size(); ++i) {
            const Point along = line[i] - line[i - 1];
            // The perpendicular is as long as the segment, so the shift shrinks along with it:
            // with a roughness of 0.13, the middle of a segment of 200 moves by up to 26, and
            // later halvings add ever finer detail.
            finer.push_back(line[i - 1] + along * 0.5F +
                            Point{-along.y, along.x} * dice.Between(-roughness, roughness));
            finer.push_back(line[i]);
        }
        line = std::move(finer);
    }
    return line;
}

/// The area between two lines that start at the same end.
Outline Between(std::span<const Point> first, std::span<const Point> second) {
    // The second line is walked backwards, so that the outline runs round the area instead of
    // crossing itself.
    Outline outline(first.begin(), first.end());
    outline.insert(outline.end(), second.rbegin(), second.rend());
    return outline;
}

/// The land under a skyline, down to `base`.
template <typename Skyline>
Outline Land(Skyline height, float base) {
    // Goes along the base from right to left and then follows the skyline back to the right, with
    // a point every 5 units.
    Outline outline{{kStage.x, base}, {0, base}};
    for (const float x : Steps(0, static_cast<int>(kStage.x), 5)) {
        outline.push_back({x, height(x)});
    }
    return outline;
}

void DrawSky(Drawing& drawing) {
    // This box reaches 4 units into the next one, and both have the same ink where they meet, so
    // no seam shows between them.
    drawing.Box({0, 0}, {kStage.x, 232}, {Ink{0x2A66BE}, Ink{0x8CC0EE}});
    drawing.Box({0, 228}, {kStage.x, kWaterline - 228}, {Ink{0x8CC0EE}, Ink{0xFFE0B0}});
    drawing.Glow(kSun, {300, 190}, {0xFFF4EA, 0.6F});
    drawing.Glow(kSun, {75, 75}, {kSunlight, 0.9F});
    drawing.Disc(kSun, 24, 0xFFFDF2);
}

struct Peak {
    Point summit;
    float halfWidth;
    DWORD rock;
    float snow;  ///< The share of the slopes that it covers.
};

// In painting order, so later peaks stand in front of earlier ones. As they share one dice, a
// changed order would also give each peak other slopes.
constexpr Peak kPeaks[] = {
    {{900, 300}, 260, 0xA9B2D0, 0},     {{690, 285}, 230, 0x9FAACC, 0.16F}, {{60, 255}, 270, 0x8F9CC4, 0.2F},
    {{565, 250}, 250, 0x8C90B4, 0.28F}, {{215, 235}, 260, 0x8388AE, 0.3F},  {{400, 188}, 300, 0x857FA2, 0.36F},
};

// Paints the body between two ragged slopes, then the snow, then the shaded face, and last the
// gullies. The later layers are translucent, so they darken rock and snow alike.
void DrawPeak(Drawing& drawing, const Peak& peak, Dice& dice) {
    constexpr Fill kShade{Ink{0x2C5CC4, 0.34F}, Ink{0x27407E, 0.2F}};
    const auto down = [&](Point from, float run, float roughness) {
        Outline line = Ragged(from, {from.x + run, kWaterline}, roughness, dice);
        for (Point& point : line) {
            // Roughness may push a point below the waterline, where it would show over the lake's
            // edge.
            point.y = std::min(point.y, kWaterline);
        }
        return line;
    };
    const Outline left = down(peak.summit, -peak.halfWidth, 0.13F);
    const Outline right = down(peak.summit, peak.halfWidth, 0.13F);
    drawing.Polygon(Between(left, right), {Ink{peak.rock}, Ink{kHaze}});

    // The share counts points along the slope: 0.36 of 65 gives 23. A share of 0 leaves the peak
    // bare.
    if (const auto covered = static_cast<std::size_t>(peak.snow * static_cast<float>(left.size())); covered > 0) {
        Outline cap(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(covered));
        const Point from = cap.back();
        // Both slopes have equally many points, so the same index on the right gives the other end
        // of the snow's lower edge.
        const Point across = right[covered - 1] - from;
        float share = 0.1F;
        while (share < 0.95F) {
            // Each turn adds one point, so the parity alternates: a tongue of 4 to 26 reaches
            // down, then a gap of up to 12 reaches up.
            const float tongue = cap.size() % 2 == 0 ? dice.Between(4, 26) : dice.Between(-12, 0);
            cap.push_back(from + across * share + Point{(share - 0.5F) * tongue, tongue});
            share += dice.Between(0.03F, 0.07F);
        }
        drawing.Polygon(Between(cap, std::span(right).first(covered)), {Ink{0xFFFAF2}, Ink{0xF1E6EA}});
    }

    // The shade lies between the left slope and a rough ridge that ends a little right of the
    // summit: 36 units for a half width of 300.
    drawing.Polygon(Between(left, down(peak.summit, peak.halfWidth * 0.12F, 0.24F)), kShade);
    for (const auto& [slope, side] : {std::pair{&left, -1.0F}, std::pair{&right, 1.0F}}) {
        // Starts below the summit and ends two thirds down: with 65 points these are 9, 17, 25, 33
        // and 41.
        for (std::size_t i = 9; i < slope->size() * 2 / 3; i += 8) {
            const Point notch = (*slope)[i];
            // Gullies lean outwards, and the higher they start, the further they may run.
            const float run = side * (kWaterline - notch.y) * dice.Between(0.1F, 0.4F);
            const Outline near = down(notch, run - 22, 0.14F);
            // Both lines start at the notch and end 32 units apart, which makes a wedge; its ink
            // fades to nothing at the bottom.
            drawing.Polygon(Between(near, down(notch, run + 10, 0.2F)), {Ink{0x27407E, 0.26F}, Ink{0x27407E, 0}});
        }
    }
}

// Draws a crown as two zigzag lines from the top, with a branch tip and a notch for each tier. In
// a pine of 100 with 5 tiers, the first tier lies 18.4 down and reaches 3.5 to 5 to each side.
void DrawPine(Drawing& drawing, Point foot, float height, const Fill& fill, int tiers, Dice& dice) {
    const Point top = foot - Point{0, height};
    Outline left{top};
    Outline right{top};
    for (int tier = 1; tier <= tiers; ++tier) {
        const float drop = height * 0.92F * static_cast<float>(tier) / static_cast<float>(tiers);
        for (auto [side, sign] : {std::pair{&left, -1.0F}, std::pair{&right, 1.0F}}) {
            const float reach = sign * drop * dice.Between(0.19F, 0.27F);
            side->push_back(top + Point{reach, drop * dice.Between(1, 1.03F)});
            // The notch goes back to half the reach, and in the last tier to the middle, where the
            // two sides meet. That is at about 0.91 of the height, so the lowest part is left to a
            // trunk.
            side->push_back(top + Point{tier < tiers ? reach * 0.5F : 0, drop * 0.99F});
        }
    }
    drawing.Polygon(Between(left, right), fill);
}

void DrawFarShore(Drawing& drawing, Dice& dice) {
    const auto hills = [](float x) { return 385 + 15 * std::sin(x / 130 + 1.2F) + 6 * std::sin(x / 47); };
    const auto shore = [](float x) {
        // The shore is a strip of about 11 units near the middle and rises towards the sides, to a
        // height of 370 at the left edge.
        return 419 - 42 * std::pow(std::abs(x - 540) / 500, 2.0F) + 2 * std::sin(x / 31);
    };
    drawing.Polygon(Land(hills, kWaterline), {Ink{0x6C93A2}, Ink{0xA9C2B8}});
    float along = 0;
    while (along < kStage.x) {
        // The feet stand 4 units below the skyline, so that no pine floats above the hills.
        DrawPine(drawing, {along, hills(along) + 4}, dice.Between(8, 15), 0x6A91A0, 3, dice);
        along += dice.Between(2, 7);
    }
    drawing.Polygon(Land(shore, kWaterline), {Ink{0x35684F}, Ink{0x7FA05A}});
    for (int tree = 0; tree < 330; ++tree) {
        const float x = dice.Between(0, kStage.x);
        const Ink ink = Mix({0x1F4D42}, {0x4C7F50}, dice.Between(0, 1));
        // Leaves a clearing from 522 to 574, since the cabin with its roof spans 532 to 564.
        if (std::abs(x - 548) > 26) {
            DrawPine(drawing, {x, dice.Between(shore(x) + 2, kWaterline - 2)}, dice.Between(13, 27), ink, 5, dice);
        }
    }
}

void DrawCabin(Drawing& drawing) {
    constexpr Point kCorner{535, 414};
    // The chimney comes before the roof, which then covers its foot.
    drawing.Box(kCorner + Point{18, -12}, {3, 8}, 0x6B5A55);
    drawing.Box(kCorner, {26, 13}, 0xB8412F);
    drawing.Polygon(
        {kCorner + Point{-3, 0.5F}, kCorner + Point{4, -8}, kCorner + Point{22, -8}, kCorner + Point{29, 0.5F}},
        0x463C44);
    drawing.Box(kCorner + Point{11, 4}, {4.5F, 9}, 0xF4EBDD);
    // Eight panes form two windows, one on each side of the door; the gaps of 0.5 between them
    // look like glazing bars.
    for (const float x : {3.0F, 5.6F, 18.5F, 21.1F}) {
        for (const float y : {3.5F, 6.1F}) {
            drawing.Box(kCorner + Point{x, y}, {2.1F, 2.1F}, 0xFFE9A0);
        }
    }
}

void DrawLake(Drawing& drawing, const Drawing& above, Dice& dice) {
    // Turns y into 860 - y, which leaves the waterline at 430 in place. The water painted next is
    // thin at the far shore and nearly opaque at the bottom, so the reflection fades towards the
    // viewer.
    drawing.Add(above, {0, 2 * kWaterline}, {1, -1});
    drawing.Box({0, kWaterline}, {kStage.x, kStage.y - kWaterline}, {Ink{0x3E93B0, 0.36F}, Ink{0x0F5583, 0.95F}});
    drawing.Box({0, kWaterline - 0.5F}, {kStage.x, 1.4F}, {0xEAF4F0, 0.6F});
    for (int ripple = 0; ripple < 420; ++ripple) {
        // The power crowds the ripples towards the far shore: 0.5 becomes 0.33. Nearer ones are
        // also longer and thicker, which gives the lake its depth.
        const float depth = std::pow(dice.Between(0.1F, 1), 1.6F);
        drawing.Ellipse({dice.Between(0, kStage.x), kWaterline + 210 * depth},
                        {dice.Between(8, 24) + 26 * depth, 0.35F + 0.7F * depth},
                        {ripple % 3 == 0 ? DWORD{0x1E6288} : DWORD{0xBFE0EE}, dice.Between(0.12F, 0.34F)});
    }
}

// The upper edge of the meadow, lowest near the middle and rising to about 550 at the right. The
// meadow, its sandy rim and the grass share it, so a change here moves them together.
float MeadowEdge(float x) {
    return 622 - 62 * std::pow(std::abs(x - 470) / 500, 1.7F) + 4 * std::sin(x / 58);
}

void DrawNearPines(Drawing& drawing, Dice& dice) {
    for (const auto& [foot, height] : {std::pair{Point{152, 612}, 215.0F}, {{62, 622}, 345.0F}, {{968, 592}, 190.0F}}) {
        drawing.Glow(foot - Point{18, 0}, {height * 0.36F, 13}, {0x12301C, 0.6F});
        drawing.Box(foot - Point{height * 0.016F, height * 0.2F}, {height * 0.032F, height * 0.2F}, 0x4A3424);
        // The same kind of crown is painted twice, a bright one shifted to the right and a dark
        // one over it, so that a lit edge remains on the right.
        DrawPine(drawing, foot + Point{3, 0}, height, {Ink{0x5C9450}, Ink{0x35703F}}, 17, dice);
        DrawPine(drawing, foot - Point{2, 0}, height, {Ink{0x27603F}, Ink{0x123A2C}}, 21, dice);
    }
}

void DrawGrass(Drawing& drawing, Dice& dice) {
    constexpr DWORD kPetals[] = {0xFFFFFF, 0xFFD93B, 0xF0533F, 0xFFFFFF, 0xB48CF0};
    constexpr int kBlades = 2400;
    for (int blade = 0; blade < kBlades; ++blade) {
        // Grows from 0 to 1, so blades are painted from far to near and nearer ones overlap the
        // others. Squaring it below puts the middle blade just a quarter of the way down, and lets
        // the size grow from 1 to 2.6.
        const float nearness = static_cast<float>(blade) / kBlades;
        const float x = dice.Between(0, kStage.x);
        const Point root{x, std::lerp(MeadowEdge(x) + 2, kStage.y + 10, nearness * nearness)};
        const float size = 1 + 1.6F * nearness * nearness;
        const Point tip = root + Point{dice.Between(-3, 4), -dice.Between(6, 13)} * size;
        const Ink ink = Mix({0x2F6B2C}, {0xB4D25E}, dice.Between(0, 1 - nearness / 3));
        drawing.Polygon({root - Point{0.7F * size, 0}, tip, root + Point{0.7F * size, 0}}, ink);
        // Every eleventh blade bears a flower. As 11 leaves a remainder of 1 when divided by 5,
        // successive flowers go through the petal colours in turn.
        if (blade % 11 == 0) {
            drawing.Ellipse(tip, Point{2.1F, 1.6F} * size, kPetals[blade % std::size(kPetals)]);
            drawing.Disc(tip, 0.7F * size, 0xE8A317);
        }
    }
}

/// Twelve colours, six greys, and bars that get ever finer.
void DrawColourChart(Drawing& drawing) {
    constexpr DWORD kPatches[][6] = {
        {0xE02828, 0x28B43C, 0x2846DC, 0x28C8DC, 0xD232B4, 0xF5DC28},
        {0x7A5240, 0xE0AA8C, 0x6490C8, 0x5A7838, 0xF08228, 0x6E46A0},
        {0xFAFAFA, 0xCCCCCC, 0x9C9C9C, 0x6C6C6C, 0x404040, 0x101010},
    };
    constexpr Point kBoard{690, 492};
    // A patch is 21 wide with a gap of 3. Six of them span 141, the width of the strip below,
    // which leaves a margin of 5.5 on both sides of the board of 152.
    constexpr float kPitch = 24;
    drawing.Glow(kBoard + Point{66, 142}, {105, 11}, {0x12301C, 0.55F});
    for (const float x : {22.0F, 124.0F}) {
        drawing.Box(kBoard + Point{x, 100}, {7, 42}, {Ink{0x4A3424}, Ink{kWood}});
    }
    drawing.Box(kBoard - Point{5, 5}, {162, 112}, {Ink{0xA9784C}, Ink{kWood}});
    drawing.Box(kBoard, {152, 102}, 0x26262A);
    Point row = kBoard + Point{5.5F, 5.5F};
    for (const auto& colours : kPatches) {
        Point corner = row;
        for (const DWORD colour : colours) {
            drawing.Box(corner, {kPitch - 3, kPitch - 3}, colour);
            corner.x += kPitch;
        }
        row.y += kPitch;
    }
    drawing.Box(row, {141, 19}, 0xFAFAFA);
    float left = 3;
    float width = 5;
    while (left < 137) {
        drawing.Box(row + Point{left, 2}, {width, 15}, 0x101010);
        left += 2 * width;
        // Bar and gap are equally wide, and each pair is narrower than the last. The lower bound
        // also ends the loop: without it `left` would creep towards 136.3 and not reach 137.
        width = std::max(width * 0.925F, 0.4F);
    }
}

Drawing Backdrop() {
    // One dice with a fixed seed serves the whole backdrop, so an added or removed roll changes
    // what is drawn after it.
    Dice dice(11);
    Drawing above;
    DrawSky(above);
    for (const Peak& peak : kPeaks) {
        DrawPeak(above, peak, dice);
    }
    DrawFarShore(above, dice);
    DrawCabin(above);

    // A copy, because DrawLake mirrors `above` while it adds to `drawing`.
    Drawing drawing = above;
    DrawLake(drawing, above, dice);
    // The sand begins 3 to 7 units above the meadow, which is painted over the rest and leaves a
    // narrow beach.
    drawing.Polygon(Land([](float x) { return MeadowEdge(x) - 5 - 2 * std::sin(x / 23); }, kStage.y), 0xCDBB94);
    drawing.Polygon(Land(MeadowEdge, kStage.y), {Ink{0x8DB84C}, Ink{0x2F6A2E}});
    DrawGrass(drawing, dice);
    DrawNearPines(drawing, dice);
    DrawColourChart(drawing);
    return drawing;
}

Drawing Cloud(Dice& dice) {
    Drawing cloud;
    cloud.Glow({0, 6}, {105, 14}, {0xE9EEF8, 0.8F});
    for (const float x : Steps(-60, 60, 15)) {
        // Nine puffs, with a base radius of 30 in the middle and 15 at the ends, give the cloud
        // its domed shape.
        const float radius = dice.Between(0.7F, 1.1F) * (30 - std::abs(x) / 4);
        cloud.Glow({x, 8 - radius * 0.6F}, {radius * 1.35F, radius * 0.9F}, {kWhite, 0.85F});
    }
    return cloud;
}

Drawing Balloon() {
    constexpr DWORD kGores[] = {0xD9382E, 0xFFC933, 0xF0662B, 0xFFF1D6, 0xD9382E};
    // Angles grow clockwise, so the arc runs from the lower left over the top to the lower right;
    // the two points added next close it at the mouth.
    Outline envelope = Arc({0, 0}, {34, 35}, kPi * 0.77F, kPi * 2.23F);
    envelope.insert(envelope.end(), {{7, 44}, {-7, 44}});
    Drawing balloon;
    for (const float side : {-1.0F, 1.0F}) {
        balloon.Stroke({{6.5F * side, 44}, {4.5F * side, 54}}, 0.7F, 0x4A3424);
    }
    balloon.Box({-5.5F, 53}, {11, 8}, kWood);
    // The whole envelope is painted five times, squeezed to widths of 1, 0.785, 0.57, 0.355 and
    // 0.14. Each covers the middle of the one before, so what remains looks like curved stripes.
    float width = 1;
    for (const DWORD colour : kGores) {
        Drawing gore;
        gore.Polygon(envelope, {Ink{colour}, Mix({colour}, {0x5A2030}, 0.3F)});
        balloon.Add(gore, {}, {width, 1});
        width -= 0.215F;
    }
    balloon.Glow({13, -11}, {18, 22}, {kSunlight, 0.4F});
    return balloon;
}

// The hull's bottom lies at y = 0, so Actors can mirror the boat about its own origin to get the
// reflection.
Drawing Boat() {
    Drawing boat;
    boat.Stroke({{0, -6}, {0, -68}}, 1.3F, 0x4A3424);
    boat.Polygon({{-1.5F, -66}, {-15, -40}, {-27, -11}, {-1.5F, -11}}, {Ink{kWhite}, Ink{0xEDE4D8}});
    boat.Polygon({{1.5F, -60}, {16, -36}, {25, -10}, {1.5F, -12}}, {Ink{0xFF8A4C}, Ink{0xE5482F}});
    boat.Polygon({{-30, -7}, {32, -8}, {22, 0}, {-25, 0}}, {Ink{kWhite}, Ink{0x24405E}});
    return boat;
}

void DrawClouds(Drawing& drawing, double seconds) {
    struct Course {
        float height;
        float size;
        double period;
        double offset;
    };
    constexpr Course kCourses[] = {
        {128, 1.15F, 170, 0.24}, {158, 0.7F, 240, 0.58}, {112, 0.9F, 200, 0.8}, {44, 1.2F, 150, 0.5}};
    // The widest cloud reaches 105 * 1.2 = 126 from its middle, so at either end of its course it
    // is fully off the stage.
    constexpr float kMargin = 130;
    // Seeded anew at each call, so that the clouds keep their shapes from one moment to the next.
    Dice dice(5);
    for (const Course& course : kCourses) {
        const float x = std::lerp(-kMargin, kStage.x + kMargin, Cycle(seconds, course.period, course.offset));
        drawing.Add(Cloud(dice), {x, course.height}, {course.size, course.size});
    }
}

/// They circle the middle of the stage, so that something moves at every zoom.
void DrawBirds(Drawing& drawing, double seconds) {
    for (const double offset : {0.0, 0.09, 0.21}) {
        // Both coordinates have the same period but different offsets; with equal ones the birds
        // would move to and fro on a straight line.
        const Point body{500 + 62 * Swing(seconds, 13, offset), 345 + 17 * Swing(seconds, 13, 0.25 + 2 * offset)};
        // The wing's tip moves by the full beat and its middle by a third, so the wing bends as it
        // flaps.
        const float beat = 2.6F * Swing(seconds, 0.7, 3 * offset);
        for (const float side : {-1.0F, 1.0F}) {
            drawing.Polygon(
                {body + Point{0, 1.2F}, body + Point{3.5F * side, -1 + beat / 3}, body + Point{9 * side, beat - 1},
                 body + Point{3.5F * side, -2.6F + beat / 3}, body - Point{0, 0.6F}},
                0x2C3350);
        }
    }
}

void DrawGlitter(Drawing& drawing, double seconds) {
    Dice dice(3);
    for (int glint = 0; glint < 46; ++glint) {
        const Point place{dice.Between(230, 670), dice.Between(kWaterline + 4, 585)};
        // The rolls for a glint are made before its shine is tested. If a dark glint skipped some,
        // the ones after it would jump to other places.
        const float shine = Swing(seconds, dice.Between(1.6F, 3.2F), dice.Between(0, 1));
        if (shine > 0) {
            drawing.Ellipse(place + Point{4 * shine, 0}, {3 + 7 * shine, 0.7F}, {kSunlight, 0.7F * shine});
        }
    }
}

// Depends on `seconds` alone and keeps no state, so moments can be drawn in whatever order. The
// boat comes last, in front of the glitter.
Drawing Actors(double seconds) {
    Drawing drawing;
    DrawClouds(drawing, seconds);
    DrawGlitter(drawing, seconds);
    DrawBirds(drawing, seconds);
    drawing.Add(Balloon(), {620 + 70 * Swing(seconds, 47), 178 + 16 * Swing(seconds, 11)});

    const Drawing boat = Boat();
    const Point place{400 + 120 * Swing(seconds, 60, 0.93), 522 + Swing(seconds, 2.6)};
    const float roll = 0.035F * Swing(seconds, 3.4);
    // The reflection is flipped, slightly shortened and faint. Its roll has the opposite sign, as
    // a mirrored turn goes the other way, and it is painted first so that the boat covers it.
    drawing.Add(boat, place, {1, -0.8F}, -roll, 0.28F);
    drawing.Add(boat, place, {1, 1}, roll);
    return drawing;
}

}  // namespace
}  // namespace scene

const SceneArt kLandscape{scene::Backdrop, scene::Actors};

}  // namespace platform
