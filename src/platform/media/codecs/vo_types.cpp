/*
 * Translates between the program's pixel formats and the libraries' numbers. Both directions
 * search the same table from the top and take the first match, so a new layout needs just one row,
 * and the order of rows matters where a format occurs twice.
 */
#include "platform/media/codecs/vo_types.h"

#include <utility>

namespace {

// Yuv444Planar has two rows. Its first makes VoColorTypeOf answer VoColorType::Yuv444Planar; the
// second only lets ColorFormatOf accept ThreeFullPlanes as well.
constexpr std::pair<ColorFormat, VoColorType> kColorTypes[] = {
    {ColorFormat::Yuv420SemiPlanar, VoColorType::Yuv420SemiPlanar},
    {ColorFormat::Yuv420Planar, VoColorType::Yuv420Planar},
    {ColorFormat::Yuv422Planar, VoColorType::Yuv422Planar},
    {ColorFormat::Yuv444Planar, VoColorType::Yuv444Planar},
    {ColorFormat::Yuv444Planar, VoColorType::ThreeFullPlanes},
    {ColorFormat::Yuv444Packed, VoColorType::Yuv444Packed},
    {ColorFormat::PackedY0UY1V, VoColorType::PackedY0UY1V},
    {ColorFormat::PackedY0VY1U, VoColorType::PackedY0VY1U},
    {ColorFormat::PackedUY0VY1, VoColorType::PackedUY0VY1},
    {ColorFormat::PackedUY1VY0, VoColorType::PackedUY1VY0},
    {ColorFormat::PackedVY0UY1, VoColorType::PackedVY0UY1},
    {ColorFormat::PackedVY1UY0, VoColorType::PackedVY1UY0},
    {ColorFormat::PackedY1UY0V, VoColorType::PackedY1UY0V},
    {ColorFormat::PackedY1VY0U, VoColorType::PackedY1VY0U},
    {ColorFormat::Rgb565, VoColorType::Rgb565},
    {ColorFormat::Rgb555, VoColorType::Rgb555},
    {ColorFormat::Rgb888, VoColorType::Rgb888},
};

}  // namespace

std::optional<VoColorType> VoColorTypeOf(ColorFormat format) {
    for (const auto& [knownFormat, type] : kColorTypes) {
        if (knownFormat == format) {
            return type;
        }
    }
    // ColorFormat::None has no row, so an empty frame's format ends here.
    return std::nullopt;
}

ColorFormat ColorFormatOf(VoColorType type) {
    for (const auto& [format, knownType] : kColorTypes) {
        if (knownType == type) {
            return format;
        }
    }
    return ColorFormat::None;
}
