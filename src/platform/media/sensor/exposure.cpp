/*
 * Turns a view into a finished picture by changing its planes in place. Develop has the view
 * render into a new frame, sharpens the luma if asked, and then sends each plane through a table
 * of 256 entries: LumaCurve joins light, gain, contrast and effect, and ChromaCurve joins
 * saturation, tint and effect. However many settings are in use, a pixel costs one lookup, and
 * default settings give identity tables, which Apply skips.
 */
#include "platform/media/sensor/exposure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace platform {
namespace {

constexpr int kLevels = 256;
constexpr float kWhite = kLevels - 1;
constexpr float kNeutralChroma = 128;

// Gains, as powers of two.
constexpr float kStopsPerBrightnessLevel = 0.4F;
constexpr float kStopsPerIsoDoubling = 0.2F;
constexpr float kFlashStops = -0.2F;
constexpr float kAutomaticIso = 300;

constexpr float kLowLightFactor = 0.35F;
constexpr float kContrastPerLevel = 0.18F;
constexpr float kSaturationPerLevel = 0.3F;

constexpr int kDaylightKelvin = 5500;
constexpr int kCoolLightKelvin = 7500;
constexpr int kLowestKelvin = 2000;
constexpr float kMiredsPerInverseKelvin = 1e6F;

/// A shift of the two chroma planes.
struct Tint {
    float u = 0;
    float v = 0;
};
constexpr Tint kTintPerMired{0.13F, -0.11F};
constexpr Tint kSepia{-18, 14};

/// What each value of a plane becomes.
using Curve = std::array<BYTE, kLevels>;

template <typename Function>
Curve Tabulate(Function function) {
    Curve curve;
    for (int value = 0; value < kLevels; ++value) {
        // The clamp comes before the cast, since a result such as 270 would otherwise wrap round
        // to 14 instead of staying at 255.
        curve[value] = static_cast<BYTE>(std::lround(std::clamp(function(static_cast<float>(value)), 0.0F, kWhite)));
    }
    return curve;
}

float Illumination(const Look& look) {
    return look.lowLight && !look.flash ? kLowLightFactor : 1;
}

// Sums the settings in stops and raises two to the sum: brightness 4 alone gives 1.6 stops, a gain
// of about 3.03, and ISO 600, one doubling above 300, adds 0.2 stops.
float Gain(const Look& look) {
    float stops = static_cast<float>(look.brightness) * kStopsPerBrightnessLevel;
    if (look.iso) {
        stops += std::log2(static_cast<float>(*look.iso) / kAutomaticIso) * kStopsPerIsoDoubling;
    }
    if (look.lowLight && look.flash) {
        stops += kFlashStops;
    }
    return std::exp2(stops);
}

Curve LumaCurve(const Look& look) {
    const float illumination = Illumination(look);
    const float gain = Gain(look);
    const float contrast = 1 + static_cast<float>(look.contrast) * kContrastPerLevel;
    return Tabulate([&](float value) {
        float light = value / kWhite * illumination;
        // Black and white stay put while the middle moves: with a gain of 2, 0.5 becomes 1 / 1.5,
        // about 0.67.
        light = light * gain / (1 + (gain - 1) * light);  // A shoulder, so that the highlights do not clip.
        // Contrast pivots on mid-grey: level 2 gives a factor of 1.36, so 0.75 becomes 0.84. The
        // clamp precedes the effects, which expect 0 to 1.
        light = std::clamp(std::lerp(0.5F, light, contrast), 0.0F, 1.0F);
        if (look.effect == DriverEffect::Negative) {
            light = 1 - light;
        } else if (look.effect == DriverEffect::Solarize) {
            light = 2 * std::min(light, 1 - light);
        }
        return light * kWhite;
    });
}

/// Taking a warm light for white makes daylight blue, and a cool one makes it amber.
Tint TintOf(const Look& look) {
    if (look.effect == DriverEffect::Sepia) {
        return kSepia;
    }
    const auto kelvin = look.effect == DriverEffect::CoolLight ? kCoolLightKelvin : look.whiteBalanceKelvin;
    if (!kelvin || look.effect == DriverEffect::Grayscale) {
        return {};
    }
    // Reciprocals are compared, not kelvins: CoolLight gives 133.3 - 181.8 = -48.5, which lowers u
    // by 6.3 and raises v by 5.3. The lower bound also keeps a kelvin of 0 out of the division.
    const float mireds = kMiredsPerInverseKelvin / static_cast<float>(std::max(*kelvin, kLowestKelvin)) -
                         kMiredsPerInverseKelvin / kDaylightKelvin;
    return {mireds * kTintPerMired.u, mireds * kTintPerMired.v};
}

Curve ChromaCurve(const Look& look, float tint) {
    const bool colourless = look.effect == DriverEffect::Grayscale || look.effect == DriverEffect::Sepia;
    // With a saturation of 0 a plane takes a single value: 128 for Grayscale, whose tint is empty,
    // and 110 and 142 for Sepia.
    const float saturation =
        colourless ? 0 : (1 + static_cast<float>(look.saturation) * kSaturationPerLevel) * Illumination(look);
    const float sign = look.effect == DriverEffect::Negative ? -1 : 1;
    return Tabulate(
        [&](float value) { return kNeutralChroma + sign * ((value - kNeutralChroma) * saturation + tint); });
}

void Apply(const Curve& curve, const Plane& plane) {
    Curve identity;
    std::iota(identity.begin(), identity.end(), BYTE{0});
    if (curve == identity) {
        return;
    }
    for (int y = 0; y < plane.size.cy; ++y) {
        for (BYTE& value : std::span(plane.Row(y), plane.size.cx)) {
            value = curve[value];
        }
    }
}

/// Moves each pixel away from the mean of its four neighbours, or for a negative level towards it.
void Sharpen(const Plane& luma, int level) {
    constexpr int kWeightPerLevel = 3;
    constexpr int kWeightShift = 5;
    const int weight = level * kWeightPerLevel;
    const int width = luma.size.cx;
    std::vector<BYTE> above(luma.Row(0), luma.Row(0) + width);
    std::vector<BYTE> middle(width);
    for (int y = 1; y + 1 < luma.size.cy; ++y) {
        BYTE* const row = luma.Row(y);
        const BYTE* const below = luma.Row(y + 1);
        // The row is overwritten from left to right, so its neighbours are read from unsharpened
        // copies; after the swap this copy serves as `above` for the next row. The outermost rows
        // and columns stay as they were.
        std::copy_n(row, width, middle.begin());
        for (int x = 1; x + 1 < width; ++x) {
            const int detail = 4 * middle[x] - middle[x - 1] - middle[x + 1] - above[x] - below[x];
            // A pixel of 110 among neighbours of 100 has a detail of 40; level 2 weighs it by 6 /
            // 32, so it becomes 117.
            row[x] = static_cast<BYTE>(std::clamp(middle[x] + (detail * weight >> kWeightShift), 0, kLevels - 1));
        }
        above.swap(middle);
    }
}

}  // namespace

OwnedFrame Exposure::Develop(SIZE size) const {
    OwnedFrame picture(size, ColorFormat::Yuv420Planar);
    if (!picture) {
        return picture;
    }
    const Frame frame = picture.View();
    view->Render(frame, look.zoom);

    const auto& [y, u, v] = frame.planes;
    if (look.sharpness != 0) {
        Sharpen(y, look.sharpness);
    }
    const Tint tint = TintOf(look);
    Apply(LumaCurve(look), y);
    Apply(ChromaCurve(look, tint.u), u);
    Apply(ChromaCurve(look, tint.v), v);
    return picture;
}

}  // namespace platform
